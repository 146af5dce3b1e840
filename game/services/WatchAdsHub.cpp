/*
 * Remembers the offered coins when the popup opens, asks for a rewarded ad on the watch button,
 * and adds the coins to the balance when the ad pays. Closing the popup and refreshing the screen
 * is a separate step after the payment.
 */
#include "game/services/WatchAdsHub.h"

#include "engine/ui/Text.h"
#include "game/data/DBController.h"
#include "game/services/AdsController.h"
#include "game/ui/AudioController.h"
#include "game/ui/CoinFormatter.h"
#include "game/ui/CoinMath.h"
#include "game/ui/UIController.h"

void WatchAdsHub::Open(const std::any& data, float duration, engine::Ease ease,
                       std::function<void()> onComplete) {
    // Throws std::bad_any_cast unless data holds exactly an int64_t; a plain int is not converted.
    // Being first, it leaves the label and the offer untouched in that case.
    const int64_t coins = std::any_cast<int64_t>(data);
    if (engine::Text* text = txtCoin.get()) text->text = CoinFormatter::FormatCoin(coins);
    rewardCoin = coins;
    IPopup::Open(data, duration, ease, std::move(onComplete));
}

void WatchAdsHub::OnWatchhAdsClick() {
    if (AudioController* audio = audioController.get()) audio->PlaySound(SoundName::Click, false);
    Vex::Ad::AdsController* ads = Vex::Ad::AdsController::Instance();
    if (!ads) return;
    // The coins offered when the ad was asked for; they are paid even if the scene reloaded
    // while the ad was showing.
    const int64_t coins = rewardCoin;
    // The payment callback uses only the copied amount and the database, so it does not depend on
    // this popup; the second callback is the one that works on the hub.
    ads->ShowRewardedAd(Vex::Ad::RewardFor<WatchAdsHub>(
        engine::Handle<WatchAdsHub>(this),
        [coins] {
            if (DBController* db = DBController::Instance())
                db->COIN(CoinMath::Add(db->COIN(), coins));
        },
        [](WatchAdsHub& hub) { hub.AfterReward(); }));
}

void WatchAdsHub::OnRewardedCoins() {
    if (DBController* db = DBController::Instance())
        db->COIN(CoinMath::Add(db->COIN(), rewardCoin));
    AfterReward();
}

void WatchAdsHub::AfterReward() {
    Close(kDuration, kCloseEase, {});
    if (UIController* ui = uiController.get()) {
        ui->UpdateCoinUI();
        ui->UpdateBuyCharBtn();
    }
}

void WatchAdsHub::OnCloseClick() {
    Close(kDuration, kCloseEase, {});
}
