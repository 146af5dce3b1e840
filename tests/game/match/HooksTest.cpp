/*
 * Calls the match's cheat and team-loading hooks directly and checks what they do to the live
 * units, the save and the log. Each test gets its own started match with an empty player side, so
 * player unit counts begin at zero. A hook that cannot do its work leaves the board as it was.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/gameplay/BoardDataUtils.h"
#include "tests/support/MatchWorld.h"

namespace {

using tl::test::MatchWorld;

class HooksTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Open comes first, then the save, then the Step that starts the match from it.
        w.Open();
        w.SaveBoard({});
        w.db().STAGE_TUTORIAL(10);
        w.Step();
    }
    MatchWorld w;
};

// Spawned units take the same rows as bought ones, short from row 4 and long from row 6, and are
// saved too.
TEST_F(HooksTest, TestSpawnsPlaceAnyLevelOnTheFirstFreeCellOfTheirKindsRows) {
    engine::LogCapture log;
    w.game().OnCheatSpawnCharacterShortOnBoardClick(5);
    EXPECT_TRUE(log.Contains("OnCheatSpawnCharacterShortOnBoardClick level 5"));
    EXPECT_TRUE(log.Contains("SpawnCharacter - row 4 - column 0"));
    EXPECT_TRUE(log.Contains("position ("));
    ASSERT_NE(w.unitAt(4, 0), nullptr);
    EXPECT_EQ(w.unitAt(4, 0)->GetLevel(), 5);
    EXPECT_EQ(w.saved(4, 0).level, 5);
    EXPECT_EQ(w.saved(4, 0).type, 0);
    w.game().OnCheatSpawnCharacterLongOnBoardClick(5);
    ASSERT_NE(w.unitAt(6, 0), nullptr);
    EXPECT_EQ(w.unitAt(6, 0)->Range(), CharacterRange::Long);
    EXPECT_EQ(w.saved(6, 0).type, 1);
    // No factory beyond level 8: nothing happens.
    w.game().OnCheatSpawnCharacterShortOnBoardClick(9);
    // Level 0 lies below the range as well, so the two units from above remain the only ones.
    w.game().OnCheatSpawnCharacterLongOnBoardClick(0);
    EXPECT_EQ(w.game().LstCharacterPlayer().size(), 2u);
}

// Fifteen spawns fill rows 4 to 6. The log is captured after them, so their placing lines cannot
// spoil the check: the sixteenth click logs its call but no row.
TEST_F(HooksTest, TestSpawnsOnAFullSideOnlyLog) {
    for (int i = 0; i < 15; ++i) w.game().OnCheatSpawnCharacterShortOnBoardClick(1);
    engine::LogCapture log;
    w.game().OnCheatSpawnCharacterShortOnBoardClick(2);
    EXPECT_EQ(w.game().LstCharacterPlayer().size(), 15u);
    EXPECT_TRUE(log.Contains("OnCheatSpawnCharacterShortOnBoardClick level 2"));
    EXPECT_FALSE(log.Contains("SpawnCharacter - row"));
}

// The balance goes from 500 to 1000000500 while TOTAL_COIN stays at 700.
TEST_F(HooksTest, TheCoinHookAddsAThousandMillionToTheBalanceOnly) {
    w.db().COIN(500);
    w.db().TOTAL_COIN(700);
    w.game().OnCheatAdd1BCoins();
    EXPECT_EQ(w.db().COIN(), 1000000500);
    EXPECT_EQ(w.db().TOTAL_COIN(), 700);
}

TEST_F(HooksTest, LoadEnemyTeamSwapsTheEnemySideAndAMissingFileChangesNothing) {
    auto enemiesOf = [](int level) {
        int n = 0;
        for (const DBBlock& b :
             BoardDataUtils::LoadJsonResource<DBBoard>(engine::Format("lvl_{0}", level)).data)
            n += b.StandsForUnit();
        return n;
    };
    // Loading twice shows that a load replaces the enemies instead of adding to them. With no
    // player units, the runtime's character count must equal the units listed for level 30.
    w.game().LoadEnemyTeam(30);
    w.game().LoadEnemyTeam(30);
    w.Step();
    EXPECT_EQ(static_cast<int>(w.game().LstCharacterEnemy().size()), enemiesOf(30));
    EXPECT_EQ(static_cast<int>(w.runtime().FindObjectsOfType<CharacterBase>().size()),
              enemiesOf(30));
    engine::LogCapture log;
    w.game().LoadEnemyTeam(100000);
    EXPECT_TRUE(log.Contains("the path: lvl_100000 is not found."));
    EXPECT_EQ(static_cast<int>(w.game().LstCharacterEnemy().size()), enemiesOf(30));
}

// The hook removes the live units and frees their cells but leaves the saved block alone, so the
// next Start brings the level 3 unit back.
TEST_F(HooksTest, ResetPlayerTeamClearsTheSideButNotTheSave) {
    w.game().OnCheatSpawnCharacterShortOnBoardClick(3);
    w.game().ResetPlayerTeam();
    w.Step();
    EXPECT_TRUE(w.game().LstCharacterPlayer().empty());
    EXPECT_FALSE(w.cell(4, 0).IsFill());
    EXPECT_EQ(w.saved(4, 0).level, 3);
    w.Start();
    ASSERT_NE(w.unitAt(4, 0), nullptr);
    EXPECT_EQ(w.unitAt(4, 0)->GetLevel(), 3);
}

}  // namespace
