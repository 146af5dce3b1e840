#pragma once
#include <cstdint>

namespace engine {

// The Penner easing set. Unset means "the manager's default".
enum class Ease : std::uint8_t {
    Unset,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Eased progress for t in [0,1]; t is clamped (NaN counts as 0), so the ends are exactly 0 and 1.
// Back and elastic eases leave [0,1] in between. Unset and unknown values ease linearly.
float Evaluate(Ease ease, float t);

}  // namespace engine
