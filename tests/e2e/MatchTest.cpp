// Whole matches, headless: from the first scene through the loading scene into the game scene,
// played through the pointer to a result and the reload of the game scene.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/Bot.h"
#include "content/scenes/FirstScene.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/ButtonBuyCharacterHandler.h"
#include "game/services/NetworkCheckerHub.h"
#include "game/ui/IPopup.h"
#include "tests/support/GameSceneWorld.h"

namespace tl::test {
namespace {

class MatchTest : public ::testing::Test {
protected:
    MatchTest() { engine::Random::InitState(20240611); }

    bool StepUntil(const std::function<bool()>& done, float seconds) {
        return w.StepUntil(done, seconds);
    }
    bool InGame() { return w.InGame(); }
    GamePlayController* Game() { return engine::FindObjectOfType<GamePlayController>(); }
    void Tap(engine::Component* c) {
        ASSERT_NE(c, nullptr);
        w.Click(*c);
    }
    engine::Button* OpenControl(const std::string& name) { return w.OpenControl(name); }

    GameSceneWorld w;
};

TEST_F(MatchTest, FromTheFirstSceneThroughTheTutorialMatchToTheResultAndTheReload) {
    w.runtime().LoadSceneNow(content::kFirstScene);
    ASSERT_TRUE(StepUntil([&] { return InGame(); }, 15.0f));
    ASSERT_TRUE(StepUntil([&] { return Game() && Game()->State() == GameState::Setup; }, 5.0f));
    w.StepSeconds(1.5f);  // the opening fade
    DBController& db = w.db();
    EXPECT_EQ(db.LEVEL(), 1);
    EXPECT_EQ(db.STAGE_TUTORIAL(), 1);
    UIController& ui = w.ui();
    EXPECT_FALSE(ui.BtnPlay()->gameObject().activeSelf());

    // The tutorial: the free short and long purchases, the merge drag onto the unit the save
    // starts with, then play.
    Tap(ui.ShortBuyCharHandler()->BtnSelf());
    Tap(ui.LongBuyCharHandler()->BtnSelf());
    ASSERT_EQ(Game()->LstCharacterPlayer().size(), 3u);
    ASSERT_EQ(db.STAGE_TUTORIAL(), 3);
    ASSERT_NE(w.cell(4, 3).CharacterBase(), nullptr);
    ASSERT_NE(w.cell(6, 2).CharacterBase(), nullptr);
    w.Drag(w.OnUnitAt(4, 3), w.OverCell(6, 2));
    ASSERT_NE(w.cell(6, 2).CharacterBase(), nullptr);
    EXPECT_EQ(w.cell(6, 2).CharacterBase()->GetLevel(), 2);
    EXPECT_EQ(w.cell(4, 3).CharacterBase(), nullptr);
    EXPECT_EQ(db.STAGE_TUTORIAL(), 4);
    // The new unit's card popup may open; its button closes it.
    if (StepUntil([&] { return OpenControl("BtnClose") != nullptr; }, 2.5f))
        Tap(OpenControl("BtnClose"));
    ASSERT_TRUE(StepUntil([&] { return Game()->State() == GameState::Setup; }, 3.0f));
    Tap(ui.BtnPlay());
    EXPECT_EQ(Game()->State(), GameState::Play);

    ASSERT_TRUE(StepUntil([&] { return Game()->IsMatchOver(); }, 90.0f));
    // The tutorial's first battle spares the player's units from the first enemy hits: a win.
    EXPECT_EQ(db.LEVEL(), 2);
    EXPECT_FALSE(db.IS_FAIL_CUR_LEVEL());
    // The result opens 3 s after the decision behind the fade; its no-thanks shows 3 s later.
    ASSERT_TRUE(StepUntil([&] { return OpenControl("NoThanks") != nullptr; }, 12.0f));
    engine::Handle<GamePlayController> before(Game());
    Tap(OpenControl("NoThanks"));
    ASSERT_TRUE(StepUntil([&] { return !before && Game() != nullptr; }, 6.0f));
    ASSERT_TRUE(StepUntil([&] { return Game()->State() == GameState::Setup; }, 3.0f));
    EXPECT_TRUE(InGame());
    // The merged unit is on the saved board of the new match.
    ASSERT_NE(w.cell(6, 2).CharacterBase(), nullptr);
    EXPECT_EQ(w.cell(6, 2).CharacterBase()->GetLevel(), 2);
    EXPECT_EQ(db.STAGE_TUTORIAL(), 5);
}

TEST_F(MatchTest, TheBotPlaysSeveralMatchesAndTheLevelRises) {
    app::Bot bot(w.runtime());
    w.runtime().LoadSceneNow(content::kFirstScene);
    ASSERT_TRUE(StepUntil([&] { return InGame(); }, 15.0f));
    // Every match is a fresh load of the game scene, with a controller of its own.
    int matches = 0;
    engine::Handle<GamePlayController> seen;
    for (int i = 0; i < 64 * 600 && matches < 7; ++i) {
        w.Step();
        GamePlayController* now = Game();
        if (now && now != seen.get()) {
            ++matches;
            seen = engine::Handle<GamePlayController>(now);
        }
    }
    EXPECT_GE(matches, 5);
    EXPECT_GE(w.db().LEVEL(), 3);
    EXPECT_GT(bot.stats().buys, 0);
    EXPECT_GT(bot.stats().merges, 0);
    EXPECT_GE(bot.stats().plays, 4);
}

TEST_F(MatchTest, TheBotWaitsBehindTheNetworkPopupAndClosesItOnceBackOnline) {
    w.reachability->SetReachable(false);
    app::Bot bot(w.runtime());
    w.runtime().LoadSceneNow(content::kFirstScene);
    auto popupShowing = [&] {
        for (NetworkCheckerHub* hub : w.runtime().FindObjectsOfType<NetworkCheckerHub>())
            if (hub->IsShowing()) return true;
        return false;
    };
    ASSERT_TRUE(StepUntil(popupShowing, 5.0f));
    w.StepSeconds(5.0f);
    EXPECT_TRUE(popupShowing()) << "offline, its OK does nothing";
    EXPECT_GT(bot.stats().popupPresses, 0);
    EXPECT_FALSE(InGame());
    w.reachability->SetReachable(true);
    ASSERT_TRUE(StepUntil([&] { return !popupShowing(); }, 5.0f));
    EXPECT_TRUE(StepUntil([&] { return InGame(); }, 15.0f));
}

}  // namespace
}  // namespace tl::test
