// The board with real units standing on its cells.
#include <gtest/gtest.h>

#include "content/board/BoardContent.h"
#include "game/gameplay/Block.h"
#include "game/gameplay/BoardSetup.h"
#include "tests/support/BattleWorld.h"

namespace {

class BoardUnitsTest : public ::testing::Test {
protected:
    // Spawns a unit at the cell's position and then registers it with the cell. Standing there is
    // not enough: without the second step the cell would still count as empty.
    CharacterBase& Put(int row, int col, CharacterRange kind, int level, Team team) {
        Block& cell = *board.GetBlock(row, col);
        CharacterBase& unit = world.Spawn(kind, level, team, cell.transform().position());
        cell.CharacterBase(&unit);
        return unit;
    }

    tl::test::BattleWorld world;
    // Declared after world, so the board is built when the world already exists.
    BoardSetup& board = content::board::BuildBoard();
};

TEST_F(BoardUnitsTest, ADestroyedOccupantCountsAsNone) {
    CharacterBase& unit = Put(5, 1, CharacterRange::Short, 2, Team::TeamB);
    Block& cell = *board.GetBlock(5, 1);
    EXPECT_TRUE(cell.IsFill());
    EXPECT_EQ(cell.CharacterBase(), &unit);
    engine::Destroy(unit.gameObject());
    // The cell must report empty straight after the destroy call, before a step has run, and still
    // do so after one.
    EXPECT_FALSE(cell.IsFill());
    EXPECT_EQ(cell.CharacterBase(), nullptr);
    world.Step();
    EXPECT_FALSE(cell.IsFill());
}

TEST_F(BoardUnitsTest, RemoveCharOnBlockEmptiesOnlyTheCellInMemory) {
    Put(6, 2, CharacterRange::Short, 1, Team::TeamB);
    // Dereferencing makes a copy, so later edits to the saved board could not change this
    // baseline.
    const DBBoard before = *DBController::Instance()->DATA_BOARD();
    board.GetBlock(6, 2)->RemoveCharOnBlock();
    EXPECT_FALSE(board.GetBlock(6, 2)->IsFill());
    EXPECT_EQ(*DBController::Instance()->DATA_BOARD(), before);
}

TEST_F(BoardUnitsTest, TheBoardAsRecordsHoldsOnlyLivingPlayerUnits) {
    Put(5, 1, CharacterRange::Long, 3, Team::TeamB);
    Put(6, 4, CharacterRange::Short, 8, Team::TeamB);
    Put(2, 2, CharacterRange::Short, 4, Team::TeamA);
    Put(0, 0, CharacterRange::Long, 1, Team::TeamA);
    // A player unit on a player cell, left out only because it has been destroyed.
    engine::Destroy(Put(4, 4, CharacterRange::Short, 2, Team::TeamB).gameObject());

    const std::vector<DBBlock> list = board.CovertFromBlockArrayToListDBBlock();
    ASSERT_EQ(list.size(), 35u);
    for (int i = 0; i < 35; ++i) {
        DBBlock expected{i / 5, i % 5, -1, -1};
        // Index 26 is row 26 / 5 = 5, column 26 % 5 = 1. Long range is written as type 1 and short
        // range as type 0, and the two TeamA units leave their records empty.
        if (i == 26) expected = {5, 1, 3, 1};
        if (i == 34) expected = {6, 4, 8, 0};
        EXPECT_EQ(list[size_t(i)], expected) << i;
    }
}

}  // namespace
