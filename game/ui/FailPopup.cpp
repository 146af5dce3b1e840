#include "game/ui/FailPopup.h"

#include <cmath>
#include <cstdio>
#include <exception>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DBController.h"
#include "game/gameplay/EventBus.h"
#include "game/gameplay/FailResultData.h"
#include "game/gameplay/GamePlayController.h"
#include "game/ui/CoinFormatter.h"
#include "game/ui/CoinMath.h"
#include "game/ui/MinigamePopup.h"
#include "game/ui/UIController.h"

void FailPopup::ConfigureFail(engine::Text* percentDamage, engine::Image* damageFill) {
    txtPercentDam = engine::Handle<engine::Text>(percentDamage);
    imgTotalDamFillAmount = engine::Handle<engine::Image>(damageFill);
}

void FailPopup::Awake() {
    EventBus::AddListener(GameEvent::UpdateCoinEndGame, this, &FailPopup::UpdateCoinUI);
}

void FailPopup::OnDestroy() {
    EventBus::RemoveListener(GameEvent::UpdateCoinEndGame, this, &FailPopup::UpdateCoinUI);
}

std::string FailPopup::FormatPercent(float percent) {
    if (!std::isfinite(percent)) percent = 0.0f;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.1f%%", static_cast<double>(percent));
    return buffer;
}

void FailPopup::Open(const std::any& data, float duration, engine::Ease ease,
                     std::function<void()> onComplete) {
    IPopup::Open(data, duration, ease, std::move(onComplete));
    if (DBController* db = DBController::Instance()) db->IS_GET_BONUS(false);
    const FailResultData& result = std::any_cast<const FailResultData&>(data);
    try {
        earnedCoins = result.earnedCoins;
        damagePercent = result.damagePercent;
        if (uiController) {
            if (::MinigamePopup* wheel = uiController->MinigamePopup()) {
                wheel->Open(std::any(earnedCoins), kDuration, kOpenEase, {});
                wheel->noThanksButton = noThanksButton;
                wheel->onRewardAdWatched = [self = engine::Handle<FailPopup>(this)] {
                    if (self) self->CloseAfterReward();
                };
            }
        }
        ShowResult();
    } catch (const std::exception& e) {
        engine::Log::Error("FailPopup.Open: {0}", e.what());
        throw;
    }
}

void FailPopup::ShowResult() {
    if (engine::Text* label = txtEarnedCoins.get())
        label->text = engine::Format("+{0}", CoinFormatter::FormatCoin(earnedCoins));
    if (engine::Text* percent = txtPercentDam.get()) percent->text = FormatPercent(damagePercent);
    if (engine::Image* fill = imgTotalDamFillAmount.get())
        fill->SetFillAmount(damagePercent / 100.0f);
}

void FailPopup::OnOpened() {
    StartRoutine(ShowNoThanksDelayed());
}

void FailPopup::UpdateCoinUI(const std::any& value) {
    const int64_t claimed = std::any_cast<int64_t>(value);
    if (engine::Text* label = txtEarnedCoins.get())
        label->text = CoinFormatter::FormatCoin(CoinMath::Add(earnedCoins, claimed));
}

void FailPopup::OnNoThankClick() {
    if (!TakeWayOut()) return;
    if (uiController)
        if (::MinigamePopup* wheel = uiController->MinigamePopup())
            wheel->Close(kDuration, kCloseEase, {});
    Close(kDuration, kCloseEase, [self = engine::Handle<FailPopup>(this)] {
        if (self) self->OnNoThanksClosed();
    });
}

void FailPopup::CloseAfterReward() {
    if (!TakeWayOut()) return;
    Close(kDuration, kCloseEase, [self = engine::Handle<FailPopup>(this)] {
        if (self) self->OnRewardClosed();
    });
}

void FailPopup::OnNoThanksClosed() {
    if (GamePlayController* game = gamePlayController.get()) game->Reload();
}

void FailPopup::OnRewardClosed() {
    if (GamePlayController* game = gamePlayController.get()) game->Reload();
}
