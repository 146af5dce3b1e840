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

    float DamagePercent() const { return damagePercent; }
    engine::Text* TxtPercentDam() const { return txtPercentDam.get(); }
    engine::Image* ImgTotalDamFillAmount() const { return imgTotalDamFillAmount.get(); }

    // "42.5%": one decimal, rounded, then a percent sign.
    static std::string FormatPercent(float percent);

protected:
    void GoOn() override;

private:
    void ShowResult();

    engine::Handle<engine::Text> txtPercentDam;
    engine::Handle<engine::Image> imgTotalDamFillAmount;
    float damagePercent = 0;
};
