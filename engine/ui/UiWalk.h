#pragma once
// One pass over every visible UI element, in draw order: canvases by sort order (ties in
// hierarchy order), then each canvas's tree depth first, later siblings after (on top of)
// earlier ones. Hit testing and drawing both use it, so what is seen on top is what is hit.
#include <functional>

#include "engine/ui/Rect.h"
#include "engine/ui/UiLayout.h"

namespace engine {

class Canvas;
class GameObject;
class Runtime;

namespace ui {

struct UiNode {
    GameObject* object;
    const Canvas* canvas;
    Frame frame;
    float alpha;          // product of the CanvasGroups above and on the object
    bool blocksRaycasts;  // no CanvasGroup turned hit testing off
    bool clipped;
    Rect clip;  // canvas units, when clipped
};

// Inactive objects and elements scaled to nothing are skipped with their subtree.
void WalkUi(const Runtime& rt, const std::function<void(const UiNode&)>& visit);

// The topmost raycast target under a screen point, or null.
GameObject* Raycast(const Runtime& rt, glm::vec2 screenPoint);

}  // namespace ui
}  // namespace engine
