/*
 * Appends a record for each accepted call to the events file and runs one countdown to the remote
 * values. Initialize starts the timer, Tick counts it down, and DeliverRemoteConfig reads the
 * file, fills remote_ and calls the listeners. A null events_ only turns the writing off; the
 * timer and the remote values still work.
 */
#include "platform/analytics/LocalAnalytics.h"

#include <cmath>

#include "engine/core/Log.h"
#include "platform/analytics/AnalyticsRecords.h"
#include "platform/analytics/RemoteConfigFile.h"

namespace platform::analytics {

namespace {
constexpr std::string_view kWhere = "Analytics SDK callback";
}

// The comparison is false for NaN as well, so a negative or NaN delay becomes 0. Delivery then
// comes with the first Tick after Initialize, not inside Initialize.
LocalAnalytics::LocalAnalytics(std::shared_ptr<EventFile> events,
                               std::filesystem::path remoteConfigFile,
                               float remoteConfigDelaySeconds)
    : events_(std::move(events)),
      remoteConfigFile_(std::move(remoteConfigFile)),
      remoteConfigDelay_(remoteConfigDelaySeconds > 0 ? remoteConfigDelaySeconds : 0) {}

void LocalAnalytics::Tick(float dt) {
    // The negated comparison also catches NaN. A bad step counts as zero time instead of ending
    // the call, so a timer already at 0 is still delivered.
    if (!(dt > 0) || !std::isfinite(dt)) dt = 0;
    if (!remoteTimer_) return;
    *remoteTimer_ -= dt;
    // With a delay of 0.25 and steps of 0.1 the timer goes to about 0.15, 0.05 and -0.05, so the
    // third Tick delivers.
    if (*remoteTimer_ <= 0) {
        // Cleared before the delivery, so a listener that calls Tick finds no timer and cannot
        // start a second one.
        remoteTimer_.reset();
        DeliverRemoteConfig();
    }
}

void LocalAnalytics::DeliverRemoteConfig() {
    std::optional<RemoteValues> values = RemoteConfigFile::Read(remoteConfigFile_);
    // A failed read leaves remote_ and remoteReady_ as they were and calls no listener. The timer
    // is already cleared, so there is no second try.
    if (!values) return;
    remote_.clear();
    for (const auto& [key, value] : *values) remote_[key] = value;
    remoteReady_ = true;
    // Appended before the listeners run, so records they cause come after this one.
    if (events_) events_->Append(records::RemoteConfig(*values));
    onRemoteConfigUpdated.Invoke(kWhere);
}

void LocalAnalytics::Initialize() {
    // A second call would restart the timer and deliver the remote values again.
    if (initialized_) {
        engine::Log::Warning("Analytics is already initialised");
        return;
    }
    initialized_ = true;
    remoteTimer_ = remoteConfigDelay_;
    if (events_) events_->Append(records::Initialize());
}

void LocalAnalytics::SetManualSessions(bool enabled) {
    if (events_) events_->Append(records::ManualSessionHandling(enabled));
}

void LocalAnalytics::RecordProgression(ProgressionStatus status,
                                       const std::vector<std::string>& parts,
                                       std::optional<int> score) {
    // Checked before events_, so a wrong count is logged even when nothing is written.
    if (parts.empty() || parts.size() > 3) {
        engine::Log::Error("Analytics: a progression event needs one to three parts, not {0}",
                           parts.size());
        return;
    }
    if (events_) events_->Append(records::Progression(status, parts, score));
}

void LocalAnalytics::RecordDesignEvent(const std::string& eventName) {
    if (events_) events_->Append(records::Design(eventName));
}

void LocalAnalytics::RecordDesignEvent(const std::string& eventName, float value) {
    if (events_) events_->Append(records::Design(eventName, value));
}

void LocalAnalytics::RecordDesignEvent(const std::string& eventName, const CustomFields& fields,
                                       bool mergeFields) {
    if (events_) events_->Append(records::Design(eventName, fields, mergeFields));
}

void LocalAnalytics::RecordResourceEvent(ResourceFlow flow, const std::string& currency,
                                         float amount, const std::string& itemType,
                                         const std::string& itemId) {
    if (events_) events_->Append(records::Resource(flow, currency, amount, itemType, itemId));
}

std::string LocalAnalytics::RemoteValue(const std::string& key,
                                        const std::string& defaultValue) const {
    auto it = remote_.find(key);
    return it == remote_.end() ? defaultValue : it->second;
}

void LocalAnalytics::ListenToAdImpressions() {
    // Keeps repeated calls from adding further subscription records.
    if (adImpressionsSubscribed_) return;
    adImpressionsSubscribed_ = true;
    if (events_) events_->Append(records::ListenToAdImpressions());
}

void LocalAnalytics::OnAdImpression(const AdImpression& impression) {
    if (adImpressionsSubscribed_ && events_)
        events_->Append(records::AdImpressionRecord(impression));
}

}  // namespace platform::analytics
