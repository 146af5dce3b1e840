#pragma once
// The lucky-spin wheel inside the result popups. While open it turns clockwise; the sector under
// the fixed needle picks a multiplier of the base coins. The claim takes the amount shown at the
// press: the wheel stops while the rewarded ad runs, the reward pays that amount, and both the
// wheel and its result popup close. No ad, or an ad closed before its reward, sets it turning
// again.
#include <any>
#include <array>
#include <cstdint>
#include <functional>

#include "engine/core/Routine.h"
#include "game/ui/IPopup.h"

namespace engine {
class Button;
class ParticleSystem;
class Text;
}  // namespace engine

class NoThanksButton;

class MinigamePopup : public IPopup {
public:
    static constexpr int kSectorCount = 8;
    static constexpr float kPushDelay = 0.5f;
    static constexpr float kCloseDelay = 2.0f;

    MinigamePopup();

    void ConfigureScene(engine::Transform* rotateObj, engine::Text* coinsClaim, float speed,
                        engine::ParticleSystem* effect, engine::Button* claimButton);
    using IPopup::ConfigureScene;

    // `data` is an int64_t: the base coins.
    void Open(const std::any& data, float duration, engine::Ease ease,
              std::function<void()> onComplete) override;
    void Close(float duration, engine::Ease ease, std::function<void()> onComplete) override;

    // The claim button: asks for a rewarded ad; only its reward pays. Off once the wheel closes.
    void OnRewardAd();
    void SetAction(std::function<void()> action) { onRewardAdWatched = std::move(action); }
    int64_t CurrentCoins() const { return claimCoins; }

    // Set by the result popup at each opening.
    engine::Handle<NoThanksButton> noThanksButton;
    std::function<void()> onRewardAdWatched;

    bool IsSpinning() const { return isSpinning; }
    int CurrentSector() const { return currentSector; }
    float RotateSpeed() const { return rotateSpeed; }
    engine::Transform* RotateObj() const { return tfmRotateObj.get(); }
    engine::Text* TxtCoinsClaim() const { return txtCoinsClaim.get(); }
    engine::Button* BtnClaimByReward() const { return btnClaimByReward.get(); }
    int Multiplier(int sector) const;

    // The sector under the needle for a wheel angle in degrees: the nearest sector centre, an
    // exact half going to the even sector, 0 to kSectorCount - 1.
    static int SectorOf(float angleDegrees, float sectorAngle);
    // The wheel's local angle about its facing axis, 0 up to 360.
    static float WheelAngle(const engine::Transform& wheel);

    void Update() override;

protected:
    void OnOpened() override;

private:
    void SetClaimText(int64_t coins);
    // Picks up the sector under the needle; recomputes the claim only when it changed.
    void ReadSector(bool force);
    // Pays `offer`, the amount shown when the claim was pressed.
    void OnRewardedAdCompleted(int64_t offer);
    // No ad came of the press, or it closed before its reward: the wheel turns again.
    void WithdrawOffer();
    // Credits a claim to the save; the only part of a reward that runs once the wheel is gone.
    static void PayClaim(int64_t coins);
    engine::Routine ClaimRoutine();

    engine::Handle<engine::Transform> tfmRotateObj;
    engine::Handle<engine::Text> txtCoinsClaim;
    float rotateSpeed = 180.0f;
    engine::Handle<engine::ParticleSystem> coinEffect;
    bool isSpinning = false;
    bool claimed = false;
    bool closing = false;
    bool opened = false;
    // A claim pressed whose ad is still running.
    bool offering = false;
    int64_t baseCoins = 0;
    int64_t claimCoins = 0;
    float fullAngle;
    float sectorAngle = 45.0f;
    int currentSector = 0;
    int lastSector = 0;
    std::array<int, kSectorCount> multipliers;
    engine::Handle<engine::Button> btnClaimByReward;
};
