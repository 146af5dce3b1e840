#pragma once
// The fail result: the coins of the match, the share of the enemy team's hp destroyed, and the
// lucky-spin wheel inside it. Every way out retries the level.
#include <any>
#include <cstdint>
#include <string>

#include "game/ui/EndGamePopup.h"

namespace engine {
class Image;
}

class FailPopup : public EndGamePopup {
public:
    void ConfigureFail(engine::Text* percentDamage, engine::Image* damageFill);

    // `data` is a FailResultData.
    void Open(const std::any& data, float duration, engine::Ease ease,
              std::function<void()> onComplete) override;

    // Listener of UpdateCoinEndGame: the coins just claimed on the wheel (an int64_t).
    void UpdateCoinUI(const std::any& value);
    void OnNoThankClick();

    int64_t EarnedCoins() const { return earnedCoins; }
    float DamagePercent() const { return damagePercent; }
    engine::Text* TxtPercentDam() const { return txtPercentDam.get(); }
    engine::Image* ImgTotalDamFillAmount() const { return imgTotalDamFillAmount.get(); }

    // "42.5%": one decimal, rounded, then a percent sign.
    static std::string FormatPercent(float percent);

    void Awake() override;
    void OnDestroy() override;

protected:
    void OnOpened() override;

private:
    void ShowResult();
    void CloseAfterReward();
    void OnNoThanksClosed();
    void OnRewardClosed();

    engine::Handle<engine::Text> txtPercentDam;
    engine::Handle<engine::Image> imgTotalDamFillAmount;
    int64_t earnedCoins = 0;
    float damagePercent = 0;
};
