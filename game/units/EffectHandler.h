#pragma once
// Places floating texts (the coin reward of each hit) over points of the world, on a screen
// canvas of their own.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace engine {
class Canvas;
}

class EffectTextMoveUp;

class EffectHandler : public engine::Component {
public:
    // What the scene sets: the effects canvas and the floating text template (a root with an
    // EffectTextMoveUp, anchored at the canvas centre).
    void ConfigureScene(engine::Canvas* fxCanvas, engine::TemplateRef textTemplate);

    // The new text, good for this frame only; null without a canvas, template or main camera.
    EffectTextMoveUp* ShowTextMoveUp(const std::string& text, glm::vec3 worldPosition, float moveUp,
                                     float duration);

    // A screen point (pixels, y down) in the local space of the canvas's rectangle, whose origin
    // is the canvas centre.
    glm::vec2 ScreenToCanvasLocal(glm::vec2 screenPoint) const;

    // Where a text starting at `point` goes so that it covers none of the texts that started
    // near there and have not yet risen clear: beside them, or below them once both sides are
    // taken. `width` is the new text's width in canvas units.
    glm::vec2 FreeSpotNear(glm::vec2 point, float width);

private:
    // Slot 0 is the point itself, 1 and 2 beside it `step` apart, 3 to 5 the same a row lower.
    static glm::vec2 SlotOffset(int slot, float step);

    struct Rising {
        engine::Handle<EffectTextMoveUp> text;
        glm::vec2 start;
        int slot;
    };
    std::vector<Rising> rising;
    int lastSlot = 0;
    engine::Handle<engine::Canvas> tfmFxCanvas;
    engine::TemplateRef fxTxtMoveUpPrefab;
};
