#include "content/scenes/LongLivedServices.h"

#include <string>

#include "content/overlays/ServiceOverlays.h"
#include "content/tools/ServiceScreens.h"
#include "engine/core/GameObject.h"
#include "game/data/DBController.h"
#include "game/services/AdsController.h"
#include "game/services/GameAnalyticController.h"
#include "game/services/InAppReviewController.h"
#include "game/services/Services.h"
#include "game/tools/ReleaseCheatTool.h"
#include "platform/Settings.h"

namespace content {

namespace {

using engine::GameObject;

std::string AdUnit(const char* setting, const char* sceneValue) {
    auto settings = Services::Settings();
    return settings ? settings->AdUnitId(setting, sceneValue) : std::string(sceneValue);
}

void BuildAdsController() {
    // Made inactive so that every field is set before it wakes and starts the SDK.
    GameObject& go = GameObject::Create("AdsController");
    go.SetActive(false);
    auto& ads = go.AddComponent<Vex::Ad::AdsController>();
    ads.bannerAdUnitId = AdUnit(platform::Settings::kAdUnitBanner, kBannerAdUnit);
    ads.interstitialAdUnitId = AdUnit(platform::Settings::kAdUnitInterstitial, kInterstitialAdUnit);
    ads.rewardAdUnitId = AdUnit(platform::Settings::kAdUnitRewarded, kRewardedAdUnit);
    ads.mrecAdUnitId = AdUnit(platform::Settings::kAdUnitMrec, kMrecAdUnit);
    ads.bannerPosition = platform::ads::AdPosition::BottomCenter;
    // The strip the house banner draws; the heads-up display keeps its bottom row above it.
    ads.bannerHeight = ServiceOverlays::kBannerHeight;
    ads.mrecPosition = platform::ads::AdPosition::Centered;
    ads.SetDontDestroyOnLoad(true);
    go.SetActive(true);
}

}  // namespace

void BuildLongLivedServices() {
    // The debug unlock decides the run before any service wakes, so a debug run logs the ad,
    // consent and remote-configuration lines of its start, whichever scene opens first. It
    // persists; a scene's own copy hands it that scene's tap targets and code field.
    if (!Vex::UnitTest::ReleaseCheatTool::Living())
        GameObject::Create("ReleaseCheatTool").AddComponent<Vex::UnitTest::ReleaseCheatTool>();
    tools::RegisterServiceScreens();
    if (!DBController::Instance()) {
        auto& db = GameObject::Create("DBController").AddComponent<DBController>();
        db.SetDontDestroyOverload(true);
    }
    if (!Vex::Analytic::GameAnalyticController::Instance()) {
        auto& analytics = GameObject::Create("GameAnalyticController")
                              .AddComponent<Vex::Analytic::GameAnalyticController>();
        analytics.SetDontDestroyOnLoad(true);
    }
    if (!Vex::Ad::AdsController::Instance()) BuildAdsController();
    if (!InAppReviewController::Instance()) {
        auto& review =
            GameObject::Create("InAppReviewController").AddComponent<InAppReviewController>();
        review.SetDontDestroyOverload(true);
    }
}

}  // namespace content
