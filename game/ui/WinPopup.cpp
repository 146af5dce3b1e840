#include "game/ui/WinPopup.h"

#include <cstdint>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/data/DBController.h"
#include "game/gameplay/GamePlayController.h"

namespace {
// Bonus levels start after level 10; the badge stays off before that.
constexpr int kFirstBonusLevelGap = 9;
}  // namespace

void WinPopup::ConfigureWin(engine::GameObject* levelBonusBadge) {
    gobjLevelBonus = engine::Handle<engine::GameObject>(levelBonusBadge);
}

void WinPopup::Open(const std::any& data, float duration, engine::Ease ease,
                    std::function<void()> onComplete) {
    IPopup::Open(data, duration, ease, std::move(onComplete));
    earnedCoins = std::any_cast<int64_t>(data);
    try {
        OpenWheel();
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
                          db->LEVEL_RECEIVED_BONUS() == int64_t{db->LEVEL()} + 1 &&
                          int64_t{db->LEVEL()} - 1 > kFirstBonusLevelGap;
        badge->SetActive(paid);
    }
    ShowEarnedCoins();
}

void WinPopup::GoOn() {
    if (GamePlayController* game = gamePlayController.get()) game->Next();
}
