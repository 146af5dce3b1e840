#pragma once
// The one way the game sends analytics events: progression events of one to three parts and
// design events with a name, a value or custom fields.
#include <string>
#include <vector>

#include "platform/analytics/AnalyticsTypes.h"

namespace Vex::Analytic {

using ProgressionStatus = platform::analytics::ProgressionStatus;
using ResourceFlow = platform::analytics::ResourceFlow;
using CustomFields = platform::analytics::CustomFields;

class AnalyticsEvents {
public:
    // Parts past the third are dropped; with none, nothing is sent and a warning is logged.
    static void SendProgression(ProgressionStatus status, const std::vector<std::string>& parts);
    static void SendProgression(ProgressionStatus status, int score,
                                const std::vector<std::string>& parts);
    static void SendDesignEvent(const std::string& eventName);
    static void SendDesignEvent(const std::string& eventName, float value);
    static void SendDesignEvent(const std::string& eventName, const CustomFields& customFields);
    static void SendResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                                  const std::string& itemType, const std::string& itemId);
};

// Identifies the build's analytics package; nothing reads it at run time.
struct AnalyticsPackageInfo {
    static constexpr const char* PackageName = "vex.analytic";
    static constexpr const char* Version = "1.0.2";
    static constexpr const char* AttributionPackage = "vex.attribution";
};

}  // namespace Vex::Analytic
