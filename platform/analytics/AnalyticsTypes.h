#pragma once
// Plain values of the product-analytics SDK.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform::analytics {

enum class ProgressionStatus { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };
enum class ResourceFlow { Undefined = 0, Source = 1, Sink = 2 };
// The four answers to the tracking-permission request (iOS only).
enum class TrackingAuthorization { NotDetermined, Restricted, Denied, Authorized };

std::string_view ToString(ProgressionStatus status);
std::string_view ToString(ResourceFlow flow);
std::string_view ToString(TrackingAuthorization answer);

using FieldValue = std::variant<std::string, std::int64_t, double, bool>;

struct CustomField {
    std::string key;
    FieldValue value;
};
// Kept in the order given.
using CustomFields = std::vector<CustomField>;

// One ad impression as the ad SDK reports it.
struct AdImpression {
    std::string adUnitId;
    std::string adFormat;
    std::string networkName;
    std::string placement;
    double revenue = 0;
    std::string revenuePrecision;
};

}  // namespace platform::analytics
