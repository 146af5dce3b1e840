/*
 * Holds the installed platform objects in the shared run state and hands them out as shared
 * pointers. Install swaps the whole set and renews the link from ad revenue to analytics; the
 * getters return what the latest Install left. A caller that keeps a returned pointer keeps that
 * service alive even after a later Install.
 */
#include "game/services/Services.h"

#include "game/gameplay/RunState.h"
#include "platform/AdImpressionForwarding.h"
#include "platform/Settings.h"
#include "platform/ads/IAdMediation.h"
#include "platform/analytics/IAnalytics.h"
#include "platform/attribution/IAttribution.h"
#include "platform/reachability/IReachability.h"
#include "platform/review/IStoreReview.h"

namespace {

using Installed = RunState::InstalledServices;

Installed& State() {
    return runState.services;
}

}  // namespace

void Services::Install(Platform services) {
    Installed& state = State();
    // The old link is removed while the old ad SDK is still stored. After the move below it could
    // no longer be reached from here, and an SDK still held elsewhere would keep its listener.
    if (state.impressions && state.services.ads)
        state.services.ads->onAdRevenuePaid.Remove(state.impressions);
    // 0 means no link. It stays 0 unless both SDKs are given, and the next Install then has
    // nothing to remove.
    state.impressions = 0;
    state.services = std::move(services);
    // The forwarding refers to both SDKs; the registry keeps them alive while it is connected.
    if (state.services.ads && state.services.analytics)
        state.impressions =
            platform::ConnectAdImpressions(*state.services.ads, *state.services.analytics);
}

std::shared_ptr<platform::ads::IAdMediation> Services::Ads() {
    return State().services.ads;
}

std::shared_ptr<platform::analytics::IAnalytics> Services::Analytics() {
    return State().services.analytics;
}

std::shared_ptr<platform::attribution::IAttribution> Services::Attribution() {
    return State().services.attribution;
}

std::shared_ptr<platform::review::IStoreReview> Services::Review() {
    return State().services.review;
}

std::shared_ptr<const platform::Settings> Services::Settings() {
    return State().services.settings;
}

std::shared_ptr<platform::reachability::IReachability> Services::Reachability() {
    return State().services.reachability;
}

std::string Services::AdSdkKey() {
    const auto& settings = State().services.settings;
    return settings ? settings->AdSdkKey() : std::string();
}
