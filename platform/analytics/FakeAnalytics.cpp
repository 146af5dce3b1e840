/*
 * Records calls on the timeline as they arrive, while the test plays the remote side. Remote
 * values pass through two maps: staged_ collects what the test sets, and a push copies it to
 * remote_, which RemoteValue reads. Recording does not depend on Initialize, but ad impressions
 * are dropped until ListenToAdImpressions has been called.
 */
#include "platform/analytics/FakeAnalytics.h"

#include "platform/analytics/AnalyticsRecords.h"

namespace platform::analytics {

namespace {
constexpr std::string_view kWhere = "Analytics SDK callback";
}

// A null timeline is replaced by a new one, so timeline_ is never null here and the other methods
// use it without a check.
FakeAnalytics::FakeAnalytics(std::shared_ptr<EventTimeline> timeline)
    : timeline_(timeline ? std::move(timeline) : std::make_shared<EventTimeline>()) {}

void FakeAnalytics::SetRemoteValue(const std::string& key, const std::string& value) {
    staged_[key] = value;
}

void FakeAnalytics::ClearRemoteValues() {
    staged_.clear();
}

void FakeAnalytics::PushRemoteConfigUpdate() {
    // The whole map is replaced, so a key cleared from staged_ disappears for readers only now.
    // staged_ keeps its content for the next push.
    remote_ = staged_;
    remoteReady_ = true;
    // Runs last, so a listener that asks for a remote value already sees the new ones.
    onRemoteConfigUpdated.Invoke(kWhere);
}

void FakeAnalytics::AnswerTrackingPermission(TrackingAuthorization answer) {
    onTrackingAuthorization.Invoke(kWhere, answer);
}

void FakeAnalytics::Initialize() {
    initialized_ = true;
    timeline_->Record(records::Initialize());
}

void FakeAnalytics::SetManualSessions(bool enabled) {
    timeline_->Record(records::ManualSessionHandling(enabled));
}

void FakeAnalytics::RecordProgression(ProgressionStatus status,
                                      const std::vector<std::string>& parts,
                                      std::optional<int> score) {
    // The parts are not counted here: an empty list is recorded too, whereas LocalAnalytics logs
    // an error and drops it.
    timeline_->Record(records::Progression(status, parts, score));
}

void FakeAnalytics::RecordDesignEvent(const std::string& eventName) {
    timeline_->Record(records::Design(eventName));
}

void FakeAnalytics::RecordDesignEvent(const std::string& eventName, float value) {
    timeline_->Record(records::Design(eventName, value));
}

void FakeAnalytics::RecordDesignEvent(const std::string& eventName, const CustomFields& fields,
                                      bool mergeFields) {
    timeline_->Record(records::Design(eventName, fields, mergeFields));
}

void FakeAnalytics::RecordResourceEvent(ResourceFlow flow, const std::string& currency,
                                        float amount, const std::string& itemType,
                                        const std::string& itemId) {
    timeline_->Record(records::Resource(flow, currency, amount, itemType, itemId));
}

std::string FakeAnalytics::RemoteValue(const std::string& key,
                                       const std::string& defaultValue) const {
    auto it = remote_.find(key);
    // A key stored with empty text returns that text, not the default.
    return it == remote_.end() ? defaultValue : it->second;
}

void FakeAnalytics::ListenToAdImpressions() {
    adImpressionsSubscribed_ = true;
    timeline_->Record(records::ListenToAdImpressions());
}

void FakeAnalytics::OnAdImpression(const AdImpression& impression) {
    if (adImpressionsSubscribed_) timeline_->Record(records::AdImpressionRecord(impression));
}

}  // namespace platform::analytics
