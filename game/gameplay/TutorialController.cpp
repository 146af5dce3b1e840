/*
 * Walks the player through the tutorial by a saved stage number. DoStepTutorial runs the step
 * stored at the current stage, the step hands Show a complete set of visibility flags, and Show
 * applies them and then moves the saved stage on by one. The stage lives in DBController, so a
 * step leaves nothing to remember in this object.
 */
#include "game/gameplay/TutorialController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Resolver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/DBController.h"
#include "game/gameplay/ButtonBuyCharacterHandler.h"
#include "game/ui/UIController.h"

namespace {

// Null is accepted, so a control that is not there is skipped.
void SetActive(engine::Component* c, bool on) {
    if (c) c->gameObject().SetActive(on);
}

void SetActive(engine::GameObject* g, bool on) {
    if (g) g->SetActive(on);
}

// A save at the skipped stage must load as itself.
static_assert(TutorialController::kSkippedStage <= DBController::kLastTutorialStage);

}  // namespace

void TutorialController::ConfigureScene(std::vector<Step> steps, engine::GameObject* handMove,
                                        engine::GameObject* handMerge) {
    _lstTutorialStep = std::move(steps);
    gobjHandMove = engine::Handle<engine::GameObject>(handMove);
    gobjHandMerge = engine::Handle<engine::GameObject>(handMerge);
}

std::vector<TutorialController::Step> TutorialController::DefaultSteps() {
    // 0 at the first match start; 1 and 2 by the (free) short and long purchases; 3 by the drag
    // that merges the new short unit with the one the save starts with; the first battle is
    // fought at 4; the next match start ends the tutorial. The last entry is where the stage
    // comes to rest.
    return {
        &TutorialController::StepShowBtnBuyShortCharacter,
        &TutorialController::StepShowBtnBuyLongCharacter,
        &TutorialController::StepMergeShortCharacter,
        &TutorialController::StepShowBtnPlay,
        &TutorialController::StepEndTutorial,
        &TutorialController::StepEndTutorial,
    };
}

void TutorialController::Inject(engine::di::Resolver& resolver) {
    uiController = engine::Handle<UIController>(resolver.Resolve<UIController>());
}

// With the six default steps, count is 6 and stages 0 to 4 run. The step at 4 moves the stage to
// 5, where nothing runs any more, so the last entry is there only for the count.
void TutorialController::DoStepTutorial() {
    DBController* db = DBController::Instance();
    if (!db) return;
    // Written before the stage is read, so with the first-play flag off the stage below is 10,
    // past the default list, and no step runs.
    if (!db->IS_FIRST_PLAY()) db->STAGE_TUTORIAL(kSkippedStage);
    const int stage = db->STAGE_TUTORIAL();
    const int count = static_cast<int>(_lstTutorialStep.size());
    if (stage >= 0 && stage < count - 1) {
        const Step& step = _lstTutorialStep[static_cast<size_t>(stage)];
        if (step) step(*this);
    }
    // This is the stage read before the step ran: after the step at 2 the saved stage is 3, but 2
    // is logged.
    engine::Log::Info("Step: {0}", stage);
}

// Sets all eight flags each time, so nothing an earlier step showed carries over. Without a
// UIController the six screen controls stay as they are, but the hands and the stage still change.
void TutorialController::Show(const char* logText, const Shown& s) {
    engine::Log::Info("{0}", logText);
    if (UIController* ui = uiController.get()) {
        SetActive(ui->BtnPlay(), s.play);
        SetActive(ui->LongBuyCharHandler(), s.longBuy);
        SetActive(ui->ShortBuyCharHandler(), s.shortBuy);
        SetActive(ui->ImgBlack(), s.black);
        SetActive(ui->ImgHandClickLongBtn(), s.handLong);
        SetActive(ui->ImgHandClickShortBtn(), s.handShort);
    }
    SetActive(gobjHandMerge.get(), s.handMerge);
    SetActive(gobjHandMove.get(), s.handMove);
    if (DBController* db = DBController::Instance()) db->STAGE_TUTORIAL(db->STAGE_TUTORIAL() + 1);
}

// The flags follow the field order of Shown; here the third, fourth and sixth turn on the short
// buy button, the black cover and the short button's hand.
void TutorialController::StepShowBtnBuyShortCharacter() {
    Show("========= Step buy short character",
         {false, false, true, true, false, true, false, false});
}

void TutorialController::StepMoveShortCharacter() {
    Show("========= Step move short character",
         {false, false, false, false, false, false, false, true});
}

void TutorialController::StepMergeShortCharacter() {
    Show("========= Step merge short character",
         {false, false, false, false, false, false, true, false});
}

void TutorialController::StepShowBtnBuyLongCharacter() {
    Show("========= Step buy long character",
         {false, true, false, true, true, false, false, false});
}

void TutorialController::StepShowBtnPlay() {
    Show("========= Step show btn play", {true, false, false, false, false, false, false, false});
}

void TutorialController::StepEndTutorial() {
    Show("========= Step end tutorial", {true, true, true, false, false, false, false, false});
}
