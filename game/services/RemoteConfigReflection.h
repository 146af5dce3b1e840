#pragma once
// The property list of the remote configuration, for the remote-values test screen.
#include <functional>
#include <string>
#include <vector>

namespace Vex::Analytic::RemoteConfig {

class GameAnalyticRemoteConfig;

class RemoteConfigReflection {
public:
    struct Property {
        std::string name;
        std::function<std::string(const GameAnalyticRemoteConfig&)> text;
    };

    // In declaration order.
    static std::vector<Property> GetPublicProperties(const GameAnalyticRemoteConfig& config);
    // "True"/"False" for a bool, decimal digits for an int.
    static std::string GetPropertyText(const GameAnalyticRemoteConfig& target,
                                       const Property& property);
};

}  // namespace Vex::Analytic::RemoteConfig
