/*
 * Maps an hp fraction to a horizontal offset of the fill and tweens it there.
 */
#include "game/units/HealSlideBar.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/TweenRef.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

void HealSlideBar::ConfigureScene(engine::RectTransform* hpAmount, engine::RectTransform* bar,
                                  SlideDirection direction) {
    rtfmHpAmount = engine::Handle<engine::RectTransform>(hpAmount);
    rtfmBar = engine::Handle<engine::RectTransform>(bar);
    slideDirection = direction;
}

void HealSlideBar::Start() {
    // Until this has run the width is 0, and every amount maps to offset 0.
    if (rtfmBar) barWidth = rtfmBar->rect().width;
}

void HealSlideBar::SetAmount(float value) {
    // The test for NaN is separate because clamp would let it through.
    value = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    amount = value;
    engine::RectTransform* fill = rtfmHpAmount.get();
    if (!fill) return;
    const float sign = slideDirection == SlideDirection::Right ? 1.0f : -1.0f;
    // With a width of 200, a value of 0.25 gives an offset of 150 to the right or -150 to the
    // left; a full bar rests at 0.
    engine::ui::TweenAnchoredPosX(*fill, (barWidth - value * barWidth) * sign, kSlideDuration)
        .SetEase(engine::Ease::OutExpo);
}
