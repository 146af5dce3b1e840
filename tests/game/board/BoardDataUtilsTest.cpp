/*
 * Exercises edits of the saved board and checks that each accepted one reaches both the live
 * database and the save store, while a refused one leaves both alone. Records lie row by row, five
 * to a row, so a cell's index is row * 5 + column. Edits are judged against the whole start board,
 * so a stray change to a neighbouring record fails as surely as a wrong edit. The closing tests
 * need no board: they load records from JSON files written to a temporary folder.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/SqliteStore.h"
#include "engine/json/Json.h"
#include "game/gameplay/BoardDataUtils.h"
#include "tests/support/BoardWorld.h"
#include "tests/support/TempDir.h"

namespace {

using tl::test::BoardWorld;

// The saved board as the device holds it.
DBBoard Stored(BoardWorld& world) {
    return engine::json::DeserializeOrThrow<DBBoard>(
        world.store().Get("DATA_BOARD", std::string()));
}

// Every record but those listed is as on the start board.
void ExpectOnlyChanged(const DBBoard& board, const std::vector<std::pair<int, DBBlock>>& changed) {
    const std::shared_ptr<DBBoard> start = DBController::StartBoard();
    // A size mismatch returns from this helper before the loop can read past the shorter list. It
    // does not end the calling test, which carries on with its next line.
    ASSERT_EQ(board.data.size(), start->data.size());
    for (size_t i = 0; i < board.data.size(); ++i) {
        DBBlock expected = start->data[i];
        // If an index is listed twice, the later entry wins.
        for (const auto& [index, record] : changed)
            if (size_t(index) == i) expected = record;
        EXPECT_EQ(board.data[i], expected) << "record " << i;
    }
}

TEST(BoardDataUtilsTest, SetBlockDataByCellChangesThatRecordOnlyAndWritesThrough) {
    BoardWorld world;
    // The arguments are row, column, level and type, so the record touched is 2 * 5 + 3 = 13.
    BoardDataUtils::SetBlockData(2, 3, 4, 1);
    ExpectOnlyChanged(world.savedBoard(), {{13, {2, 3, 4, 1}}});
    // This copy is parsed back from the store's text, so it fails if the edit changed only the
    // database in memory.
    ExpectOnlyChanged(Stored(world), {{13, {2, 3, 4, 1}}});
}

TEST(BoardDataUtilsTest, SetBlockDataSurvivesAReloadOfTheStore) {
    // Declared outside the inner block so that the folder and its file outlive the first world.
    tl::test::TempDir dir;
    const auto file = dir / "save.db";
    {
        // The inner block ends this world, and with it its store, before the second opens the same
        // file. What the second one sees can then come only from disk.
        BoardWorld world(std::make_shared<engine::SqliteStore>(file));
        BoardDataUtils::SetBlockData(5, 1, 3, 0);
        // With two arguments the call is a move from one list index to another, not a row and a
        // column.
        BoardDataUtils::SetBlockData(32, 33);
        // Cell [5, 1] was filled two lines up and is emptied here, so record 26 is back to its
        // start value and is missing from the expected changes below.
        BoardDataUtils::ClearBlockData(*world.Board().GetBlock(5, 1));
        BoardDataUtils::SetBlockData(4, 4, 8, 1);
    }
    BoardWorld world(std::make_shared<engine::SqliteStore>(file));
    // The start board's unit at 32 moved to 33.
    ExpectOnlyChanged(world.savedBoard(),
                      {{24, {4, 4, 8, 1}}, {32, {6, 2, -1, -1}}, {33, {6, 3, 1, 0}}});
}

TEST(BoardDataUtilsTest, MoveCopiesTheUnitEmptiesTheSourceAndLogs) {
    BoardWorld world;
    engine::LogCapture log;
    BoardDataUtils::SetBlockData(32, 24);
    // Only level 1 and type 0 travel. Record 24 keeps its own row 4 and column 4, and the source
    // keeps [6, 2] with -1 for both level and type.
    ExpectOnlyChanged(Stored(world), {{32, {6, 2, -1, -1}}, {24, {4, 4, 1, 0}}});
    EXPECT_TRUE(log.Contains("pre: 2, Cur: 4"));
}

TEST(BoardDataUtilsTest, MovesThatNameNoTwoCellsChangeNothing) {
    struct Case {
        int from, to;
        bool error;
    };
    // A move onto itself is a quiet no-op, while an index outside 0 to 34 is an error. Both 35
    // cases sit one past the last record, once as source and once as target.
    for (Case c : {Case{32, 32, false}, Case{-1, 32, true}, Case{32, -1, true}, Case{35, 0, true},
                   Case{32, 35, true}, Case{1000, 2000, true}}) {
        BoardWorld world;
        // Taken after the world is built, so that writes made during its setup do not count.
        const size_t writes = world.memory()->WriteCount();
        engine::LogCapture log;
        BoardDataUtils::SetBlockData(c.from, c.to);
        ExpectOnlyChanged(world.savedBoard(), {});
        EXPECT_EQ(world.memory()->WriteCount(), writes) << c.from << "->" << c.to;
        EXPECT_EQ(log.HasError(), c.error) << c.from << "->" << c.to;
    }
}

TEST(BoardDataUtilsTest, ClearBlockDataEmptiesTheCellsRecord) {
    BoardWorld world;
    BoardSetup& board = world.Board();
    BoardDataUtils::ClearBlockData(*board.GetBlock(6, 2));
    ExpectOnlyChanged(Stored(world), {{32, {6, 2, -1, -1}}});
}

TEST(BoardDataUtilsTest, AMissingRecordIsLoggedAndNothingChanges) {
    BoardWorld world;
    BoardSetup& board = world.Board();
    // A save from elsewhere that lacks the cell [4, 0] and has it nowhere else.
    auto saved = world.db().DATA_BOARD();
    // Index 20 is 4 * 5 + 0. Every later record slides down one place, so position 20 now holds
    // [4, 1], and an edit that trusted the index alone would spoil that record.
    saved->data.erase(saved->data.begin() + 20);
    world.db().DATA_BOARD(saved);
    // The baseline is read after the damaged list is saved, as the start board no longer matches
    // it.
    const DBBoard before = world.savedBoard();
    const size_t writes = world.memory()->WriteCount();

    engine::LogCapture log;
    BoardDataUtils::SetBlockData(4, 0, 2, 0);
    BoardDataUtils::ClearBlockData(*board.GetBlock(4, 0));
    BoardDataUtils::SetBlockData(9, 9, 2, 0);
    // Three refused calls give three errors: two for the record that was removed and one for row
    // 9, column 9, which the grid does not have.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3u);
    EXPECT_TRUE(log.HasError("[4, 0]"));
    EXPECT_EQ(world.savedBoard(), before);
    EXPECT_EQ(world.memory()->WriteCount(), writes);
}

TEST(BoardDataUtilsTest, TheFirstMatchingRecordIsTheOneEdited) {
    BoardWorld world;
    auto saved = world.db().DATA_BOARD();
    // This makes a second record for cell [0, 0] at position 35. The search has to stop at
    // position 0 and leave this one as it is.
    saved->data.push_back({0, 0, -1, -1});
    world.db().DATA_BOARD(saved);
    BoardDataUtils::SetBlockData(0, 0, 6, 1);
    EXPECT_EQ(world.savedBoard().data.front(), (DBBlock{0, 0, 6, 1}));
    EXPECT_EQ(world.savedBoard().data.back(), (DBBlock{0, 0, -1, -1}));
}

TEST(BoardDataUtilsTest, WithoutASaveStoreEditsAreLogged) {
    tl::test::GameWorld world;
    engine::LogCapture log;
    // Both forms of the call are tried, by cell and by index, and each has to report its own error
    // instead of failing on the store.
    BoardDataUtils::SetBlockData(0, 0, 1, 0);
    BoardDataUtils::SetBlockData(0, 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
}

TEST(BoardSetupTest, SaveDataMovesBetweenTheTwoCells) {
    BoardWorld world;
    BoardSetup& board = world.Board();
    // The first cell is the source and the second the target: index 32 gives its unit to index 4 *
    // 5 + 0 = 20.
    board.SaveData(*board.GetBlock(6, 2), *board.GetBlock(4, 0));
    ExpectOnlyChanged(Stored(world), {{32, {6, 2, -1, -1}}, {20, {4, 0, 1, 0}}});
}

class LoadJsonResourceTest : public ::testing::Test {
protected:
    tl::test::TempDir dir_;
    // Points resource lookup at the temporary folder while a test runs. It must stay below dir_,
    // since members are built in order and this one needs the path.
    engine::Resources::RootOverride root_{dir_.Path().string()};
};

TEST_F(LoadJsonResourceTest, ReadsABoardRecord) {
    tl::test::WriteFile(
        dir_ / "lvl_3.json",
        R"({"data":[{"row":0,"column":1,"level":2,"type":1},{"row":3,"column":4}]})");
    // The name is given without folder or extension; the lookup finds lvl_3.json.
    DBBoard board = BoardDataUtils::LoadJsonResource<DBBoard>("lvl_3");
    ASSERT_EQ(board.data.size(), 2u);
    EXPECT_EQ(board.data[0], (DBBlock{0, 1, 2, 1}));
    // The second record has no level or type in the text, and both read as 0, not as the -1 that
    // marks an empty cell.
    EXPECT_EQ(board.data[1], (DBBlock{3, 4, 0, 0}));
}

TEST_F(LoadJsonResourceTest, AMissingResourceRaisesTheNotFoundError) {
    try {
        BoardDataUtils::LoadJsonResource<DBBoard>("lvl_999");
        // Reached only if the load returns normally, which would otherwise let the test pass
        // without checking anything.
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "the path: lvl_999 is not found.");
    }
}

TEST_F(LoadJsonResourceTest, MalformedTextIsAReportedError) {
    // The text is well-formed JSON, but row holds a string where a number is needed, so the error
    // comes from the conversion and not from the syntax.
    tl::test::WriteFile(dir_ / "lvl_4.json", R"({"data":[{"row":"zero"}]})");
    EXPECT_THROW(BoardDataUtils::LoadJsonResource<DBBoard>("lvl_4"), engine::json::JsonError);
}

}  // namespace
