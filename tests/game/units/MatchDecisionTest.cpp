/*
 * Checks how deaths decide a match and how the opening attack orders are given. A death reported
 * through ReceiveDamage updates the counts and may settle the match at once, changing the level
 * and the fail flag and making the surviving winners celebrate. The attack order test uses
 * FakeUnits that write themselves to a shared journal, so the order of the calls can be compared.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/game/units/FakeUnit.h"
#include "tests/support/BattleWorld.h"

namespace {

using tl::test::BattleWorld;
using tl::test::FakeUnit;

class MatchDecisionTest : public ::testing::Test {
protected:
    // Three player units and five enemies, started.
    MatchDecisionTest() {
        for (int i = 0; i < 3; ++i)
            players.push_back(w.Spawn(CharacterRange::Short, 1, Team::TeamB, {i, 0, 0}));
        for (int i = 0; i < 5; ++i)
            enemies.push_back(w.Spawn(CharacterRange::Long, 1, Team::TeamA, {i, 0, 6}));
        w.Step();
    }
    // Far more than any hp used here, so a single call kills.
    static void Kill(CharacterBase& unit) { unit.ReceiveDamage(1e9f); }
    // Reads the trigger in the animator. The tests step no frame between the deciding death and
    // this check, so the animator has had no update in which to use the trigger up.
    static bool Celebrates(CharacterBase& unit) {
        return BattleWorld::AnimOf(unit)->Animtor()->IsTriggerSet("isWin");
    }

    BattleWorld w;
    std::vector<engine::Handle<CharacterBase>> players, enemies;
};

TEST_F(MatchDecisionTest, TheLastEnemyDeathWinsOnce) {
    Kill(*players[0]);
    for (int i = 0; i < 4; ++i) Kill(*enemies[static_cast<size_t>(i)]);
    EXPECT_FALSE(w.gamePlay().IsMatchOver());
    // Set beforehand so that the win can be seen to clear it.
    w.db().IS_FAIL_CUR_LEVEL(true);
    Kill(*enemies[4]);
    EXPECT_TRUE(w.gamePlay().IsMatchOver());
    EXPECT_EQ(w.db().LEVEL(), 2);
    EXPECT_FALSE(w.db().IS_FAIL_CUR_LEVEL());
    EXPECT_TRUE(Celebrates(*players[1]));
    EXPECT_FALSE(Celebrates(*players[0]));  // dead
    // These deaths wipe out the players and would be a loss if the match were still open. The dead
    // count stays at 1, from the unit killed before the decision.
    Kill(*players[1]);
    Kill(*players[2]);  // after the decision: ignored
    EXPECT_EQ(w.db().LEVEL(), 2);
    EXPECT_FALSE(w.db().IS_FAIL_CUR_LEVEL());
    EXPECT_EQ(w.gamePlay().DeadPlayerCount(), 1);
}

TEST_F(MatchDecisionTest, TheLastPlayerDeathLoses) {
    Kill(*enemies[0]);
    // The level stays at 1 after a loss, and the one enemy that died earlier does not celebrate.
    for (auto& p : players) Kill(*p);
    EXPECT_TRUE(w.gamePlay().IsMatchOver());
    EXPECT_EQ(w.db().LEVEL(), 1);
    EXPECT_TRUE(w.db().IS_FAIL_CUR_LEVEL());
    EXPECT_TRUE(Celebrates(*enemies[1]));
    EXPECT_FALSE(Celebrates(*enemies[0]));
}

// With no player unit every death finds the player's side wiped out as well: the loss is tested
// first, so the enemy's death decides a loss.
TEST(MatchDecisionOrderTest, ADeathThatEndsBothSidesDecidesALoss) {
    BattleWorld w;
    engine::Handle<CharacterBase> enemy(w.Spawn(CharacterRange::Long, 1, Team::TeamA, {0, 0, 6}));
    w.Step();
    ASSERT_TRUE(w.gamePlay().LstCharacterPlayer().empty());
    enemy->ReceiveDamage(1e9f);
    EXPECT_TRUE(w.gamePlay().IsMatchOver());
    EXPECT_TRUE(w.db().IS_FAIL_CUR_LEVEL());
    EXPECT_EQ(w.db().LEVEL(), 1);
}

TEST_F(MatchDecisionTest, TeamTotalsCountTheLivingOnly) {
    EXPECT_EQ(w.gamePlay().GetTotalHpPlayer(), 3 * 20);
    EXPECT_EQ(w.gamePlay().GetTotalHpEnemy(), 5 * 8);
    // The players go from 60 to 60 - 5 = 55 hp, while the dead enemy drops out and leaves 4 × 8 =
    // 32.
    players[0]->ReceiveDamage(5);
    Kill(*enemies[0]);
    EXPECT_EQ(w.gamePlay().GetTotalHpPlayer(), 55);
    EXPECT_EQ(w.gamePlay().GetTotalHpEnemy(), 4 * 8);
    EXPECT_EQ(w.gamePlay().NumBlockNonFill(), 12);
}

TEST(StartAttacksTest, EnemiesAreToldFirstEachOnceWithTheirNearestEnemy) {
    BattleWorld w;
    std::vector<const FakeUnit*> journal;
    // Puts a unit straight into its team's list, which is where StartAttacks finds it.
    auto add = [&](Team team, float z) {
        FakeUnit& u = FakeUnit::Make(CharacterRange::Short, 1, 1);
        u.SetTeamOnly(team);
        u.transform().SetPosition({0, 0, z});
        u.journal = &journal;
        (team == Team::TeamA ? w.gamePlay().LstCharacterEnemy() : w.gamePlay().LstCharacterPlayer())
            .push_back(engine::Handle<CharacterBase>(u));
        return &u;
    };
    // The teams are added in turn, so a journal in creation order would differ from the expected
    // one, enemies first.
    FakeUnit* p1 = add(Team::TeamB, 0);
    FakeUnit* e1 = add(Team::TeamA, 5);
    FakeUnit* p2 = add(Team::TeamB, 3);
    FakeUnit* e2 = add(Team::TeamA, 9);
    w.Step();
    w.gamePlay().StartAttacks();
    EXPECT_EQ(journal, (std::vector<const FakeUnit*>{e1, e2, p1, p2}));
    // From z = 5 the player at 3 is 2 away and the one at 0 is 5 away. From z = 0 the enemy at 5
    // is nearer than the one at 9.
    EXPECT_EQ(e1->GetTarget(), p2);
    EXPECT_EQ(e2->GetTarget(), p2);
    EXPECT_EQ(p1->GetTarget(), e1);
}

}  // namespace
