#pragma once
// The JSON form of each analytics call, shared by the local service (events file) and the fake
// (timeline) so tests and the file read alike.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/analytics/AnalyticsTypes.h"

namespace platform::analytics::records {

using Json = nlohmann::ordered_json;

Json Initialize();
Json ManualSessionHandling(bool enabled);
Json Progression(ProgressionStatus status, const std::vector<std::string>& parts,
                 std::optional<int> score);
Json Design(const std::string& eventName);
Json Design(const std::string& eventName, float value);
Json Design(const std::string& eventName, const CustomFields& fields, bool mergeFields);
Json Resource(ResourceFlow flow, const std::string& currency, float amount,
              const std::string& itemType, const std::string& itemId);
Json ListenToAdImpressions();
Json AdImpressionRecord(const AdImpression& impression);
Json RemoteConfig(const std::vector<std::pair<std::string, std::string>>& values);

}  // namespace platform::analytics::records
