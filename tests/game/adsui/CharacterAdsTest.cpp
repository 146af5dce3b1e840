/*
 * Drives the flying reward character and its ad popup through a simulated game scene. Remote
 * settings go in first, LoadGame then decides whether a flight is due, and StepSeconds moves game
 * time through delay, flight and popup animation. A tap on the character opens the popup, and the
 * balance grows when the ad grants its reward. The fixtures build on each other: TapTest stops one
 * second into a flight, and RewardTest goes on from there to an open popup with a known balance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <stdexcept>

#include "content/ui/WatchAds.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "game/gameplay/SessionStats.h"
#include "game/ui/CoinFormatter.h"
#include "tests/support/AdsUiWorld.h"

namespace {

using tl::test::AdsUiWorld;

float ModelX(CharacterRewardAds& c) {
    return c.Model()->position().x;
}

// One row of the cadence table: the first five values after the name are inputs, the last four the
// expected outcome. A flight is due when the counter equals numFly, or when it is past numFly and
// the last battle was lost. A flight sets the counter back to 0; without one it keeps its value.
struct CadenceCase {
    const char* name;
    bool fly;
    int theme;
    int numFly;
    int counter;
    bool lostLast;
    bool flies;
    int counterAfter;
    bool witchShown;
    bool dragonShown;
};

void PrintTo(const CadenceCase& c, std::ostream* os) {
    *os << c.name;
}

class CadenceTest : public ::testing::TestWithParam<CadenceCase> {};

TEST_P(CadenceTest, DecidesTheFlightAndTheCounter) {
    const CadenceCase& c = GetParam();
    AdsUiWorld world;
    world.Remote(c.fly, c.theme, c.numFly);
    world.LoadGame();
    world.db().IS_FAIL_CUR_LEVEL(c.lostLast);
    // The counter is static and outlives a scene load, so it is set after the first load and read
    // by the second, which makes the decision under test.
    SessionStats::matchesSinceFlyAd = c.counter;
    world.LoadGame();

    EXPECT_EQ(world.controller().FlightScheduled(), c.flies);
    EXPECT_EQ(SessionStats::matchesSinceFlyAd, c.counterAfter);
    EXPECT_EQ(world.witch().gameObject().activeSelf(), c.witchShown);
    EXPECT_EQ(world.dragon().gameObject().activeSelf(), c.dragonShown);

    const float startX = ModelX(world.dragon());
    // The longest possible delay plus one second puts a scheduled flight at least a second under
    // way, enough to pass the 0.1 margin below.
    world.StepSeconds(CharacterAdsController::kMaxDelay + 1.0f);
    // Theme 0 picks the witch and any other value the dragon, so the row with theme 2 expects the
    // dragon to move although it is not shown.
    CharacterRewardAds& chosen = c.theme == 0 ? world.witch() : world.dragon();
    EXPECT_EQ(ModelX(chosen) > startX + 0.1f, c.flies) << "the chosen character moved";
}

INSTANTIATE_TEST_SUITE_P(
    CharacterAds, CadenceTest,
    ::testing::Values(CadenceCase{"Off", false, 1, 5, 5, false, false, 5, false, false},
                      CadenceCase{"DueDragon", true, 1, 5, 5, false, true, 0, false, true},
                      CadenceCase{"DueWitch", true, 0, 5, 5, false, true, 0, true, false},
                      CadenceCase{"NotYetDue", true, 1, 5, 4, false, false, 4, false, true},
                      // Once past the cadence, only a lost battle brings the character back.
                      CadenceCase{"PassedTheCadence", true, 1, 3, 4, false, false, 4, false, true},
                      CadenceCase{"LostBattleFlies", true, 1, 3, 4, true, true, 0, false, true},
                      CadenceCase{"UnknownThemeMovesTheHiddenDragon", true, 2, 5, 5, false, true, 0,
                                  false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CharacterAds, FlightStartsAfterThreeToSevenSecondsOfGameTimeAndCrossesInTen) {
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        AdsUiWorld world;
        // The seed has to be set before LoadGame, because the delay is drawn while the scene
        // loads.
        engine::Random::InitState(seed);
        world.Remote(true, 1, 0);
        world.LoadGame();
        ASSERT_TRUE(world.controller().FlightScheduled());
        const float delay = world.controller().FlightDelay();
        EXPECT_GE(delay, CharacterAdsController::kMinDelay);
        EXPECT_LE(delay, CharacterAdsController::kMaxDelay);

        CharacterRewardAds& dragon = world.dragon();
        const float startX = ModelX(dragon);
        // Paused time holds the flight back.
        engine::Time::timeScale = 0;
        // Ten seconds is longer than the longest delay, so a flight that ignored timeScale would
        // already have moved the model.
        world.StepSeconds(10);
        engine::Time::timeScale = 1;
        world.StepSeconds(delay - 0.1f);
        EXPECT_FLOAT_EQ(ModelX(dragon), startX) << "seed " << seed;
        // The last step ended 0.1 s before the start, so this one ends 0.1 s past the middle of
        // the flight: at 5.1 s of a ten second crossing.
        world.StepSeconds(0.2f + CharacterRewardAds::kFlyDuration / 2);
        const float mid = ModelX(dragon);
        EXPECT_GT(mid, startX);
        // This ends 0.2 s after the flight is over, so endX is the resting place and not a point
        // on the way.
        world.StepSeconds(CharacterRewardAds::kFlyDuration / 2 + 0.1f);
        const float endX = ModelX(dragon);
        EXPECT_GT(endX, mid);
        // The middle was read 0.1 s late, which is one hundredth of the crossing; the tolerance
        // leaves room for that but not for an eased curve.
        EXPECT_NEAR(mid, (startX + endX) / 2, 0.15f) << "linear";
        EXPECT_TRUE(dragon.gameObject().activeSelf()) << "stays where the flight ended";
    }
}

TEST(CharacterAds, MidFlightTheCharacterIsOnScreenAndTheTouchCastFindsIt) {
    AdsUiWorld world;
    world.Remote(true, 1, 0);
    world.LoadGame();
    world.StepSeconds(world.controller().FlightDelay() + CharacterRewardAds::kFlyDuration / 2);
    CharacterRewardAds& dragon = world.dragon();
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const glm::vec3 screen = camera->WorldToScreenPoint(dragon.Model()->position());
    // A point behind the camera can also project to plausible x and y values, so the depth is
    // checked first.
    ASSERT_GT(screen.z, 0);
    EXPECT_GT(screen.x, 0);
    EXPECT_LT(screen.x, float(engine::Screen::width));
    // Below the top bar, above the board's middle.
    EXPECT_GT(screen.y, 0.1f * float(engine::Screen::height));
    EXPECT_LT(screen.y, 0.5f * float(engine::Screen::height));

    engine::RaycastHit hit;
    // Sending the projected point back through the camera gives the ray a touch there would
    // produce. The layer mask keeps other colliders out of the cast.
    ASSERT_TRUE(engine::Physics::SphereCast(camera->ScreenPointToRay({screen.x, screen.y}), 0.3f,
                                            100, content::ui::CharacterAdsLayerMask(), hit));
    EXPECT_TRUE(hit.gameObject->CompareTag(content::ui::kCharacterAdsTag));
    // Tag and component are both asked of the object that was hit, so the collider must sit where
    // they do.
    EXPECT_EQ(hit.gameObject->GetComponent<CharacterRewardAds>(), &dragon);
}

TEST(CharacterAds, PlayBeforeTheFlightHidesTheCharacterForGood) {
    AdsUiWorld world;
    world.Remote(true, 0, 0);
    world.LoadGame();
    world.controller().EndFly();
    EXPECT_FALSE(world.witch().gameObject().activeSelf());
    // Long enough for the latest start and a whole flight, so a flight that was still pending
    // would show itself.
    world.StepSeconds(CharacterAdsController::kMaxDelay + CharacterRewardAds::kFlyDuration);
    EXPECT_FALSE(world.witch().gameObject().activeSelf());
}

TEST(CharacterAds, EndFlyStopsTheFlightWhereItIs) {
    AdsUiWorld world;
    world.Remote(true, 1, 0);
    world.LoadGame();
    world.StepSeconds(world.controller().FlightDelay() + 2);
    world.controller().EndFly();
    const float stoppedAt = ModelX(world.dragon());
    world.StepSeconds(3);
    EXPECT_FALSE(world.dragon().gameObject().activeSelf());
    // The model's place is compared as well, since a hidden character could still be carried along
    // by a running flight.
    EXPECT_FLOAT_EQ(ModelX(world.dragon()), stoppedAt);
}

class TapTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.Remote(true, 1, 0);
        world.LoadGame();
        world.StepSeconds(world.controller().FlightDelay() + 1);
    }
    AdsUiWorld world;
};

TEST_F(TapTest, OpensThePopupWithThreeTimesTheValueOfTheRowAtPositionLevel) {
    world.db().LEVEL(1);
    world.dragon().OnCharacterRewardClick();
    EXPECT_FALSE(world.dragon().gameObject().activeSelf());
    // The offer is three times the coin row: 750 comes from a row of 250 at position 1. Level 0
    // pays 300 from 100, and the last row pays 1200 from 400.
    EXPECT_EQ(world.popup().RewardCoin(), 750);
    world.StepSeconds(1.05f);
    EXPECT_FLOAT_EQ(world.PopupScale(), 1.0f);
    EXPECT_TRUE(world.popup().Cover()->activeSelf());
}

TEST_F(TapTest, PastTheLastCoinRowTheLastRowIsOffered) {
    world.db().LEVEL(3);  // three rows: positions 0 to 2
    engine::LogCapture log;
    world.dragon().OnCharacterRewardClick();
    EXPECT_EQ(world.popup().RewardCoin(), 1200);
    EXPECT_TRUE(log.Contains("no coin row for 3"));
    world.StepSeconds(1.05f);
    EXPECT_FLOAT_EQ(world.PopupScale(), 1.0f);
}

class RewardTest : public TapTest {
protected:
    // The level must be set before the click, which fixes the reward: 3 x 100 = 300 on top of a
    // balance of 1000. The 1.05 s let the popup finish opening.
    void SetUp() override {
        TapTest::SetUp();
        world.db().LEVEL(0);
        world.db().COIN(1000);
        world.db().TOTAL_COIN(5000);
        world.dragon().OnCharacterRewardClick();
        world.StepSeconds(1.05f);
    }
};

TEST_F(RewardTest, CoinsArePaidOnlyWhenTheAdPaysItsReward) {
    world.popup().OnWatchhAdsClick();
    EXPECT_EQ(world.db().COIN(), 1000) << "nothing before the reward";
    world.ads->Display(tl::test::kRewardUnit);
    EXPECT_EQ(world.db().COIN(), 1000);
    // The payment hangs on this event alone; neither the click nor the display of the ad changes
    // the balance.
    world.ads->GrantReward(tl::test::kRewardUnit);
    world.ads->Hide(tl::test::kRewardUnit);
    EXPECT_EQ(world.db().COIN(), 1300);
    EXPECT_EQ(world.db().TOTAL_COIN(), 5000);
    EXPECT_EQ(world.coinLabel().text, CoinFormatter::FormatCoin(1300));
    world.StepSeconds(1.05f);
    EXPECT_FLOAT_EQ(world.PopupScale(), 0.0f);
    EXPECT_FALSE(world.popup().Cover()->activeSelf());
}

TEST_F(RewardTest, TheRewardSaturatesAtTheTopOfTheBalance) {
    constexpr int64_t top = std::numeric_limits<int64_t>::max();
    // With 100 left below the limit, a reward of 300 would overflow by 200, so the sum has to stop
    // at the limit.
    world.db().COIN(top - 100);
    world.popup().OnWatchhAdsClick();
    world.ads->Display(tl::test::kRewardUnit);
    world.ads->GrantReward(tl::test::kRewardUnit);
    EXPECT_EQ(world.db().COIN(), top);
}

TEST_F(RewardTest, AnAdDismissedBeforeItsRewardPaysNothing) {
    world.popup().OnWatchhAdsClick();
    world.ads->Display(tl::test::kRewardUnit);
    world.ads->Hide(tl::test::kRewardUnit);
    world.StepSeconds(1.05f);
    EXPECT_EQ(world.db().COIN(), 1000);
    EXPECT_FLOAT_EQ(world.PopupScale(), 1.0f);
}

TEST_F(RewardTest, WithNoAdReadyTheWatchButtonDoesNothingAndThePopupStaysOpen) {
    world.ads->SetReady(tl::test::kRewardUnit, false);
    world.popup().OnWatchhAdsClick();
    // Granting a reward although no ad was shown proves that the refused click left no payment
    // waiting.
    world.ads->GrantReward(tl::test::kRewardUnit);
    world.StepSeconds(1.05f);
    EXPECT_EQ(world.db().COIN(), 1000);
    EXPECT_FLOAT_EQ(world.PopupScale(), 1.0f);
}

TEST_F(RewardTest, ARewardArrivingAfterTheSceneReloadedIsStillPaid) {
    world.popup().OnWatchhAdsClick();
    world.ads->Display(tl::test::kRewardUnit);
    // The reload falls between display and reward, so the payment must not depend on the scene in
    // which the ad was started.
    world.LoadGame();
    world.ads->GrantReward(tl::test::kRewardUnit);
    EXPECT_EQ(world.db().COIN(), 1300);
}

TEST_F(RewardTest, TheCloseButtonClosesWithoutPaying) {
    world.popup().OnCloseClick();
    world.StepSeconds(1.05f);
    EXPECT_FLOAT_EQ(world.PopupScale(), 0.0f);
    EXPECT_EQ(world.db().COIN(), 1000);
}

TEST(WatchAdsHub, DataOfAnotherKindIsAnErrorBeforeAnythingOpens) {
    AdsUiWorld world;
    world.LoadGame();
    // The popup takes its data as std::any, and an int is not the kind it expects. The scale
    // staying at 0 shows that the cast comes before the opening animation.
    EXPECT_THROW(world.popup().Open(std::any(5), 1, engine::Ease::OutBack, {}), std::bad_any_cast);
    world.StepSeconds(1.05f);
    EXPECT_FLOAT_EQ(world.PopupScale(), 0.0f);
}

}  // namespace
