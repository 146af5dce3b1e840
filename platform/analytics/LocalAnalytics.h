#pragma once
// Analytics for the running game, with no network: every call becomes a line of the events
// file, and remote values come from a local JSON file, delivered once as an update shortly after
// initialisation. Time and the update callback advance only in Tick.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "platform/EventFile.h"
#include "platform/analytics/IAnalytics.h"

namespace platform::analytics {

class LocalAnalytics final : public IAnalytics {
public:
    static constexpr float kRemoteConfigDelaySeconds = 0.25f;

    LocalAnalytics(std::shared_ptr<EventFile> events, std::filesystem::path remoteConfigFile,
                   float remoteConfigDelaySeconds = kRemoteConfigDelaySeconds);

    void Tick(float unscaledDeltaSeconds);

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
    void DeliverRemoteConfig();

    std::shared_ptr<EventFile> events_;
    std::filesystem::path remoteConfigFile_;
    float remoteConfigDelay_;
    std::optional<float> remoteTimer_;  // set from initialisation until the one delivery
    std::map<std::string, std::string> remote_;
    bool remoteReady_ = false;
    bool initialized_ = false;
    bool adImpressionsSubscribed_ = false;
};

}  // namespace platform::analytics
