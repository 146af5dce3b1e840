// A player's journeys through the assembled game: every one starts in the First scene, runs on
// the real scene builders and installer, and is driven through the pointer.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "content/scenes/LoadingScene.h"
#include "content/tools/ServiceScreens.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataPrefabsScpiptTable.h"
#include "game/gameplay/ButtonBuyCharacterHandler.h"
#include "game/services/AdsController.h"
#include "game/services/CharacterAdsController.h"
#include "game/services/GameAnalyticController.h"
#include "game/services/GameAnalyticRemoteTestItem.h"
#include "game/services/GameAnalyticRemoteTestUI.h"
#include "game/services/InAppReviewController.h"
#include "game/services/NetworkCheckerHub.h"
#include "game/ui/MinigamePopup.h"
#include "game/ui/SplashSceneController.h"
#include "tests/support/GameSceneWorld.h"
#include "tests/support/TempDir.h"

namespace tl::test {
namespace {

using Vex::Ad::AdsController;
using Vex::Analytic::GameAnalyticController;

// Compares whole recorded strings, arguments included, so a call made with another ad unit or
// position does not match. It searches the entire record: a hit says the call was made at some
// point, not when or how often. Use Count where the number matters.
bool Called(const GameSceneWorld& w, const std::string& call) {
    const auto& calls = w.ads->Calls();
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

// The tutorial over, its free purchase used and some coins: a match as a returning player has it.
void SkipTutorial(GameSceneWorld& w, int64_t coins) {
    // On these accessors a call with an argument writes the value and a call without one reads it
    // back: COIN(coins) here, COIN() in the checks. The writes go to the saved data, not to the
    // match on screen, so the tests follow with a reload, a start with a board, or a second world
    // on the same store.
    DBController& db = w.db();
    db.NUM_SHORT_CHAR_LVL1_BUY(3);
    db.NUM_LONG_CHAR_LVL1_BUY(3);
    db.IS_FIRST_PLAY(false);
    db.STAGE_TUTORIAL(TutorialController::kSkippedStage);
    db.COIN(coins);
}

TEST(JourneyTest, TheLongLivedServicesStartInTheFirstSceneOnceAndSurviveEveryLoad) {
    GameSceneWorld w;
    w.runtime().LoadSceneNow(content::kFirstScene);
    // Before the Loading scene starts: the remote configuration must already be on its way.
    ASSERT_NE(GameAnalyticController::Instance(), nullptr);
    ASSERT_NE(AdsController::Instance(), nullptr);
    ASSERT_NE(InAppReviewController::Instance(), nullptr);
    ASSERT_NE(DBController::Instance(), nullptr);
    // Handles rather than raw pointers, because alive() can still be asked after the scene loads
    // below, when a raw pointer to a destroyed service would dangle.
    engine::Handle<GameAnalyticController> analytics(GameAnalyticController::Instance());
    engine::Handle<AdsController> ads(AdsController::Instance());
    ASSERT_TRUE(w.Launch());
    w.Reload();
    EXPECT_TRUE(analytics.alive());
    EXPECT_TRUE(ads.alive());
    // A live handle proves that the first instance survived, but not that it is alone. The first
    // scene has been loaded more than the services may be created, so the count must stay at one.
    EXPECT_EQ(w.runtime().FindObjectsOfType<AdsController>().size(), 1u);
    EXPECT_EQ(w.runtime().FindObjectsOfType<GameAnalyticController>().size(), 1u);
}

TEST(JourneyTest, TheAdUnitsAreTheScenesUnlessTheSettingsNameOthers) {
    struct Case {
        const char* settings;  // settings.json, or null for none
        std::string rewarded, interstitial, banner;
    };
    // The second row names two of the three units. Its interstitial must therefore still be the
    // content's own, which shows that each setting is replaced separately and not as a set.
    const std::vector<Case> cases = {
        {nullptr, content::kRewardedAdUnit, content::kInterstitialAdUnit, content::kBannerAdUnit},
        {R"({"TL_AD_UNIT_REWARDED": "house-rewarded", "TL_AD_UNIT_BANNER": "house-banner"})",
         "house-rewarded", content::kInterstitialAdUnit, "house-banner"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings ? c.settings : "no settings");
        TempDir dir;
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the next line hands the folder to Settings. With a null case no file is
        // written at all.
        if (c.settings) std::ofstream(dir.Path() / "settings.json") << c.settings;
        GameSceneWorld w(std::make_shared<const platform::Settings>(dir.Path()));
        ASSERT_TRUE(w.Launch());
        // The load and placement calls are looked for once initialization has been reported as
        // finished and a step has let the game react to it.
        w.ads->FinishInitialization();
        w.Step();
        EXPECT_TRUE(Called(w, "LoadRewardedAd(" + c.rewarded + ")"));
        EXPECT_TRUE(Called(w, "LoadInterstitial(" + c.interstitial + ")"));
        EXPECT_TRUE(Called(w, "PlaceBanner(" + c.banner + ", BottomCenter)"));
    }
}

TEST(JourneyTest, ARemoteUpdateBeforeLoadingDecidesTheFirstMatch) {
    struct Case {
        const char* theme;
        GameTheme expected;
    };
    for (const Case& c : {Case{"0", GameTheme::Halloween}, Case{"1", GameTheme::Normal}}) {
        SCOPED_TRACE(c.theme);
        GameSceneWorld w;
        // The lambda runs as part of Launch, so the remote values arrive before the first match is
        // built. An ASSERT that fails inside it returns from the lambda alone; the failure is
        // recorded, but the test body carries on after Launch.
        ASSERT_TRUE(w.Launch([&] {
            // Remote values travel as strings, including the flags and the numbers.
            w.PushRemote({{"theme_game", c.theme}, {"fly_ads", "true"}, {"c_fly_ads", "0"}});
            // The Loading scene picks its picture by the theme, too.
            ASSERT_TRUE(w.StepUntil(
                [] { return engine::FindObjectOfType<SplashSceneController>() != nullptr; }, 5.0f));
            w.Step();
            auto* background = engine::GameObject::Find("Background");
            ASSERT_NE(background, nullptr);
            EXPECT_EQ(background->GetComponent<engine::Image>()->sprite,
                      content::LoadingBackground(c.expected));
        }));
        // Every unit of the first match comes from the theme's templates.
        const DataPrefabsScpiptTable names = DataPrefabsScpiptTable::ForTheme(c.expected);
        // Units of both ranges may stand on the enemy side, so a name counts as known if it is in
        // either list of the expected theme.
        auto known = [&](const std::string& name) {
            for (const auto* list : {&names.dataCharacterShort, &names.dataCharacterLong})
                if (std::find(list->begin(), list->end(), name) != list->end()) return true;
            return false;
        };
        // Without this check an empty enemy list would let the loop below pass with nothing
        // compared.
        ASSERT_FALSE(w.game().LstCharacterEnemy().empty());
        for (auto& unit : w.game().LstCharacterEnemy())
            EXPECT_TRUE(known(unit->gameObject().name())) << unit->gameObject().name();
        // The reward character of that theme is on its way.
        auto* flyer = engine::FindObjectOfType<CharacterAdsController>();
        ASSERT_NE(flyer, nullptr);
        // The comparison turns into the same number that was pushed: Normal gives 1 and Halloween
        // gives 0.
        EXPECT_EQ(flyer->Theme(), static_cast<int>(c.expected == GameTheme::Normal));
        EXPECT_TRUE(flyer->FlightScheduled());
    }
}

TEST(JourneyTest, WithAdsTurnedOnTheBannerShows) {
    GameSceneWorld w;
    // Ads are turned on while launching, before FillAds, so the switch is already in place when
    // the ads become available.
    ASSERT_TRUE(w.Launch([&] { w.PushRemote({{"turn_on_ads", "true"}}); }));
    w.FillAds();
    EXPECT_TRUE(w.ads->IsAdViewVisible(content::kBannerAdUnit));
    // The medium rectangle is made, never shown.
    EXPECT_TRUE(Called(w, "PlaceRectangle(" + std::string(content::kMrecAdUnit) + ", Centered)"));
    EXPECT_FALSE(w.ads->IsAdViewVisible(content::kMrecAdUnit));
}

TEST(JourneyTest, BelowThePriceTheBuyButtonOffersARewardedAdThatPlacesTwoUnits) {
    GameSceneWorld w;
    ASSERT_TRUE(w.Launch());
    w.FillAds();
    // With 0 coins, a price of 1 or more is already out of reach, so the button must offer the ad.
    SkipTutorial(w, 0);
    w.Reload();
    ASSERT_TRUE(w.InSetup());
    // Counted after the reload, since the reload replaces the match and its units.
    const size_t before = w.game().LstCharacterPlayer().size();
    ButtonBuyCharacterHandler* buy = w.ui().ShortBuyCharHandler();
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->ImgSelfBtn()->sprite, buy->SprWatchAdStatus()) << "price " << buy->ShownPrice();
    w.Click(*buy->BtnSelf());
    ASSERT_TRUE(Called(w, "ShowRewardedAd(" + std::string(content::kRewardedAdUnit) + ", )"));
    w.ads->Display(content::kRewardedAdUnit);
    w.Step();
    // Taken after the ad is displayed and stepped, so a commit caused by the display is not
    // counted. The difference below covers the grant and the one step after it.
    const size_t commits = w.memory()->CommitCount();
    w.ads->GrantReward(content::kRewardedAdUnit);
    w.Step();
    // Both units' cells and the count of watched ads: one commit.
    EXPECT_EQ(w.memory()->CommitCount(), commits + 1);
    w.ads->Hide(content::kRewardedAdUnit);
    // The units are counted after the ad is hidden and ten more steps have run, not right at the
    // grant.
    w.Step(10);
    EXPECT_EQ(w.game().LstCharacterPlayer().size(), before + 2);
    // Still zero: the ad replaces the price, so the purchase neither takes coins nor pays any.
    EXPECT_EQ(w.db().COIN(), 0);
}

TEST(JourneyTest, AWonMatchsSpinClaimedThroughARewardedAdPaysTheWheelAndOpensTheNextLevel) {
    GameSceneWorld w;
    // The generator is seeded before Launch, so the random draws of the launch and the match start
    // from the same state on each run.
    engine::Random::InitState(7);
    ASSERT_TRUE(w.Launch());
    w.FillAds();
    SkipTutorial(w, 0);
    // An army that wins the first level for sure.
    std::vector<GameSceneWorld::Unit> army;
    for (int col = 0; col < 5; ++col) {
        army.push_back({4, col, 8, static_cast<int>(CharacterRange::Short)});
        army.push_back({6, col, 8, static_cast<int>(CharacterRange::Long)});
    }
    w.StartWithBoard(army);
    ASSERT_TRUE(w.InSetup());
    w.Click(*w.ui().BtnPlay());
    ASSERT_EQ(w.game().State(), GameState::Play);
    ASSERT_TRUE(w.StepUntil([&] { return w.game().IsMatchOver(); }, 90.0f));
    // The level already stands at 2 when the match is decided, before any claim. The same check at
    // the end shows that claiming does not raise it again.
    EXPECT_EQ(w.db().LEVEL(), 2);
    ASSERT_TRUE(w.StepUntil([&] { return w.OpenControl("BtnClaimByReward") != nullptr; }, 12.0f));
    // Read once the claim button is open, so coins credited up to then are part of the baseline
    // and the later difference is the claim alone.
    const int64_t before = w.db().COIN();
    // InGame can hold for the old match as well as the new one. The handle turns null when this
    // controller is destroyed, so the wait below for !match && InGame() cannot end on the finished
    // match.
    engine::Handle<GamePlayController> match(&w.game());
    w.Click(*w.OpenControl("BtnClaimByReward"), 1);
    ASSERT_TRUE(Called(w, "ShowRewardedAd(" + std::string(content::kRewardedAdUnit) + ", )"));
    auto* wheel = engine::FindObjectOfType<MinigamePopup>();
    ASSERT_NE(wheel, nullptr);
    // Read after the click and before the reward is granted. This amount must be what gets paid,
    // so with 40 coins before and a claim of 100 the balance has to end at 140.
    const int64_t claim = wheel->CurrentCoins();
    EXPECT_GT(claim, 0);
    w.ads->Display(content::kRewardedAdUnit);
    w.ads->GrantReward(content::kRewardedAdUnit);
    w.ads->Hide(content::kRewardedAdUnit);
    // Display, grant and hide all arrive before this single step, unlike in the buy test, where
    // steps lie between them. The coins must be credited all the same.
    w.Step();
    EXPECT_EQ(w.db().COIN(), before + claim);
    // The claim ends in the next level's match.
    ASSERT_TRUE(w.StepUntil([&] { return !match && w.InGame(); }, 10.0f));
    ASSERT_TRUE(w.InSetup());
    EXPECT_EQ(w.db().LEVEL(), 2);
    EXPECT_EQ(w.db().COIN(), before + claim);
}

int Count(const std::vector<std::string>& calls, const std::string& call) {
    return int(std::count(calls.begin(), calls.end(), call));
}

TEST(JourneyTest, InterstitialsFollowTheRemoteCadenceAndTheReviewPromptComesOnceAtItsCount) {
    GameSceneWorld w;
    engine::Random::InitState(11);
    ASSERT_TRUE(w.Launch([&] {
        w.PushRemote({{"turn_on_ads", "true"}, {"inter_end_1", "2"}, {"show_review", "3"}});
    }));
    w.FillAds();
    SkipTutorial(w, 0);
    std::vector<GameSceneWorld::Unit> army;
    for (int col = 0; col < 5; ++col) army.push_back({4, col, 8, 0});
    w.StartWithBoard(army);
    const std::string interstitial =
        "ShowInterstitial(" + std::string(content::kInterstitialAdUnit) + ", )";
    // The two lists record different things for each result: interstitials holds the running total
    // of shows, reviews the requests waiting at that moment. A total of 0, 1, 1, 2 therefore means
    // new ads at results 2 and 4, while completed review requests drop back to 0.
    std::vector<int> interstitials;
    std::vector<size_t> reviews;
    for (int result = 1; result <= 4; ++result) {
        SCOPED_TRACE(result);
        ASSERT_TRUE(w.InSetup());
        w.Click(*w.ui().BtnPlay());
        ASSERT_TRUE(w.StepUntil([&] { return w.game().IsMatchOver(); }, 90.0f));
        ASSERT_TRUE(w.StepUntil([&] { return w.OpenControl("NoThanks") != nullptr; }, 12.0f));
        interstitials.push_back(Count(w.ads->Calls(), interstitial));
        reviews.push_back(w.review->PendingRequests());
        // The player sees the ad out, or dismisses the store's prompt.
        if (w.ads->Display(content::kInterstitialAdUnit)) {
            // Hiding ends this ad, and completing a load makes another available. Without it,
            // result 4 would have no interstitial ready to show.
            w.ads->Hide(content::kInterstitialAdUnit);
            w.ads->CompleteLoad(content::kInterstitialAdUnit);
        }
        // The prompt is answered in two stages, first the request and then the launch, with two
        // steps between so that the game can act on the first answer before the second comes.
        if (w.review->PendingRequests() > 0) {
            w.review->CompleteRequest();
            w.Step(2);
            w.review->CompleteLaunch();
        }
        // Taken before the click, while the finished match still exists. The next pass may start
        // only when that controller is gone and a new match is up.
        engine::Handle<GamePlayController> match(&w.game());
        w.Click(*w.OpenControl("NoThanks"));
        ASSERT_TRUE(w.StepUntil([&] { return !match && w.InGame(); }, 10.0f));
    }
    // Results 2 and 4 bring an interstitial; result 3 asks for the review instead.
    EXPECT_EQ(interstitials, (std::vector<int>{0, 1, 1, 2}));
    EXPECT_EQ(reviews, (std::vector<size_t>{0, 0, 1, 0}));
    EXPECT_TRUE(w.db().IS_REVIEW());
    EXPECT_TRUE(w.ads->IsAdViewVisible(content::kBannerAdUnit));
}

TEST(JourneyTest, ARestartAtASavedLevelShowsAndChargesTheRealPrices) {
    // Shared by both worlds and owned here as well, so the saved data outlives the first world,
    // which is destroyed at the end of the inner block before the second is built.
    auto store = std::make_shared<engine::MemoryStore>();
    {
        GameSceneWorld first(nullptr, store);
        ASSERT_TRUE(first.Launch());
        SkipTutorial(first, 100000);
        first.db().LEVEL(12);
    }
    // The next run on the same device.
    GameSceneWorld w(nullptr, store);
    w.runtime().LoadSceneNow(content::kFirstScene);
    ASSERT_TRUE(w.StepUntil([&] { return w.InGame(); }, 20.0f));
    w.Step();
    ButtonBuyCharacterHandler* buy = w.ui().ShortBuyCharHandler();
    ASSERT_NE(buy, nullptr);
    // Kept before the click because the button may show another price after a purchase; the charge
    // must equal what was shown when it was pressed.
    const int64_t price = buy->ShownPrice();
    EXPECT_GT(price, 0);
    EXPECT_EQ(buy->ImgSelfBtn()->sprite, buy->SprCoinStatus());
    EXPECT_NE(buy->TxtCoinToBuy()->text, "0");
    ASSERT_TRUE(w.InSetup());
    const size_t before = w.game().LstCharacterPlayer().size();
    w.Click(*buy->BtnSelf());
    EXPECT_EQ(w.game().LstCharacterPlayer().size(), before + 1);
    EXPECT_EQ(w.db().COIN(), 100000 - price);
}

TEST(JourneyTest, OfflineAtStartTheNetworkPopupHoldsTheGameUntilThePlayerClosesItOnline) {
    GameSceneWorld w;
    // Set before the first scene loads, so the game finds no network from its very first check.
    w.reachability->SetReachable(false);
    w.runtime().LoadSceneNow(content::kFirstScene);
    w.StepSeconds(3.0f);
    auto* hub = engine::FindObjectOfType<NetworkCheckerHub>();
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(hub->IsShowing());
    // A time scale of 0 stops scaled game time, which keeps the game in the first scene. The popup
    // has to work regardless, and the scale must be back at 1 once play begins.
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    EXPECT_EQ(w.runtime().activeScene(), content::kFirstScene);
    engine::GameObject* ok = engine::GameObject::Find("CloseButton");
    ASSERT_NE(ok, nullptr);
    // Still offline: the button does nothing.
    w.Click(*ok->GetComponent<engine::Button>(), 64);
    EXPECT_TRUE(hub->IsShowing());
    w.reachability->SetReachable(true);
    w.StepSeconds(1.5f);
    EXPECT_TRUE(hub->IsShowing());  // it never closes by itself
    w.Click(*ok->GetComponent<engine::Button>(), 64);
    EXPECT_FALSE(hub->IsShowing());
    ASSERT_TRUE(w.StepUntil([&] { return w.InGame(); }, 20.0f));
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_TRUE(w.InSetup());
}

TEST(JourneyTest, TheRemoteValuesScreenListsEveryValueAndItsCloseButtonRemovesIt) {
    GameSceneWorld w;
    // Pushes a distinctive value, 9, that can be looked up among the rows as proof that the screen
    // shows what was received.
    ASSERT_TRUE(w.Launch([&] { w.PushRemote({{"show_review", "9"}}); }));
    GameAnalyticController::Instance()->UnitTest();
    w.Step();
    using Vex::Analytic::RemoteConfig::GameAnalyticRemoteTestItem;
    using Vex::Analytic::RemoteConfig::GameAnalyticRemoteTestUI;
    auto* screen = engine::FindObjectOfType<GameAnalyticRemoteTestUI>();
    ASSERT_NE(screen, nullptr);
    const auto rows = screen->gameObject().GetComponentsInChildren<GameAnalyticRemoteTestItem>();
    EXPECT_EQ(rows.size(), GameAnalyticController::Instance()->Remote().UnitTest().size());
    // Rows are matched by name in either capitalisation. Each match overwrites the flag, so the
    // last matching row decides the result.
    bool sawReview = false;
    for (auto* row : rows)
        if (row->nameTxt->text.find("Review") != std::string::npos ||
            row->nameTxt->text.find("review") != std::string::npos)
            sawReview = row->valueTxt->text == "9";
    EXPECT_TRUE(sawReview);
    engine::GameObject* close = engine::GameObject::Find(content::tools::kRemoteValuesClose);
    ASSERT_NE(close, nullptr);
    // The pointers to the screen, its rows and this button must not be used after the click, since
    // closing destroys the objects behind them.
    w.Click(*close->GetComponent<engine::Button>());
    EXPECT_EQ(engine::FindObjectOfType<GameAnalyticRemoteTestUI>(), nullptr);
}

TEST(JourneyTest, TheBannerCoverIsTheContentsAndOutlivesTheScene) {
    GameSceneWorld w;
    ASSERT_TRUE(w.Launch());
    ASSERT_NE(TemplateResources::Find(content::tools::kBannerCover), nullptr);
    // Created once, in the scene that the next line reloads; an object belonging to that scene
    // alone would go with it. The copy is then searched for under the template's name, so it has
    // to keep that name.
    engine::Instantiate(TemplateResources::Find(content::tools::kBannerCover));
    w.Reload();
    EXPECT_NE(engine::GameObject::Find(content::tools::kBannerCover), nullptr);
}

}  // namespace
}  // namespace tl::test
