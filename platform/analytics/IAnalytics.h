#pragma once
// The product-analytics SDK with its remote configuration. Listeners run on the main thread.
#include <optional>
#include <string>
#include <vector>

#include "platform/Listeners.h"
#include "platform/analytics/AnalyticsTypes.h"

namespace platform::analytics {

class IAnalytics {
public:
    IAnalytics() = default;
    IAnalytics(const IAnalytics&) = delete;
    IAnalytics& operator=(const IAnalytics&) = delete;
    virtual ~IAnalytics() = default;

    virtual void Initialize() = 0;
    // Off: the SDK starts and ends sessions by itself.
    virtual void SetManualSessions(bool enabled) = 0;

    // One to three parts; the SDK drops an event with none or more than three.
    virtual void RecordProgression(ProgressionStatus status, const std::vector<std::string>& parts,
                                   std::optional<int> score = std::nullopt) = 0;
    virtual void RecordDesignEvent(const std::string& eventName) = 0;
    virtual void RecordDesignEvent(const std::string& eventName, float value) = 0;
    virtual void RecordDesignEvent(const std::string& eventName, const CustomFields& fields,
                                   bool mergeFields) = 0;
    virtual void RecordResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                                     const std::string& itemType, const std::string& itemId) = 0;

    // The text of a remote key, or defaultValue when no update has set it.
    virtual std::string RemoteValue(const std::string& key,
                                    const std::string& defaultValue) const = 0;
    virtual bool HasRemoteValues() const = 0;

    // From now on, ad impressions passed to OnAdImpression are reported; before, they are not.
    virtual void ListenToAdImpressions() = 0;
    // Fed by the ad SDK (see ConnectAdImpressions).
    virtual void OnAdImpression(const AdImpression& impression) = 0;

    Listeners<> onRemoteConfigUpdated;
    Listeners<TrackingAuthorization> onTrackingAuthorization;  // fires on iOS only
};

}  // namespace platform::analytics
