/*
 * Walks the children in order and hangs each from the parent's top centre, keeping a running
 * depth.
 */
#include "content/tools/ColumnLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace content::tools {

void ColumnLayout::Arrange() {
    float y = paddingTop;
    for (const auto& child : gameObject().children()) {
        if (child->IsDestroyed() || !child->activeSelf()) continue;
        auto* rt = child->GetComponent<engine::RectTransform>();
        if (!rt) continue;
        rt->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        rt->pivot = {0.5f, 1.0f};
        rt->anchoredPosition = {0.0f, -y};
        // Two children 100 high with spacing 10 and no padding sit at 0 and -110.
        y += rt->sizeDelta.y + spacing;
    }
}

}  // namespace content::tools
