#pragma once
// The device's vibrator.
#include <cstdint>
#include <vector>

namespace platform::vibrator {

class IVibrator {
public:
    IVibrator() = default;
    IVibrator(const IVibrator&) = delete;
    IVibrator& operator=(const IVibrator&) = delete;
    virtual ~IVibrator() = default;

    virtual void Vibrate() = 0;  // the device's default length
    virtual void Vibrate(std::int64_t milliseconds) = 0;
    // Alternating off and on durations, starting with off; repeat is the index to loop back
    // to, or -1 to play once.
    virtual void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) = 0;
    virtual void Cancel() = 0;
};

}  // namespace platform::vibrator
