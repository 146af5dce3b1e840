#pragma once
// The stand-ins for the phone's services that a running game uses: made once per run from the
// command line, handed to the game's service registry, and ticked in the frame's service phase.
#include <filesystem>
#include <memory>

#include "app/Options.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/data/Prefs.h"
#include "game/gameplay/Vibration.h"
#include "game/services/Services.h"
#include "platform/EventFile.h"
#include "platform/Settings.h"
#include "platform/ads/LocalAdMediation.h"
#include "platform/analytics/LocalAnalytics.h"
#include "platform/analytics/RemoteConfigFile.h"
#include "platform/attribution/LocalAttribution.h"
#include "platform/reachability/LocalReachability.h"
#include "platform/review/LocalStoreReview.h"
#include "platform/vibrator/LocalVibrator.h"

namespace app {

struct LocalPlatform {
    std::shared_ptr<platform::ads::LocalAdMediation> ads;
    std::shared_ptr<platform::analytics::LocalAnalytics> analytics;
    std::shared_ptr<platform::attribution::LocalAttribution> attribution;
    std::shared_ptr<platform::review::LocalStoreReview> review;
    std::shared_ptr<platform::vibrator::LocalVibrator> vibrator;
    std::shared_ptr<platform::reachability::LocalReachability> reachability;
    int tickSystem = 0;

    LocalPlatform(const Options& o, const std::filesystem::path& dataDir) {
        platform::ads::LocalAdOptions adOptions;
        if (o.adFill) adOptions.fillRate = *o.adFill;
        adOptions.forceLoadFailure = o.adLoadFail;
        ads = std::make_shared<platform::ads::LocalAdMediation>(adOptions);
        auto events = platform::EventFile::InDataDir(dataDir);
        std::filesystem::path remote =
            o.remoteConfig.empty() ? platform::analytics::RemoteConfigFile::InDataDir(dataDir)
                                   : std::filesystem::path(o.remoteConfig);
        analytics = std::make_shared<platform::analytics::LocalAnalytics>(events, remote);
        attribution = std::make_shared<platform::attribution::LocalAttribution>(events);
        review = std::make_shared<platform::review::LocalStoreReview>();
        vibrator = std::make_shared<platform::vibrator::LocalVibrator>();
        reachability = std::make_shared<platform::reachability::LocalReachability>();
        if (o.online)
            reachability->SetOverride(*o.online
                                          ? platform::reachability::ReachabilityOverride::Online
                                          : platform::reachability::ReachabilityOverride::Offline);
        Services::Install({ads, analytics, attribution, review,
                           std::make_shared<const platform::Settings>(dataDir), reachability});
        Vibration::SetVibrator(vibrator);
    }
    ~LocalPlatform() {
        Vibration::SetVibrator(nullptr);
        Services::Reset();
    }
    LocalPlatform(const LocalPlatform&) = delete;
    LocalPlatform& operator=(const LocalPlatform&) = delete;

    // Their callbacks arrive inside the frame, on real time, like an SDK's on the main thread.
    void Attach(engine::Runtime& runtime) {
        tickSystem = runtime.AddSystem(engine::Phase::Services, [this] {
            float dt = engine::Time::unscaledDeltaTime;
            ads->Tick(dt);
            analytics->Tick(dt);
            review->Tick(dt);
            vibrator->Tick(dt);
        });
    }
};

}  // namespace app
