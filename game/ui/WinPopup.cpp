/*
 * Opens the win result from a WinResultData and, on leaving, asks the match controller for the
 * next level. The base popup opens first, then the result is stored, the wheel opened and the
 * fields drawn.
 */
#include "game/ui/WinPopup.h"

#include <cstdint>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/WinResultData.h"

void WinPopup::ConfigureWin(engine::GameObject* levelBonusBadge) {
    gobjLevelBonus = engine::Handle<engine::GameObject>(levelBonusBadge);
}

void WinPopup::Open(const std::any& data, float duration, engine::Ease ease,
                    std::function<void()> onComplete) {
    IPopup::Open(data, duration, ease, std::move(onComplete));
    // A payload of another type throws here, ahead of the try, so that failure goes up without the
    // log line.
    const WinResultData& result = std::any_cast<const WinResultData&>(data);
    earnedCoins = result.coins;
    levelBonus = result.levelBonus;
    try {
        OpenWheel();
        ShowResult();
    } catch (const std::exception& e) {
        engine::Log::Error("WinPopup.Open: {0}", e.what());
        throw;
    }
}

void WinPopup::ShowResult() {
    // Set both ways, so a badge left on by an earlier win is switched off.
    if (engine::GameObject* badge = gobjLevelBonus.get()) badge->SetActive(levelBonus);
    ShowEarnedCoins();
}

void WinPopup::GoOn() {
    if (GamePlayController* game = gamePlayController.get()) game->Next();
}
