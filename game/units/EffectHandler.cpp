#include "game/units/EffectHandler.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/units/EffectTextMoveUp.h"

void EffectHandler::ConfigureScene(engine::Canvas* fxCanvas, engine::TemplateRef textTemplate) {
    tfmFxCanvas = engine::Handle<engine::Canvas>(fxCanvas);
    fxTxtMoveUpPrefab = std::move(textTemplate);
}

glm::vec2 EffectHandler::ScreenToCanvasLocal(glm::vec2 screenPoint) const {
    const engine::Canvas* canvas = tfmFxCanvas.get();
    if (!canvas) return glm::vec2(0.0f);
    return canvas->ScreenToCanvas(screenPoint) - canvas->Size() * 0.5f;
}

EffectTextMoveUp* EffectHandler::ShowTextMoveUp(const std::string& text, glm::vec3 worldPosition,
                                                float moveUp, float duration) {
    engine::Canvas* canvas = tfmFxCanvas.get();
    engine::Camera* camera = engine::Camera::main();
    if (!canvas || !fxTxtMoveUpPrefab || !camera) {
        engine::Log::Warning("EffectHandler: no canvas, text template or camera for \"{0}\"", text);
        return nullptr;
    }
    engine::GameObject& copy = engine::Instantiate(fxTxtMoveUpPrefab, &canvas->transform());
    auto* effect = copy.GetComponent<EffectTextMoveUp>();
    if (!effect) {
        engine::Log::Error("EffectHandler: the text template has no EffectTextMoveUp");
        engine::Destroy(copy);
        return nullptr;
    }
    const glm::vec3 screen = camera->WorldToScreenPoint(worldPosition);
    if (engine::RectTransform* rect = effect->RtfmSelf())
        rect->anchoredPosition = ScreenToCanvasLocal({screen.x, screen.y});
    effect->PlayEffect(text, moveUp, duration);
    return effect;
}
