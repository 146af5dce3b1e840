/*
 * Packs ad revenue into a record for the attribution service and turns certain watched-ads counts
 * into named events. It keeps no state, so the caller supplies the running count. Without an
 * attribution service the revenue is dropped.
 */
#include "game/services/AdAnalytics.h"

#include "game/services/AnalyticsEvents.h"
#include "game/services/Services.h"
#include "platform/attribution/IAttribution.h"

namespace Vex::Ad {

void AdAnalytics::TrackAdRevenue(double revenue, const std::string& adUnitId,
                                 const std::string& adType, const std::string& precision,
                                 const std::string& networkName, const std::string& placement) {
    auto attribution = Services::Attribution();
    if (!attribution) return;
    platform::attribution::AdRevenue record;
    record.mediationPlatform = kMediationPlatform;
    record.currency = kCurrency;
    record.revenue = revenue;
    record.adUnitId = adUnitId;
    record.adType = adType;
    record.revenuePrecision = precision;
    record.mediationNetwork = networkName;
    record.placement = placement;
    attribution->LogAdRevenue(record);
}

// Matches exact counts only: 10 gives WATCH_10_ADS, 11 gives null. A count that rises by one at a
// time therefore reports each milestone once.
const char* AdAnalytics::MilestoneName(int count) {
    switch (count) {
        case 3:
            return "WATCH_3_ADS";
        case 5:
            return "WATCH_5_ADS";
        case 10:
            return "WATCH_10_ADS";
        case 20:
            return "WATCH_20_ADS";
        case 30:
            return "WATCH_30_ADS";
        case 50:
            return "WATCH_50_ADS";
        default:
            return nullptr;
    }
}

void AdAnalytics::SendWatchAdsMilestone(int count) {
    const char* name = MilestoneName(count);
    if (!name) return;
    Vex::Analytic::AnalyticsEvents::SendDesignEvent(name);
    // The design event above goes out even when no attribution service is installed.
    if (auto attribution = Services::Attribution()) attribution->LogEvent(name);
}

}  // namespace Vex::Ad
