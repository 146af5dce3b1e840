/*
 * Drives LocalAdMediation through load, show, close and consent with no real network or clock.
 * Time passes only through Tick, which the fixture calls in fixed steps, and an AdEventRecorder
 * built on the same object turns each callback into a text line. Tests therefore act, tick, and
 * compare the recorded lines in order, while state such as Fullscreen() or HasRewardedAd() can be
 * read straight after a call. Events wait for the next Tick, so a check of the lines made right
 * after a call does not see that call's event yet.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "platform/ads/LocalAdMediation.h"
#include "tests/platform/AdEventRecorder.h"

using namespace platform::ads;
using platform_test::AdEventRecorder;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A power of two, so binary floats hold it exactly and adding ticks up brings no rounding drift:
// 0.5 s is exactly 32 ticks. Tests that stop one tick short of a deadline depend on this.
constexpr float kStep = 1.0f / 64;

class PlatformLocalAds : public testing::Test {
protected:
    void Make(LocalAdOptions options = {}) {
        sdk = std::make_unique<LocalAdMediation>(options);
        rec = std::make_unique<AdEventRecorder>(*sdk);
    }
    // Rounds to the nearest whole number of ticks, so Run(0.5f - kStep) gives 31 + 0.5, cut to 31
    // ticks. A time below half a step runs none.
    void Run(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds / kStep + 0.5f); i < n; ++i) sdk->Tick(kStep);
    }
    // Leaves a service that is initialized and a recorder that is empty. Initialization finishes
    // only through ticks, hence the Run before the check.
    void Start(LocalAdOptions options = {}) {
        Make(options);
        sdk->StartService();
        Run(options.initSeconds);
        ASSERT_TRUE(sdk->IsInitialized());
        // Drops the start-up line, such as "initialized(DoesNotApply)", so that tests list only
        // events they caused.
        rec->lines.clear();
    }

    std::unique_ptr<LocalAdMediation> sdk;
    // Declared after sdk and so destroyed before it: the recorder never outlives the object it was
    // built on at the end of a test.
    std::unique_ptr<AdEventRecorder> rec;
};

}  // namespace

TEST_F(PlatformLocalAds, LoadEndsAfterTheSimulatedDelay) {
    Start();
    sdk->LoadInterstitial("inter");
    // 31 of the 32 ticks: the load must still be pending here, and the single Tick below must end
    // it. Together they pin the delay to the exact tick.
    Run(0.5f - kStep);
    EXPECT_FALSE(sdk->HasInterstitial("inter"));
    EXPECT_THAT(rec->lines, IsEmpty());
    sdk->Tick(kStep);
    EXPECT_TRUE(sdk->HasInterstitial("inter"));
    EXPECT_THAT(rec->lines, ElementsAre("interstitial.loaded(inter)"));
    EXPECT_EQ(rec->lastInfo.networkName, LocalAdMediation::kNetworkName);
    EXPECT_EQ(rec->lastInfo.revenuePrecision, LocalAdMediation::kRevenuePrecision);
    EXPECT_GT(rec->lastInfo.revenue, 0.0);
}

TEST_F(PlatformLocalAds, LoadFailuresCarryTheirCode) {
    struct Case {
        const char* name;
        LocalAdOptions options;
        // False means StartService is not called at all, so the load meets a service that ticks
        // but never gets ready.
        bool initialize;
        std::string adUnitId;
        std::string want;
    };
    LocalAdOptions noFill;
    noFill.fillRate = 0;
    LocalAdOptions forced;
    forced.forceLoadFailure = true;
    const std::vector<Case> cases = {
        {"fill rate 0", noFill, true, "rew", "rewarded.loadFailed(rew, NoFill)"},
        {"forced failure", forced, true, "rew", "rewarded.loadFailed(rew, InternalError)"},
        {"before initialisation", {}, false, "rew", "rewarded.loadFailed(rew, NotInitialized)"},
        {"empty ad unit id", {}, true, "", "rewarded.loadFailed(, InvalidAdUnitId)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.initialize) {
            Start(c.options);
        } else {
            // Nothing to clear here: the recorder is new and, without StartService, no start-up
            // line is recorded.
            Make(c.options);
        }
        sdk->LoadRewardedAd(c.adUnitId);
        // 64 ticks, twice the default load delay, so a second event from the same load would show
        // up as an extra line.
        Run(1);
        EXPECT_THAT(rec->lines, ElementsAre(c.want));
        EXPECT_FALSE(sdk->HasRewardedAd(c.adUnitId));
    }
}

TEST_F(PlatformLocalAds, FillAndFailureCanChangeWhileRunning) {
    Start();
    // Each setting below stays in place until its load has ended. The expected lines then hold
    // whether the setting is read when a load starts or when it ends.
    sdk->SetForceLoadFailure(true);
    sdk->LoadInterstitial("inter");
    Run(0.5f);
    sdk->SetForceLoadFailure(false);
    sdk->SetFillRate(-3);  // clamped to 0
    sdk->LoadInterstitial("inter");
    Run(0.5f);
    sdk->SetFillRate(7);  // clamped to 1
    sdk->LoadInterstitial("inter");
    Run(0.5f);
    EXPECT_THAT(rec->lines, ElementsAre("interstitial.loadFailed(inter, InternalError)",
                                        "interstitial.loadFailed(inter, NoFill)",
                                        "interstitial.loaded(inter)"));
}

TEST_F(PlatformLocalAds, RewardedCountdownGrantsTheRewardThenCloses) {
    Start();
    sdk->LoadRewardedAd("rew");
    Run(0.5f);
    rec->lines.clear();

    sdk->ShowRewardedAd("rew", "spin");
    // An ASSERT, because the lines after it dereference the result and must not run when no ad is
    // on screen.
    ASSERT_TRUE(sdk->Fullscreen());
    EXPECT_EQ(sdk->Fullscreen()->format, AdFormat::Rewarded);
    EXPECT_EQ(sdk->Fullscreen()->placement, "spin");
    EXPECT_FLOAT_EQ(sdk->Fullscreen()->countdownRemaining, 5.0f);
    EXPECT_FALSE(sdk->Fullscreen()->closeButtonVisible);
    EXPECT_THAT(rec->lines, IsEmpty());  // callbacks come only from Tick
    // Showing uses the ad up at once, before the Tick that reports it as displayed.
    EXPECT_FALSE(sdk->HasRewardedAd("rew"));

    sdk->PressClose();  // no close button yet
    // 319 of the 320 ticks of the 5 s countdown. That the ad is still up afterwards also proves
    // that the early PressClose was ignored and not kept for later.
    Run(5.0f - kStep);
    ASSERT_TRUE(sdk->Fullscreen());
    EXPECT_FLOAT_EQ(sdk->Fullscreen()->countdownRemaining, kStep);
    EXPECT_THAT(rec->lines, ElementsAre("rewarded.displayed(rew)", "revenuePaid(rew)"));
    EXPECT_EQ(rec->lastInfo.placement, "spin");

    // Tick 320 ends the countdown: the reward is granted and the close button appears together, so
    // the player can't close the ad before earning the reward.
    sdk->Tick(kStep);
    EXPECT_TRUE(sdk->Fullscreen()->closeButtonVisible);
    EXPECT_TRUE(sdk->Fullscreen()->rewardGranted);
    sdk->PressClose();
    EXPECT_FALSE(sdk->Fullscreen());
    // PressClose takes the ad off the screen at once, but its hidden event needs one more Tick.
    // The reward line must come before it.
    sdk->Tick(kStep);
    EXPECT_THAT(rec->lines, ElementsAre("rewarded.displayed(rew)", "revenuePaid(rew)",
                                        "rewarded.reward(rew, coins 1)", "rewarded.hidden(rew)"));
}

TEST_F(PlatformLocalAds, InterstitialClosesAfterItsCountdownWithoutReward) {
    Start();
    sdk->LoadInterstitial("inter");
    sdk->LoadRewardedAd("rew");
    Run(0.5f);
    rec->lines.clear();
    sdk->ShowInterstitial("inter", "");
    sdk->ShowRewardedAd("rew", "");  // one full-screen ad at a time
    // The whole interstitial countdown, after which PressClose works. The refused rewarded ad is
    // reported meanwhile and is not queued to show later.
    Run(3.0f);
    sdk->PressClose();
    sdk->Tick(kStep);
    EXPECT_THAT(rec->lines, ElementsAre("interstitial.displayed(inter)", "revenuePaid(inter)",
                                        "rewarded.displayFailed(rew, AlreadyShowing)",
                                        "interstitial.hidden(inter)"));
    EXPECT_TRUE(sdk->HasRewardedAd("rew"));  // a refused show does not use the ad up
    rec->lines.clear();
    // The first showing used the interstitial up and nothing loads a new one by itself, so this
    // show fails with AdNotReady.
    sdk->ShowInterstitial("inter", "");
    sdk->Tick(kStep);
    EXPECT_THAT(rec->lines, ElementsAre("interstitial.displayFailed(inter, AdNotReady)"));
}

TEST_F(PlatformLocalAds, BannerPaysWhenFirstShownAndRetriesAFailedLoad) {
    LocalAdOptions options;
    options.fillRate = 0;
    Start(options);
    // Placing the banner also starts its load; no separate load call is made, unlike for the
    // full-screen formats.
    sdk->PlaceBanner("ban", AdPosition::BottomCenter);
    sdk->SetBannerOption("ban", "adaptive_banner", "true");
    sdk->SetBannerFill("ban", engine::Color::Clear());
    Run(0.5f);
    EXPECT_THAT(rec->lines, ElementsAre("banner.loadFailed(ban, NoFill)"));
    sdk->SetFillRate(1);
    // The pause before the retry plus the 0.5 s the new load takes. The fill rate was raised
    // first, so this second attempt succeeds.
    Run(options.bannerRetrySeconds + 0.5f);
    EXPECT_THAT(rec->lines, ElementsAre("banner.loadFailed(ban, NoFill)", "banner.loaded(ban)"));

    auto view = sdk->FindAdView("ban");
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->loaded);
    // Loaded but not shown yet, and no revenue line so far: a banner pays on being shown, not on
    // being loaded.
    EXPECT_FALSE(view->visible);
    EXPECT_EQ(view->position, AdPosition::BottomCenter);
    EXPECT_EQ(view->background, engine::Color::Clear());
    EXPECT_THAT(view->extraParameters,
                ElementsAre(std::pair<std::string, std::string>{"adaptive_banner", "true"}));

    rec->lines.clear();
    // Shown twice with a hide between, all before one Tick, yet only one revenue line may follow.
    sdk->ShowBanner("ban");
    sdk->HideBanner("ban");
    sdk->ShowBanner("ban");
    sdk->Tick(kStep);
    EXPECT_THAT(rec->lines, ElementsAre("revenuePaid(ban)"));
    EXPECT_TRUE(sdk->FindAdView("ban")->visible);
    EXPECT_EQ(sdk->AdViews().size(), 1u);
}

TEST_F(PlatformLocalAds, ConsentDialogAndDebuggerAreState) {
    LocalAdOptions options;
    options.consentDialogState = ConsentRule::Applies;
    // Start() is not used, since it would clear the "initialized(Applies)" line that this test
    // expects.
    Make(options);
    sdk->StartService();
    Run(options.initSeconds);
    sdk->AskForConsent();
    EXPECT_TRUE(sdk->IsConsentDialogShowing());
    sdk->AnswerConsentDialog(false);
    EXPECT_FALSE(sdk->IsConsentDialogShowing());
    sdk->AnswerConsentDialog(true);  // no dialog any more: ignored
    // Delivers the dismissal. Just one "consentDismissed" shows that the second answer changed
    // neither the events nor the stored consent.
    sdk->Tick(kStep);
    EXPECT_THAT(rec->lines, ElementsAre("initialized(Applies)", "consentDismissed"));
    EXPECT_EQ(sdk->HasUserConsent(), false);

    sdk->OpenDebugScreen();
    EXPECT_TRUE(sdk->IsMediationDebuggerShowing());
    sdk->CloseMediationDebugger();
    EXPECT_FALSE(sdk->IsMediationDebuggerShowing());
}

TEST_F(PlatformLocalAds, KeyIsNeverLoggedAndAThrowingCallbackIsContained) {
    // Captures from before the key is handed over, so that the scan at the end covers each line
    // logged while the service holds it.
    engine::LogCapture log;
    const std::string key = "local-secret-key-do-not-print";
    Make();
    // Added after Make has built the recorder. The test shows that the exception stays inside Tick
    // and is logged; it does not show whether handlers added after a throwing one still run.
    sdk->interstitial.onLoaded.Add([](const AdInfo&) { throw std::runtime_error("handler bug"); });
    sdk->SetAccessKey(key);
    sdk->StartService();
    // 16 ticks, enough for the default initialization. A load requested earlier would fail with
    // NotInitialized.
    Run(0.25f);
    sdk->LoadInterstitial("inter");
    sdk->ShowBanner("missing");  // logged, not fatal
    Run(0.5f);
    EXPECT_THAT(rec->lines, ElementsAre("initialized(DoesNotApply)", "interstitial.loaded(inter)"));
    EXPECT_TRUE(log.HasError("Ad SDK callback: handler bug"));
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find(key), std::string::npos);
}
