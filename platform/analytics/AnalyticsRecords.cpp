/*
 * Builds one JSON object per analytics call and keeps no state between calls. Base starts each
 * object with "source" and "type", and the builder then adds its own members. The JSON type keeps
 * insertion order, so the order of the assignments is the order of the written text.
 */
#include "platform/analytics/AnalyticsRecords.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace platform::analytics::records {

namespace {

// Both inner pairs begin with a string, so nlohmann::json reads the list as an object and not as
// an array of arrays.
Json Base(const char* type) {
    return Json{{"source", "analytics"}, {"type", type}};
}

// A float keeps its own shortest text (0.1f is written 0.1, not 0.10000000149011612); JSON has
// no infinity or NaN, so those become null.
Json FloatValue(float value) {
    if (!std::isfinite(value)) return nullptr;
    char buf[32];
    // to_chars writes no terminator, and strtod below needs one. The shortest text of a float is
    // far below 32 characters, so there is room for it.
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    *res.ptr = '\0';
    return std::strtod(buf, nullptr);
}

Json FieldJson(const FieldValue& value) {
    return std::visit(
        [](const auto& v) -> Json {
            using T = std::decay_t<decltype(v)>;
            // The test is made at compile time because isfinite has no meaning for the string
            // alternative.
            if constexpr (std::is_same_v<T, double>) {
                if (!std::isfinite(v)) return nullptr;
            }
            return v;
        },
        value);
}

}  // namespace

Json Initialize() {
    return Base("initialize");
}

Json ManualSessionHandling(bool enabled) {
    Json j = Base("manual_session_handling");
    j["enabled"] = enabled;
    return j;
}

Json Progression(ProgressionStatus status, const std::vector<std::string>& parts,
                 std::optional<int> score) {
    Json j = Base("progression");
    j["status"] = std::string(ToString(status));
    j["parts"] = parts;
    // Without a score the member is absent, not null. A score of 0 is still written, since the
    // test asks only whether a value is present.
    if (score) j["score"] = *score;
    return j;
}

Json Design(const std::string& eventName) {
    Json j = Base("design");
    j["name"] = eventName;
    return j;
}

Json Design(const std::string& eventName, float value) {
    Json j = Design(eventName);
    j["value"] = FloatValue(value);
    return j;
}

Json Design(const std::string& eventName, const CustomFields& fields, bool mergeFields) {
    Json j = Design(eventName);
    // Starting from an object makes an empty field list come out as {} and not as null.
    Json f = Json::object();
    // A repeated key keeps its first position but takes the last value: a=1, b=2, a=3 gives
    // {"a":3,"b":2}.
    for (const CustomField& field : fields) f[field.key] = FieldJson(field.value);
    j["fields"] = std::move(f);
    // Written only when true, so a record without the member means false.
    if (mergeFields) j["merge_fields"] = true;
    return j;
}

Json Resource(ResourceFlow flow, const std::string& currency, float amount,
              const std::string& itemType, const std::string& itemId) {
    Json j = Base("resource");
    j["flow"] = std::string(ToString(flow));
    j["currency"] = currency;
    j["amount"] = FloatValue(amount);
    j["item_type"] = itemType;
    j["item_id"] = itemId;
    return j;
}

Json ListenToAdImpressions() {
    return Base("subscribe_ad_impressions");
}

Json AdImpressionRecord(const AdImpression& impression) {
    Json j = Base("ad_impression");
    j["ad_unit_id"] = impression.adUnitId;
    j["ad_format"] = impression.adFormat;
    j["network"] = impression.networkName;
    j["placement"] = impression.placement;
    j["revenue"] = std::isfinite(impression.revenue) ? Json(impression.revenue) : Json(nullptr);
    j["precision"] = impression.revenuePrecision;
    return j;
}

Json RemoteConfig(const std::vector<std::pair<std::string, std::string>>& values) {
    Json j = Base("remote_config");
    Json v = Json::object();
    for (const auto& [key, value] : values) v[key] = value;
    j["values"] = std::move(v);
    return j;
}

}  // namespace platform::analytics::records
