/*
 * Forwards progression, design and resource events to the SDK object that Services::Analytics()
 * returns. The object is fetched anew for each event, and when there is none the event is dropped
 * without a log line. Both SendProgression overloads meet in one helper that checks and trims the
 * parts, while the other events pass their arguments straight on.
 */
#include "game/services/AnalyticsEvents.h"

#include <optional>

#include "engine/core/Log.h"
#include "game/services/Services.h"
#include "platform/analytics/IAnalytics.h"

namespace Vex::Analytic {

namespace {

constexpr std::size_t kMaxParts = 3;

// An empty score means the event carries none, which keeps it distinct from a score of 0.
void Progression(ProgressionStatus status, std::optional<int> score,
                 const std::vector<std::string>& parts) {
    // Tested before the SDK is fetched, so the warning appears even when no SDK is installed.
    if (parts.empty()) {
        engine::Log::Warning("Progression event param is empty.");
        return;
    }
    auto analytics = Services::Analytics();
    if (!analytics) return;
    if (parts.size() <= kMaxParts) {
        analytics->RecordProgression(status, parts, score);
        return;
    }
    // Parts {a, b, c, d} go out as {a, b, c}. The size test above guarantees that begin() + 3
    // stays inside the vector.
    const std::vector<std::string> firstThree(parts.begin(), parts.begin() + kMaxParts);
    analytics->RecordProgression(status, firstThree, score);
}

}  // namespace

void AnalyticsEvents::SendProgression(ProgressionStatus status,
                                      const std::vector<std::string>& parts) {
    Progression(status, std::nullopt, parts);
}

void AnalyticsEvents::SendProgression(ProgressionStatus status, int score,
                                      const std::vector<std::string>& parts) {
    Progression(status, score, parts);
}

void AnalyticsEvents::SendDesignEvent(const std::string& eventName) {
    if (auto analytics = Services::Analytics()) analytics->RecordDesignEvent(eventName);
}

void AnalyticsEvents::SendDesignEvent(const std::string& eventName, float value) {
    if (auto analytics = Services::Analytics()) analytics->RecordDesignEvent(eventName, value);
}

void AnalyticsEvents::SendDesignEvent(const std::string& eventName,
                                      const CustomFields& customFields) {
    if (auto analytics = Services::Analytics())
        analytics->RecordDesignEvent(eventName, customFields, false);
}

void AnalyticsEvents::SendResourceEvent(ResourceFlow flow, const std::string& currency,
                                        float amount, const std::string& itemType,
                                        const std::string& itemId) {
    if (auto analytics = Services::Analytics())
        analytics->RecordResourceEvent(flow, currency, amount, itemType, itemId);
}

}  // namespace Vex::Analytic
