/*
 * Keeps a clock that Tick advances and turns a vibration into the clock time at which the shake
 * ends. A new end time replaces the old one, even if it is earlier. The request is recorded as
 * given, whether or not it shakes anything.
 */
#include "platform/vibrator/LocalVibrator.h"

#include <cmath>
#include <limits>

namespace platform::vibrator {

namespace {
double Seconds(std::int64_t milliseconds) {
    return milliseconds > 0 ? static_cast<double>(milliseconds) / 1000.0 : 0.0;
}
}  // namespace

void LocalVibrator::Tick(float dt) {
    if (dt > 0 && std::isfinite(dt)) now_ += dt;
}

void LocalVibrator::Vibrate() {
    last_ = VibrationRecord{{kDefaultMilliseconds}, -1, true};
    shakeUntil_ = now_ + Seconds(kDefaultMilliseconds);
}

void LocalVibrator::Vibrate(std::int64_t milliseconds) {
    last_ = VibrationRecord{{milliseconds}, -1, false};
    shakeUntil_ = now_ + Seconds(milliseconds);
}

void LocalVibrator::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    last_ = VibrationRecord{pattern, repeat, false};
    if (pattern.empty()) return;
    if (repeat >= 0 && static_cast<std::size_t>(repeat) < pattern.size()) {
        shakeUntil_ = std::numeric_limits<double>::infinity();
        return;
    }
    // The shake covers the pattern from its first buzz to the end of its last one.
    double total = 0;
    double end = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        total += Seconds(pattern[i]);
        // Odd entries are the on times: {0, 50, 100, 50, 30} ends at 0.2 seconds, without the
        // trailing pause.
        if (i % 2 == 1 && pattern[i] > 0) end = total;
    }
    // A pattern with no buzz leaves an earlier shake running.
    if (end > 0) shakeUntil_ = now_ + end;
}

void LocalVibrator::Cancel() {
    shakeUntil_ = now_;
}

}  // namespace platform::vibrator
