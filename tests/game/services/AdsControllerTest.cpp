/*
 * Drives the ad controller against a fake ad SDK and checks the calls it makes, the callbacks it
 * runs and what it saves and reports. A test spawns the controller, lets the fake finish its
 * start-up, then plays SDK events such as a load, a reward or a hide by hand. That order matters,
 * because units are requested only after start-up and, where a dialog opens, after it is
 * dismissed. Parameter tables cover consent, retries and the outcomes of full-screen ads, while
 * game time moves only when the world is stepped.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/services/AdsController.h"
#include "tests/support/ServiceWorld.h"
#include "tests/support/TempDir.h"

using platform::ads::ConsentRule;
using platform::ads::ErrorCode;
using testing::ElementsAre;
using testing::ElementsAreArray;
using Vex::Ad::AdsController;

namespace {

// The expected call strings below spell these ids out, so changing one here means changing those
// literals too.
const std::string kInter = "inter-1";
const std::string kReward = "reward-1";
const std::string kBanner = "banner-1";
const std::string kMrec = "mrec-1";
// The store keys are repeated here as literals, so renaming one in the game, which would orphan
// saved values, fails these tests.
const std::string kWatchKey = "WATCH_AD_NUM_ALL_GAME_LIFE";
const std::string kConsentKey = "HAS_SHOW_CONSENT_DIALOG";

void WithAllUnits(AdsController& c) {
    c.interstitialAdUnitId = kInter;
    c.rewardAdUnitId = kReward;
    c.bannerAdUnitId = kBanner;
    c.mrecAdUnitId = kMrec;
}

// Compares whole strings, arguments included, so a call for another unit is not counted.
int Count(const std::vector<std::string>& calls, const std::string& call) {
    return int(std::count(calls.begin(), calls.end(), call));
}

class AdsControllerTest : public ::testing::Test {
protected:
    AdsController& Spawn(const std::function<void(AdsController&)>& extra = {}) {
        return world.Spawn<AdsController>("Ads", [&](AdsController& c) {
            WithAllUnits(c);
            // Runs after the defaults, so a test can clear or replace an id that was just set.
            if (extra) extra(c);
        });
    }
    // Woken, SDK ready without consent, both full-screen units loaded.
    AdsController& Ready(const std::function<void(AdsController&)>& extra = {}) {
        AdsController& c = Spawn(extra);
        // Start-up has to finish first, because it is what makes the controller request the loads
        // completed below.
        world.ads->FinishInitialization(ConsentRule::DoesNotApply);
        world.ads->CompleteLoad(kInter);
        world.ads->CompleteLoad(kReward);
        return c;
    }
    // The default of -1 tells a missing key from a stored zero, so expecting 0 also demands that
    // the key exists.
    int WatchCount() { return world.store().Get(kWatchKey, -1); }
    // Keeps the order in which the reports were sent, which lets a test compare the whole
    // sequence.
    std::vector<std::string> AdTypesReported() {
        std::vector<std::string> types;
        for (const auto& r : world.Records("attribution", "ad_revenue"))
            types.push_back(r["ad_type"].get<std::string>());
        return types;
    }

    tl::test::ServiceWorld world;
};

TEST_F(AdsControllerTest, StartsTheSdkAndSetsUpTheUnitsOnlyWhenItIsReady) {
    Spawn([](AdsController& c) {
        c.isAgeRestrictedUser = true;
        c.useBannerAdaptive = true;
    });
    // ElementsAre fixes the order as well: the privacy settings reach the SDK before the key and
    // the start. The record holds a placeholder instead of the key.
    EXPECT_THAT(world.ads->Calls(), ElementsAre("SetUserIsMinor(True)", "SetDataSaleRefused(False)",
                                                "SetAccessKey(<redacted>)", "StartService()"));
    // Cleared so that the next full comparison holds just the calls caused by the SDK becoming
    // ready.
    world.ads->ClearCalls();

    world.ads->FinishInitialization(ConsentRule::DoesNotApply);
    EXPECT_THAT(
        world.ads->Calls(),
        ElementsAre("SetConsentGiven(False)", "LoadInterstitial(inter-1)",
                    "LoadRewardedAd(reward-1)", "PlaceBanner(banner-1, BottomCenter)",
                    "SetBannerOption(banner-1, adaptive_banner, true)",
                    "SetBannerFill(banner-1, (0, 0, 0, 0))", "PlaceRectangle(mrec-1, Centered)"));
}

TEST_F(AdsControllerTest, AnEmptyUnitIdSwitchesThatUnitOff) {
    Spawn([](AdsController& c) {
        c.interstitialAdUnitId.clear();
        c.bannerAdUnitId.clear();
    });
    world.ads->FinishInitialization(ConsentRule::Undetermined);
    EXPECT_THAT(world.ads->Calls(), testing::Contains("LoadRewardedAd(reward-1)"));
    EXPECT_EQ(world.ads->LoadRequests(kInter), 0);
    EXPECT_EQ(world.ads->LoadRequests(kBanner), 0);

    bool closed = false;
    // A switched-off unit calls back at once, with no step in between, so a caller waiting for the
    // ad to close can go on.
    AdsController::Instance()->ShowInterstitial([&] { closed = true; });
    EXPECT_TRUE(closed);
}

TEST_F(AdsControllerTest, SubscribesAnalyticsToImpressionRevenueWhenItStarts) {
    Spawn();
    // Spawning alone does not subscribe; it takes the first step to do so.
    EXPECT_FALSE(world.analytics->IsSubscribedToAdImpressions());
    world.Step();
    EXPECT_TRUE(world.analytics->IsSubscribedToAdImpressions());
    // The ad's details have to be set before the payment, since the impression is reported from
    // them.
    world.ads->SetAdInfo({kInter, platform::ads::AdFormat::Interstitial, "Net", "", 0.5, "exact"});
    world.ads->PayRevenue(kInter);
    EXPECT_EQ(world.Records("analytics", "ad_impression").size(), 1u);
}

// ---- consent ----

struct ConsentCase {
    const char* name;
    ConsentRule state;
    bool shownBefore;
    // Empty means that the controller made no consent call, which differs from setting consent to
    // false.
    std::optional<bool> consentSet;
    bool dialogShown;
    int storedFlagAfterDismiss;
};

void PrintTo(const ConsentCase& c, std::ostream* os) {
    *os << c.name;
}

class AdsConsentTest : public AdsControllerTest,
                       public ::testing::WithParamInterface<ConsentCase> {};

TEST_P(AdsConsentTest, SettlesConsentThenSetsUpTheUnits) {
    const ConsentCase& c = GetParam();
    // Written before the controller exists, as an earlier launch would have left it.
    if (c.shownBefore) world.store().Set(kConsentKey, 1);
    Spawn();
    world.ads->FinishInitialization(c.state);

    // Checked while the dialog may still be open: in the first-time case consent is already set to
    // true before the player dismisses it.
    EXPECT_EQ(world.ads->HasUserConsent(), c.consentSet);
    EXPECT_EQ(world.ads->IsConsentDialogShowing(), c.dialogShown);
    // While the dialog is open no unit exists.
    EXPECT_EQ(world.ads->LoadRequests(kInter), c.dialogShown ? 0 : 1);
    // Opening the dialog must not store the flag yet; an unseen dialog still reads 0 here, and
    // dismissing it turns that into 1.
    EXPECT_EQ(world.store().Get(kConsentKey, -1), c.shownBefore ? 1 : 0);

    if (c.dialogShown) world.ads->DismissConsentDialog();
    // Both paths meet here: the units were loaded either at start-up or on dismissal, and in each
    // case once.
    EXPECT_EQ(world.ads->LoadRequests(kInter), 1);
    EXPECT_EQ(world.ads->LoadRequests(kReward), 1);
    EXPECT_EQ(world.store().Get(kConsentKey, -1), c.storedFlagAfterDismiss);
}

// A dialog seen earlier leaves consent untouched even where the rule applies, and the undetermined
// rule neither asks nor sets anything. Where the rule does not apply, consent is set to false and
// a stored flag keeps its value.
INSTANTIATE_TEST_SUITE_P(
    Table, AdsConsentTest,
    ::testing::Values(
        ConsentCase{"DoesNotApply", ConsentRule::DoesNotApply, false, false, false, 0},
        ConsentCase{"DoesNotApplyAfterDialog", ConsentRule::DoesNotApply, true, false, false, 1},
        ConsentCase{"AppliesFirstTime", ConsentRule::Applies, false, true, true, 1},
        ConsentCase{"AppliesDialogSeen", ConsentRule::Applies, true, std::nullopt, false, 1},
        ConsentCase{"Undetermined", ConsentRule::Undetermined, false, std::nullopt, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Three launches share one store, and each world is destroyed at its closing brace as if the game
// had quit. The first quits with the dialog open and so leaves no flag, the second asks again and
// stores it, and the third goes straight to loading.
TEST(AdsConsentRelaunchTest, AGameClosedWhileTheDialogIsOpenShowsItAgain) {
    auto store = std::make_shared<engine::MemoryStore>();
    {
        tl::test::ServiceWorld first(store);
        first.Spawn<AdsController>("Ads", WithAllUnits);
        first.ads->FinishInitialization(ConsentRule::Applies);
        ASSERT_TRUE(first.ads->IsConsentDialogShowing());
    }
    {
        tl::test::ServiceWorld second(store);
        second.Spawn<AdsController>("Ads", WithAllUnits);
        second.ads->FinishInitialization(ConsentRule::Applies);
        EXPECT_TRUE(second.ads->IsConsentDialogShowing());
        second.ads->DismissConsentDialog();
        EXPECT_EQ(store->Get(kConsentKey, -1), 1);
    }
    {
        tl::test::ServiceWorld third(store);
        third.Spawn<AdsController>("Ads", WithAllUnits);
        third.ads->FinishInitialization(ConsentRule::Applies);
        EXPECT_FALSE(third.ads->IsConsentDialogShowing());
        EXPECT_EQ(third.ads->HasUserConsent(), std::nullopt);
        EXPECT_EQ(third.ads->LoadRequests(kInter), 1);
    }
}

TEST_F(AdsControllerTest, RepeatedReadyOrDismissedCallbacksSetTheUnitsUpOnce) {
    int initialized = 0;
    // Added before the controller is spawned, so an early notification would be counted too.
    AdsController::onSdkInitialized.Add([&] { ++initialized; });
    Spawn();
    world.ads->FinishInitialization(ConsentRule::Applies);
    world.ads->FinishInitialization(ConsentRule::Applies);
    EXPECT_EQ(Count(world.ads->Calls(), "AskForConsent()"), 1);
    world.ads->DismissConsentDialog();
    world.ads->DismissConsentDialog();
    // Even a different rule arriving late must not run the set-up again.
    world.ads->FinishInitialization(ConsentRule::DoesNotApply);
    EXPECT_EQ(world.ads->LoadRequests(kInter), 1);
    EXPECT_EQ(Count(world.ads->Calls(), "PlaceBanner(banner-1, BottomCenter)"), 1);
    EXPECT_EQ(initialized, 1);

    // Registered once: one load per hide, not one per set-up attempt.
    world.ads->CompleteLoad(kInter);
    AdsController::Instance()->ShowInterstitial();
    world.ads->Hide(kInter);
    EXPECT_EQ(world.ads->LoadRequests(kInter), 2);
}

// ---- load retries ----

class AdsRetryTest : public AdsControllerTest, public ::testing::WithParamInterface<std::string> {
protected:
    // Game seconds from now until the unit is asked to load again (capped at 200 s).
    float SecondsUntilReload(const std::string& unit) {
        // Measures against the current count, so requests made earlier in the test do not matter.
        const int before = world.ads->LoadRequests(unit);
        int frames = 0;
        // The cap of 12800 frames ends the loop when no reload comes; the result is then 200,
        // which matches no expected wait.
        while (world.ads->LoadRequests(unit) == before && frames < 200 * 64) {
            world.Step();
            ++frames;
        }
        // A step of 1/64 s has an exact binary form, so 128 frames give exactly 2 and the callers
        // can compare without a tolerance.
        return frames * tl::test::World::kStep;
    }
};

TEST_P(AdsRetryTest, BacksOffExponentiallyUntilALoadSucceeds) {
    const std::string unit = GetParam();
    Spawn();
    world.ads->FinishInitialization();
    std::vector<float> waits;
    for (int i = 0; i < 7; ++i) {
        world.ads->FailLoad(unit, ErrorCode::NoFill);
        waits.push_back(SecondsUntilReload(unit));
    }
    // The wait doubles with each failure in a row and stops growing at 64 s, which the sixth and
    // seventh failures share.
    EXPECT_THAT(waits, ElementsAre(2, 4, 8, 16, 32, 64, 64));

    // A successful load resets the series, so the next failure waits 2 s again, not 64.
    world.ads->CompleteLoad(unit);
    world.ads->FailLoad(unit, ErrorCode::NoNetwork);
    EXPECT_EQ(SecondsUntilReload(unit), 2);
}

TEST_P(AdsRetryTest, TheRetryWaitsInGameTime) {
    const std::string unit = GetParam();
    Spawn();
    world.ads->FinishInitialization();
    world.ads->FailLoad(unit, ErrorCode::NoFill);
    const int before = world.ads->LoadRequests(unit);
    engine::Time::timeScale = 0;
    // Far longer than the longest wait of 64 s, so a timer running on real time would have fired.
    world.StepSeconds(300);
    EXPECT_EQ(world.ads->LoadRequests(unit), before);
    // The scale is a static value and has to be restored for the wait to go on. The full 2 s are
    // still left, so the pause used up none of it.
    engine::Time::timeScale = 1;
    EXPECT_EQ(SecondsUntilReload(unit), 2);
}

TEST_P(AdsRetryTest, FailuresInOneWaitLeaveOneRetry) {
    const std::string unit = GetParam();
    Spawn();
    world.ads->FinishInitialization();
    const int before = world.ads->LoadRequests(unit);
    world.ads->FailLoad(unit, ErrorCode::NoFill);
    world.ads->FailLoad(unit, ErrorCode::NoFill);
    // Separate retries would fall at 2 s and 4 s, and five seconds cover both. One request
    // therefore means that the two failures share a single pending retry.
    world.StepSeconds(5);
    EXPECT_EQ(world.ads->LoadRequests(unit), before + 1);
}

// The ids contain a hyphen, which GoogleTest does not allow in test names, so they are mapped to
// plain words.
INSTANTIATE_TEST_SUITE_P(Units, AdsRetryTest, ::testing::Values(kInter, kReward),
                         [](const auto& info) {
                             return info.param == kInter ? "Interstitial" : "Rewarded";
                         });

TEST_F(AdsControllerTest, LogsTheErrorCodeOfAFailedLoad) {
    // Opened before the failures, because it has to be listening when the lines are written.
    engine::LogCapture log;
    Spawn();
    world.ads->FinishInitialization();
    world.ads->FailLoad(kInter, ErrorCode::NoFill);
    world.ads->FailLoad(kReward, ErrorCode::NetworkTimeout);
    EXPECT_TRUE(log.Contains("Interstitial failed to load with error code: NoFill"));
    EXPECT_TRUE(log.Contains("Rewarded ad failed to load with error code: NetworkTimeout"));
}

// ---- rewarded ads ----

enum class Sdk { Reward, Hide, FailDisplay };

struct RewardedCase {
    const char* name;
    // Events are played in this order, because a hide before the reward ends differently from one
    // after it.
    std::vector<Sdk> events;
    int rewarded;
    // Counts the callback for an ad that was hidden without a reward so far; a display failure
    // does not trigger it.
    int closed;
    int watchCount;
    int revenueReports;
};

void PrintTo(const RewardedCase& c, std::ostream* os) {
    *os << c.name;
}

class AdsRewardedTest : public AdsControllerTest,
                        public ::testing::WithParamInterface<RewardedCase> {};

TEST_P(AdsRewardedTest, PaysOnlyAPaidAdAndReloads) {
    const RewardedCase& c = GetParam();
    AdsController& ads = Ready();
    int rewarded = 0, closed = 0;
    ads.ShowRewardedAd([&] { ++rewarded; }, [&] { ++closed; });
    // Asserted, since the events below mean nothing if the ad was not shown.
    ASSERT_THAT(world.ads->Calls(), testing::Contains("ShowRewardedAd(reward-1, )"));
    // Read after the show, so the one extra load expected at the end comes from the events.
    const int loadsBefore = world.ads->LoadRequests(kReward);
    for (Sdk e : c.events) {
        if (e == Sdk::Reward) world.ads->GrantReward(kReward);
        if (e == Sdk::Hide) world.ads->Hide(kReward);
        if (e == Sdk::FailDisplay) world.ads->FailDisplay(kReward, ErrorCode::DisplayFailed);
    }
    EXPECT_EQ(rewarded, c.rewarded);
    EXPECT_EQ(closed, c.closed);
    EXPECT_EQ(WatchCount(), c.watchCount);
    EXPECT_EQ(int(AdTypesReported().size()), c.revenueReports);
    for (const auto& t : AdTypesReported()) EXPECT_EQ(t, "REWARD");
    EXPECT_EQ(world.ads->LoadRequests(kReward), loadsBefore + 1);
}

// The reward pays, counts and reports the ad, and hiding does none of this. A reward after the
// hide still pays, so both callbacks run, whereas a second reward for the same showing changes
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, AdsRewardedTest,
    ::testing::Values(RewardedCase{"RewardThenHide", {Sdk::Reward, Sdk::Hide}, 1, 0, 1, 1},
                      RewardedCase{"HideOnly", {Sdk::Hide}, 0, 1, 0, 0},
                      RewardedCase{"DisplayFailed", {Sdk::FailDisplay}, 0, 0, 0, 0},
                      RewardedCase{"RewardAfterHide", {Sdk::Hide, Sdk::Reward}, 1, 1, 1, 1},
                      RewardedCase{
                          "RewardTwice", {Sdk::Reward, Sdk::Reward, Sdk::Hide}, 1, 0, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsControllerTest, ARewardedAdThatIsNotReadyDoesNothing) {
    AdsController& ads = Spawn();
    // The load is requested but not completed, so the unit is known and not ready.
    world.ads->FinishInitialization();
    engine::LogCapture log;
    world.ads->ClearCalls();
    bool rewarded = false;
    ads.ShowRewardedAd([&] { rewarded = true; });
    EXPECT_THAT(world.ads->Calls(), ElementsAre("HasRewardedAd(reward-1)"));
    EXPECT_TRUE(log.Lines().empty());
    // The refused call must not leave its callback behind for a later reward to run.
    world.ads->GrantReward(kReward);
    EXPECT_FALSE(rewarded);
    EXPECT_EQ(WatchCount(), 0);
}

// The shop of a scene: the reward pays into the store and then refreshes the shop if it lives.
class ShopStub : public engine::Component {
public:
    int refreshed = 0;
    void Buy() {
        // The payment captures nothing and so does not depend on the shop; the refresh gets the
        // shop through a handle and is skipped once the shop is gone.
        AdsController::Instance()->ShowRewardedAd(Vex::Ad::RewardFor<ShopStub>(
            engine::Handle<ShopStub>(this),
            [] { Prefs::Store().Set("COIN", Prefs::Store().Get("COIN", 0) + 10); },
            [](ShopStub& shop) { ++shop.refreshed; }));
    }
};

TEST_F(AdsControllerTest, ARewardAfterTheSceneReloadedPaysWithoutTheOldShop) {
    // Keeps the controller alive through the scene change, so that the pending reward still finds
    // it.
    Ready([](AdsController& c) { c.SetDontDestroyOnLoad(true); });
    world.runtime().RegisterScene(
        "Game", [] { engine::GameObject::Create("Shop").AddComponent<ShopStub>(); });
    world.runtime().LoadSceneNow("Game");
    engine::FindObjectOfType<ShopStub>()->Buy();

    // Queued here and carried out by the step, after which the old shop is gone and a new one
    // stands in its place.
    world.runtime().LoadScene("Game");
    world.Step();
    ShopStub* fresh = engine::FindObjectOfType<ShopStub>();
    ASSERT_NE(fresh, nullptr);
    ASSERT_NE(AdsController::Instance(), nullptr);

    world.ads->GrantReward(kReward);
    world.ads->Hide(kReward);
    EXPECT_EQ(world.store().Get("COIN", 0), 10);
    // The new shop did not ask for this ad, so it must not be refreshed in place of the old one.
    EXPECT_EQ(fresh->refreshed, 0);
    EXPECT_EQ(WatchCount(), 1);

    // While the shop lives it is refreshed too.
    world.ads->CompleteLoad(kReward);
    fresh->Buy();
    world.ads->GrantReward(kReward);
    EXPECT_EQ(world.store().Get("COIN", 0), 20);
    EXPECT_EQ(fresh->refreshed, 1);
}

TEST_F(AdsControllerTest, AThrowingRewardCallbackStillCountsTheAd) {
    AdsController& ads = Ready();
    ads.ShowRewardedAd([] { throw std::runtime_error("popup gone"); });
    engine::LogCapture log;
    world.ads->GrantReward(kReward);
    // The exception ends up in the log instead of reaching the SDK, and the count goes on as for a
    // normal reward.
    EXPECT_TRUE(log.HasError("popup gone"));
    EXPECT_EQ(WatchCount(), 1);
}

// ---- interstitials ----

struct InterstitialCase {
    const char* name;
    bool noAd;
    bool ready;
    // Stays empty when no ad is shown, which is also why no reload is expected then.
    std::vector<Sdk> events;
    int closed;
    bool shown;
    int watchCount;
};

void PrintTo(const InterstitialCase& c, std::ostream* os) {
    *os << c.name;
}

class AdsInterstitialTest : public AdsControllerTest,
                            public ::testing::WithParamInterface<InterstitialCase> {};

TEST_P(AdsInterstitialTest, ClosedCallbackAndCount) {
    const InterstitialCase& c = GetParam();
    AdsController& ads = Ready();
    // Ready has loaded the unit, so this takes the ad away again.
    if (!c.ready) world.ads->SetReady(kInter, false);
    ads.SetIsNoAd(c.noAd);
    // Drops the load made at start-up, so the reload count at the end starts from zero.
    world.ads->ClearCalls();
    int closed = 0;
    ads.ShowInterstitial([&] { ++closed; });
    EXPECT_EQ(Count(world.ads->Calls(), "ShowInterstitial(inter-1, )"), c.shown ? 1 : 0);
    for (Sdk e : c.events) {
        if (e == Sdk::Hide) {
            // A normal showing is a display followed by a hide.
            world.ads->Display(kInter);
            world.ads->Hide(kInter);
        }
        if (e == Sdk::FailDisplay) world.ads->FailDisplay(kInter, ErrorCode::DisplayFailed);
    }
    EXPECT_EQ(closed, c.closed);
    EXPECT_EQ(WatchCount(), c.watchCount);
    EXPECT_EQ(int(AdTypesReported().size()), c.watchCount);
    // Hidden or failed, the unit is loaded again at once.
    EXPECT_EQ(Count(world.ads->Calls(), "LoadInterstitial(inter-1)"), c.events.empty() ? 0 : 1);
}

// An ad that is not ready calls back at once, so the caller can go on. With ads turned off or a
// failed display, the callback stays silent.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, AdsInterstitialTest,
    ::testing::Values(InterstitialCase{"NoAds", true, true, {}, 0, false, 0},
                      InterstitialCase{"NotReady", false, false, {}, 1, false, 0},
                      InterstitialCase{"ShownAndHidden", false, true, {Sdk::Hide}, 1, true, 1},
                      InterstitialCase{
                          "DisplayFailed", false, true, {Sdk::FailDisplay}, 0, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsControllerTest, CountsWatchedAdsAndSendsTheirMilestones) {
    AdsController& ads = Ready();
    for (int i = 0; i < 2; ++i) {
        ads.ShowInterstitial();
        world.ads->Display(kInter);
        world.ads->Hide(kInter);
        // The hide only requested the next ad; without this load the second round would have
        // nothing to show.
        world.ads->CompleteLoad(kInter);
    }
    // Loaded banners report revenue but are not watched ads, so the count stays at 2.
    world.ads->CompleteLoad(kBanner);
    world.ads->CompleteLoad(kMrec);
    EXPECT_EQ(WatchCount(), 2);
    EXPECT_TRUE(world.DesignEvents().empty());

    ads.ShowRewardedAd([] {});
    // The third watched ad reaches the first milestone, whatever mix of formats led there.
    world.ads->GrantReward(kReward);
    EXPECT_EQ(WatchCount(), 3);
    EXPECT_THAT(world.DesignEvents(), ElementsAre("WATCH_3_ADS"));
    EXPECT_THAT(world.AttributionEvents(), ElementsAre("WATCH_3_ADS"));
    EXPECT_THAT(AdTypesReported(),
                ElementsAre("INTERSTITIAL", "INTERSTITIAL", "BANNER", "MREC", "REWARD"));
}

// ---- focus ----

TEST_F(AdsControllerTest, FocusInterstitialSkipsTheReturnFromAnyFullScreenAd) {
    AdsController& ads = Ready();
    ads.SetFocusAd(true);
    // The count runs on through the test, so an unchanged number means that the last return showed
    // nothing.
    auto focusShows = [&] { return Count(world.ads->Calls(), "ShowInterstitial(inter-1, )"); };
    auto leaveAndReturn = [&] {
        world.runtime().SendApplicationFocus(false);
        world.runtime().SendApplicationFocus(true);
    };

    // Back from the game's own rewarded ad: none.
    ads.ShowRewardedAd([] {});
    world.ads->GrantReward(kReward);
    world.ads->Hide(kReward);
    // The first return after a full-screen ad is taken as coming back from that ad, and it uses
    // the exemption up.
    leaveAndReturn();
    EXPECT_EQ(focusShows(), 0);

    // The next return shows one; coming back from that one shows none.
    leaveAndReturn();
    EXPECT_EQ(focusShows(), 1);
    world.ads->Display(kInter);
    world.ads->Hide(kInter);
    // With an ad ready again, the missing one on the next return is due to the exemption and not
    // to an empty unit.
    world.ads->CompleteLoad(kInter);
    leaveAndReturn();
    EXPECT_EQ(focusShows(), 1);
    leaveAndReturn();
    EXPECT_EQ(focusShows(), 2);
}

TEST_F(AdsControllerTest, NoFocusInterstitialUntilRemoteConfigurationAllowsIt) {
    // The interstitial is loaded, so the zero below comes from the focus switch being off by
    // default.
    Ready();
    world.runtime().SendApplicationFocus(true);
    EXPECT_EQ(Count(world.ads->Calls(), "ShowInterstitial(inter-1, )"), 0);
}

// ---- banner and no-ads ----

TEST_F(AdsControllerTest, NoAdsHidesBannersButKeepsRewardedAds) {
    AdsController& ads = Ready();
    ads.ShowBanner();
    ads.ShowMREC();
    EXPECT_TRUE(world.ads->IsAdViewVisible(kBanner));
    ads.SetIsNoAd(true);
    EXPECT_FALSE(world.ads->IsAdViewVisible(kBanner));
    EXPECT_FALSE(world.ads->IsAdViewVisible(kMrec));
    // Asking again while the flag is set must be ignored, not just hidden once.
    ads.ShowBanner();
    EXPECT_FALSE(world.ads->IsAdViewVisible(kBanner));

    bool rewarded = false;
    ads.ShowRewardedAd([&] { rewarded = true; });
    // The flag covers banners and interstitials, while a rewarded ad is still shown and paid.
    world.ads->GrantReward(kReward);
    EXPECT_TRUE(rewarded);

    // Clearing the flag shows nothing again by itself.
    ads.SetIsNoAd(false);
    EXPECT_FALSE(world.ads->IsAdViewVisible(kBanner));
}

TEST_F(AdsControllerTest, ABannerAskedForBeforeTheSdkIsReadyShowsOnceCreated) {
    AdsController& ads = Spawn();
    // The banner does not exist yet, so the request is remembered and carried out on creation.
    ads.ShowBanner();
    EXPECT_FALSE(world.ads->IsAdViewVisible(kBanner));
    world.ads->FinishInitialization();
    EXPECT_TRUE(world.ads->IsAdViewVisible(kBanner));
}

// ---- lifetime and key ----

TEST_F(AdsControllerTest, ADestroyedControllerLeavesTheSdk) {
    Ready();
    // Destruction takes effect on the next step, so the checks come after it.
    engine::Destroy(AdsController::Instance()->gameObject());
    world.Step();
    EXPECT_EQ(AdsController::Instance(), nullptr);
    // Empty callback lists mean that the SDK holds no pointer back to the destroyed controller.
    EXPECT_TRUE(world.ads->interstitial.onLoaded.Empty());
    EXPECT_TRUE(world.ads->onSdkInitialized.Empty());
    world.ads->FailLoad(kInter, ErrorCode::NoFill);
    world.ads->GrantReward(kReward);
    // Longer than the first retry wait of 2 s, so a timer left behind would fire within the test.
    world.StepSeconds(3);
}

TEST(AdsSdkKeyTest, ComesFromTheSettingsAndIsNeverLogged) {
    // A value in the environment wins over the file written below, so the test could not choose
    // the key.
    if (std::getenv(platform::Settings::kAdSdkKey))
        GTEST_SKIP() << "the environment overrides the settings file";
    const std::string key(84, 'k');
    // The first key passes the format check and the second fails it, but both are handed to the
    // SDK unchanged; a malformed key only adds a log line.
    for (const std::string& configured : {key + "-_", key + "!!"}) {
        tl::test::TempDir dir;
        dir.Write("settings.json", R"({"TL_AD_SDK_KEY": ")" + configured + R"("})");
        // Outlives the world in the inner block, so lines logged during shutdown are searched too.
        engine::LogCapture log;
        {
            tl::test::ServiceWorld world(std::make_shared<engine::MemoryStore>(),
                                         std::make_shared<platform::Settings>(dir.Path()));
            world.Spawn<AdsController>("Ads", WithAllUnits);
            world.ads->FinishInitialization();
            EXPECT_EQ(world.ads->SdkKey(), configured);
        }
        // Searches for the shared 84-character part, which finds the key with either ending.
        for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find(key), std::string::npos);
        EXPECT_EQ(log.Contains("Ad SDK key is malformed"), configured.back() == '!');
    }
}

}  // namespace
