#pragma once
// The manager's record of one running tween. Game code holds a TweenRef, never a Tween.
#include <concepts>
#include <cstdint>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <utility>

#include "engine/core/Color.h"
#include "engine/core/SafeCall.h"
#include "engine/tween/Ease.h"

namespace engine {

using TargetId = std::uint64_t;  // 0: the tween belongs to no object
enum class TweenId : std::uint64_t { None = 0 };

template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, glm::vec2> ||
    std::same_as<T, glm::vec3> || std::same_as<T, glm::quat> || std::same_as<T, Color>;

// p may leave [0,1] (back, elastic): values extrapolate.
inline float Interpolate(float a, float b, float p) {
    return a + (b - a) * p;
}
inline glm::vec2 Interpolate(const glm::vec2& a, const glm::vec2& b, float p) {
    return a + (b - a) * p;
}
inline glm::vec3 Interpolate(const glm::vec3& a, const glm::vec3& b, float p) {
    return a + (b - a) * p;
}
inline Color Interpolate(const Color& a, const Color& b, float p) {
    return Color::Lerp(a, b, p);
}
// Slerp the shortest way round.
glm::quat Interpolate(const glm::quat& a, const glm::quat& b, float p);

class Tween {
public:
    Tween(TweenId id, TargetId target, float duration)
        : id(id), target(target), duration(duration > 0.0f ? duration : 0.0f) {}
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Both return false when the setter threw (already logged).
    virtual bool Apply(float progress) = 0;
    virtual bool ApplyEnd() = 0;

    const TweenId id;
    const TargetId target;
    const float duration;  // 0: the end value was applied on creation
    float delay = 0.0f;
    float elapsed = 0.0f;  // includes the delay
    Ease ease = Ease::Unset;
    bool unscaled = false;
    bool alive = true;
    std::function<void()> onComplete;
};

template <TweenValue T>
class TypedTween final : public Tween {
public:
    using Setter = std::function<void(const T&)>;
    TypedTween(TweenId id, TargetId target, float duration, const T& start, const T& end,
               Setter set)
        : Tween(id, target, duration), start_(start), end_(end), set_(std::move(set)) {}

    bool Apply(float progress) override { return Set(Interpolate(start_, end_, progress)); }
    bool ApplyEnd() override { return Set(end_); }

private:
    bool Set(const T& value) {
        return SafeCall("Tween", [&] { set_(value); });
    }

    const T start_, end_;
    Setter set_;
};

}  // namespace engine
