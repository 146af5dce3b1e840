#include "game/ui/MinigamePopup.h"

#include <cmath>
#include <exception>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/DBController.h"
#include "game/gameplay/EventBus.h"
#include "game/gameplay/GamePlayController.h"
#include "game/services/AdsController.h"
#include "game/ui/CoinFormatter.h"
#include "game/ui/CoinMath.h"
#include "game/ui/NoThanksButton.h"

MinigamePopup::MinigamePopup() : fullAngle(360.0f), multipliers{5, 3, 2, 4, 2, 3, 2, 4} {}

void MinigamePopup::ConfigureScene(engine::Transform* rotateObj, engine::Text* coinsClaim,
                                   float speed, engine::ParticleSystem* effect,
                                   engine::Button* claimButton) {
    tfmRotateObj = engine::Handle<engine::Transform>(rotateObj);
    txtCoinsClaim = engine::Handle<engine::Text>(coinsClaim);
    rotateSpeed = speed;
    coinEffect = engine::Handle<engine::ParticleSystem>(effect);
    btnClaimByReward = engine::Handle<engine::Button>(claimButton);
}

int MinigamePopup::Multiplier(int sector) const {
    if (sector < 0 || sector >= kSectorCount) return 0;
    return multipliers[static_cast<size_t>(sector)];
}

int MinigamePopup::SectorOf(float angleDegrees, float sectorAngle) {
    if (!std::isfinite(angleDegrees) || !(sectorAngle > 0.0f)) return 0;
    const double steps = std::nearbyint(static_cast<double>(angleDegrees) / sectorAngle);
    const double sector = std::fmod(steps, static_cast<double>(kSectorCount));
    const int whole = static_cast<int>(sector);
    return whole < 0 ? whole + kSectorCount : whole;
}

float MinigamePopup::WheelAngle(const engine::Transform& wheel) {
    float angle = std::fmod(wheel.localEulerAngles().z, 360.0f);
    if (angle < 0.0f) angle += 360.0f;
    return angle >= 360.0f ? 0.0f : angle;
}

void MinigamePopup::SetClaimText(int64_t coins) {
    if (engine::Text* label = txtCoinsClaim.get()) label->text = CoinFormatter::FormatCoin(coins);
}

void MinigamePopup::ReadSector(bool force) {
    const engine::Transform* wheel = tfmRotateObj.get();
    const int sector = wheel ? SectorOf(WheelAngle(*wheel), sectorAngle) : 0;
    currentSector = sector;
    if (!force && sector == lastSector) return;
    lastSector = sector;
    claimCoins = CoinMath::Multiply(baseCoins, Multiplier(sector));
    SetClaimText(claimCoins);
}

void MinigamePopup::Open(const std::any& data, float duration, engine::Ease ease,
                         std::function<void()> onComplete) {
    if (engine::Button* claim = btnClaimByReward.get()) claim->interactable = true;
    claimed = false;
    closing = false;
    opened = false;
    offering = false;
    IPopup::Open(data, duration, ease, std::move(onComplete));
    sectorAngle = fullAngle * 0.125f;
    baseCoins = std::any_cast<int64_t>(data);
    try {
        // The claim is what the needle points at from the first moment, so a claim made during
        // the opening pays what the text shows.
        ReadSector(true);
    } catch (const std::exception& e) {
        engine::Log::Error("MinigamePopup.Open: {0}", e.what());
        throw;
    }
}

void MinigamePopup::OnOpened() {
    opened = true;
    // An offer taken during the opening keeps the wheel where it was.
    isSpinning = !offering;
}

void MinigamePopup::Update() {
    if (!isSpinning) return;
    engine::Transform* wheel = tfmRotateObj.get();
    if (!wheel) return;
    const float step = glm::radians(-rotateSpeed * engine::Time::deltaTime);
    wheel->SetLocalRotation(wheel->localRotation() * glm::angleAxis(step, glm::vec3(0, 0, 1)));
    ReadSector(false);
}

void MinigamePopup::OnRewardAd() {
    // A closing wheel leads to the next level already: an ad started now would pay into a scene
    // about to go. The no-thanks control stays until the reward is granted: with no ad ready, or
    // an ad closed early, the player still needs it to leave the result.
    if (closing || claimed || offering) return;
    Vex::Ad::AdsController* ads = Vex::Ad::AdsController::Instance();
    if (!ads) return;
    // The player takes the amount shown now: the wheel stops under the ad, and the reward pays
    // that amount whenever it arrives, also after the scene reloaded (the SDK may deliver it
    // late).
    const engine::Handle<MinigamePopup> self(this);
    const int64_t offer = claimCoins;
    offering = true;
    isSpinning = false;
    const bool shown = ads->ShowRewardedAd(
        [self, offer] {
            if (MinigamePopup* wheel = self.get())
                wheel->OnRewardedAdCompleted(offer);
            else
                PayClaim(offer);
        },
        [self] {
            if (MinigamePopup* wheel = self.get()) wheel->WithdrawOffer();
        });
    if (!shown) WithdrawOffer();
}

void MinigamePopup::WithdrawOffer() {
    if (!offering || claimed) return;
    offering = false;
    isSpinning = opened && !closing;
}

void MinigamePopup::PayClaim(int64_t coins) {
    if (DBController* db = DBController::Instance()) {
        const auto saved = DBController::SaveTogether();
        db->COIN(CoinMath::Add(db->COIN(), coins));
        db->TOTAL_COIN(CoinMath::Add(db->TOTAL_COIN(), coins));
    }
}

void MinigamePopup::OnRewardedAdCompleted(int64_t offer) {
    // One claim per opening, even if the SDK reports a reward twice.
    if (claimed) return;
    claimed = true;
    offering = false;
    // What is paid and shown from here on is the offer taken.
    claimCoins = offer;
    // Late, after no-thanks: the coins are the player's, but the wheel is already on its way out.
    if (closing) {
        PayClaim(claimCoins);
        return;
    }
    SetClaimText(claimCoins);
    if (NoThanksButton* control = noThanksButton.get()) control->Hide();
    GamePlayController::CountRewardedView();
    isSpinning = false;
    if (engine::Button* claim = btnClaimByReward.get()) claim->interactable = false;
    PayClaim(claimCoins);
    if (GamePlayController* game = gamePlayController.get()) game->UpdateCoin();
    if (engine::ParticleSystem* effect = coinEffect.get()) effect->Play();
    StartRoutine(ClaimRoutine());
}

engine::Routine MinigamePopup::ClaimRoutine() {
    co_await engine::WaitForSeconds{kPushDelay};
    EventBus::Push(GameEvent::UpdateCoinEndGame, std::any(claimCoins));
    co_await engine::WaitForSeconds{kCloseDelay};
    if (engine::ParticleSystem* effect = coinEffect.get()) effect->Stop();
    Close(kDuration, kCloseEase, {});
    if (onRewardAdWatched) onRewardAdWatched();
}

void MinigamePopup::Close(float duration, engine::Ease ease, std::function<void()> onComplete) {
    isSpinning = false;
    closing = true;
    if (engine::Button* claim = btnClaimByReward.get()) claim->interactable = false;
    IPopup::Close(duration, ease, std::move(onComplete));
}
