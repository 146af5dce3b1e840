/*
 * Answers where a UI element sits by asking ui::FrameOf for its local rectangle and its matrix
 * into canvas space; no result is stored here. Canvas space has y up and screen space y down, so
 * the screen queries go through the element's Canvas, or just flip y by the screen height where
 * there is none. Moving the pivot runs the same mapping backwards and changes only
 * anchoredPosition.
 */
#include "engine/ui/RectTransform.h"

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiLayout.h"

namespace engine {

Rect RectTransform::rect() const {
    return ui::FrameOf(gameObject()).local;
}

glm::mat3 RectTransform::LocalToCanvas() const {
    return ui::FrameOf(gameObject()).toCanvas;
}

Rect RectTransform::WorldRect() const {
    const ui::Frame f = ui::FrameOf(gameObject());
    return ui::Bounds(f.toCanvas, f.local);
}

Rect RectTransform::ScreenRect() const {
    const Rect r = WorldRect();
    const Canvas* c = canvas();
    if (!c) return {r.x, float(Screen::height) - r.yMax(), r.width, r.height};
    const float s = c->ScaleFactor();
    // The y axis flips on the way to the screen, so the top edge is the canvas yMax; width and
    // height only need the scale factor.
    const glm::vec2 topLeft = c->CanvasToScreen({r.xMin(), r.yMax()});
    return {topLeft.x, topLeft.y, r.width * s, r.height * s};
}

bool RectTransform::ContainsScreenPoint(glm::vec2 p) const {
    const ui::Frame f = ui::FrameOf(gameObject());
    // An element scaled to zero has no inverse matrix, so it contains no point.
    if (!ui::Invertible(f.toCanvas)) return false;
    const Canvas* c = canvas();
    const glm::vec2 cp = c ? c->ScreenToCanvas(p) : glm::vec2(p.x, float(Screen::height) - p.y);
    return f.local.Contains(ui::Apply(glm::inverse(f.toCanvas), cp));
}

glm::vec2 RectTransform::CanvasPosition() const {
    return ui::Apply(LocalToCanvas(), {0, 0});
}

void RectTransform::SetCanvasPosition(glm::vec2 target) {
    const ui::Frame f = ui::FrameOf(gameObject());
    // The child's own matrix maps the pivot through the parent's; undo the parent's part.
    const GameObject* parent = gameObject().parent();
    const bool isCanvas = gameObject().GetComponent<Canvas>() != nullptr;
    if (isCanvas) return;
    const glm::mat3 parentToCanvas = parent ? ui::FrameOf(*parent).toCanvas : glm::mat3(1.0f);
    if (!ui::Invertible(parentToCanvas)) return;
    const glm::mat3 inv = glm::inverse(parentToCanvas);
    const glm::vec2 now = ui::Apply(inv, ui::Apply(f.toCanvas, {0, 0}));
    // Only the difference is added, so the anchors, the pivot and the Transform's own offset keep
    // their share. With the pivot at (30, 10) in the parent's space and the target at (50, 10),
    // anchoredPosition grows by (20, 0).
    anchoredPosition += ui::Apply(inv, target) - now;
}

void RectTransform::SetScreenPosition(glm::vec2 p) {
    const Canvas* c = canvas();
    SetCanvasPosition(c ? c->ScreenToCanvas(p) : glm::vec2(p.x, float(Screen::height) - p.y));
}

Canvas* RectTransform::canvas() const {
    return Canvas::Of(gameObject());
}

namespace ui {
GameObject& CreateElement(std::string name, GameObject* parent) {
    GameObject& g = GameObject::Create(std::move(name), parent);
    g.AddComponent<RectTransform>();
    return g;
}
}  // namespace ui

}  // namespace engine
