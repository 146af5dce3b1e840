/*
 * Runs what the match results share. A subclass sets earnedCoins before it calls OpenWheel and
 * ShowEarnedCoins, and the end of the opening animation starts the delayed no-thanks control. Both
 * exits pass through TakeWayOut, and GoOn runs only once the close animation has finished.
 */
#include "game/ui/EndGamePopup.h"

#include "engine/core/Format.h"
#include "engine/ui/Text.h"
#include "game/gameplay/EventBus.h"
#include "game/ui/CoinFormatter.h"
#include "game/ui/CoinMath.h"
#include "game/ui/MinigamePopup.h"
#include "game/ui/NoThanksButton.h"
#include "game/ui/UIController.h"

void EndGamePopup::ConfigureResult(engine::Text* earnedCoins, NoThanksButton* noThanks) {
    txtEarnedCoins = engine::Handle<engine::Text>(earnedCoins);
    noThanksButton = engine::Handle<NoThanksButton>(noThanks);
}

void EndGamePopup::Awake() {
    EventBus::AddListener(GameEvent::UpdateCoinEndGame, this, &EndGamePopup::UpdateCoinUI);
}

void EndGamePopup::OnDestroy() {
    EventBus::RemoveListener(GameEvent::UpdateCoinEndGame, this, &EndGamePopup::UpdateCoinUI);
}

void EndGamePopup::OpenWheel() {
    if (!uiController) return;
    ::MinigamePopup* wheel = uiController->MinigamePopup();
    if (!wheel) return;
    wheel->Open(std::any(earnedCoins), kDuration, kOpenEase, {});
    wheel->noThanksButton = noThanksButton;
    // The callback holds a handle, not a raw pointer, so a claim that ends after this popup is
    // gone does nothing.
    wheel->onRewardAdWatched = [self = engine::Handle<EndGamePopup>(this)] {
        if (self) self->CloseAfterReward();
    };
}

void EndGamePopup::ShowEarnedCoins() {
    if (engine::Text* label = txtEarnedCoins.get())
        label->text = engine::Format("+{0}", CoinFormatter::FormatCoin(earnedCoins));
}

void EndGamePopup::OnOpened() {
    StartRoutine(ShowNoThanksDelayed());
}

void EndGamePopup::UpdateCoinUI(const std::any& value) {
    // This form of any_cast throws std::bad_any_cast unless the event carries exactly an int64_t;
    // a plain int is not converted.
    const int64_t claimed = std::any_cast<int64_t>(value);
    // Only the label changes, not earnedCoins, so a repeated event does not add up: 500 earned and
    // 1000 claimed show 1500 each time.
    if (engine::Text* label = txtEarnedCoins.get())
        label->text = CoinFormatter::FormatCoin(CoinMath::Add(earnedCoins, claimed));
}

void EndGamePopup::OnNoThankClick() {
    if (!TakeWayOut()) return;
    // The wheel is a popup of its own and has to be closed as well; its empty callback leaves GoOn
    // to this popup's close alone.
    if (uiController)
        if (::MinigamePopup* wheel = uiController->MinigamePopup())
            wheel->Close(kDuration, kCloseEase, {});
    Close(kDuration, kCloseEase, [self = engine::Handle<EndGamePopup>(this)] {
        if (self) self->GoOn();
    });
}

void EndGamePopup::CloseAfterReward() {
    if (!TakeWayOut()) return;
    Close(kDuration, kCloseEase, [self = engine::Handle<EndGamePopup>(this)] {
        if (self) self->GoOn();
    });
}

engine::Routine EndGamePopup::ShowNoThanksDelayed() {
    co_await engine::WaitForSeconds{kNoThanksDelay};
    if (NoThanksButton* control = noThanksButton.get()) control->Show();
}

bool EndGamePopup::TakeWayOut() {
    if (leaving) return false;
    leaving = true;
    return true;
}
