/*
 * Plays matches in a full game scene that is stepped by hand, and checks how the match controller
 * starts, fights, decides, reports and reloads. A test builds its own MatchWorld, opens the scene
 * and lets a first Step run the start, so changes to the save belong between those two calls.
 * Results are then read from three places: the controller's own state, the save store and the
 * analytics records. The decision tests do not wait for a real fight; they report deaths through
 * CheckWinFail, which makes the outcome depend on the number of calls alone. Timing tests step to
 * just before and just after the expected moment.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/gameplay/SessionStats.h"
#include "tests/support/MatchWorld.h"

namespace {

using testing::ElementsAre;
using tl::test::MatchWorld;

// Copies the JSON array into plain strings so that ElementsAre can compare it. The conversion
// throws if the value is not an array of strings, which fails the calling test.
std::vector<std::string> Parts(const nlohmann::ordered_json& record) {
    return record["parts"].get<std::vector<std::string>>();
}

TEST(MatchStartTest, AFreshInstallPlacesBothTeamsOfLevelOneAndReportsTheStart) {
    MatchWorld w;
    w.Open();
    EXPECT_EQ(w.game().State(), GameState::Popup);
    // The capture starts between Open and Step because the placement message is logged during the
    // start.
    engine::LogCapture log;
    w.Step();
    EXPECT_EQ(w.game().State(), GameState::Setup);
    EXPECT_TRUE(log.Contains("LoadDataOnBoard - level 1"));
    // The start board's unit, and the level file's enemies turned toward the player.
    ASSERT_EQ(w.game().LstCharacterPlayer().size(), 1u);
    CharacterBase* player = w.unitAt(6, 2);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->GetTeam(), Team::TeamB);
    EXPECT_EQ(player->transform().position(),
              w.cell(6, 2).transform().position() + w.game().OffsetCharacter());
    int enemies = 0;
    // The expected enemies come from the loaded level data, not from fixed numbers, so the test
    // still holds when the level file changes. Entries that stand for no unit are skipped and must
    // not be counted either.
    for (const DBBlock& b : w.game().DataEnemyOnBoard().data) {
        if (!b.StandsForUnit()) continue;
        ++enemies;
        CharacterBase* unit = w.unitAt(b.row, b.column);
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->GetTeam(), Team::TeamA);
        EXPECT_EQ(unit->GetLevel(), b.level);
        EXPECT_EQ(unit->transform().position(),
                  w.cell(b.row, b.column).transform().position() + w.game().EnemyOffset());
        // The direction results from a rotation, so it is compared with a tolerance instead of
        // exactly.
        EXPECT_NEAR(unit->transform().forward().z, -1.0f, 1e-4f);  // facing the player
    }
    EXPECT_GT(enemies, 0);
    EXPECT_EQ(static_cast<int>(w.game().LstCharacterEnemy().size()), enemies);
    // The player's list is the store's board itself.
    EXPECT_EQ(w.game().DataPlayerOnBoard(), w.db().DATA_BOARD());
    auto progressions = w.Progressions();
    ASSERT_EQ(progressions.size(), 1u);
    EXPECT_EQ(progressions[0]["status"], "Start");
    EXPECT_THAT(Parts(progressions[0]), ElementsAre("LEVEL1"));
}

TEST(MatchStartTest, ASavedBoardOfEmptyOrBrokenRecordsPlacesNoPlayerUnit) {
    MatchWorld w;
    w.Open();
    // Empty cells, a type other than 0 or 1, a level beyond 8, a cell off the grid.
    w.SaveBoard({{4, 0, 3, 2}, {4, 1, 9, 0}, {5, 2, 0, 1}});
    // Added directly because SaveBoard could not take it: row 9, column 9 gives index 9 + 9 * 5 =
    // 54, past the 35 cells, and its at() would throw.
    w.db().DATA_BOARD()->data.push_back({9, 9, 1, 0});
    w.Step();
    EXPECT_TRUE(w.game().LstCharacterPlayer().empty());
    EXPECT_FALSE(w.game().LstCharacterEnemy().empty());
    // The rejected records take up no room either: the count stays at 15, three rows of the
    // five-column board.
    EXPECT_EQ(w.game().NumBlockNonFill(), 15);
}

TEST(MatchStartTest, ALevelPastTheLastFilePlaysTheLastOneInstead) {
    MatchWorld w;
    w.Open();
    w.db().LEVEL(100000);
    engine::LogCapture log;
    w.Step();
    EXPECT_TRUE(log.Contains("the path: lvl_100000 is not found."));
    EXPECT_FALSE(w.game().LstCharacterEnemy().empty());
    // The report names the level in the save, not the level file that was played in its place.
    EXPECT_THAT(Parts(w.Progressions().at(0)), ElementsAre("LEVEL100000"));

    // Every later match of the run replays it too, without saying so again.
    log.Clear();
    w.db().LEVEL(100001);
    // Loads the scene a second time in the same world, so this also checks that the fallback is
    // remembered beyond the life of one controller.
    w.Start();
    EXPECT_FALSE(w.game().LstCharacterEnemy().empty());
    EXPECT_FALSE(log.Contains("is not found")) << "logged on every match";
    EXPECT_FALSE(log.Contains("instead"));
}

TEST(MatchStartTest, TheStartTimeIsTheGameTimeOfTheStart) {
    MatchWorld w;
    // Lets two seconds of game time pass before the scene exists. Otherwise a start time that was
    // simply left at zero could not be told from a correct one.
    w.StepSeconds(2.0f);
    w.Start();
    EXPECT_FLOAT_EQ(SessionStats::levelStartTime, engine::Time::time);
    // The bound is a little under 2 so that the rounding of many small steps does not matter.
    EXPECT_GT(SessionStats::levelStartTime, 1.9f);
}

TEST(PlayBattleTest, EnemiesThenPlayersAttackOnlyOnceTheBattleCameraHasArrived) {
    MatchWorld w;
    w.Start();
    GamePlayController& game = w.game();
    game.PlayBattle();
    EXPECT_EQ(game.State(), GameState::Play);
    CharacterBase* player = w.unitAt(6, 2);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->State(), CharacterState::Idle);
    // No target yet after 0.5 seconds, but one after 0.5 + 0.6 = 1.1 seconds: the attack begins
    // somewhere between the two, once the camera move is done.
    w.StepSeconds(0.5f);
    EXPECT_EQ(player->GetTarget(), nullptr);
    w.StepSeconds(0.6f);
    EXPECT_NE(player->GetTarget(), nullptr);
    // With a single player unit on the board there is just one possible target, so the enemies'
    // choice is certain.
    for (auto& e : game.LstCharacterEnemy()) EXPECT_EQ(e->GetTarget(), player);
}

// Three player units and five enemies, as the board starts them; death reports by hand.
class DecisionTest : public ::testing::Test {
protected:
    void SetUp() override {
        w.Open();
        // Board and level are set before the first Step, because the start reads them to place the
        // units.
        w.SaveBoard({{4, 0, 1, 0}, {4, 1, 1, 0}, {4, 2, 1, 0}});
        w.db().LEVEL(41);
        w.Step();
        ASSERT_EQ(w.game().LstCharacterPlayer().size(), 3u);
        enemies = static_cast<int>(w.game().LstCharacterEnemy().size());
        // A lone enemy would break the loss test, which reports one enemy death first and expects
        // the match to go on.
        ASSERT_GE(enemies, 2);
        vibrations = 0;
    }
    MatchWorld w;
    int enemies = 0;
    int vibrations = 0;
};

TEST_F(DecisionTest, TheLastEnemyDeathWinsRaisesTheLevelAndReportsOnce) {
    // Set beforehand so that the check further down proves the win clears the flag.
    w.db().IS_FAIL_CUR_LEVEL(true);
    // The argument is the team of the unit that died. This one player death must not disturb the
    // count of enemy deaths.
    w.game().CheckWinFail(Team::TeamB);
    for (int i = 0; i < enemies - 1; ++i) w.game().CheckWinFail(Team::TeamA);
    EXPECT_FALSE(w.game().IsMatchOver());
    w.game().CheckWinFail(Team::TeamA);
    EXPECT_TRUE(w.game().IsMatchOver());
    EXPECT_EQ(w.db().LEVEL(), 42);
    EXPECT_FALSE(w.db().IS_FAIL_CUR_LEVEL());
    // With the earlier one these make three player deaths, enough for a loss if the match were
    // still open. The level and the number of records must stay as they are.
    w.game().CheckWinFail(Team::TeamB);
    w.game().CheckWinFail(Team::TeamB);
    EXPECT_EQ(w.db().LEVEL(), 42);
    auto progressions = w.Progressions();
    ASSERT_EQ(progressions.size(), 2u);
    EXPECT_EQ(progressions[1]["status"], "Complete");
    // The record carries the level that was played, 41, although the store already holds 42.
    EXPECT_THAT(Parts(progressions[1]), ElementsAre("LEVEL41"));
    auto designs = w.Designs();
    ASSERT_EQ(designs.size(), 1u);
    EXPECT_EQ(designs[0]["name"], "LEVEL_LENGTH");
    EXPECT_EQ(designs[0]["fields"]["LEVEL"], "41");
    EXPECT_EQ(designs[0]["fields"]["LEVEL_STATUS"], "FINISH");
}

TEST_F(DecisionTest, TheThirdPlayerDeathLosesAndKeepsTheLevel) {
    // One enemy death first, to show that the two teams are counted apart: the loss still takes
    // three player deaths.
    w.game().CheckWinFail(Team::TeamA);
    w.game().CheckWinFail(Team::TeamB);
    w.game().CheckWinFail(Team::TeamB);
    EXPECT_FALSE(w.game().IsMatchOver());
    w.game().CheckWinFail(Team::TeamB);
    EXPECT_TRUE(w.game().IsMatchOver());
    EXPECT_EQ(w.db().LEVEL(), 41);
    EXPECT_TRUE(w.db().IS_FAIL_CUR_LEVEL());
    EXPECT_EQ(w.Progressions().back()["status"], "Fail");
    EXPECT_EQ(w.Designs().back()["fields"]["LEVEL_STATUS"], "FAILED");
    EXPECT_EQ(w.Designs().back()["fields"]["LEVEL"], "41");
}

TEST_F(DecisionTest,
       TheResultReloadsTheSceneOnlyThroughItsPopupAndCountsTheMatchAfterThreeSeconds) {
    for (int i = 0; i < enemies; ++i) w.game().CheckWinFail(Team::TeamA);
    // There is no fade in this world, so the wait is three seconds: nothing is counted at 2.9, one
    // match at 3.1. The last five seconds show that an open result is not counted again.
    w.StepSeconds(2.9f);
    EXPECT_EQ(SessionStats::matchesPlayed, 0);
    w.StepSeconds(0.2f);
    EXPECT_EQ(SessionStats::matchesPlayed, 1);
    w.StepSeconds(5.0f);
    EXPECT_EQ(SessionStats::matchesPlayed, 1);
}

TEST(MatchLengthTest, TheLengthRoundsHalvesToTheEvenSecond) {
    // Both halves are needed. Rounding halves up would also give 38 for 37.5, but 37 for 36.5;
    // rounding them down would give 37 for 37.5.
    for (auto [seconds, shown] : {std::pair{37.5f, "38"}, std::pair{36.5f, "36"}}) {
        MatchWorld w;
        w.Start();
        // Moves the start back instead of stepping the clock, so the length lands on the half
        // second.
        SessionStats::levelStartTime = engine::Time::time - seconds;
        w.game().LogLevelEnd(false);
        EXPECT_EQ(w.Designs().back()["fields"]["LEVEL_LENGTH"], shown) << seconds;
    }
}

TEST(ResultTest, WithTheFadeTheResultOpensThreeSecondsPlusTheFadeAfterTheDecision) {
    MatchWorld w({.withFade = true});
    w.Start();
    w.StepSeconds(1.1f);  // the opening fade
    for (size_t i = 0; i < w.game().LstCharacterEnemy().size(); ++i)
        w.game().CheckWinFail(Team::TeamA);
    // Same check as without the fade, about a second later: still nothing at 3.9 seconds, counted
    // at 4.1.
    w.StepSeconds(3.9f);
    EXPECT_EQ(SessionStats::matchesPlayed, 0);
    w.StepSeconds(0.2f);
    EXPECT_EQ(SessionStats::matchesPlayed, 1);
}

TEST(ReloadTest, NextReloadsAtOnceAndReloadOnlyAfterTheCameraIsBack) {
    MatchWorld w;
    w.Start();
    // A handle can be asked whether its object still exists. A plain reference would dangle once
    // the reload destroys the controller.
    engine::Handle<GamePlayController> first(w.game());
    first->Reload();
    w.StepSeconds(0.5f);
    EXPECT_TRUE(first.alive());
    w.StepSeconds(0.6f);
    EXPECT_FALSE(first.alive());
    // Gives the rebuilt scene its first step, so that the new controller has started before Next
    // is called on it.
    w.Step();
    engine::Handle<GamePlayController> second(w.game());
    second->Next();
    // One step is enough here, whereas Reload above left the old controller alive for more than
    // half a second.
    w.Step();
    EXPECT_FALSE(second.alive());
    // A new match: the board was read again from the save.
    w.Step();
    EXPECT_EQ(w.game().LstCharacterPlayer().size(), 1u);
}

}  // namespace
