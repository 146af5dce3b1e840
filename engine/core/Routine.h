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
#include <utility>

namespace engine {

struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct NextFrame {};
struct WaitUntil {
    std::function<bool()> predicate;
};
struct WaitWhile {
    std::function<bool()> predicate;
};

namespace detail {
struct Wait {
    enum class Kind { None, Seconds, Realtime, Frame, Until, While } kind = Kind::None;
    double until = 0;         // scaled or unscaled time at which the wait ends
    std::int64_t frame = 0;   // frame in which the wait began: never satisfied in that frame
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
        std::suspend_always await_transform(WaitUntil w);
        std::suspend_always await_transform(WaitWhile w);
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
