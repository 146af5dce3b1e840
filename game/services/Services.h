#pragma once
// The outside services as the game reaches them. The app (or a test fixture) installs the
// platform objects at start-up; game code never constructs them. A service that was not
// installed reads as null, and its callers do without it.
#include <memory>
#include <string>

#include "platform/Listeners.h"

namespace platform {
class Settings;
namespace ads {
class IAdMediation;
}
namespace analytics {
class IAnalytics;
}
namespace attribution {
class IAttribution;
}
namespace reachability {
class IReachability;
}
namespace review {
class IStoreReview;
}
}  // namespace platform

class Services {
public:
    struct Platform {
        std::shared_ptr<platform::ads::IAdMediation> ads;
        std::shared_ptr<platform::analytics::IAnalytics> analytics;
        std::shared_ptr<platform::attribution::IAttribution> attribution;
        std::shared_ptr<platform::review::IStoreReview> review;
        std::shared_ptr<const platform::Settings> settings;
        std::shared_ptr<platform::reachability::IReachability> reachability = nullptr;
    };

    // Replaces every service at once. When both the ad and the analytics SDK are given, the ad
    // SDK's impression revenue is handed to the analytics SDK (which reports it once subscribed).
    static void Install(Platform services);
    static void Reset() { Install({}); }

    static std::shared_ptr<platform::ads::IAdMediation> Ads();
    static std::shared_ptr<platform::analytics::IAnalytics> Analytics();
    static std::shared_ptr<platform::attribution::IAttribution> Attribution();
    static std::shared_ptr<platform::review::IStoreReview> Review();
    static std::shared_ptr<const platform::Settings> Settings();
    static std::shared_ptr<platform::reachability::IReachability> Reachability();

    // The ad SDK key from the build's configuration, "" when none is configured. A secret: it is
    // handed to the ad SDK and nowhere else.
    static std::string AdSdkKey();
};
