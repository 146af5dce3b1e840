#pragma once
// The root of a screen-space UI tree. Every canvas covers the whole screen; its units are the
// reference resolution stretched to the screen's aspect. Canvas space has its origin at the
// bottom-left corner with y up; screen pixels have it at the top-left with y down.
#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace engine {

class Canvas : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    // 0 follows the screen's width, 1 its height, in between a geometric blend of both.
    float match = 0.5f;
    // Used as is in ConstantPixelSize mode.
    float scaleFactor = 1.0f;
    // Higher draws later (on top) and is hit first.
    int sortOrder = 0;

    // Screen pixels per canvas unit; always positive.
    float ScaleFactor() const;
    // The canvas size in canvas units.
    glm::vec2 Size() const;
    glm::vec2 CanvasToScreen(glm::vec2 canvasPoint) const;
    glm::vec2 ScreenToCanvas(glm::vec2 screenPoint) const;

    // The nearest canvas on the object or its ancestors.
    static Canvas* Of(const GameObject& go);
};

}  // namespace engine
