#pragma once
// The nine values that remote configuration tunes at run time. The constructor's defaults hold
// until the analytics SDK reports its first update; readers take the values when they need them.
#include <concepts>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Listeners.h"

namespace platform::analytics {
class IAnalytics;
}

namespace Vex::Analytic::RemoteConfig {

// One row of the remote-values test screen.
struct RemoteConfigEntry {
    std::string name;
    std::string value;
};

// A remote value that does not convert; it ends the update it occurred in.
class RemoteCastError : public std::runtime_error {
public:
    explicit RemoteCastError(const std::string& detail);
};

class GameAnalyticRemoteConfig {
public:
    // Subscribes to the installed analytics SDK's update event, if any.
    GameAnalyticRemoteConfig();
    // Only the defaults, listening to nothing.
    struct Detached {};
    explicit GameAnalyticRemoteConfig(Detached) {}
    ~GameAnalyticRemoteConfig();
    GameAnalyticRemoteConfig(const GameAnalyticRemoteConfig&) = delete;
    GameAnalyticRemoteConfig& operator=(const GameAnalyticRemoteConfig&) = delete;

    bool FocusAd() const { return focusAd; }
    int NumToShowReview() const { return numToShowReview; }
    bool IsAdOn() const { return isAdOn; }
    int NumToShowInterAtPause() const { return _numToShowInterAtPause; }
    int InterEnd1() const { return _interEnd1; }
    int InterEnd2() const { return _interEnd2; }
    int ThemeGame() const { return _themeGame; }
    bool IsCharAds() const { return _isCharAds; }
    int NumFlyAds() const { return _numFlyAds; }

    // The update handler, run each time the SDK reports new values.
    void MyOnRemoteConfigsUpdateFunction();

    // int: optional sign, decimal digits, surrounding white space, within 32 bits. bool: true or
    // false in any letter case, surrounding white space. Anything else throws
    // std::invalid_argument (std::out_of_range for an int beyond 32 bits).
    template <class T>
    requires std::same_as<T, int> || std::same_as<T, bool>
    static T CastVale(const std::string& value);

    // Every property with its current value as text, in declaration order.
    std::vector<RemoteConfigEntry> UnitTest() const;

private:
    template <class T>
    T Read(const std::string& key, const std::string& defaultValue) const;

    bool focusAd = false;
    int numToShowReview = 5;
    bool isAdOn = false;
    int _numToShowInterAtPause = 3;
    int _interEnd1 = 3;
    int _interEnd2 = 5;
    int _themeGame = 0;
    bool _isCharAds = false;
    int _numFlyAds = 0;

    std::shared_ptr<platform::analytics::IAnalytics> analytics_;
    platform::ListenerId updated_ = 0;
};

template <>
int GameAnalyticRemoteConfig::CastVale<int>(const std::string& value);
template <>
bool GameAnalyticRemoteConfig::CastVale<bool>(const std::string& value);

}  // namespace Vex::Analytic::RemoteConfig
