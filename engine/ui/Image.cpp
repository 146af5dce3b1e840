/*
 * Fits a sprite and its rectangle to each other, by resizing the element or by shrinking the drawn
 * area.
 */
#include "engine/ui/Image.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetFillAmount(float amount) {
    fillAmount_ = amount >= 0.0f ? (amount <= 1.0f ? amount : 1.0f) : 0.0f;
}

void Image::SetNativeSize() {
    if (!sprite) return;
    if (auto* rt = GetComponent<RectTransform>()) {
        // Keep the anchors' span out of the size: the element ends up exactly that big.
        const Rect now = rt->rect();
        // Only the difference is added: a rect 100 wide with a sprite 64 wide changes sizeDelta.x
        // by -36.
        rt->sizeDelta += sprite->nativeSize() - now.size();
    }
}

Rect Image::DrawRect(const Rect& local) const {
    if (!preserveAspect || !sprite || sprite->width() <= 0 || sprite->height() <= 0 ||
        local.Empty())
        return local;
    const float spriteAspect = float(sprite->width()) / float(sprite->height());
    Rect r = local;
    // A square sprite in a 200x100 rectangle compares 2 with 1, so the width drops to 100 and x
    // moves in by 50.
    if (local.width / local.height > spriteAspect) {
        r.width = local.height * spriteAspect;
        r.x = local.x + (local.width - r.width) * 0.5f;
    } else {
        r.height = local.width / spriteAspect;
        r.y = local.y + (local.height - r.height) * 0.5f;
    }
    return r;
}

}  // namespace engine
