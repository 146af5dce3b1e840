// An action of the player that changes several saved values commits them to the store at once,
// so a kill of the game between two of them cannot keep half of the action.
#include <gtest/gtest.h>

#include <functional>

#include "game/gameplay/ButtonBuyCharacterHandler.h"
#include "tests/support/GameSceneWorld.h"

namespace tl::test {
namespace {

// One row of the table: play drives the action through the pointer on a world started with board,
// and done tells from the cells and the save whether that action really took place.
struct Action {
    const char* name;
    std::vector<GameSceneWorld::Unit> board;
    std::function<void(GameSceneWorld&)> play;
    std::function<bool(GameSceneWorld&)> done;
};

TEST(SavedTogetherTest, EachActionOfThePlayerIsOneCommit) {
    const std::vector<Action> actions = {
        {"a purchase: coins, count of purchases, the unit's cell",
         {},
         [](GameSceneWorld& w) { w.Click(*w.ui().ShortBuyCharHandler()); },
         [](GameSceneWorld& w) {
             // The board starts empty, so the bought unit is expected in the first cell of row 4.
             return w.cell(4, 0).CharacterBase() != nullptr &&
                    w.db().NUM_SHORT_CHAR_LVL1_BUY() == 1;
         }},
        {"a move: the emptied cell and the filled one",
         {{4, 0, 1, 1}},
         [](GameSceneWorld& w) { w.Drag(w.OnUnitAt(4, 0), w.OverCell(5, 2)); },
         [](GameSceneWorld& w) { return w.cell(5, 2).CharacterBase() != nullptr; }},
        {"a merge: the emptied cell and the merged unit's",
         {{4, 0, 2, 0}, {4, 1, 2, 0}},
         [](GameSceneWorld& w) { w.Drag(w.OnUnitAt(4, 0), w.OverCell(4, 1)); },
         [](GameSceneWorld& w) {
             CharacterBase* merged = w.cell(4, 1).CharacterBase();
             // Two level 2 units make one of level 3; a cell still holding level 2 means no merge
             // happened.
             return merged && merged->GetLevel() == 3;
         }},
    };
    for (const Action& a : actions) {
        SCOPED_TRACE(a.name);
        // A new world for each action, so no unit or purchase count carries over to the next.
        GameSceneWorld w;
        w.StartWithBoard(a.board);
        ASSERT_EQ(w.game().State(), GameState::Setup);
        w.db().COIN(1000000);
        // Both counters are read after the board and coins are set, which keeps the setup out of
        // the differences.
        const size_t writes = w.memory()->WriteCount();
        const size_t commits = w.memory()->CommitCount();
        a.play(w);
        EXPECT_TRUE(a.done(w));
        // At least two writes: from 10 the count must reach 12, otherwise a single commit would
        // prove nothing about values saved together.
        EXPECT_GT(w.memory()->WriteCount(), writes + 1);
        // Exactly one more; a commit per value would add two or more.
        EXPECT_EQ(w.memory()->CommitCount(), commits + 1);
    }
}

}  // namespace
}  // namespace tl::test
