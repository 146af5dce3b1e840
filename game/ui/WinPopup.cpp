#include "game/ui/WinPopup.h"

#include <exception>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/data/DBController.h"
#include "game/gameplay/EventBus.h"
#include "game/gameplay/GamePlayController.h"
#include "game/ui/CoinFormatter.h"
#include "game/ui/CoinMath.h"
#include "game/ui/MinigamePopup.h"
#include "game/ui/UIController.h"

namespace {
// Bonus levels start after level 10; the badge stays off before that.
constexpr int kFirstBonusLevelGap = 9;
}  // namespace

void WinPopup::ConfigureWin(engine::GameObject* levelBonusBadge) {
    gobjLevelBonus = engine::Handle<engine::GameObject>(levelBonusBadge);
}

void WinPopup::Awake() {
    EventBus::AddListener(GameEvent::UpdateCoinEndGame, this, &WinPopup::UpdateCoinUI);
}

void WinPopup::OnDestroy() {
    EventBus::RemoveListener(GameEvent::UpdateCoinEndGame, this, &WinPopup::UpdateCoinUI);
}

void WinPopup::Open(const std::any& data, float duration, engine::Ease ease,
                    std::function<void()> onComplete) {
    IPopup::Open(data, duration, ease, std::move(onComplete));
    earnedCoins = std::any_cast<int64_t>(data);
    try {
        if (uiController) {
            if (::MinigamePopup* wheel = uiController->MinigamePopup()) {
                wheel->Open(std::any(earnedCoins), kDuration, kOpenEase, {});
                wheel->noThanksButton = noThanksButton;
                wheel->onRewardAdWatched = [self = engine::Handle<WinPopup>(this)] {
                    if (self) self->CloseAfterReward();
                };
            }
        }
        ShowResult();
        if (DBController* db = DBController::Instance()) db->IS_GET_BONUS(true);
    } catch (const std::exception& e) {
        engine::Log::Error("WinPopup.Open: {0}", e.what());
        throw;
    }
}

void WinPopup::ShowResult() {
    if (engine::GameObject* badge = gobjLevelBonus.get()) {
        const DBController* db = DBController::Instance();
        const bool paid = db && db->IS_GET_BONUS() &&
                          db->LEVEL_RECEIVED_BONUS() == db->LEVEL() + 1 &&
                          db->LEVEL() - 1 > kFirstBonusLevelGap;
        badge->SetActive(paid);
    }
    if (engine::Text* label = txtEarnedCoins.get())
        label->text = engine::Format("+{0}", CoinFormatter::FormatCoin(earnedCoins));
}

void WinPopup::OnOpened() {
    StartRoutine(ShowNoThanksDelayed());
}

void WinPopup::UpdateCoinUI(const std::any& value) {
    const int64_t claimed = std::any_cast<int64_t>(value);
    if (engine::Text* label = txtEarnedCoins.get())
        label->text = CoinFormatter::FormatCoin(CoinMath::Add(earnedCoins, claimed));
}

void WinPopup::OnNoThankClick() {
    if (!TakeWayOut()) return;
    if (uiController)
        if (::MinigamePopup* wheel = uiController->MinigamePopup())
            wheel->Close(kDuration, kCloseEase, {});
    Close(kDuration, kCloseEase, [self = engine::Handle<WinPopup>(this)] {
        if (self) self->OnNoThanksClosed();
    });
}

void WinPopup::CloseAfterReward() {
    if (!TakeWayOut()) return;
    Close(kDuration, kCloseEase, [self = engine::Handle<WinPopup>(this)] {
        if (self) self->OnRewardClosed();
    });
}

void WinPopup::OnNoThanksClosed() {
    if (GamePlayController* game = gamePlayController.get()) game->Next();
}

void WinPopup::OnRewardClosed() {
    if (GamePlayController* game = gamePlayController.get()) game->Next();
}
