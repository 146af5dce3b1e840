// What the game scene wires between its objects, on the real scene driven through the pointer:
// the HUD's settings and card buttons, the cards' tabs, what the battle's start hides, the unit
// bars' colours by side, the team bars following every hit, and the win's vibration.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/ShapeRenderer.h"
#include "game/ui/LevelMapBar.h"
#include "game/ui/MyCardController.h"
#include "game/ui/SettingPopup.h"
#include "game/units/CharacterHealBar.h"
#include "game/units/TotalHealBar.h"
#include "tests/support/GameSceneWorld.h"

namespace tl::test {
namespace {

// Each test starts from a launched scene with a fixed army on the board. A fatal assertion in
// SetUp also keeps the test body from running, so no test works on a scene that did not launch.
class SceneWiringTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(w.Launch());
        std::vector<GameSceneWorld::Unit> army = GameSceneWorld::FrontRow(6);
        army.push_back({5, 2, 5, 1});
        w.StartWithBoard(army);
        // The popup is optional: if no BtnClose opens within 3 seconds, the wait fails and the
        // test goes on without a click.
        if (w.StepUntil([&] { return w.OpenControl("BtnClose") != nullptr; }, 3.0f))
            w.Click(*w.OpenControl("BtnClose"), 80);
    }
    // A gtest fatal assertion can't be used in a function that returns a value, so a missing
    // button is reported by name with EXPECT_NE.
    engine::Button& HudButton(const char* name) {
        engine::GameObject* go = engine::GameObject::Find(name);
        EXPECT_NE(go, nullptr) << name;
        return *go->GetComponent<engine::Button>();
    }
    // A popup counts as open only near full scale. One halfway through its growth, at 0.5, still
    // gives false, so clicks that open or close need enough frames before this is asked. A null
    // popup or a null Main also gives false.
    template <class Popup>
    static bool Open(Popup* popup) {
        return popup && popup->Main() && popup->Main()->localScale().x > 0.99f;
    }
    GameSceneWorld w;
};

TEST_F(SceneWiringTest, TheHudsSettingsAndCardButtonsOpenTheirPopups) {
    auto* settings = engine::FindObjectOfType<SettingPopup>(true);
    auto* cards = engine::FindObjectOfType<MyCardController>(true);
    ASSERT_NE(settings, nullptr);
    ASSERT_NE(cards, nullptr);
    w.Click(HudButton("BtnSetting"), 80);
    EXPECT_TRUE(Open(settings));
    EXPECT_FALSE(Open(cards));
    engine::Button* close = w.OpenControl("CloseButton");
    ASSERT_NE(close, nullptr);
    w.Click(*close, 80);
    // Fatal, because the cards half of the test means something only once the settings popup is
    // shut again.
    ASSERT_FALSE(Open(settings));
    w.Click(HudButton("BtnMyCard"), 80);
    EXPECT_TRUE(Open(cards));
}

TEST_F(SceneWiringTest, TheCardsTabsShowTheirOwnPages) {
    auto* cards = engine::FindObjectOfType<MyCardController>(true);
    w.Click(HudButton("BtnMyCard"), 80);
    ASSERT_TRUE(Open(cards));
    // Both tabs are clicked in turn, so the result doesn't depend on which page the popup opens
    // with.
    w.Click(*cards->BtnLong(), 10);
    EXPECT_TRUE(cards->LongPage()->activeSelf());
    EXPECT_FALSE(cards->ShortPage()->activeSelf());
    w.Click(*cards->BtnShort(), 10);
    EXPECT_TRUE(cards->ShortPage()->activeSelf());
    EXPECT_FALSE(cards->LongPage()->activeSelf());
}

TEST_F(SceneWiringTest, TheBattlesStartHidesTheLevelMap) {
    auto* map = engine::FindObjectOfType<LevelMapBar>(true);
    ASSERT_NE(map, nullptr);
    // The map must be visible beforehand, or the check after the click would pass without the
    // battle's start doing anything.
    ASSERT_TRUE(map->gameObject().activeInHierarchy());
    w.Click(*w.ui().BtnPlay());
    EXPECT_FALSE(map->gameObject().activeInHierarchy());
}

TEST_F(SceneWiringTest, EachUnitsBarTellsItsSideByColour) {
    // An empty enemy list would let the loop below pass without checking a single bar.
    ASSERT_FALSE(w.game().LstCharacterEnemy().empty());
    for (const auto& enemy : w.game().LstCharacterEnemy()) {
        // Only the stronger channel is compared, so the exact shade can change without touching
        // the test.
        const engine::Color c = enemy->BarHp()->ImgHpAmount()->fillColor;
        EXPECT_GT(c.r, c.g) << "an enemy's bar is red";
    }
    for (const auto& unit : w.game().LstCharacterPlayer()) {
        const engine::Color c = unit->BarHp()->ImgHpAmount()->fillColor;
        EXPECT_GT(c.g, c.r) << "a player unit's bar is green";
    }
}

// Frame by frame through the battle: whenever a team has lost hp, its bar shows that share.
TEST_F(SceneWiringTest, TheTeamBarsFollowEveryHitAndTheWinVibrates) {
    // The count so far is the baseline; only vibrations of this battle enter the final check.
    const int vibrations = w.Vibrations(1000);
    w.Click(*w.ui().BtnPlay());
    TotalHealBar* bars = w.ui().Scene().healBar.get();
    ASSERT_NE(bars, nullptr);
    // The enemy's maximum is a divisor below, so the loop waits until it is above zero.
    ASSERT_TRUE(w.StepUntil([&] { return w.game().EnemyTotalMaxHp() > 0; }, 3.0f));
    float enemyHp = w.game().GetTotalHpEnemy(), playerHp = w.game().GetTotalHpPlayer();
    int enemyHits = 0, playerHits = 0;
    // The cap of 64 * 60 = 3840 frames ends the loop even if neither side wins.
    for (int frame = 0; frame < 64 * 60 && !w.game().IsMatchOver(); ++frame) {
        w.Step();
        const float e = w.game().GetTotalHpEnemy(), p = w.game().GetTotalHpPlayer();
        if (e != enemyHp) {
            ++enemyHits;
            // The bar holds the percentage lost, not the percentage left: 150 of 200 hp gives 100
            // * (1 - 0.75) = 25. It is read right after the step that changed the hp, so an update
            // one frame late fails.
            const float lost = 100.0f * (1.0f - e / w.game().EnemyTotalMaxHp());
            ASSERT_NEAR(bars->GetFillAmountOf(Team::TeamA), lost, 0.01f) << frame;
        }
        if (p != playerHp) {
            ++playerHits;
            const float lost = 100.0f * (1.0f - p / w.game().PlayerTotalMaxHp());
            ASSERT_NEAR(bars->GetFillAmountOf(Team::TeamB), lost, 0.01f) << frame;
        }
        enemyHp = e;
        playerHp = p;
    }
    // Tells a finished match from a loop that ran out of frames.
    ASSERT_TRUE(w.game().IsMatchOver());
    EXPECT_GT(enemyHits, 1);
    EXPECT_GT(playerHits, 0);
    EXPECT_FALSE(w.db().IS_FAIL_CUR_LEVEL()) << "the army was meant to win";
    EXPECT_EQ(w.Vibrations(1000) - vibrations, 1);
}

}  // namespace
}  // namespace tl::test
