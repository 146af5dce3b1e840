/*
 * Opens through the base first, then unpacks the match result, hands the coins to the wheel and
 * fills the labels and the damage bar. When the popup has closed, the level is reloaded through
 * the game controller.
 */
#include "game/ui/FailPopup.h"

#include <cmath>
#include <cstdio>
#include <exception>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/gameplay/FailResultData.h"
#include "game/gameplay/GamePlayController.h"

void FailPopup::ConfigureFail(engine::Text* percentDamage, engine::Image* damageFill) {
    txtPercentDam = engine::Handle<engine::Text>(percentDamage);
    imgTotalDamFillAmount = engine::Handle<engine::Image>(damageFill);
}

std::string FailPopup::FormatPercent(float percent) {
    // NaN and infinity show as 0.0%.
    if (!std::isfinite(percent)) percent = 0.0f;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.1f%%", static_cast<double>(percent));
    return buffer;
}

void FailPopup::Open(const std::any& data, float duration, engine::Ease ease,
                     std::function<void()> onComplete) {
    IPopup::Open(data, duration, ease, std::move(onComplete));
    // The reference points into the caller's data, so nothing is copied; another type throws here,
    // outside the try, and is not logged.
    const FailResultData& result = std::any_cast<const FailResultData&>(data);
    try {
        // Both fields must be set before OpenWheel and ShowResult, which read them.
        earnedCoins = result.earnedCoins;
        damagePercent = result.damagePercent;
        OpenWheel();
        ShowResult();
    } catch (const std::exception& e) {
        engine::Log::Error("FailPopup.Open: {0}", e.what());
        throw;
    }
}

void FailPopup::ShowResult() {
    ShowEarnedCoins();
    if (engine::Text* percent = txtPercentDam.get()) percent->text = FormatPercent(damagePercent);
    // The bar takes a fraction, so 42.5 percent becomes 0.425.
    if (engine::Image* fill = imgTotalDamFillAmount.get())
        fill->SetFillAmount(damagePercent / 100.0f);
}

void FailPopup::GoOn() {
    if (GamePlayController* game = gamePlayController.get()) game->Reload();
}
