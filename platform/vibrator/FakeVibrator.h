#pragma once
// Records each vibrator call for tests: "Vibrate()", "Vibrate(100)", "Vibrate([0, 50], -1)",
// "Cancel()".
#include <string>
#include <vector>

#include "platform/vibrator/IVibrator.h"

namespace platform::vibrator {

class FakeVibrator final : public IVibrator {
public:
    const std::vector<std::string>& Calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }

    void Vibrate() override;
    void Vibrate(std::int64_t milliseconds) override;
    void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) override;
    void Cancel() override;

private:
    std::vector<std::string> calls_;
};

}  // namespace platform::vibrator
