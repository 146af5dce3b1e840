#pragma once
// One side's bar of the battle display: its fill slides out of the bar as the side's hp falls.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class RectTransform;
}

class HealSlideBar : public engine::Component {
public:
    enum class SlideDirection : std::int32_t { Left = 0, Right = 1 };
    static constexpr float kSlideDuration = 0.5f;

    // What the display sets: the sliding fill, the whole bar and the way the fill leaves.
    void ConfigureScene(engine::RectTransform* hpAmount, engine::RectTransform* bar,
                        SlideDirection direction);

    // value is clamped to 0..1 (not a number counts as 0).
    void SetAmount(float value);
    // The percent of the bar lost.
    float GetFillAmountPercent() const { return 100.0f - amount * 100.0f; }

    float Amount() const { return amount; }
    float BarWidth() const { return barWidth; }

protected:
    void Start() override;

private:
    engine::Handle<engine::RectTransform> rtfmHpAmount;
    engine::Handle<engine::RectTransform> rtfmBar;
    SlideDirection slideDirection = SlideDirection::Left;
    float barWidth = 0;
    float amount = 1;
};
