#pragma once
// The game's only door to the ad-mediation SDK: privacy flags, key and start-up, consent, the
// four ad units, load retries with back-off, the watched-ads count, revenue reports, the
// interstitial on regaining focus and the no-ads mode.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "game/data/Singleton.h"
#include "game/gameplay/RunState.h"
#include "game/services/AdsDataStore.h"
#include "platform/Listeners.h"
#include "platform/ads/AdTypes.h"

namespace platform::ads {
class IAdMediation;
}

namespace Vex::Ad {

class AdsController : public Vex::Utils::Singleton<AdsController> {
public:
    // Set on the scene object. The key comes from the build's configuration when left empty.
    std::string apiKey;
    std::string bannerAdUnitId;        // empty: no banner
    std::string interstitialAdUnitId;  // empty: no interstitials
    std::string rewardAdUnitId;        // empty: no rewarded ads
    std::string mrecAdUnitId;          // empty: no medium rectangle
    bool useBannerAdaptive = false;
    platform::ads::AdPosition bannerPosition = platform::ads::AdPosition::BottomCenter;
    engine::Color bannerBackgroundColor = engine::Color::Black();
    platform::ads::AdPosition mrecPosition = platform::ads::AdPosition::Centered;
    bool useBannerCover = false;
    // Canvas units (of the 1080 x 1920 reference) the banner strip takes at its edge of the screen.
    float bannerHeight = 0.0f;
    bool isAgeRestrictedUser = false;
    bool doNotSell = false;

    // Runs once the ad units are set up.
    static inline platform::Listeners<>& onSdkInitialized = runState.adsSdkInitialized;

    // `onClosed` runs when the ad is dismissed, or at once when no interstitial is ready; never
    // in no-ads mode.
    void ShowInterstitial(std::function<void()> onClosed = {});
    // Shows nothing, and runs nothing, when no rewarded ad is ready; true when the ad is shown.
    // `onRewarded` runs once when the reward is paid, also when the SDK delivers it after the ad
    // was dismissed; `onClosed` runs when the ad is dismissed before its reward. Rewarded ads
    // stay on in no-ads mode. For a scene object, build the callback with RewardFor so that it
    // pays even after a reload.
    bool ShowRewardedAd(std::function<void()> onRewarded, std::function<void()> onClosed = {});
    void ShowBanner();
    void HideBanner();
    void ShowMREC();
    void HideMREC();
    void SetIsNoAd(bool value);
    void SetFocusAd(bool value) { focusAdEnabled_ = value; }
    void EnableExceptFocusAd() { exceptFocusAd_ = true; }

    bool isNoAd() const { return isNoAd_; }
    bool focusAdEnabled() const { return focusAdEnabled_; }
    bool exceptFocusAd() const { return exceptFocusAd_; }
    bool rewardGranted() const { return rewardGranted_; }
    int interRetryAttempt() const { return interRetryAttempt_; }
    int rewardRetryAttempt() const { return rewardRetryAttempt_; }
    bool adUnitsInitialized() const { return adUnitsInitialized_; }
    // How far the banner reaches up from the bottom edge while it is on screen there; 0 while no
    // banner shows at the bottom. Controls laid out at the bottom keep above it.
    float BottomBannerHeight() const;
    // Null before the controller woke.
    const AdsDataStore* prefsData() const { return prefsData_.get(); }

    // Seconds before the n-th reload after consecutive failed loads: 2, 4, ... 64, then 64.
    static float RetryDelay(int attempt);
    // 86 letters, digits, '-' or '_'.
    static bool IsWellFormedSdkKey(const std::string& key);

    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnDestroy() override;

protected:
    void OnAwake() override;

private:
    using AdInfo = platform::ads::AdInfo;
    using ErrorInfo = platform::ads::ErrorInfo;

    template <class... A, class F>
    void Listen(platform::Listeners<A...>& event, F handler);

    void SpawnBannerCover();
    void HandleSdkInitialized(const platform::ads::SdkConfiguration& configuration);
    void OnConsentDialogDismissed();
    void InitializeAdUnits();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void InitializeBannerAds();
    void InitializeMRecAds();

    void LoadInterstitial();
    void LoadRewardedAd();
    void ScheduleRetry(std::uint64_t& pending, int attempt, void (AdsController::*load)());
    void CountWatchedAd();

    void OnInterstitialLoaded(const AdInfo& info);
    void OnInterstitialLoadFailed(const std::string& adUnitId, const ErrorInfo& error);
    void OnInterstitialDisplayed(const AdInfo& info);
    void OnInterstitialDisplayFailed(const AdInfo& info, const ErrorInfo& error);
    void OnInterstitialHidden(const AdInfo& info);
    void OnRewardedAdLoaded(const AdInfo& info);
    void OnRewardedAdLoadFailed(const std::string& adUnitId, const ErrorInfo& error);
    void OnRewardedAdDisplayed(const AdInfo& info);
    void OnRewardedAdDisplayFailed(const AdInfo& info, const ErrorInfo& error);
    void OnRewardedAdClicked(const AdInfo& info);
    void OnRewardedAdReceivedReward(const AdInfo& info, const platform::ads::Reward& reward);
    void OnRewardedAdHidden(const AdInfo& info);
    void OnBannerAdLoaded(const AdInfo& info);
    void OnMRecAdLoaded(const AdInfo& info);

    int interRetryAttempt_ = 0;
    int rewardRetryAttempt_ = 0;
    bool rewardGranted_ = false;
    bool exceptFocusAd_ = false;
    bool focusAdEnabled_ = false;
    bool isNoAd_ = false;
    std::function<void()> onRewarded_;
    std::function<void()> onRewardedClosed_;
    std::function<void()> onInterstitialClosed_;
    std::unique_ptr<AdsDataStore> prefsData_;

    // The SDK this controller registered with; kept so the registrations can be removed.
    std::shared_ptr<platform::ads::IAdMediation> sdk_;
    std::vector<std::function<void()>> unsubscribe_;
    bool adUnitsInitialized_ = false;
    bool consentDialogOpen_ = false;
    bool rewardPending_ = false;  // a shown rewarded ad whose reward has not been paid yet
    bool bannerWanted_ = false;   // shown once created
    bool bannerLoaded_ = false;   // a banner that filled once stays filled
    bool mrecWanted_ = false;
    std::uint64_t interRetry_ = 0;
    std::uint64_t rewardRetry_ = 0;
};

// A reward callback for a scene object: `pay` runs whenever the reward arrives, `then` only while
// `owner` still lives (a scene reload may have destroyed it while the ad was showing).
template <class T>
std::function<void()> RewardFor(engine::Handle<T> owner, std::function<void()> pay,
                                std::function<void(T&)> then = {}) {
    return [owner, pay = std::move(pay), then = std::move(then)] {
        if (pay) pay();
        if (then && owner.alive()) then(*owner.get());
    };
}

}  // namespace Vex::Ad
