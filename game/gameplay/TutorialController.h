#pragma once
// The first-play tutorial: an ordered list of steps set on the scene object, entry i run at the
// saved stage i. Each step shows its part of the screen (one button, the black cover, a hand)
// and moves the saved stage on by one. It keeps no state of its own.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class UIController;

class TutorialController : public engine::Component {
public:
    // The stage forced when the first-play flag is off: past any step list of the game.
    static constexpr int kSkippedStage = 10;

    using Step = std::function<void(TutorialController&)>;

    // What the scene sets: the step list (an unset entry is skipped) and the two board hands.
    void ConfigureScene(std::vector<Step> steps, engine::GameObject* handMove,
                        engine::GameObject* handMerge);
    // The list the game scene uses, whose stage numbers agree with the input (a drag completes
    // stage 3) and the battle rules (the first battle is fought at stage 4).
    static std::vector<Step> DefaultSteps();

    const std::vector<Step>& LstTutorialStep() const { return _lstTutorialStep; }

    void Inject(engine::di::Resolver& resolver) override;

    void DoStepTutorial();

    void StepShowBtnBuyShortCharacter();
    void StepMoveShortCharacter();
    void StepMergeShortCharacter();
    void StepShowBtnBuyLongCharacter();
    void StepShowBtnPlay();
    void StepEndTutorial();

    engine::GameObject* GobjHandMove() const { return gobjHandMove.get(); }
    engine::GameObject* GobjHandMerge() const { return gobjHandMerge.get(); }

private:
    struct Shown {
        bool play, longBuy, shortBuy, black, handLong, handShort, handMerge, handMove;
    };
    void Show(const char* logText, const Shown& shown);

    std::vector<Step> _lstTutorialStep;
    engine::Handle<UIController> uiController;
    engine::Handle<engine::GameObject> gobjHandMove;
    engine::Handle<engine::GameObject> gobjHandMerge;
};
