/*
 * Opens the win and fail popups through the hub and checks labels, badge, wheel, timing and scene
 * loads. The fixture builds the whole result scene, so a call on the hub travels through the real
 * popups, and what they do is read back from their widgets, the game state and the save's write
 * counter. Time passes through world steps: a result needs one second to open, and its no-thanks
 * control becomes clickable 4.5 seconds after the call.
 */
#include <gtest/gtest.h>

#include <any>
#include <ostream>
#include <string>

#include "content/ui/ResultPopups.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/gameplay/EventBus.h"
#include "game/gameplay/FailResultData.h"
#include "game/ui/FailPopup.h"
#include "game/ui/MinigamePopup.h"
#include "game/ui/NoThanksButton.h"
#include "game/ui/UIController.h"
#include "game/ui/WinPopup.h"
#include "tests/game/screens/ResultScene.h"

namespace {

class ResultPopupTest : public ::testing::Test {
protected:
    ResultPopupTest() : scene(world), hub(scene.hub), set(scene.set) {
        world.game().State(GameState::Setup);
    }
    static float Scale(IPopup& popup) { return popup.Main()->localScale().x; }
    static std::string Coins(EndGamePopup& popup) { return popup.TxtEarnedCoins()->text; }
    static bool NoThanksClickable(EndGamePopup& popup) {
        return popup.NoThanks()->Button()->IsInteractable();
    }
    // Sets the three saved values behind the level bonus, so a test can make the save disagree
    // with the result it passes in.
    void Bonus(int level, int receivedBonus, bool getBonus) {
        world.db().LEVEL(level);
        world.db().LEVEL_RECEIVED_BONUS(receivedBonus);
        world.db().IS_GET_BONUS(getBonus);
    }

    // The order of these members matters: scene is built from world, and hub and set are copied
    // out of scene.
    tl::test::ScreenWorld world;
    tl::test::ResultScene scene;
    UIController* hub;
    content::ui::ResultPopupSet set;
};

TEST_F(ResultPopupTest, TheWinOpensTheWheelWithItsCoinsAndWritesNothing) {
    Bonus(5, 10, false);
    // Taken after Bonus, so the setup's own writes to the save are not counted against the popup.
    const size_t writes = world.memory()->WriteCount();
    hub->OpenWinPopup(12345);
    EXPECT_EQ(Coins(*set.win), "+12K");
    EXPECT_EQ(world.State(), GameState::Popup);
    // The win settled the bonus flag when it was decided; the popup only shows the result.
    EXPECT_FALSE(world.db().IS_GET_BONUS());
    EXPECT_EQ(world.memory()->WriteCount(), writes);
    // The wheel and the win popup must share one control, not hold a copy each.
    EXPECT_EQ(set.wheel->noThanksButton.get(), set.win->NoThanks());
    world.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(Scale(*set.win), 1.0f);
    EXPECT_FLOAT_EQ(Scale(*set.wheel), 1.0f);
    EXPECT_TRUE(set.wheel->IsSpinning());
    EXPECT_FALSE(set.win->LevelBonusBadge()->activeSelf());
}

// The badge follows the result the win was given, whatever the save holds by then: a save whose
// values would once have called for the opposite badge changes nothing.
TEST_F(ResultPopupTest, TheBadgeShowsExactlyWhenTheResultSaysTheBonusWasPaid) {
    for (const bool paid : {true, false}) {
        // The save contradicts the argument in both rounds: a paid bonus meets a cleared flag, an
        // unpaid one a set flag. The second round also reuses a popup that is already open.
        Bonus(11, paid ? 20 : 12, !paid);
        hub->OpenWinPopup(500, paid);
        EXPECT_EQ(set.win->LevelBonusBadge()->activeSelf(), paid);
        EXPECT_EQ(Coins(*set.win), "+500");
    }
}

struct FailCase {
    const char* name;
    float percent;
    // The text keeps one decimal, while the bar takes the share as a fraction: 42.5 gives "42.5%"
    // and 0.425.
    const char* text;
    float fill;
};

void PrintTo(const FailCase& c, std::ostream* os) {
    *os << c.name;
}

// WithParamInterface adds the parameter to an existing fixture, so the scene setup is reused.
class FailShareTest : public ResultPopupTest, public ::testing::WithParamInterface<FailCase> {};

TEST_P(FailShareTest, ShowsTheShareOfEnemyHpDestroyedAsTextAndBar) {
    const FailCase& c = GetParam();
    const size_t writes = world.memory()->WriteCount();
    hub->OpenFailPopup(FailResultData{777, c.percent});
    EXPECT_EQ(set.fail->TxtPercentDam()->text, c.text);
    EXPECT_FLOAT_EQ(set.fail->ImgTotalDamFillAmount()->fillAmount(), c.fill);
    EXPECT_EQ(Coins(*set.fail), "+777");
    EXPECT_EQ(world.memory()->WriteCount(), writes) << "the loss was saved when it was decided";
}

// A share that is not a number shows as zero in both places, so NaN reaches neither the label nor
// the bar.
INSTANTIATE_TEST_SUITE_P(Shares, FailShareTest,
                         ::testing::Values(FailCase{"Part", 42.5f, "42.5%", 0.425f},
                                           FailCase{"None", 0.0f, "0.0%", 0.0f},
                                           FailCase{"All", 100.0f, "100.0%", 1.0f},
                                           FailCase{"NotANumber", NAN, "0.0%", 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultPopupTest, TheNoThanksControlAppearsThreeSecondsAfterTheResultHasOpened) {
    hub->OpenWinPopup(100);
    // One second of opening plus three of waiting puts the start of the fade at 4 s. The checks
    // fall at 3.9 s, 4.1 s inside the half-second fade, and 4.5 s at its end.
    world.StepSeconds(3.9f);
    EXPECT_FLOAT_EQ(set.win->NoThanks()->Label()->color.a, 0.0f);
    EXPECT_FALSE(NoThanksClickable(*set.win));
    world.StepSeconds(0.2f);
    EXPECT_GT(set.win->NoThanks()->Label()->color.a, 0.0f) << "the fade has begun at 4 s";
    EXPECT_FALSE(NoThanksClickable(*set.win));
    world.StepSeconds(0.4f);
    EXPECT_TRUE(NoThanksClickable(*set.win));
}

TEST_F(ResultPopupTest, NoThanksOnTheWinClosesBothAndLoadsTheNextLevelOnce) {
    hub->OpenWinPopup(100);
    world.StepSeconds(4.5f);
    engine::Button& noThanks = *set.win->NoThanks()->Button();
    ASSERT_TRUE(noThanks.Click());
    // The second press lands while the popups are closing; its return value is not checked, only
    // that it causes no further load.
    noThanks.Click();
    EXPECT_FALSE(set.wheel->IsSpinning()) << "the wheel stops at once";
    // Closing takes one second and the load follows it, so there is none at 0.9 s and one at 1.1
    // s.
    world.StepSeconds(0.9f);
    EXPECT_EQ(world.gameSceneLoads, 0);
    world.StepSeconds(0.2f);
    EXPECT_EQ(world.gameSceneLoads, 1);
    world.Step(2);
    EXPECT_EQ(world.gameSceneLoads, 1) << "a second press must not load twice";
}

TEST_F(ResultPopupTest, NoThanksOnTheFailRetriesTheLevel) {
    hub->OpenFailPopup(FailResultData{10, 50.0f});
    world.StepSeconds(4.5f);
    ASSERT_TRUE(set.fail->NoThanks()->Button()->Click());
    world.StepSeconds(0.9f);
    EXPECT_EQ(world.gameSceneLoads, 0);
    world.StepSeconds(0.2f);
    EXPECT_EQ(world.gameSceneLoads, 1);
}

TEST_F(ResultPopupTest, AClaimPushedOnTheHubAddsToBothLabelsWithoutAPlus) {
    hub->OpenWinPopup(12345);
    // The payload is an explicit int64_t because std::any_cast matches the exact type and does not
    // convert. The win label goes from 12345 to 49380, while the fail label starts from nothing
    // and shows 37035.
    EventBus::Push(GameEvent::UpdateCoinEndGame, std::any(int64_t{37035}));
    EXPECT_EQ(Coins(*set.win), "49K");
    EXPECT_EQ(Coins(*set.fail), "37K") << "the fail popup at rest hears the claim too";
}

// The win popup is handed a double and the fail popup an integer instead of its result struct. The
// Popup state and the full scale afterwards show that the base had begun its work before the cast
// threw.
TEST_F(ResultPopupTest, DataOfTheWrongKindThrowsAfterTheBaseHasStartedOpening) {
    EXPECT_THROW(set.win->Open(std::any(3.5), IPopup::kDuration, IPopup::kOpenEase, {}),
                 std::bad_any_cast);
    EXPECT_EQ(world.State(), GameState::Popup);
    EXPECT_THROW(set.fail->Open(std::any(int64_t{5}), IPopup::kDuration, IPopup::kOpenEase, {}),
                 std::bad_any_cast);
    world.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(Scale(*set.win), 1.0f);
}

}  // namespace
