/*
 * Plays purchases, rewarded purchases, merges and the free unit through a running match, then
 * compares the live units with the saved board, the coins and the counters. The tests work on the
 * player's side, rows 4 to 6 of a board five columns wide, which makes 15 cells. Board, level and
 * tutorial stage are written between Open and the first Step, because that Step starts the match
 * from them. What a click reads, such as coins and purchase counts, may be set after it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/gameplay/SessionStats.h"
#include "tests/support/MatchWorld.h"

namespace {

using tl::test::MatchOptions;
using tl::test::MatchWorld;

using Cell = std::pair<int, int>;

// A started match whose saved board holds exactly `units`, tutorial over.
class BuyTest : public ::testing::Test {
protected:
    // Board and tutorial stage must be in the save before the Step, which starts the match with
    // them. Stage 10 keeps the tutorial's fixed cells out of the way. A test may call this again
    // for another board: without the reset, the assignment would build the new world while the old
    // one was still alive.
    void StartWith(const std::vector<DBBlock>& units, MatchOptions options = {}) {
        w.reset();  // one world at a time
        w = std::make_unique<MatchWorld>(options);
        w->Open();
        w->SaveBoard(units);
        w->db().STAGE_TUTORIAL(10);
        w->Step();
    }
    // Five level 1 units that fill the row. The type is the integer value of CharacterRange: 0 for
    // short, 1 for long.
    std::vector<DBBlock> Row(int row, int type) {
        std::vector<DBBlock> out;
        for (int c = 0; c < 5; ++c) out.push_back({row, c, 1, type});
        return out;
    }
    // Asks the live unit and the saved block the same question, so a unit placed but not saved
    // fails, and so does one saved but not placed. An empty cell gives a null unit and the answer
    // false.
    bool Holds(int row, int col, CharacterRange kind, int level) {
        CharacterBase* u = w->unitAt(row, col);
        const DBBlock& s = w->saved(row, col);
        return u && u->Range() == kind && u->GetLevel() == level && u->IsPlayerTeam() &&
               s.level == level && s.type == static_cast<int>(kind);
    }
    std::unique_ptr<MatchWorld> w;
};

// Coins are plentiful, so only the choice of cell is at stake. Short units fill row 4 from column
// 0, long ones row 6, and four purchases leave 15 - 4 = 11 of the player's cells free.
TEST_F(BuyTest, ShortUnitsTakeTheFrontRowFirstAndLongUnitsTheBackRow) {
    StartWith({});
    w->db().COIN(1000000);
    w->game().OnBuyCharacterShortClick();
    w->game().OnBuyCharacterShortClick();
    w->game().OnBuyCharacterLongClick();
    w->game().OnBuyCharacterLongClick();
    EXPECT_TRUE(Holds(4, 0, CharacterRange::Short, 1));
    EXPECT_TRUE(Holds(4, 1, CharacterRange::Short, 1));
    EXPECT_TRUE(Holds(6, 0, CharacterRange::Long, 1));
    EXPECT_TRUE(Holds(6, 1, CharacterRange::Long, 1));
    EXPECT_EQ(w->db().NUM_SHORT_CHAR_LVL1_BUY(), 2);
    EXPECT_EQ(w->db().NUM_LONG_CHAR_LVL1_BUY(), 2);
    EXPECT_EQ(w->game().NumBlockNonFill(), 11);
}

// With row 4 full a short unit goes on to row 5. A long unit searches from the back, so rows 6 and
// 5 must both be full before it lands in row 4.
TEST_F(BuyTest, FullRowsPushThePurchaseToTheNextFreeRow) {
    std::vector<DBBlock> units = Row(4, 0);
    StartWith(units);
    w->db().COIN(1000000);
    w->game().OnBuyCharacterShortClick();
    EXPECT_TRUE(Holds(5, 0, CharacterRange::Short, 1));

    std::vector<DBBlock> back = Row(6, 1);
    for (const DBBlock& b : Row(5, 1)) back.push_back(b);
    // This builds a new world, so the short unit bought above takes no part in the second half.
    StartWith(back);
    w->db().COIN(1000000);
    w->game().OnBuyCharacterLongClick();
    EXPECT_TRUE(Holds(4, 0, CharacterRange::Long, 1));
}

// Four earlier purchases make this the fifth, hence PriceOf(5, 1). The wallet holds that price to
// the coin: having just enough is enough, and the balance ends at 0.
TEST_F(BuyTest, ThePriceIsChargedExactlyAndCountsWithADesignEvent) {
    StartWith({});
    w->db().NUM_SHORT_CHAR_LVL1_BUY(4);
    const int64_t price = CurrencyController::PriceOf(5, 1);
    // With a price of 0 the balance check below would pass even if nothing were charged.
    ASSERT_GT(price, 0);
    w->db().COIN(price);
    w->game().OnBuyCharacterShortClick();
    EXPECT_EQ(w->db().COIN(), 0);
    EXPECT_EQ(w->db().NUM_SHORT_CHAR_LVL1_BUY(), 5);
    auto designs = w->Designs();
    ASSERT_EQ(designs.size(), 1u);
    EXPECT_EQ(designs[0]["name"], "CHAR_LEVEL_1");
    EXPECT_EQ(designs[0]["fields"]["TYPE"], "SHORT");
    EXPECT_EQ(designs[0]["fields"]["LEVEL"], 1);
}

// A counter at the top of int (a hand-edited save) neither wraps nor aborts the purchase.
TEST_F(BuyTest, APurchaseCounterAtTheTopOfIntStaysThere) {
    // One more than this would overflow a signed int, which is undefined behaviour. The purchases
    // still go through: two units placed leave 13 of the 15 cells free.
    constexpr int top = std::numeric_limits<int>::max();
    StartWith({});
    w->db().NUM_SHORT_CHAR_LVL1_BUY(top);
    w->db().NUM_LONG_CHAR_LVL1_BUY(top);
    w->db().COIN(std::numeric_limits<int64_t>::max());
    w->game().OnBuyCharacterShortClick();
    w->game().OnBuyCharacterLongClick();
    EXPECT_EQ(w->db().NUM_SHORT_CHAR_LVL1_BUY(), top);
    EXPECT_EQ(w->db().NUM_LONG_CHAR_LVL1_BUY(), top);
    EXPECT_EQ(w->game().NumBlockNonFill(), 13);
    // The price at such a count is not the point here; the balance just must not end up negative.
    EXPECT_GE(w->db().COIN(), 0);
}

// With price - 1 coins the click leaves wallet, counter and board alone and sends no design event.
// The units come when the reward is granted, two for one ad, and the purchase counter stays at 4,
// so rewarded units do not raise the next coin price.
TEST_F(BuyTest, OneCoinShortAsksForTheRewardedAdAndItsRewardPlacesTwoUnits) {
    StartWith({});
    w->db().NUM_LONG_CHAR_LVL1_BUY(4);
    const int64_t price = CurrencyController::PriceOf(5, 1);
    w->db().COIN(price - 1);
    // Starts away from 0, so the check for 0 further down passes only if the count was really
    // reset.
    SessionStats::matchesSinceInterstitial = 2;
    w->game().OnBuyCharacterLongClick();
    EXPECT_EQ(w->db().COIN(), price - 1);
    EXPECT_EQ(w->db().NUM_LONG_CHAR_LVL1_BUY(), 4);
    EXPECT_TRUE(w->game().LstCharacterPlayer().empty());
    EXPECT_TRUE(w->Designs().empty());
    // The ad is displayed first and its reward granted after. If either step is refused the ASSERT
    // ends the test, since the checks below would then mean nothing.
    ASSERT_TRUE(w->ads->Display(MatchWorld::kReward));
    ASSERT_TRUE(w->ads->GrantReward(MatchWorld::kReward));
    EXPECT_TRUE(Holds(6, 0, CharacterRange::Long, 1));
    EXPECT_TRUE(Holds(6, 1, CharacterRange::Long, 1));
    EXPECT_EQ(w->game().LstCharacterPlayer().size(), 2u);
    EXPECT_TRUE(SessionStats::rewardedJustWatched);
    EXPECT_EQ(SessionStats::matchesSinceInterstitial, 0);
    EXPECT_EQ(w->db().NUM_LONG_CHAR_LVL1_BUY(), 4);
    EXPECT_TRUE(w->Designs().empty());
}

// A reward is worth two units, but one free cell takes one and a full side none. The ad was
// watched all the same, so the flag and the interstitial count change in both cases.
TEST_F(BuyTest, ARewardPlacesWhatFitsAndStillCountsAsWatched) {
    for (int freeCells : {1, 0}) {
        std::vector<DBBlock> units;
        // A cell's index is row * 5 + column, and the player's side runs from 20 to 34. With
        // freeCells at 1 the limit is 34, so 20 to 33 are filled and just row 6, column 4 stays
        // open; the short unit has to reach even that last cell.
        for (int r = 4; r <= 6; ++r)
            for (int c = 0; c < 5; ++c)
                if (r * 5 + c < 35 - freeCells) units.push_back({r, c, 1, 0});
        StartWith(units);
        w->game().OnRewardShortCharacters();
        EXPECT_EQ(w->game().NumBlockNonFill(), 0) << freeCells;
        EXPECT_TRUE(SessionStats::rewardedJustWatched);
        EXPECT_EQ(SessionStats::matchesSinceInterstitial, 0);
    }
}

// The wallet could pay, so the refusal comes from the 15 units alone. Room has to be settled
// before coins are taken or the counter moves.
TEST_F(BuyTest, ACoinPurchaseWithNoFreeCellChargesNothing) {
    std::vector<DBBlock> units;
    for (int r = 4; r <= 6; ++r)
        for (const DBBlock& b : Row(r, 0)) units.push_back(b);
    StartWith(units);
    w->db().COIN(1000000);
    w->game().OnBuyCharacterShortClick();
    EXPECT_EQ(w->db().COIN(), 1000000);
    EXPECT_EQ(w->db().NUM_SHORT_CHAR_LVL1_BUY(), 0);
}

// During the tutorial the reward gives one unit instead of two, on row 4, column 3, or on column 2
// if that is taken. The units already on the board are long, so Holds can tell the new short one
// from them.
TEST_F(BuyTest, DuringTheTutorialAShortPurchasePlacesOneUnitOnItsFixedCell) {
    struct Case {
        std::vector<DBBlock> board;
        Cell expected;
    };
    const std::vector<Case> cases = {
        {{}, {4, 3}},
        {{{4, 3, 1, 1}}, {4, 2}},
        // Both tutorial cells taken: the first free cell, never on top of a unit.
        {{{4, 3, 1, 1}, {4, 2, 1, 1}}, {4, 0}},
    };
    for (const Case& c : cases) {
        w.reset();
        // Built here because StartWith would put the tutorial at stage 10, past the steps under
        // test.
        w = std::make_unique<MatchWorld>(MatchOptions{.tutorialSteps = 6});
        w->Open();
        w->SaveBoard(c.board);
        w->db().STAGE_TUTORIAL(1);
        w->Step();  // the start's tutorial step: stage 2
        // Counted after the start, so the difference is the reward's work alone.
        const size_t before = w->game().LstCharacterPlayer().size();
        w->game().OnRewardShortCharacters();
        EXPECT_EQ(w->game().LstCharacterPlayer().size(), before + 1);
        EXPECT_TRUE(Holds(c.expected.first, c.expected.second, CharacterRange::Short, 1))
            << c.expected.first << "," << c.expected.second;
        for (const DBBlock& b : c.board)
            EXPECT_TRUE(Holds(b.row, b.column, CharacterRange::Long, 1));
    }
}

// The start takes the stage from 0 to 1 and the click takes it to 2. With no coins the fourth unit
// cannot be paid for, yet the tutorial moves on, so an empty wallet does not hold the player on
// that step.
TEST_F(BuyTest, TheBuyButtonsRunTheTutorialStepEvenWhenAnAdIsAskedFor) {
    w = std::make_unique<MatchWorld>(MatchOptions{.tutorialSteps = 8});
    w->Open();
    w->SaveBoard({});
    w->db().STAGE_TUTORIAL(0);
    w->Step();
    EXPECT_EQ(w->db().STAGE_TUTORIAL(), 1);
    w->db().NUM_SHORT_CHAR_LVL1_BUY(3);
    w->db().COIN(0);
    w->game().OnBuyCharacterShortClick();
    EXPECT_EQ(w->db().STAGE_TUTORIAL(), 2);
}

class MergeTest : public BuyTest {};

// MergeCharacter takes the target cell first and the origin second. Both level 7 units are
// destroyed and a new level 8 unit of the same kind stands on the target. 7 is the highest level
// that still merges.
TEST_F(MergeTest, TwoEqualUnitsBecomeOneOfTheNextLevelOnTheTarget) {
    for (auto kind : {CharacterRange::Short, CharacterRange::Long}) {
        const int type = static_cast<int>(kind);
        StartWith({{5, 1, 7, type}, {4, 3, 7, type}}, MatchOptions{.withEffects = true});
        // Taken before the merge, because a handle can tell afterwards that its object is gone,
        // where a raw pointer would dangle.
        engine::Handle<CharacterBase> a(w->unitAt(5, 1)), b(w->unitAt(4, 3));
        w->game().MergeCharacter(w->cell(4, 3), w->cell(5, 1));
        EXPECT_TRUE(Holds(4, 3, kind, 8));
        EXPECT_EQ(w->saved(5, 1).level, -1);
        EXPECT_EQ(w->saved(5, 1).type, -1);
        EXPECT_FALSE(w->cell(5, 1).IsFill());
        EXPECT_FALSE(a.alive());
        EXPECT_FALSE(b.alive());
        ASSERT_EQ(w->game().LstCharacterPlayer().size(), 1u);
        EXPECT_EQ(w->game().LstCharacterPlayer()[0].get(), w->unitAt(4, 3));
        // The match's own copy of the board must follow the saved one, or the two would disagree
        // about the emptied origin cell.
        EXPECT_EQ(w->game().DataPlayerOnBoard(), w->db().DATA_BOARD());
    }
}

// A pair needs the same kind, the same level and a level below 8. A refused merge leaves both
// units on their cells and in the player's list.
TEST_F(MergeTest, UnequalPairsAndLevelEightPairsStayAsTheyAre) {
    struct Case {
        DBBlock target, origin;
    };
    const std::vector<Case> cases = {
        {{4, 0, 3, 0}, {4, 1, 3, 1}},  // same level, other kind
        {{4, 0, 3, 0}, {4, 1, 2, 0}},  // same kind, other level
        {{4, 0, 8, 0}, {4, 1, 8, 0}},  // nothing above level 8
        {{4, 0, 8, 1}, {4, 1, 8, 1}},
    };
    for (const Case& c : cases) {
        StartWith({c.target, c.origin});
        w->game().MergeCharacter(w->cell(4, 0), w->cell(4, 1));
        EXPECT_EQ(w->game().LstCharacterPlayer().size(), 2u);
        EXPECT_TRUE(Holds(4, 0, c.target.type == 0 ? CharacterRange::Short : CharacterRange::Long,
                          c.target.level));
        EXPECT_TRUE(Holds(4, 1, c.origin.type == 0 ? CharacterRange::Short : CharacterRange::Long,
                          c.origin.level));
    }
}

// The unit stays on its own cell: MergeCharacter does not move it to the empty target.
TEST_F(MergeTest, ADropOnAnEmptyCellMergesNothing) {
    StartWith({{4, 1, 2, 0}});
    w->game().MergeCharacter(w->cell(4, 0), w->cell(4, 1));
    EXPECT_TRUE(Holds(4, 1, CharacterRange::Short, 2));
    EXPECT_EQ(w->game().LstCharacterPlayer().size(), 1u);
}

// The unit dropped back on its own cell: there is one unit, not a pair.
TEST_F(MergeTest, ADropOnItsOwnCellMergesNothing) {
    StartWith({{4, 1, 2, 0}});
    // Compared by kind and level alone, the unit would match itself. The handle shows that this
    // very object survived, not an equal one put in its place.
    engine::Handle<CharacterBase> unit(w->unitAt(4, 1));
    w->game().MergeCharacter(w->cell(4, 1), w->cell(4, 1));
    EXPECT_TRUE(unit.alive());
    EXPECT_TRUE(Holds(4, 1, CharacterRange::Short, 2));
    EXPECT_EQ(w->game().LstCharacterPlayer().size(), 1u);
}

// takeChar is the level at which the next gift is due. Below it nothing changes, as with level 6
// and marker 10. Once it is reached or passed, the marker moves to the next multiple of five above
// the level, 23 to 25, and a unit is given if the level is itself a fifth one: level 25 with
// marker 5 gives one and moves on to 30.
TEST(FreeCharacterTest, TheGiftComesAtItsLevelOnceAndMovesOn) {
    struct Case {
        int level, takeChar;
        bool fullBoard;
        size_t placed;
        int nextTakeChar;
    };
    const std::vector<Case> cases = {
        {5, 5, false, 1, 10},
        {5, 5, true, 0, 10},  // no room: nothing placed, still moved on
        {6, 10, false, 0, 10},
        {23, 5, false, 0, 25},  // a gift level passed by is not waited for forever
        {24, 5, false, 0, 25},  // up to the next fifth level, never down
        {25, 5, false, 1, 30},  // a passed-by gift that lands on this level gives it now
    };
    for (const Case& c : cases) {
        MatchWorld w;
        w.Open();
        std::vector<DBBlock> units;
        if (c.fullBoard)
            for (int r = 4; r <= 6; ++r)
                for (int col = 0; col < 5; ++col) units.push_back({r, col, 1, 0});
        w.SaveBoard(units);
        w.db().STAGE_TUTORIAL(10);
        w.db().LEVEL(c.level);
        w.db().LEVEL_TAKE_CHAR(c.takeChar);
        w.Step();
        EXPECT_EQ(w.game().LstCharacterPlayer().size(), units.size() + c.placed) << c.level;
        EXPECT_EQ(w.db().LEVEL_TAKE_CHAR(), c.nextTakeChar) << c.level;
        // A retry of the same level gives nothing more.
        w.Start();
        // The marker already lies above the level, which is what stops a second gift.
        EXPECT_EQ(w.game().LstCharacterPlayer().size(), units.size() + c.placed) << c.level;
    }
}

// The seed is set before the match starts and decides the kind of the gift. Up to 12 fixed seeds
// are tried, and the loop stops as soon as both kinds have appeared.
TEST(FreeCharacterTest, BothKindsAreGiven) {
    bool seen[2] = {false, false};
    for (std::uint64_t seed = 1; seed <= 12 && !(seen[0] && seen[1]); ++seed) {
        engine::Random::InitState(seed);
        MatchWorld w;
        w.Open();
        w.SaveBoard({});
        w.db().LEVEL(5);
        w.Step();
        ASSERT_EQ(w.game().LstCharacterPlayer().size(), 1u);
        seen[static_cast<int>(w.game().LstCharacterPlayer()[0]->Range())] = true;
    }
    EXPECT_TRUE(seen[0]);
    EXPECT_TRUE(seen[1]);
}

}  // namespace
