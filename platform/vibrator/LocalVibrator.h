#pragma once
// The vibrator in the window: a vibration becomes a screen shake until a time the window reads.
#include <optional>

#include "platform/vibrator/IVibrator.h"

namespace platform::vibrator {

struct VibrationRecord {
    std::vector<std::int64_t> pattern;  // one entry for a plain vibration
    int repeat = -1;
    bool isDefault = false;
};

class LocalVibrator final : public IVibrator {
public:
    static constexpr std::int64_t kDefaultMilliseconds = 400;

    void Tick(float unscaledDeltaSeconds);

    double Now() const { return now_; }  // unscaled seconds since construction
    // Infinite for a repeating pattern until Cancel.
    double ShakeUntil() const { return shakeUntil_; }
    bool IsShaking() const { return now_ < shakeUntil_; }
    const std::optional<VibrationRecord>& LastVibration() const { return last_; }

    void Vibrate() override;
    void Vibrate(std::int64_t milliseconds) override;
    void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) override;
    void Cancel() override;

private:
    double now_ = 0;
    double shakeUntil_ = 0;
    std::optional<VibrationRecord> last_;
};

}  // namespace platform::vibrator
