/*
 * Subscribes a listener to the paid-revenue event that copies each ad's details into an analytics
 * record and passes it on at once.
 */
#include "platform/AdImpressionForwarding.h"

namespace platform {

ListenerId ConnectAdImpressions(ads::IAdMediation& ads, analytics::IAnalytics& analytics) {
    return ads.onAdRevenuePaid.Add([&analytics](const ads::AdInfo& info) {
        analytics::AdImpression impression;
        impression.adUnitId = info.adUnitId;
        // ToString returns a view, which does not convert to std::string implicitly.
        impression.adFormat = std::string(ads::ToString(info.format));
        impression.networkName = info.networkName;
        impression.placement = info.placement;
        impression.revenue = info.revenue;
        impression.revenuePrecision = info.revenuePrecision;
        analytics.OnAdImpression(impression);
    });
}

}  // namespace platform
