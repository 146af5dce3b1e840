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

    // Where a text meant for `point` starts so that it covers none of the texts still rising
    // there, those of the same unit or of its neighbours: over the point when it is free, else
    // beside them, else below them. `width` is the new text's width in canvas units.
    glm::vec2 FreeSpotNear(glm::vec2 point, float width);

private:
    struct Rising {
        engine::Handle<EffectTextMoveUp> text;
        float width;
    };
    std::vector<Rising> rising;
    engine::Handle<engine::Canvas> tfmFxCanvas;
    engine::TemplateRef fxTxtMoveUpPrefab;
};
