/*
 * Lists the remote configuration's properties by hand, each as a name and a function that reads
 * and formats the value. GetPublicProperties builds the list, and GetPropertyText applies one
 * entry to a configuration.
 */
#include "game/services/RemoteConfigReflection.h"

#include "engine/core/Format.h"
#include "game/services/GameAnalyticRemoteConfig.h"

namespace Vex::Analytic::RemoteConfig {

namespace {

// Wraps a const getter of whatever return type. The lambda captures the member pointer and not a
// configuration, so the property can be read later from another instance.
template <class T>
RemoteConfigReflection::Property Of(std::string name,
                                    T (GameAnalyticRemoteConfig::*getter)() const) {
    return {std::move(name), [getter](const GameAnalyticRemoteConfig& config) {
                return engine::Format("{0}", (config.*getter)());
            }};
}

}  // namespace

std::vector<RemoteConfigReflection::Property> RemoteConfigReflection::GetPublicProperties(
    const GameAnalyticRemoteConfig&) {
    using C = GameAnalyticRemoteConfig;
    // A getter left out here is missing from the list, and a renamed one needs its text changed by
    // hand.
    return {
        Of("FocusAd", &C::FocusAd),     Of("NumToShowReview", &C::NumToShowReview),
        Of("IsAdOn", &C::IsAdOn),       Of("NumToShowInterAtPause", &C::NumToShowInterAtPause),
        Of("InterEnd1", &C::InterEnd1), Of("InterEnd2", &C::InterEnd2),
        Of("ThemeGame", &C::ThemeGame), Of("IsCharAds", &C::IsCharAds),
        Of("NumFlyAds", &C::NumFlyAds),
    };
}

std::string RemoteConfigReflection::GetPropertyText(const GameAnalyticRemoteConfig& target,
                                                    const Property& property) {
    // Calling an empty std::function would throw, so a property without a reader gives empty text.
    return property.text ? property.text(target) : std::string();
}

}  // namespace Vex::Analytic::RemoteConfig
