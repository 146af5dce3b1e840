#pragma once
// The common base of the win and fail results: the earned-coins label and the no-thanks control
// that appears a while after the result has opened.
#include "engine/core/Routine.h"
#include "game/ui/IPopup.h"

namespace engine {
class Text;
}

class NoThanksButton;

class EndGamePopup : public IPopup {
public:
    static constexpr float kNoThanksDelay = 3.0f;

    void ConfigureResult(engine::Text* earnedCoins, NoThanksButton* noThanks);

    engine::Text* TxtEarnedCoins() const { return txtEarnedCoins.get(); }
    NoThanksButton* NoThanks() const { return noThanksButton.get(); }

protected:
    // Waits kNoThanksDelay of game time, then shows the no-thanks control.
    engine::Routine ShowNoThanksDelayed();

    // Set by the first way out (no thanks or the claim's close): a second press, or the claim
    // finishing while no-thanks already closes the result, must not load the next scene twice.
    bool TakeWayOut();

    engine::Handle<engine::Text> txtEarnedCoins;
    engine::Handle<NoThanksButton> noThanksButton;

private:
    bool leaving = false;
};
