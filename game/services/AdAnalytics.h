#pragma once
// Ad revenue to the attribution service, and the watched-ads milestones to both the analytics
// and the attribution service.
#include <string>

namespace Vex::Ad {

class AdAnalytics {
public:
    // The name under which the attribution service files revenue from our ad mediation.
    static constexpr const char* kMediationPlatform = "ad_mediation";
    static constexpr const char* kCurrency = "USD";

    static void TrackAdRevenue(double revenue, const std::string& adUnitId,
                               const std::string& adType, const std::string& precision,
                               const std::string& networkName, const std::string& placement);
    // Sends the milestone event of that count; other counts send nothing.
    static void SendWatchAdsMilestone(int count);
    // The milestone event of that count, or null.
    static const char* MilestoneName(int count);
};

}  // namespace Vex::Ad
