// The first-play tutorial's step rule and what each step shows, on the game scene's own screen.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/gameplay/ButtonBuyCharacterHandler.h"
#include "tests/support/GameSceneWorld.h"

namespace tl::test {
namespace {

// Runs the tutorial controller on the loaded game scene. Tests either call a step directly or go
// through DoStepTutorial, which picks the entry from the saved stage.
class TutorialControllerTest : public ::testing::Test {
protected:
    // Logging is switched on because several tests read the captured lines to learn which step
    // ran.
    TutorialControllerTest() {
        engine::Log::SetEnabled(true);
        w.Load();
    }

    // play, long buy, short buy, black cover, hand at long, hand at short, merge hand, move hand
    std::vector<bool> Shown() {
        // The order of this list is a contract with the expected vectors below; a new control has
        // to be added to each of them at the same position. Comparing the whole list also catches
        // a control that a step should have hidden.
        UIController& ui = w.ui();
        // A null component counts as not shown. activeSelf reads the object's own flag, so a
        // hidden parent makes no difference here.
        auto on = [](engine::Component* c) { return c && c->gameObject().activeSelf(); };
        return {on(ui.BtnPlay()),
                on(ui.LongBuyCharHandler()),
                on(ui.ShortBuyCharHandler()),
                on(ui.ImgBlack()),
                on(ui.ImgHandClickLongBtn()),
                on(ui.ImgHandClickShortBtn()),
                w.tutorial().GobjHandMerge()->activeSelf(),
                w.tutorial().GobjHandMove()->activeSelf()};
    }

    GameSceneWorld w;
};

TEST_F(TutorialControllerTest, EachStepShowsItsPartAndMovesTheStageOn) {
    struct Case {
        // A member pointer lets the table call each step without DoStepTutorial, so neither the
        // step list nor the first-play flag plays a part.
        void (TutorialController::*step)();
        const char* log;
        std::vector<bool> shown;
    };
    const std::vector<Case> cases = {
        {&TutorialController::StepShowBtnBuyShortCharacter,
         "========= Step buy short character",
         {false, false, true, true, false, true, false, false}},
        {&TutorialController::StepMoveShortCharacter,
         "========= Step move short character",
         {false, false, false, false, false, false, false, true}},
        {&TutorialController::StepMergeShortCharacter,
         "========= Step merge short character",
         {false, false, false, false, false, false, true, false}},
        {&TutorialController::StepShowBtnBuyLongCharacter,
         "========= Step buy long character",
         {false, true, false, true, true, false, false, false}},
        {&TutorialController::StepShowBtnPlay,
         "========= Step show btn play",
         {true, false, false, false, false, false, false, false}},
        {&TutorialController::StepEndTutorial,
         "========= Step end tutorial",
         {true, true, true, false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.log);
        // Each case starts again at 2 and must end at 3, which shows that a step adds one to the
        // stage instead of writing a number of its own.
        w.db().STAGE_TUTORIAL(2);
        // A new capture for each case, so a line logged by an earlier step can't satisfy this one.
        engine::LogCapture log;
        (w.tutorial().*c.step)();
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_TRUE(log.Contains(c.log));
        EXPECT_EQ(w.db().STAGE_TUTORIAL(), 3);
    }
}

TEST_F(TutorialControllerTest, StageZeroShowsTheShortBuyButtonAndLogsTheStage) {
    w.db().IS_FIRST_PLAY(true);
    w.db().STAGE_TUTORIAL(0);
    engine::LogCapture log;
    w.tutorial().DoStepTutorial();
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true, true, false, true, false, false}));
    // Guards the index size() - 2 on the next line, which would wrap around with fewer than two
    // lines.
    ASSERT_GE(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[log.Lines().size() - 2].text, "========= Step buy short character");
    // The stage line comes after the step's own line, yet it carries the stage the call began
    // with: it says 0 while the saved stage is already 1.
    EXPECT_EQ(log.Lines().back().text, "Step: 0");
    EXPECT_EQ(w.db().STAGE_TUTORIAL(), 1);
}

TEST_F(TutorialControllerTest, TheLastEntryIsWhereTheStageComesToRest) {
    w.db().IS_FIRST_PLAY(true);
    const int n = static_cast<int>(w.tutorial().LstTutorialStep().size());
    // Keeps n - 2 from going negative when it is stored as the stage.
    ASSERT_GE(n, 2);
    // With a list of five, for example, the first call moves the stage from 3 to 4 and the second
    // leaves it at 4, so the stage stays a valid index into the list.
    w.db().STAGE_TUTORIAL(n - 2);
    w.tutorial().DoStepTutorial();
    EXPECT_EQ(w.db().STAGE_TUTORIAL(), n - 1);
    w.tutorial().DoStepTutorial();
    EXPECT_EQ(w.db().STAGE_TUTORIAL(), n - 1);
}

TEST_F(TutorialControllerTest, WithoutTheFirstPlayFlagEveryCallJumpsToTen) {
    w.db().IS_FIRST_PLAY(false);
    w.db().STAGE_TUTORIAL(1);
    engine::LogCapture log;
    w.tutorial().DoStepTutorial();
    // The stage goes from 1 straight to 10, not to 2. Unlike the first-play path, the log shows
    // the stage after the change.
    EXPECT_EQ(w.db().STAGE_TUTORIAL(), 10);
    EXPECT_TRUE(log.Contains("Step: 10"));
    // The step messages in the table above all begin with this run of signs, so its absence shows
    // that none of those steps ran.
    EXPECT_FALSE(log.Contains("========="));
}

TEST_F(TutorialControllerTest, AnUnsetEntryIsSkippedWithoutMovingTheStage) {
    w.db().IS_FIRST_PLAY(true);
    // Replaces the scene's step list but hands the same two hand objects back, so only the list
    // differs from the real scene.
    w.tutorial().ConfigureScene({nullptr, nullptr, &TutorialController::StepShowBtnPlay},
                                w.tutorial().GobjHandMove(), w.tutorial().GobjHandMerge());
    w.db().STAGE_TUTORIAL(0);
    w.tutorial().DoStepTutorial();
    // A null entry neither crashes nor counts as done: the stage stays at 0 and the call does not
    // go on to the valid third entry.
    EXPECT_EQ(w.db().STAGE_TUTORIAL(), 0);
}

// The scene's list against the stage numbers the rest of the game relies on: the short and the
// long purchase, the merge drag completes stage 3, the first battle is fought at stage 4, and the
// next match start ends it with every control back.
TEST_F(TutorialControllerTest, TheScenesStepsLeadThroughTheFirstTwoMatches) {
    w.db().IS_FIRST_PLAY(true);
    w.db().STAGE_TUTORIAL(0);
    TutorialController& t = w.tutorial();
    t.DoStepTutorial();  // match start
    EXPECT_TRUE(w.ui().ShortBuyCharHandler()->gameObject().activeSelf());
    EXPECT_TRUE(w.ui().ImgBlack()->gameObject().activeSelf());
    t.DoStepTutorial();  // the short purchase
    EXPECT_TRUE(w.ui().LongBuyCharHandler()->gameObject().activeSelf());
    EXPECT_FALSE(w.ui().ShortBuyCharHandler()->gameObject().activeSelf());
    t.DoStepTutorial();  // the long purchase
    // Three calls from stage 0 have each added one. The merge hint belongs to this stage, so
    // changing the order of the scene's list breaks the match between hint and stage number.
    EXPECT_EQ(w.db().STAGE_TUTORIAL(), 3);
    EXPECT_FALSE(w.ui().ImgBlack()->gameObject().activeSelf());
    EXPECT_TRUE(t.GobjHandMerge()->activeSelf());
    t.DoStepTutorial();  // the merge drag
    EXPECT_EQ(w.db().STAGE_TUTORIAL(), 4);
    EXPECT_TRUE(w.ui().BtnPlay()->gameObject().activeSelf());
    EXPECT_FALSE(t.GobjHandMerge()->activeSelf());
    t.DoStepTutorial();  // the next match start
    // The whole screen is compared here, since the end of the tutorial must both bring the
    // controls back and take the cover and hands away.
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true, false, false, false, false, false}));
    const int rest = w.db().STAGE_TUTORIAL();
    EXPECT_EQ(rest, static_cast<int>(t.LstTutorialStep().size()) - 1);
    // One more call, as a later match start would make, must leave the stage where it came to
    // rest.
    t.DoStepTutorial();
    EXPECT_EQ(w.db().STAGE_TUTORIAL(), rest);
}

}  // namespace
}  // namespace tl::test
