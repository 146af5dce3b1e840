/*
 * Turns each call into one line of text, arguments included, appended to a shared list in call
 * order.
 */
#include "platform/vibrator/FakeVibrator.h"

#include "engine/core/Format.h"

namespace platform::vibrator {

void FakeVibrator::Vibrate() {
    calls_.push_back("Vibrate()");
}

void FakeVibrator::Vibrate(std::int64_t milliseconds) {
    calls_.push_back(engine::Format("Vibrate({0})", milliseconds));
}

void FakeVibrator::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    std::string list;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // The separator precedes all but the first entry, so an empty pattern is logged as
        // "Vibrate([], -1)".
        if (i) list += ", ";
        list += std::to_string(pattern[i]);
    }
    calls_.push_back(engine::Format("Vibrate([{0}], {1})", list, repeat));
}

void FakeVibrator::Cancel() {
    calls_.push_back("Cancel()");
}

}  // namespace platform::vibrator
