/*
 * Each co_await records in the promise what the routine waits for and suspends it. Ready tests
 * that record against the clock, the frame count or a predicate, and Step resumes the coroutine to
 * its next suspension.
 */
#include "engine/core/Routine.h"

#include "engine/core/Time.h"

namespace engine {

using Kind = detail::Wait::Kind;

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
    // The deadline is fixed when the wait begins: 0.5 seconds awaited at time 2 ends at 2.5.
    wait = {Kind::Seconds, double(Time::time) + w.seconds, Time::frameCount, {}};
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    wait = {Kind::Realtime, double(Time::unscaledTime) + w.seconds, Time::frameCount, {}};
    return {};
}
std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wait = {Kind::Frame, 0, Time::frameCount, {}};
    return {};
}
std::suspend_always Routine::promise_type::await_transform(const WaitUntil&) {
    // Takes the parked predicate and empties the slot for the next await.
    wait = {Kind::Until, 0, Time::frameCount, std::exchange(detail::parkedPredicate, nullptr)};
    return {};
}
std::suspend_always Routine::promise_type::await_transform(const WaitWhile&) {
    wait = {Kind::While, 0, Time::frameCount, std::exchange(detail::parkedPredicate, nullptr)};
    return {};
}

bool Routine::Ready() const {
    if (Done()) return false;
    const detail::Wait& w = h_.promise().wait;
    // A routine not yet stepped has no wait, so it may run at once.
    if (w.kind == Kind::None) return true;
    if (Time::frameCount <= w.frame) return false;
    switch (w.kind) {
        case Kind::Seconds:
            // The small tolerance absorbs float rounding in the accumulated time.
            return double(Time::time) >= w.until - 1e-6;
        case Kind::Realtime:
            return double(Time::unscaledTime) >= w.until - 1e-6;
        case Kind::Frame:
            return true;
        case Kind::Until:
            return w.predicate && w.predicate();
        case Kind::While:
            // With no predicate, While ends but Until never does.
            return !w.predicate || !w.predicate();
        case Kind::None:
            return true;
    }
    return true;
}

std::exception_ptr Routine::Step() {
    if (Done()) return nullptr;
    // Cleared before resuming, because the resumed body records its next wait here.
    h_.promise().wait = {};
    h_.resume();
    auto err = std::exchange(h_.promise().error, nullptr);
    return err;
}

}  // namespace engine
