#pragma once
// The device's vibrator as the game reaches it. The vibrator is fetched once, on first use, from
// the installed source; without one every call does nothing. Callers check IS_VIBRATE_ON first.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform::vibrator {
class IVibrator;
}

class Vibration {
public:
    using Source = std::function<std::shared_ptr<platform::vibrator::IVibrator>()>;

    static void Vibrate(std::int64_t milliseconds);
    // The device's default length.
    static void Vibrate();
    static void Vibrate(const std::vector<std::int64_t>& pattern, int repeat);
    static void Cancel();
    // Both answer true, as on every device the game ships to; the first fetches the vibrator.
    static bool HasVibrator();
    static bool IsAndroid();

    // Where the vibrator comes from (the app's start-up or a test). The next use fetches again.
    static void SetSource(Source source);
    static void SetVibrator(std::shared_ptr<platform::vibrator::IVibrator> vibrator);

private:
    static platform::vibrator::IVibrator* Service();
};
