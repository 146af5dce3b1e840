/*
 * Turns a world position into a canvas position, picks a spot there that other rising texts leave
 * free, and starts a new text from it. ShowTextMoveUp drives the whole path and records each
 * placed text in the rising list, which FreeSpotNear consults and prunes on its next call. The
 * spot has to be set before the effect plays, because the rise is measured from the text's
 * position at that moment.
 */
#include "game/units/EffectHandler.h"

#include <algorithm>
#include <cmath>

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
    // Moves the origin from the canvas corner to its centre: on a canvas of 1000 by 600, the
    // canvas point (500, 300) becomes (0, 0).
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
        // Measured from the string about to be shown, since the label holds the template's own
        // text until PlayEffect replaces it.
        const float width =
            label ? engine::Text::Measure(text, label->fontSize, label->bold).x : rect->sizeDelta.x;
        rect->anchoredPosition = FreeSpotNear(point, width);
        // Recorded only after the spot is chosen, or the new text would count as covering itself.
        rising.push_back({engine::Handle<EffectTextMoveUp>(effect), width});
    }
    effect->PlayEffect(text, moveUp, duration);
    return effect;
}

glm::vec2 EffectHandler::FreeSpotNear(glm::vec2 point, float width) {
    // A text's box with its outline and a little air: its letters' width by a line's height.
    constexpr float kHeight = 70.0f, kAir = 20.0f;
    // Pruning comes first because the overlap sum below dereferences each text and its rectangle
    // without checking them.
    std::erase_if(rising, [](const Rising& r) { return !r.text.alive() || !r.text->RtfmSelf(); });
    // How much of a box there the rising texts cover.
    auto covered = [&](glm::vec2 at) {
        float area = 0.0f;
        for (const Rising& r : rising) {
            const glm::vec2 c = r.text->RtfmSelf()->anchoredPosition;
            // Overlap on each axis, where a negative value means a gap. Widths 100 and 60 with
            // centres 30 apart give 80 + 20 - 30 = 70 across; 20 apart in height gives 50, so the
            // area is 3500.
            const float x = (width + r.width) * 0.5f + kAir - std::abs(at.x - c.x);
            const float y = kHeight - std::abs(at.y - c.y);
            if (x > 0.0f && y > 0.0f) area += x * y;
        }
        return area;
    };
    // Over the point, else half a text or a whole one to either side, else the same a row lower;
    // when every place is taken, the least covered.
    static constexpr float kSteps[] = {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 1.5f, -1.5f};
    // A text 100 wide steps by 120, so the row is tried at offsets 0, 60, -60, 120, -120, 180 and
    // -180.
    const float step = width + kAir;
    glm::vec2 best = point;
    float least = -1.0f;
    for (float row : {0.0f, -kHeight})
        for (float k : kSteps) {
            const glm::vec2 at = point + glm::vec2(k * step, row);
            const float area = covered(at);
            if (area <= 0.0f) return at;
            // The negative start value marks that nothing is measured yet, so the first place is
            // taken; on a tie the earlier place stays.
            if (least < 0.0f || area < least) {
                least = area;
                best = at;
            }
        }
    return best;
}
