/*
 * Checks the turning wheel that multiplies the coins of a win or fail popup. The wheel's angle
 * picks a sector, the sector a multiplier, and multiplier times earned coins is the claim shown.
 * With an ad available, pressing claim holds the wheel; the reward then pays the claim, while
 * hiding the ad without a reward sets the wheel turning again. No Thanks leaves without pay. Tests
 * deliver reward and hide themselves, in either order. Steps are 1/64 s long.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "content/ui/ResultPopups.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/gameplay/SessionStats.h"
#include "game/ui/MinigamePopup.h"
#include "game/ui/NoThanksButton.h"
#include "game/ui/UIController.h"
#include "game/ui/WinPopup.h"
#include "tests/game/screens/ResultScene.h"

namespace {

struct SectorCase {
    float angle;
    int sector;
};

TEST(LuckySpinSectors, TheNearestSectorCentreWithHalvesToEven) {
    // The angle is divided by 45, rounded with halves to even, and wrapped at 8: 67.5 gives 1.5
    // and so 2, 112.5 gives 2.5 and also 2, 337.5 gives 7.5, rounds to 8 and wraps to 0.
    const std::vector<SectorCase> cases = {{0, 0},      {22.5f, 0},  {22.6f, 1},  {45, 1},
                                           {67.5f, 2},  {90, 2},     {112.5f, 2}, {315, 7},
                                           {337.4f, 7}, {337.5f, 0}, {350, 0},    {359.9f, 0}};
    for (const SectorCase& c : cases)
        EXPECT_EQ(MinigamePopup::SectorOf(c.angle, 45.0f), c.sector) << c.angle;
}

TEST(LuckySpinSectors, MultipliersBySector) {
    MinigamePopup wheel;
    std::vector<int> got;
    // Runs one past each end: sectors -1 and 8 do not exist and have multiplier 0.
    for (int k = -1; k <= MinigamePopup::kSectorCount; ++k) got.push_back(wheel.Multiplier(k));
    EXPECT_EQ(got, (std::vector<int>{0, 5, 3, 2, 4, 2, 3, 2, 4, 0}));
}

class LuckySpinTest : public ::testing::Test {
protected:
    // Members are built in the order of their declaration, so the world must stay declared before
    // the scene that takes it, and the scene before hub and set.
    LuckySpinTest() : scene(world), hub(scene.hub), set(scene.set) {
        world.db().COIN(1000);
        world.db().TOTAL_COIN(5000);
    }
    MinigamePopup& wheel() { return *set.wheel; }
    void SetAngle(float degrees) { wheel().RotateObj()->SetLocalEulerAngles({0, 0, degrees}); }
    std::string ClaimText() { return wheel().TxtCoinsClaim()->text; }
    // Click returns false on a button that is not interactable, so this also checks that the claim
    // can be pressed.
    void Claim() { ASSERT_TRUE(wheel().BtnClaimByReward()->Click()); }

    tl::test::ScreenWorld world;
    tl::test::ResultScene scene;
    UIController* hub;
    content::ui::ResultPopupSet set;
};

TEST_F(LuckySpinTest, TheClaimFollowsTheSectorUnderTheNeedleFromTheStart) {
    // 90 / 45 is sector 2 with multiplier 2, so 100 coins become 200, shown before any step.
    SetAngle(90);
    hub->OpenWinPopup(100);
    EXPECT_EQ(wheel().CurrentCoins(), 200);
    EXPECT_EQ(ClaimText(), "200");
    EXPECT_FALSE(wheel().IsSpinning()) << "it turns only once open";
}

TEST_F(LuckySpinTest, TurnsClockwiseThroughTheSectorsInDescendingOrder) {
    // 359 / 45 rounds to 8 and wraps to sector 0; with the angle falling, sector 7 comes next.
    SetAngle(359.0f);
    hub->OpenWinPopup(10);
    world.StepSeconds(1.0f);
    std::vector<int> seen{wheel().CurrentSector()};
    std::vector<int64_t> claims{wheel().CurrentCoins()};
    // At most three seconds, in case the wheel does not get through all eight sectors.
    for (int i = 0; i < 64 * 3 && seen.size() < 8; ++i) {
        world.Step();
        if (wheel().CurrentSector() != seen.back()) {
            seen.push_back(wheel().CurrentSector());
            claims.push_back(wheel().CurrentCoins());
            EXPECT_EQ(ClaimText(), std::to_string(claims.back()));
        }
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 7, 6, 5, 4, 3, 2, 1}));
    // 10 coins times 5, 4, 2, 3, 2, 4, 2 and 3.
    EXPECT_EQ(claims, (std::vector<int64_t>{50, 40, 20, 30, 20, 40, 20, 30}));
}

TEST_F(LuckySpinTest, AGrantedRewardPaysTheClaimThenBothPopupsCloseAndTheNextLevelLoads) {
    world.Ads(true);
    SetAngle(90);
    hub->OpenWinPopup(100);
    world.StepSeconds(1.0f);
    // The wheel has been turning since it opened, so the angle is set again; the step then
    // refreshes the claim.
    wheel().RotateObj()->SetLocalEulerAngles({0, 0, 90});
    world.Step();
    const int64_t claim = wheel().CurrentCoins();
    const int sector = wheel().CurrentSector();
    ASSERT_EQ(claim, 100 * wheel().Multiplier(sector));
    Claim();
    EXPECT_EQ(world.db().COIN(), 1000) << "asking for the ad pays nothing";
    EXPECT_TRUE(set.win->NoThanks()->gameObject().activeSelf());

    world.ads->GrantReward(tl::test::ScreenWorld::kReward);
    world.ads->Hide(tl::test::ScreenWorld::kReward);
    EXPECT_EQ(world.db().COIN(), 1000 + claim);
    EXPECT_EQ(world.db().TOTAL_COIN(), 5000 + claim);
    EXPECT_TRUE(SessionStats::rewardedJustWatched);
    EXPECT_EQ(SessionStats::matchesSinceInterstitial, 0);
    EXPECT_FALSE(wheel().IsSpinning());
    EXPECT_FALSE(wheel().BtnClaimByReward()->IsInteractable());
    EXPECT_FALSE(set.win->NoThanks()->gameObject().activeSelf());
    const glm::quat stoppedAt = wheel().RotateObj()->localRotation();

    world.StepSeconds(0.5f);
    EXPECT_EQ(set.win->TxtEarnedCoins()->text, std::to_string(100 + claim));
    world.StepSeconds(2.0f);
    EXPECT_EQ(wheel().RotateObj()->localRotation(), stoppedAt);
    // The load has to come between 0.5 + 2.0 + 0.9 = 3.4 and 3.6 seconds after the reward.
    world.StepSeconds(0.9f);
    EXPECT_EQ(world.gameSceneLoads, 0);
    world.StepSeconds(0.2f);
    EXPECT_EQ(world.gameSceneLoads, 1);
}

TEST_F(LuckySpinTest, WithoutARewardNothingIsPaidAndNoThanksStaysAWayOut) {
    // With no ad to show, the press must leave the wheel turning and the claim open for another
    // try.
    world.Ads(false);
    hub->OpenFailPopup(FailResultData{100, 10.0f});
    world.StepSeconds(1.0f);
    Claim();
    world.StepSeconds(4.0f);
    EXPECT_EQ(world.db().COIN(), 1000);
    EXPECT_TRUE(wheel().IsSpinning());
    EXPECT_TRUE(wheel().BtnClaimByReward()->IsInteractable());
    ASSERT_TRUE(set.fail->NoThanks()->Button()->Click());
    world.StepSeconds(1.1f);
    EXPECT_EQ(world.gameSceneLoads, 1);
}

TEST_F(LuckySpinTest, AnAdClosedBeforeItsRewardPaysNothing) {
    world.Ads(true);
    hub->OpenWinPopup(100);
    world.StepSeconds(1.0f);
    Claim();
    world.ads->Hide(tl::test::ScreenWorld::kReward);
    world.StepSeconds(3.5f);
    EXPECT_EQ(world.db().COIN(), 1000);
    EXPECT_TRUE(set.win->NoThanks()->gameObject().activeSelf());
    EXPECT_TRUE(set.win->NoThanks()->Button()->IsInteractable());
}

TEST_F(LuckySpinTest, AClaimDuringTheOpeningPaysWhatTheTextShows) {
    world.Ads(true);
    SetAngle(0);
    hub->OpenWinPopup(100);
    world.StepSeconds(0.25f);
    // At 0.25 s the popup is still opening, so the wheel stands at 0 with multiplier 5: 1000 +
    // 500.
    Claim();
    world.ads->GrantReward(tl::test::ScreenWorld::kReward);
    EXPECT_EQ(world.db().COIN(), 1500);
}

TEST_F(LuckySpinTest, NoThanksWhileTurningStopsTheWheelAndPaysNothing) {
    hub->OpenWinPopup(100);
    // By 4.5 s after the opening No Thanks accepts a press.
    world.StepSeconds(4.5f);
    ASSERT_TRUE(set.win->NoThanks()->Button()->Click());
    const glm::quat at = wheel().RotateObj()->localRotation();
    world.StepSeconds(0.5f);
    EXPECT_EQ(wheel().RotateObj()->localRotation(), at);
    EXPECT_EQ(world.db().COIN(), 1000);
}

TEST_F(LuckySpinTest, OnceTheWheelClosesItsClaimAsksForNoAd) {
    world.Ads(true);
    hub->OpenWinPopup(100);
    world.StepSeconds(4.5f);
    ASSERT_TRUE(set.win->NoThanks()->Button()->Click());
    // Drops the calls made so far, so the search below sees just what came after the close.
    world.ads->ClearCalls();
    EXPECT_FALSE(wheel().BtnClaimByReward()->IsInteractable());
    EXPECT_FALSE(wheel().BtnClaimByReward()->Click());
    wheel().OnRewardAd();  // the claim reached by any other way
    for (const std::string& call : world.ads->Calls())
        EXPECT_EQ(call.find("ShowRewardedAd"), std::string::npos) << call;
    EXPECT_EQ(world.db().COIN(), 1000);
}

// The SDK may deliver the reward after the ad closed, by which time the scene may have reloaded.
TEST_F(LuckySpinTest, ARewardArrivingAfterTheWheelIsGoneStillPaysTheClaimShown) {
    world.Ads(true);
    SetAngle(0);
    hub->OpenWinPopup(100);
    world.StepSeconds(0.25f);
    const int64_t claim = wheel().CurrentCoins();
    ASSERT_EQ(claim, 500);
    Claim();
    world.ads->Hide(tl::test::ScreenWorld::kReward);
    // The hide comes first and the wheel is destroyed before the reward arrives, so the claim has
    // to be paid from what was kept at the press. set.wheel must not be used from here on.
    engine::Destroy(set.wheel->gameObject());
    world.Step();
    world.ads->GrantReward(tl::test::ScreenWorld::kReward);
    EXPECT_EQ(world.db().COIN(), 1000 + claim);
    EXPECT_EQ(world.db().TOTAL_COIN(), 5000 + claim);
}

// A player who takes the offer gets that offer: the wheel stops at the press and stays put while
// the ad runs, and the reward pays the amount shown then, whether it arrives while the wheel is
// open or after the scene has gone.
class LuckySpinOfferTest : public LuckySpinTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LuckySpinOfferTest, TheRewardPaysTheAmountShownAtThePress) {
    const bool wheelGone = GetParam();
    world.Ads(true);
    SetAngle(100);
    hub->OpenWinPopup(100);
    world.StepSeconds(1.5f);
    ASSERT_TRUE(wheel().IsSpinning());
    // Read before the press: the reward, the text and the wheel are held to these values
    // afterwards.
    const int64_t offer = wheel().CurrentCoins();
    const std::string shown = ClaimText();
    const glm::quat at = wheel().RotateObj()->localRotation();
    Claim();
    world.StepSeconds(2.0f);  // the ad plays
    EXPECT_EQ(wheel().RotateObj()->localRotation(), at);
    EXPECT_EQ(ClaimText(), shown);
    // One run delivers the reward after hide and destroy; the other delivers it with the wheel
    // still there and the ad not yet hidden.
    if (wheelGone) {
        world.ads->Hide(tl::test::ScreenWorld::kReward);
        engine::Destroy(set.wheel->gameObject());
        world.Step();
    }
    world.ads->GrantReward(tl::test::ScreenWorld::kReward);
    EXPECT_EQ(world.db().COIN(), 1000 + offer);
    EXPECT_EQ(world.db().TOTAL_COIN(), 5000 + offer);
    if (!wheelGone) {
        world.StepSeconds(0.5f);
        EXPECT_EQ(set.win->TxtEarnedCoins()->text, std::to_string(100 + offer));
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, LuckySpinOfferTest, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "AfterTheWheelIsGone" : "WhileOpen");
});

TEST_F(LuckySpinTest, AnAdClosedBeforeItsRewardSetsTheWheelTurningAgain) {
    world.Ads(true);
    hub->OpenWinPopup(100);
    world.StepSeconds(1.5f);
    Claim();
    EXPECT_FALSE(wheel().IsSpinning());
    world.ads->Hide(tl::test::ScreenWorld::kReward);
    // Checked without a step, so the hide itself has to start the wheel again.
    EXPECT_TRUE(wheel().IsSpinning());
    const glm::quat at = wheel().RotateObj()->localRotation();
    world.StepSeconds(0.5f);
    EXPECT_NE(wheel().RotateObj()->localRotation(), at);
}

TEST_F(LuckySpinTest, AClaimDuringTheOpeningKeepsTheWheelStillOnceOpen) {
    world.Ads(true);
    SetAngle(0);
    hub->OpenWinPopup(100);
    world.StepSeconds(0.25f);
    Claim();
    // Together 1.75 s, longer than the opening, whose end would otherwise start the wheel.
    world.StepSeconds(1.5f);
    EXPECT_FALSE(wheel().IsSpinning());
    EXPECT_EQ(ClaimText(), "500");
}

}  // namespace
