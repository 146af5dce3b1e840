/*
 * Builds the local service objects from the command-line options and registers them globally with
 * Services and Vibration. Attach then hooks them into one runtime, through a per-frame system and
 * a focus listener, and Detach unhooks both. The destructor detaches first, then clears the global
 * registrations.
 */
#include "app/LocalPlatform.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/gameplay/Vibration.h"
#include "game/services/Services.h"
#include "platform/EventFile.h"
#include "platform/Settings.h"
#include "platform/analytics/RemoteConfigFile.h"

namespace app {

LocalPlatform::LocalPlatform(const Options& o, const std::filesystem::path& dataDir) {
    platform::ads::LocalAdOptions adOptions;
    if (o.adFill) adOptions.fillRate = *o.adFill;
    adOptions.forceLoadFailure = o.adLoadFail;
    if (o.adConsent) adOptions.consentDialogState = *o.adConsent;
    ads = std::make_shared<platform::ads::LocalAdMediation>(adOptions);
    // Analytics and attribution share this one event file object.
    auto events = platform::EventFile::InDataDir(dataDir);
    std::filesystem::path remote = o.remoteConfig.empty()
                                       ? platform::analytics::RemoteConfigFile::InDataDir(dataDir)
                                       : std::filesystem::path(o.remoteConfig);
    analytics = std::make_shared<platform::analytics::LocalAnalytics>(events, remote);
    attribution = std::make_shared<platform::attribution::LocalAttribution>(events);
    review = std::make_shared<platform::review::LocalStoreReview>();
    vibrator = std::make_shared<platform::vibrator::LocalVibrator>();
    reachability = std::make_shared<platform::reachability::LocalReachability>();
    // Three cases: with no option given no override is set, otherwise true forces online and false
    // forces offline.
    if (o.online)
        reachability->SetOverride(*o.online
                                      ? platform::reachability::ReachabilityOverride::Online
                                      : platform::reachability::ReachabilityOverride::Offline);
    Services::Install({ads, analytics, attribution, review,
                       std::make_shared<const platform::Settings>(dataDir), reachability});
    Vibration::SetVibrator(vibrator);
}

LocalPlatform::~LocalPlatform() {
    Detach();
    Vibration::SetVibrator(nullptr);
    Services::Reset();
}

void LocalPlatform::Attach(engine::Runtime& runtime) {
    // Attaching again first drops the earlier hooks, so the services never tick twice a frame.
    Detach();
    attachedTo = &runtime;
    tickSystem = runtime.AddSystem(engine::Phase::Services, [this] {
        float dt = engine::Time::unscaledDeltaTime;
        ads->Tick(dt);
        analytics->Tick(dt);
        review->Tick(dt);
        vibrator->Tick(dt);
    });
    // The listener holds a reference to the runtime, so Detach must run while that runtime still
    // exists.
    focusListener = ads->onApplicationFocus.Add(
        [&runtime](bool focus) { runtime.SendApplicationFocus(focus); });
}

void LocalPlatform::Detach() {
    // Without an attachment there is nothing to undo, which lets Attach and the destructor call
    // this unconditionally.
    if (!attachedTo) return;
    attachedTo->RemoveSystem(tickSystem);
    ads->onApplicationFocus.Remove(focusListener);
    attachedTo = nullptr;
}

}  // namespace app
