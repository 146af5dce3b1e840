#include "game/units/EffectHandler.h"

#include <algorithm>
#include <iterator>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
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
    if (engine::RectTransform* rect = effect->RtfmSelf()) {
        const glm::vec2 point = ScreenToCanvasLocal({screen.x, screen.y});
        const engine::Text* label = effect->TxtContent();
        const float width =
            label ? engine::Text::Measure(text, label->fontSize, label->bold).x : rect->sizeDelta.x;
        rect->anchoredPosition = FreeSpotNear(point, width);
        rising.push_back({engine::Handle<EffectTextMoveUp>(effect), point, lastSlot});
    }
    effect->PlayEffect(text, moveUp, duration);
    return effect;
}

glm::vec2 EffectHandler::FreeSpotNear(glm::vec2 point, float width) {
    // A text's own height is about what it rises in a third of its life; beside one another
    // texts stand at least a five-digit reward apart.
    constexpr float kNear = 60.0f, kClear = 70.0f, kGap = 24.0f, kMinStep = 200.0f;
    constexpr int kSlots = 6;
    std::erase_if(rising, [](const Rising& r) { return !r.text.alive(); });
    // How far the lowest text of each slot has risen; free slots stay clear.
    float lowest[kSlots];
    std::fill(std::begin(lowest), std::end(lowest), kClear);
    for (const Rising& r : rising) {
        const engine::RectTransform* rect = r.text->RtfmSelf();
        if (!rect || glm::length(r.start - point) > kNear) continue;
        const int slot = r.slot % kSlots;
        const float risen = rect->anchoredPosition.y - r.start.y - SlotOffset(slot, 0).y;
        lowest[slot] = std::min(lowest[slot], risen);
    }
    // The first clear slot, or else the one whose text has gone furthest.
    lastSlot = 0;
    for (int slot = 0; slot < kSlots; ++slot) {
        if (lowest[slot] >= kClear) {
            lastSlot = slot;
            break;
        }
        if (lowest[slot] > lowest[lastSlot]) lastSlot = slot;
    }
    return point + SlotOffset(lastSlot, std::max(width, kMinStep) + kGap);
}

glm::vec2 EffectHandler::SlotOffset(int slot, float step) {
    constexpr float kBelow = 70.0f;
    static constexpr float kSide[3] = {0.0f, 1.0f, -1.0f};
    return {kSide[slot % 3] * step, slot >= 3 ? -kBelow : 0.0f};
}
