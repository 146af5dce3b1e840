#pragma once
// Timed routines as C++20 coroutines. A routine is owned by a component and resumed by the
// runtime inside the frame order; it stops when its owner is deactivated or destroyed.
//
//   engine::Routine Blink() {
//       co_await engine::WaitForSeconds{0.5f};
//       co_await engine::WaitUntil{[this] { return ready; }};
//   }
//   StartRoutine(Blink());
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/EngineContext.h"

namespace engine {

struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct NextFrame {};
namespace detail {
// g++ 12 destroys a temporary that has a non-trivial destructor twice when it sits in a co_await
// expression. The wait objects therefore hold nothing themselves: the predicate is parked here
// and taken by the await that follows in the same expression. A temporary predicate must be
// trivially destructible (capture by reference or pointer); a named one may own anything.
inline std::function<bool()>& parkedPredicate = engineContext.parkedPredicate;

template <class F>
void ParkPredicate(F&& f) {
    static_assert(
        std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::decay_t<F>>,
        "a temporary predicate in co_await must capture only references or pointers; "
        "name it first if it owns state");
    parkedPredicate = std::function<bool()>(std::forward<F>(f));
}
}  // namespace detail

// Only a predicate is taken (the constraint), so neither hides a copy or a move.
// NOLINTBEGIN(bugprone-forwarding-reference-overload)
struct WaitUntil {
    template <class F>
    requires std::is_invocable_r_v<bool, F&> WaitUntil(F&& f) {
        detail::ParkPredicate(std::forward<F>(f));
    }
};
struct WaitWhile {
    template <class F>
    requires std::is_invocable_r_v<bool, F&> WaitWhile(F&& f) {
        detail::ParkPredicate(std::forward<F>(f));
    }
};
// NOLINTEND(bugprone-forwarding-reference-overload)

namespace detail {
struct Wait {
    enum class Kind { None, Seconds, Realtime, Frame, Until, While } kind = Kind::None;
    double until = 0;        // scaled or unscaled time at which the wait ends
    std::int64_t frame = 0;  // frame in which the wait began: never satisfied in that frame
    std::function<bool()> predicate;
};
}  // namespace detail

class Routine {
public:
    struct promise_type {
        detail::Wait wait;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(WaitForSeconds w);
        std::suspend_always await_transform(WaitForSecondsRealtime w);
        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(const WaitUntil& w);
        std::suspend_always await_transform(const WaitWhile& w);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    bool Done() const { return !h_ || h_.done(); }
    // True when the wait it is suspended on is over (checked each frame by the runtime).
    bool Ready() const;
    // Runs to the next suspension. Returns the exception the step ended with, if any.
    std::exception_ptr Step();
    void Reset() {
        if (h_) h_.destroy();
        h_ = {};
    }

private:
    Handle h_;
};

using RoutineId = std::uint64_t;
using InvokeId = std::uint64_t;

}  // namespace engine
