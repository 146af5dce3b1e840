/*
 * Checks the fake ad SDK that other tests drive by hand. Requests such as a load or a show only
 * change its state and its call log; callbacks come from the driving methods, such as
 * CompleteLoad, Display or Hide. Most tests attach an AdEventRecorder before the first request and
 * compare its lines with the script.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "platform/ads/FakeAdMediation.h"
#include "tests/platform/AdEventRecorder.h"

using namespace platform::ads;
using platform_test::AdEventRecorder;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::Not;

// Covers both sides of the fake: the log of calls as text, and the state those calls leave behind.
// Plain queries such as HasInterstitial are logged too.
TEST(PlatformFakeAds, CallLogKeepsOrderAndRedactsTheKey) {
    FakeAdMediation sdk;
    const std::string key = "k3y-that-must-never-show_0123456789";
    sdk.SetUserIsMinor(false);
    sdk.SetDataSaleRefused(true);
    sdk.SetAccessKey(key);
    sdk.StartService();
    sdk.SetConsentGiven(true);
    sdk.AskForConsent();
    sdk.LoadInterstitial("inter");
    sdk.HasInterstitial("inter");
    sdk.ShowRewardedAd("rew", "spin");
    sdk.PlaceBanner("ban", AdPosition::BottomCenter);
    sdk.SetBannerOption("ban", "adaptive_banner", "true");
    sdk.SetBannerFill("ban", engine::Color(0, 0, 0, 0));
    sdk.ShowBanner("ban");
    sdk.PlaceRectangle("mrec", AdPosition::Centered);
    sdk.HideRectangle("mrec");
    sdk.OpenDebugScreen();

    EXPECT_THAT(
        sdk.Calls(),
        ElementsAre("SetUserIsMinor(False)", "SetDataSaleRefused(True)", "SetAccessKey(<redacted>)",
                    "StartService()", "SetConsentGiven(True)", "AskForConsent()",
                    "LoadInterstitial(inter)", "HasInterstitial(inter)",
                    "ShowRewardedAd(rew, spin)", "PlaceBanner(ban, BottomCenter)",
                    "SetBannerOption(ban, adaptive_banner, true)",
                    "SetBannerFill(ban, (0, 0, 0, 0))", "ShowBanner(ban)",
                    "PlaceRectangle(mrec, Centered)", "HideRectangle(mrec)", "OpenDebugScreen()"));
    // Looks through every logged call, not just the one that set the key, while SdkKey still gives
    // a test the real value to compare.
    for (const auto& call : sdk.Calls()) EXPECT_THAT(call, Not(HasSubstr(key)));
    EXPECT_EQ(sdk.SdkKey(), key);
    EXPECT_TRUE(sdk.DoNotSell());
    // Still open because nothing has dismissed it; asking for consent only brings the dialog up.
    EXPECT_TRUE(sdk.IsConsentDialogShowing());
    EXPECT_TRUE(sdk.IsAdViewVisible("ban"));
    EXPECT_FALSE(sdk.IsAdViewVisible("mrec"));
    EXPECT_TRUE(sdk.IsMediationDebuggerShowing());
}

// Follows one unit through a failed load, a second load that succeeds, and a show. Having an ad
// ready is a state of its own: a pending load does not count as one.
TEST(PlatformFakeAds, LoadIsHeldUntilTheTestEndsIt) {
    FakeAdMediation sdk;
    AdEventRecorder rec(sdk);
    sdk.LoadInterstitial("inter");
    EXPECT_TRUE(sdk.IsLoadPending("inter"));
    EXPECT_FALSE(sdk.HasInterstitial("inter"));
    EXPECT_TRUE(rec.lines.empty());

    // A failure ends the pending load, which leaves the unit free to be requested again.
    sdk.FailLoad("inter", ErrorCode::NoFill);
    EXPECT_FALSE(sdk.IsLoadPending("inter"));
    sdk.LoadInterstitial("inter");
    sdk.CompleteLoad("inter");
    EXPECT_TRUE(sdk.HasInterstitial("inter"));
    EXPECT_FALSE(sdk.HasRewardedAd("inter"));  // readiness is per format
    sdk.ShowInterstitial("inter", "");
    EXPECT_FALSE(sdk.HasInterstitial("inter"));  // a shown ad is used up
    // Both requests count, the failed one included.
    EXPECT_EQ(sdk.LoadRequests("inter"), 2);
    // Two lines only: neither requesting a load nor showing an ad raises a callback by itself.
    EXPECT_THAT(rec.lines, ElementsAre("interstitial.loadFailed(inter, NoFill)",
                                       "interstitial.loaded(inter)"));
}

// The fake imposes no order: each script's callbacks arrive exactly as driven.
TEST(PlatformFakeAds, CallbacksArriveInAnyScriptedOrder) {
    // Each script runs against a new SDK and recorder, so no unit or line carries over from one
    // case to the next.
    struct Case {
        const char* name;
        std::function<void(FakeAdMediation&)> script;
        std::vector<std::string> want;
    };
    const std::vector<Case> cases = {
        {"reward then hide",
         [](FakeAdMediation& s) {
             s.LoadRewardedAd("rew");
             s.CompleteLoad("rew");
             s.ShowRewardedAd("rew", "");
             s.Display("rew");
             // Without a reward argument the fake grants its default, recorded as "coins 1". The
             // next case passes its own and gets "gems 3".
             s.GrantReward("rew");
             s.Hide("rew");
         },
         {"rewarded.loaded(rew)", "rewarded.displayed(rew)", "rewarded.reward(rew, coins 1)",
          "rewarded.hidden(rew)"}},
        {"hide before reward",
         [](FakeAdMediation& s) {
             // The load request alone makes the unit known as a rewarded one. It can then be
             // hidden and rewarded without having been loaded or shown, which lets a test play
             // sequences that are out of the usual order.
             s.LoadRewardedAd("rew");
             s.Hide("rew");
             s.GrantReward("rew", {"gems", 3});
         },
         {"rewarded.hidden(rew)", "rewarded.reward(rew, gems 3)"}},
        {"display fails, then a click and revenue",
         [](FakeAdMediation& s) {
             s.LoadInterstitial("inter");
             // A failed display does not close the unit: the click and the revenue after it are
             // still delivered.
             s.FailDisplay("inter", ErrorCode::DisplayFailed);
             s.Click("inter");
             s.PayRevenue("inter");
         },
         {"interstitial.displayFailed(inter, DisplayFailed)", "interstitial.clicked(inter)",
          "revenuePaid(inter)"}},
        {"consent and banner",
         [](FakeAdMediation& s) {
             s.FinishInitialization(ConsentRule::Applies);
             s.DismissConsentDialog();
             // The call that first names a unit decides its format, so the same load callbacks go
             // to the banner events for "ban" and to the mrec events for "m".
             s.PlaceBanner("ban", AdPosition::TopCenter);
             s.CompleteLoad("ban");
             s.PlaceRectangle("m", AdPosition::Centered);
             s.FailLoad("m", ErrorCode::NoNetwork);
         },
         {"initialized(Applies)", "consentDismissed", "banner.loaded(ban)",
          "mrec.loadFailed(m, NoNetwork)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeAdMediation sdk;
        AdEventRecorder rec(sdk);
        c.script(sdk);
        EXPECT_THAT(rec.lines, ElementsAreArray(c.want));
    }
}

TEST(PlatformFakeAds, InfoCarriesTheSetFiguresAndTheShownPlacement) {
    FakeAdMediation sdk;
    AdEventRecorder rec(sdk);
    sdk.LoadRewardedAd("rew");
    // Format and placement are left unset here. The callback must still report Rewarded, from the
    // load request, and "lucky_spin", from the show, next to the figures set by hand.
    AdInfo info;
    info.adUnitId = "rew";
    info.networkName = "NetA";
    info.revenue = 0.125;
    info.revenuePrecision = "publisher_defined";
    sdk.SetAdInfo(info);
    sdk.ShowRewardedAd("rew", "lucky_spin");
    // Raises the displayed callback, which is what fills lastInfo in the recorder.
    sdk.Display("rew");
    EXPECT_EQ(rec.lastInfo.adUnitId, "rew");
    EXPECT_EQ(rec.lastInfo.format, AdFormat::Rewarded);
    EXPECT_EQ(rec.lastInfo.networkName, "NetA");
    EXPECT_EQ(rec.lastInfo.placement, "lucky_spin");
    EXPECT_DOUBLE_EQ(rec.lastInfo.revenue, 0.125);
    EXPECT_EQ(rec.lastInfo.revenuePrecision, "publisher_defined");
}

// A unit has to be named by a request before it can be driven. Otherwise the call returns false
// and logs the id, so a mistyped name in a test does not pass unnoticed.
TEST(PlatformFakeAds, DrivingAnUnnamedUnitIsAnErrorNotACallback) {
    engine::LogCapture log;
    FakeAdMediation sdk;
    AdEventRecorder rec(sdk);
    EXPECT_FALSE(sdk.CompleteLoad("nobody"));
    EXPECT_FALSE(sdk.GrantReward("nobody"));
    EXPECT_TRUE(rec.lines.empty());
    EXPECT_TRUE(log.HasError("nobody"));
}
