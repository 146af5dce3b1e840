#pragma once
// The common base of the win and fail results: the earned-coins label, the lucky-spin wheel
// opened inside the result, and the no-thanks control that appears a while after the result has
// opened. Both ways out (no thanks, or the wheel's rewarded claim) close the result and go on
// the way the result goes on: the next level or a retry.
#include <any>
#include <cstdint>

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
    int64_t EarnedCoins() const { return earnedCoins; }

    // Listener of UpdateCoinEndGame: the coins just claimed on the wheel (an int64_t).
    void UpdateCoinUI(const std::any& value);
    void OnNoThankClick();

    void Awake() override;
    void OnDestroy() override;

protected:
    // Opens the wheel with the earned coins; its rewarded claim closes this result.
    void OpenWheel();
    void ShowEarnedCoins();
    void OnOpened() override;
    // Where the result leads once it has closed.
    virtual void GoOn() = 0;

    engine::Handle<engine::Text> txtEarnedCoins;
    engine::Handle<NoThanksButton> noThanksButton;
    int64_t earnedCoins = 0;

private:
    // Waits kNoThanksDelay of game time, then shows the no-thanks control.
    engine::Routine ShowNoThanksDelayed();
    // Set by the first way out (no thanks or the claim's close): a second press, or the claim
    // finishing while no-thanks already closes the result, must not load the next scene twice.
    bool TakeWayOut();
    void CloseAfterReward();

    bool leaving = false;
};
