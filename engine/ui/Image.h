#pragma once
// A rectangle showing a sprite (or just its colour), optionally filled only in part: a bar that
// grows from one edge, or a pie that sweeps round from one side. A sprite with a border is drawn
// nine-sliced, so a small rounded picture makes a panel of any size.
#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Sprite.h"

namespace engine {

enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
public:
    SpriteRef sprite;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right,
    // 2 top, 3 left. Other values count as 0.
    int fillOrigin = 0;
    bool fillClockwise = true;
    // Shrinks the drawn picture to the sprite's aspect, centred in the rectangle.
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1; NaN counts as 0.
    void SetFillAmount(float amount);
    // Sizes the element's RectTransform to the size the sprite was drawn for.
    void SetNativeSize();
    // The part of `local` that the picture covers.
    Rect DrawRect(const Rect& local) const;

private:
    float fillAmount_ = 1.0f;
};

}  // namespace engine
