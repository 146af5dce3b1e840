/*
 * Computes frames by composing affine maps from the canvas downwards. FrameOf gathers the
 * ancestors of an object and folds ChildFrame over them, so each step needs its parent's finished
 * map and rectangle. Apply and Bounds then carry points and rectangles through a finished map.
 */
#include "engine/ui/UiLayout.h"

#include <cmath>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

Frame CanvasFrame(const Canvas& canvas) {
    const glm::vec2 s = canvas.Size();
    return {glm::mat3(1.0f), Rect{0, 0, s.x, s.y}};
}

Frame ChildFrame(const Frame& parent, const GameObject& child) {
    glm::vec2 aMin{0.0f}, aMax{1.0f}, pivot{0.5f}, pos{0.0f}, delta{0.0f};
    if (const auto* rt = child.GetComponent<RectTransform>()) {
        aMin = rt->anchorMin;
        aMax = rt->anchorMax;
        pivot = rt->pivot;
        pos = rt->anchoredPosition;
        delta = rt->sizeDelta;
    }
    const Transform& t = child.transform();
    const glm::vec2 pMin = parent.local.min(), pSize = parent.local.size();
    // Anchors are fractions of the parent's rectangle. In a parent 800 wide with a centred pivot,
    // anchors 0 and 1 give -400 and 400, so a sizeDelta of -20 makes the child 780 wide.
    const glm::vec2 lo = pMin + aMin * pSize, hi = pMin + aMax * pSize;
    const glm::vec2 size = hi - lo + delta;
    const glm::vec2 at = lo + (hi - lo) * pivot + pos + glm::vec2(t.localPosition());

    // Rotation about x or y shows as a squash, as a flat card turning in depth would.
    const glm::vec3 ax = t.localRotation() * glm::vec3(t.localScale().x, 0, 0);
    const glm::vec3 ay = t.localRotation() * glm::vec3(0, t.localScale().y, 0);
    // glm takes columns, so the last three numbers are the offset; depth is dropped.
    const glm::mat3 m(ax.x, ax.y, 0, ay.x, ay.y, 0, at.x, at.y, 1);
    return {parent.toCanvas * m, Rect{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}};
}

Frame FrameOf(const GameObject& go) {
    std::vector<const GameObject*> chain;
    const Canvas* canvas = nullptr;
    for (const GameObject* g = &go; g; g = g->parent()) {
        // Stops before the canvas joins the chain, since CanvasFrame already supplies its frame.
        if ((canvas = g->GetComponent<Canvas>())) break;
        chain.push_back(g);
    }
    Frame f;
    if (canvas)
        f = CanvasFrame(*canvas);
    else
        f.local = Rect{0, 0, float(Screen::width), float(Screen::height)};
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) f = ChildFrame(f, **it);
    return f;
}

bool Invertible(const glm::mat3& m) {
    // The bottom row is 0, 0, 1, so the upper 2x2 part decides; a NaN or infinite determinant also
    // fails.
    const float det = m[0][0] * m[1][1] - m[0][1] * m[1][0];
    return std::isfinite(det) && std::abs(det) > 1e-12f;
}

glm::vec2 Apply(const glm::mat3& m, glm::vec2 p) {
    return glm::vec2(m * glm::vec3(p, 1.0f));
}

Rect Bounds(const glm::mat3& m, const Rect& r) {
    const glm::vec2 c[4] = {Apply(m, {r.xMin(), r.yMin()}), Apply(m, {r.xMin(), r.yMax()}),
                            Apply(m, {r.xMax(), r.yMax()}), Apply(m, {r.xMax(), r.yMin()})};
    glm::vec2 lo = c[0], hi = c[0];
    for (const auto& p : c) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return Rect::MinMax(lo, hi);
}

}  // namespace engine::ui
