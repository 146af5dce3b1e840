/*
 * Turns linear progress into eased progress. Evaluate settles both ends itself, then picks a curve
 * by enumerator: the exponential and elastic ones use the local formulas, the other non-linear
 * ones go to tweeny through Run. The local formulas check no range and rely on Evaluate to pass t
 * strictly between 0 and 1.
 */
#include "engine/tween/Ease.h"

#include <tweeny/easing.h>

#include <cmath>
#include <numbers>

namespace engine {
namespace {

using tweeny::easing;

// Easing from 0 to 1 makes tweeny's result the progress itself.
template <class Easing>
float Run(float t) {
    return Easing::run(t, 0.0f, 1.0f);
}

// tweeny's exponential eases miss 0 and 1 by 2^-10 near the ends and its elastic ones snap to the
// end from t = 0.999, so these follow the original equations.
constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

// Doubles with every 0.1 of t: 2^-5 = 0.03125 at t = 0.5, and 1 at t = 1. At t = 0 it would give
// 2^-10 instead of 0, so Evaluate answers that end.
float InExpo(float t) {
    return std::exp2(10 * (t - 1));
}
float OutExpo(float t) {
    return 1 - std::exp2(-10 * t);
}
// Both halves give 0.5 at t = 0.5, so the curve does not jump where they meet.
float InOutExpo(float t) {
    return t < 0.5f ? 0.5f * std::exp2(20 * t - 10) : 1 - 0.5f * std::exp2(10 - 20 * t);
}

// p is the wave's period and s a quarter of it, so at t = 1 the sine is sin(-pi/2) = -1 and the
// curve arrives at 1.
float InElastic(float t) {
    constexpr float p = 0.3f, s = p / 4;
    t -= 1;
    return -std::exp2(10 * t) * std::sin((t - s) * kTwoPi / p);
}
float OutElastic(float t) {
    constexpr float p = 0.3f, s = p / 4;
    return std::exp2(-10 * t) * std::sin((t - s) * kTwoPi / p) + 1;
}
// Remaps t to [-1, 1] so that its sign picks the half. In the middle the wave is -1 and both
// branches give 0.5.
float InOutElastic(float t) {
    constexpr float p = 0.3f * 1.5f, s = p / 4;
    t = 2 * t - 1;
    const float wave = std::sin((t - s) * kTwoPi / p);
    return t < 0 ? -0.5f * std::exp2(10 * t) * wave : 0.5f * std::exp2(-10 * t) * wave + 1;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // Written as a negation so that NaN, which fails every ordered comparison, also returns 0.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        // TweenManager::Advance replaces Unset with kDefaultEase before calling; passed in
        // directly, it is linear.
        case Ease::Unset:
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return Run<easing::sinusoidalInEasing>(t);
        case Ease::OutSine:
            return Run<easing::sinusoidalOutEasing>(t);
        case Ease::InOutSine:
            return Run<easing::sinusoidalInOutEasing>(t);
        case Ease::InQuad:
            return Run<easing::quadraticInEasing>(t);
        case Ease::OutQuad:
            return Run<easing::quadraticOutEasing>(t);
        case Ease::InOutQuad:
            return Run<easing::quadraticInOutEasing>(t);
        case Ease::InCubic:
            return Run<easing::cubicInEasing>(t);
        case Ease::OutCubic:
            return Run<easing::cubicOutEasing>(t);
        case Ease::InOutCubic:
            return Run<easing::cubicInOutEasing>(t);
        case Ease::InQuart:
            return Run<easing::quarticInEasing>(t);
        case Ease::OutQuart:
            return Run<easing::quarticOutEasing>(t);
        case Ease::InOutQuart:
            return Run<easing::quarticInOutEasing>(t);
        case Ease::InQuint:
            return Run<easing::quinticInEasing>(t);
        case Ease::OutQuint:
            return Run<easing::quinticOutEasing>(t);
        case Ease::InOutQuint:
            return Run<easing::quinticInOutEasing>(t);
        case Ease::InExpo:
            return InExpo(t);
        case Ease::OutExpo:
            return OutExpo(t);
        case Ease::InOutExpo:
            return InOutExpo(t);
        case Ease::InCirc:
            return Run<easing::circularInEasing>(t);
        case Ease::OutCirc:
            return Run<easing::circularOutEasing>(t);
        case Ease::InOutCirc:
            return Run<easing::circularInOutEasing>(t);
        case Ease::InElastic:
            return InElastic(t);
        case Ease::OutElastic:
            return OutElastic(t);
        case Ease::InOutElastic:
            return InOutElastic(t);
        case Ease::InBack:
            return Run<easing::backInEasing>(t);
        case Ease::OutBack:
            return Run<easing::backOutEasing>(t);
        case Ease::InOutBack:
            return Run<easing::backInOutEasing>(t);
        case Ease::InBounce:
            return Run<easing::bounceInEasing>(t);
        case Ease::OutBounce:
            return Run<easing::bounceOutEasing>(t);
        case Ease::InOutBounce:
            return Run<easing::bounceInOutEasing>(t);
    }
    // Reached only by a value that matches no enumerator, such as one cast from an integer.
    return t;
}

}  // namespace engine
