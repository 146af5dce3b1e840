#pragma once
// The layout of a UI element inside its parent: anchors (fractions of the parent's rectangle),
// pivot (a fraction of its own), the pivot's offset from the anchors and the size beyond the
// anchors' span. The Transform next to it adds scale and rotation about the pivot (and its local
// x/y as a further offset); children inherit all of it.
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f};

    // In the element's own space: the pivot is the origin, scale not applied.
    Rect rect() const;
    // Bounds in canvas units (y up from the bottom edge), scale and rotation applied.
    Rect WorldRect() const;
    // Bounds in screen pixels (y down from the top edge).
    Rect ScreenRect() const;
    glm::mat3 LocalToCanvas() const;
    bool ContainsScreenPoint(glm::vec2 screenPoint) const;

    // The pivot's place in canvas units, and moving the pivot there (through anchoredPosition).
    glm::vec2 CanvasPosition() const;
    void SetCanvasPosition(glm::vec2 canvasPoint);
    void SetScreenPosition(glm::vec2 screenPoint);

    void SetAnchors(glm::vec2 min, glm::vec2 max) {
        anchorMin = min;
        anchorMax = max;
    }
    // Covers the parent exactly.
    void Stretch() {
        SetAnchors({0, 0}, {1, 1});
        sizeDelta = {0, 0};
        anchoredPosition = {0, 0};
    }

    Canvas* canvas() const;
};

namespace ui {
// A new object with a RectTransform.
GameObject& CreateElement(std::string name, GameObject* parent = nullptr);
}  // namespace ui

}  // namespace engine
