/*
 * Routes vibration calls through Service, which keeps the source, the vibrator and the fetched
 * flag in runState, so RunState::Reset forgets them too.
 */
#include "game/gameplay/Vibration.h"

#include <utility>

#include "game/gameplay/RunState.h"
#include "platform/vibrator/IVibrator.h"

namespace {
using State = RunState::Vibrator;
State& Current() {
    return runState.vibrator;
}
}  // namespace

platform::vibrator::IVibrator* Vibration::Service() {
    State& s = Current();
    if (!s.fetched) {
        // Set before the source is asked, so a missing source or a null result is not tried again
        // on every call.
        s.fetched = true;
        if (s.source) s.service = s.source();
    }
    return s.service.get();
}

void Vibration::Vibrate(std::int64_t milliseconds) {
    if (auto* v = Service()) v->Vibrate(milliseconds);
}

void Vibration::Vibrate() {
    if (auto* v = Service()) v->Vibrate();
}

void Vibration::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    if (auto* v = Service()) v->Vibrate(pattern, repeat);
}

void Vibration::Cancel() {
    if (auto* v = Service()) v->Cancel();
}

bool Vibration::HasVibrator() {
    Service();
    return true;
}

bool Vibration::IsAndroid() {
    return true;
}

void Vibration::SetSource(Source source) {
    State& s = Current();
    s.source = std::move(source);
    s.service.reset();
    // Without this, Service would return the null left by the reset above and never ask the new
    // source.
    s.fetched = false;
}

void Vibration::SetVibrator(std::shared_ptr<platform::vibrator::IVibrator> vibrator) {
    SetSource([vibrator] { return vibrator; });
}
