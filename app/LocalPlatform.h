#pragma once
// The stand-ins for the phone's services that a running game uses: made once per run from the
// command line, handed to the game's service registry, and ticked in the frame's service phase.
#include <filesystem>
#include <memory>

#include "app/Options.h"
#include "platform/ads/LocalAdMediation.h"
#include "platform/analytics/LocalAnalytics.h"
#include "platform/attribution/LocalAttribution.h"
#include "platform/reachability/LocalReachability.h"
#include "platform/review/LocalStoreReview.h"
#include "platform/vibrator/LocalVibrator.h"

namespace engine {
class Runtime;
}

namespace app {

struct LocalPlatform {
    std::shared_ptr<platform::ads::LocalAdMediation> ads;
    std::shared_ptr<platform::analytics::LocalAnalytics> analytics;
    std::shared_ptr<platform::attribution::LocalAttribution> attribution;
    std::shared_ptr<platform::review::LocalStoreReview> review;
    std::shared_ptr<platform::vibrator::LocalVibrator> vibrator;
    std::shared_ptr<platform::reachability::LocalReachability> reachability;
    engine::Runtime* attachedTo = nullptr;
    int tickSystem = 0;
    platform::ListenerId focusListener = 0;

    LocalPlatform(const Options& o, const std::filesystem::path& dataDir);
    ~LocalPlatform();
    LocalPlatform(const LocalPlatform&) = delete;
    LocalPlatform& operator=(const LocalPlatform&) = delete;

    // Their callbacks arrive inside the frame, on real time, like an SDK's on the main thread;
    // a full-screen ad's focus changes reach the runtime's components as the window's do. Undone
    // when the stand-ins go, so a runtime that outlives them never ticks them.
    void Attach(engine::Runtime& runtime);
    void Detach();
};

}  // namespace app
