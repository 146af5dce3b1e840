#pragma once
// The services that live for the whole run: the save store, the analytics, ads and review
// controllers, and the templates they load by name; before them, the debug unlock that decides
// whether the run is a debug run. The first scene makes them, so that the remote configuration
// is on its way before the loading scene reads it; a scene opened directly (a developer's
// --scene) makes whichever are missing. Each is a single instance that survives scene loads.
namespace content {

// The ad unit ids as the scene sets them; settings.json or the environment may replace each.
inline constexpr const char* kBannerAdUnit = "tl-banner-bottom";
inline constexpr const char* kInterstitialAdUnit = "tl-interstitial";
inline constexpr const char* kRewardedAdUnit = "tl-rewarded";
inline constexpr const char* kMrecAdUnit = "tl-mrec-centre";

void BuildLongLivedServices();

}  // namespace content
