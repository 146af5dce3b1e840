/*
 * Visits elements by passing a UiNode down the tree by value, each level adding its own groups,
 * mask and frame before the visitor sees it. Raycast is one such visitor: it overwrites its result
 * on every hit, so the last one drawn wins.
 */
#include "engine/ui/UiWalk.h"

#include <algorithm>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"

namespace engine::ui {
namespace {

void ApplyGroups(const GameObject& g, UiNode& n) {
    // Opacities multiply: two groups at 0.5 leave 0.25. Once one group clears blocksRaycasts,
    // nothing below can set it again.
    for (auto* group : g.GetComponents<CanvasGroup>()) {
        if (!group->enabled()) continue;
        n.alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
        n.blocksRaycasts = n.blocksRaycasts && group->blocksRaycasts;
    }
}

void Visit(GameObject& g, UiNode node, const std::function<void(const UiNode&)>& visit) {
    // Must come before visit, because Raycast inverts this map.
    if (!Invertible(node.frame.toCanvas)) return;
    node.object = &g;
    ApplyGroups(g, node);
    if (const auto* mask = g.GetComponent<RectMask>(); mask && mask->enabled()) {
        // The mask clips its own object too, and a turned mask clips to its upright bounds.
        const Rect r = Bounds(node.frame.toCanvas, node.frame.local);
        node.clip = node.clipped ? Rect::Intersect(node.clip, r) : r;
        node.clipped = true;
    }
    visit(node);
    for (auto& child : g.children()) {
        // A canvas inside a canvas is a root of its own, drawn in its sort order.
        if (child->IsDestroyed() || !child->activeSelf() || child->GetComponent<Canvas>()) continue;
        // The child starts from the finished node, so alpha and clip accumulate with depth.
        UiNode c = node;
        c.frame = ChildFrame(node.frame, *child);
        Visit(*child, c, visit);
    }
}

}  // namespace

void WalkUi(const Runtime& rt, const std::function<void(const UiNode&)>& visit) {
    std::vector<Canvas*> canvases;
    for (Canvas* c : rt.FindObjectsOfType<Canvas>())
        if (c->isActiveAndEnabled()) canvases.push_back(c);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    for (const Canvas* c : canvases) {
        // A nested canvas starts with its own frame and no clip; only groups carry over from
        // above.
        UiNode root{nullptr, c, CanvasFrame(*c), 1.0f, true, false, {}};
        // Groups above a nested canvas still reach into it.
        for (const GameObject* g = c->gameObject().parent(); g; g = g->parent())
            ApplyGroups(*g, root);
        Visit(c->gameObject(), root, visit);
    }
}

GameObject* Raycast(const Runtime& rt, glm::vec2 screenPoint) {
    GameObject* top = nullptr;
    WalkUi(rt, [&](const UiNode& n) {
        if (!n.blocksRaycasts) return;
        // Clip and frame are in canvas units, so the screen point is converted first.
        const glm::vec2 p = n.canvas->ScreenToCanvas(screenPoint);
        if (n.clipped && !n.clip.Contains(p)) return;
        bool target = false;
        for (auto* gr : n.object->GetComponents<Graphic>())
            if (gr->raycastTarget && gr->enabled()) target = true;
        if (!target) return;
        if (n.frame.local.Contains(Apply(glm::inverse(n.frame.toCanvas), p))) top = n.object;
    });
    return top;
}

}  // namespace engine::ui
