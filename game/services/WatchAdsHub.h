#pragma once
// The watch-ads popup: offers coins for a rewarded ad, paid only when the ad pays its reward.
#include <any>
#include <cstdint>
#include <functional>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "game/ui/IPopup.h"

namespace engine {
class Text;
}

class WatchAdsHub : public IPopup {
public:
    // What the scene sets.
    void ConfigureScene(engine::Text* coinText) {
        txtCoin = engine::Handle<engine::Text>(coinText);
    }

    // `data` is the offered coins as an int64_t.
    void Open(const std::any& data, float duration, engine::Ease ease,
              std::function<void()> onComplete) override;

    // The watch button.
    void OnWatchhAdsClick();
    // The close button.
    void OnCloseClick();
    // The rewarded ad's reward.
    void OnRewardedCoins();

    int64_t RewardCoin() const { return rewardCoin; }

private:
    // The rest of the reward once the coins are paid: close and refresh the coin display and the
    // buy buttons.
    void AfterReward();

    engine::Handle<engine::Text> txtCoin;
    int64_t rewardCoin = 0;
};
