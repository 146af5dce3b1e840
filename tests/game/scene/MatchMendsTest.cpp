// The match controller's guards and hand-offs on the real game scene, driven through the
// pointer: a second press of play, what a merge asks of the sound, the effects and the popups,
// and what the result popups are given.
#include <gtest/gtest.h>

#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "game/ui/FailPopup.h"
#include "game/ui/NewCharacterPopup.h"
#include "game/ui/WinPopup.h"
#include "game/units/EffectController.h"
#include "tests/support/GameSceneWorld.h"

namespace tl::test {
namespace {

constexpr int kShort = 0;

class MatchMendsTest : public ::testing::Test {
protected:
    void Start(const std::vector<GameSceneWorld::Unit>& units) {
        w.StartWithBoard(units);
        ASSERT_EQ(w.game().State(), GameState::Setup);
    }
    // The player presses play and the battle runs to its result popup.
    template <class Popup>
    Popup* PlayToResult() {
        // A gift or a new land may open with the match; the player closes its popup first.
        if (w.StepUntil([&] { return w.OpenControl("BtnClose") != nullptr; }, 3.0f))
            w.Click(*w.OpenControl("BtnClose"), 80);
        w.Click(*w.ui().BtnPlay());
        if (!w.StepUntil([&] { return w.game().IsMatchOver(); }, 90.0f)) {
            ADD_FAILURE() << "the match never ended; state " << int(w.game().State()) << " enemies "
                          << w.game().LstCharacterEnemy().size() << " players "
                          << w.game().LstCharacterPlayer().size();
            return nullptr;
        }
        w.StepSeconds(5.0f);  // the decision's 3 s and the fade
        return engine::FindObjectOfType<Popup>(true);
    }
    GameSceneWorld w;
};

TEST_F(MatchMendsTest, ASecondRequestOfTheBattleWhileItsViewOpensIsIgnored) {
    Start({{4, 2, 1, kShort}});
    const size_t clicks = w.audio->Count("Click");
    w.Click(*w.ui().BtnPlay(), 1);
    ASSERT_EQ(w.game().State(), GameState::Play);
    // The HUD no longer takes presses once it slides away; anything else that asks again (a
    // second listener, a tool) is turned away by the match itself.
    w.game().PlayBattle();
    w.Step(64);
    EXPECT_EQ(w.audio->Count("Click") - clicks, 1u);
    EXPECT_EQ(w.game().State(), GameState::Play);
}

TEST_F(MatchMendsTest, AMergePlaysItsSoundAndEffectAndOpensTheNewUnitsCard) {
    Start({{5, 1, 1, kShort}, {5, 2, 1, kShort}});
    const size_t merges = w.audio->Count("Merge");
    w.Drag(w.OnUnitAt(5, 1), w.OverCell(5, 2));
    ASSERT_NE(w.cell(5, 2).CharacterBase(), nullptr);
    ASSERT_EQ(w.cell(5, 2).CharacterBase()->GetLevel(), 2);
    EXPECT_EQ(w.audio->Count("Merge") - merges, 1u);
    auto* effects = engine::FindObjectOfType<EffectController>();
    ASSERT_NE(effects, nullptr);
    ASSERT_NE(effects->ParticleMergeCharacter(), nullptr);
    w.StepSeconds(0.5f);
    EXPECT_TRUE(effects->ParticleMergeCharacter()->isPlaying());
    // The level-2 card was locked: its popup opens.
    w.StepSeconds(1.5f);
    auto* card = engine::FindObjectOfType<NewCharacterPopup>();
    ASSERT_NE(card, nullptr);
    ASSERT_NE(card->Main(), nullptr);
    EXPECT_GT(card->Main()->localScale().x, 0.9f);
}

TEST_F(MatchMendsTest, TheWinPopupIsGivenTheMatchsCoins) {
    std::vector<GameSceneWorld::Unit> army;
    for (int col = 0; col < 5; ++col) army.push_back({4, col, 8, kShort});
    Start(army);
    WinPopup* win = PlayToResult<WinPopup>();
    ASSERT_NE(win, nullptr);
    EXPECT_GT(w.game().CoinEarned, 0);
    EXPECT_EQ(win->EarnedCoins(), w.game().CoinEarned);
}

TEST_F(MatchMendsTest, TheFailPopupIsGivenTheMatchsCoinsAndTheShareOfDamageDone) {
    Start({{6, 2, 1, kShort}});
    w.db().LEVEL(40);  // far beyond one level-1 unit
    w.Reload();
    FailPopup* fail = PlayToResult<FailPopup>();
    ASSERT_NE(fail, nullptr);
    EXPECT_EQ(fail->EarnedCoins(), w.game().CoinEarned);
    EXPECT_FLOAT_EQ(fail->DamagePercent(), w.ui().GetEnemyDamageWasHited());
}

}  // namespace
}  // namespace tl::test
