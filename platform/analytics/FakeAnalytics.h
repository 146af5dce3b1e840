#pragma once
// Scriptable analytics for tests: every call is recorded, in the local service's JSON form, on a
// timeline that the fake attribution service may share; remote values and updates are set by
// the test.
#include <map>
#include <memory>

#include "platform/EventTimeline.h"
#include "platform/analytics/IAnalytics.h"

namespace platform::analytics {

class FakeAnalytics final : public IAnalytics {
public:
    explicit FakeAnalytics(
        std::shared_ptr<EventTimeline> timeline = std::make_shared<EventTimeline>());

    const EventTimeline& Timeline() const { return *timeline_; }
    std::shared_ptr<EventTimeline> SharedTimeline() const { return timeline_; }
    bool IsInitialized() const { return initialized_; }
    bool IsSubscribedToAdImpressions() const { return adImpressionsSubscribed_; }

    // Values show only after the next PushRemoteConfigUpdate, as on the device.
    void SetRemoteValue(const std::string& key, const std::string& value);
    void ClearRemoteValues();
    void PushRemoteConfigUpdate();
    void AnswerTrackingPermission(TrackingAuthorization answer);

    // --- IAnalytics ---
    void Initialize() override;
    void SetManualSessions(bool enabled) override;
    void RecordProgression(ProgressionStatus status, const std::vector<std::string>& parts,
                           std::optional<int> score = std::nullopt) override;
    void RecordDesignEvent(const std::string& eventName) override;
    void RecordDesignEvent(const std::string& eventName, float value) override;
    void RecordDesignEvent(const std::string& eventName, const CustomFields& fields,
                           bool mergeFields) override;
    void RecordResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                             const std::string& itemType, const std::string& itemId) override;
    std::string RemoteValue(const std::string& key, const std::string& defaultValue) const override;
    bool HasRemoteValues() const override { return remoteReady_; }
    void ListenToAdImpressions() override;
    void OnAdImpression(const AdImpression& impression) override;

private:
    std::shared_ptr<EventTimeline> timeline_;
    std::map<std::string, std::string> staged_;
    std::map<std::string, std::string> remote_;
    bool remoteReady_ = false;
    bool initialized_ = false;
    bool adImpressionsSubscribed_ = false;
};

}  // namespace platform::analytics
