#pragma once
// Starts the analytics SDK, owns the run's remote configuration and the first-open flag, and
// reports on every launch whether it is the first one.
#include <memory>

#include "game/data/FirstOpenPrefs.h"
#include "game/data/Singleton.h"
#include "game/services/GameAnalyticRemoteConfig.h"
#include "platform/Listeners.h"
#include "platform/analytics/AnalyticsTypes.h"

namespace platform::analytics {
class IAnalytics;
}

namespace Vex::Analytic {

class GameAnalyticController : public Vex::Utils::Singleton<GameAnalyticController> {
public:
    static constexpr float kFirstOpenDelay = 0.5f;

    // The platform the build targets; on iOS the SDK waits for the tracking-permission answer.
    bool runsOnIos = false;

    // The run's remote configuration; its defaults until the controller has started.
    const RemoteConfig::GameAnalyticRemoteConfig& Remote() const;
    // The same for callers that may run without a controller in the scene.
    static const RemoteConfig::GameAnalyticRemoteConfig& CurrentRemote();

    void Init();
    void SendFirstOpen();
    // Opens the remote-values test screen from the resource "GARemoteUnitTest".
    void UnitTest();

    // The four answers to the tracking-permission request; each starts the SDK as Init does.
    void TrackingAnsweredNotDetermined() { InitializeAndScheduleFirstOpen(); }
    void TrackingAnsweredRestricted() { InitializeAndScheduleFirstOpen(); }
    void TrackingAnsweredDenied() { InitializeAndScheduleFirstOpen(); }
    void TrackingAnsweredAuthorized() { InitializeAndScheduleFirstOpen(); }

    // Null until the controller has started.
    const FirstOpenPrefs* prefsData() const { return prefsData_.get(); }

    void Start() override;
    void OnDestroy() override;

private:
    void InitializeAndScheduleFirstOpen();
    void OnTrackingAuthorization(platform::analytics::TrackingAuthorization answer);

    std::unique_ptr<RemoteConfig::GameAnalyticRemoteConfig> remoteConfig_;
    std::unique_ptr<FirstOpenPrefs> prefsData_;
    std::shared_ptr<platform::analytics::IAnalytics> sdk_;
    platform::ListenerId trackingListener_ = 0;
};

}  // namespace Vex::Analytic
