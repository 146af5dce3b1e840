/*
 * Drives the ad SDK from start-up to reward payment. OnAwake registers the first listeners and
 * starts the SDK; its readiness event leads, directly or through the consent dialog, to
 * InitializeAdUnits, which sets up the units that have an id. After that, load, failure and
 * dismissal events keep an interstitial and a rewarded ad loading, while the show methods store
 * the caller's callbacks for later events to run. Show and hide calls check adUnitsInitialized_,
 * since they can come before the SDK is ready.
 */
#include "game/services/AdsController.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SafeCall.h"
#include "game/data/Prefs.h"
#include "game/services/AdAnalytics.h"
#include "game/services/Services.h"
#include "game/services/TemplateResources.h"
#include "platform/ads/IAdMediation.h"
#include "platform/analytics/IAnalytics.h"

namespace Vex::Ad {

namespace {

constexpr std::size_t kSdkKeyLength = 86;
constexpr int kMaxBackOffExponent = 6;

// Stays at the largest int, because signed overflow is undefined behaviour.
int Incremented(int value) {
    return value == std::numeric_limits<int>::max() ? value : value + 1;
}

}  // namespace

// The attempt is clamped before the shift: 0 gives 1 second, 3 gives 8, and 6 or more gives 64, so
// a long run of failures cannot shift past the width of int.
float AdsController::RetryDelay(int attempt) {
    const int exponent = std::clamp(attempt, 0, kMaxBackOffExponent);
    return float(1 << exponent);
}

bool AdsController::IsWellFormedSdkKey(const std::string& key) {
    // The cast in the test matters: isalnum has undefined behaviour for a negative char.
    return key.size() == kSdkKeyLength && std::all_of(key.begin(), key.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
           });
}

// Registers a member function for an SDK event and stores the matching removal, which OnDestroy
// runs. Without that removal the captured this could be called after the controller is gone.
template <class... A, class F>
void AdsController::Listen(platform::Listeners<A...>& event, F handler) {
    const platform::ListenerId id =
        event.Add([this, handler](A... args) { (this->*handler)(args...); });
    // The listener lists live in sdk_, which this controller keeps alive.
    unsubscribe_.push_back([&event, id] { event.Remove(id); });
}

void AdsController::OnAwake() {
    // Created before the SDK check, so prefsData() is set after waking even when ads are off.
    prefsData_ = std::make_unique<AdsDataStore>();
    sdk_ = Services::Ads();
    if (!sdk_) {
        engine::Log::Error("AdsController: no ad SDK installed; ads are off");
        return;
    }
    // Both listeners are in place before StartService, so an event raised during that call is not
    // missed.
    Listen(sdk_->onConsentDialogDismissed, &AdsController::OnConsentDialogDismissed);
    Listen(sdk_->onSdkInitialized, &AdsController::HandleSdkInitialized);
    if (useBannerCover) SpawnBannerCover();

    if (apiKey.empty()) apiKey = Services::AdSdkKey();
    // Say what is wrong with the key without ever showing it.
    if (!IsWellFormedSdkKey(apiKey))
        engine::Log::Warning(apiKey.empty() ? "Ad SDK key is not configured"
                                            : "Ad SDK key is malformed");
    // The privacy flags and the key are handed over before the service starts, so they are known
    // from its first moment.
    sdk_->SetUserIsMinor(isAgeRestrictedUser);
    sdk_->SetDataSaleRefused(doNotSell);
    sdk_->SetAccessKey(apiKey);
    sdk_->StartService();
}

void AdsController::Start() {
    if (auto analytics = Services::Analytics()) analytics->ListenToAdImpressions();
}

void AdsController::OnDestroy() {
    // The removals refer to listener lists inside sdk_, so they must run while it is still held.
    // Clearing the list makes a second call do nothing.
    for (auto& remove : unsubscribe_) remove();
    unsubscribe_.clear();
}

void AdsController::SpawnBannerCover() {
    engine::TemplateRef cover = TemplateResources::Find("BannerCover");
    if (!cover) {
        engine::Log::Error("AdsController: the resource \"BannerCover\" is missing");
        return;
    }
    engine::Instantiate(cover);
}

void AdsController::HandleSdkInitialized(const platform::ads::SdkConfiguration& configuration) {
    engine::Log::Info("Ad SDK initialized");
    // The SDK may report readiness more than once; the units are set up only the first time.
    if (adUnitsInitialized_ || consentDialogOpen_) return;
    using platform::ads::ConsentRule;
    // If consent does not apply, set-up goes straight on. If it applies and the dialog was never
    // closed, set-up waits for OnConsentDialogDismissed. In any other case, such as a dialog
    // closed in an earlier run, the units are set up without a consent call here.
    if (configuration.consentDialogState == ConsentRule::DoesNotApply) {
        sdk_->SetConsentGiven(false);
    } else if (configuration.consentDialogState == ConsentRule::Applies &&
               !prefsData_->consentShown()) {
        sdk_->SetConsentGiven(true);
        // Set before asking, so another readiness report that arrives while the dialog is open
        // returns early instead of setting up the units.
        consentDialogOpen_ = true;
        sdk_->AskForConsent();
        // The flag is saved when the player closes the dialog, so a game closed while it is
        // open shows it again on the next start.
        return;
    }
    InitializeAdUnits();
}

// Resumes the set-up that HandleSdkInitialized left waiting. InitializeAdUnits ignores a repeat,
// so another dismissal does not register the unit listeners twice.
void AdsController::OnConsentDialogDismissed() {
    consentDialogOpen_ = false;
    if (!prefsData_->consentShown()) prefsData_->SetConsentShown(true);
    InitializeAdUnits();
}

void AdsController::InitializeAdUnits() {
    if (adUnitsInitialized_) return;
    // Set first, so a call that comes back here during set-up does nothing. The event at the end
    // is raised last, when the configured units are in place and listeners can ask for ads at
    // once.
    adUnitsInitialized_ = true;
    InitializeInterstitialAds();
    InitializeRewardedAds();
    InitializeBannerAds();
    InitializeMRecAds();
    onSdkInitialized.Invoke("AdsController.onSdkInitialized");
}

void AdsController::InitializeInterstitialAds() {
    if (interstitialAdUnitId.empty()) return;
    auto& events = sdk_->interstitial;
    Listen(events.onLoaded, &AdsController::OnInterstitialLoaded);
    Listen(events.onLoadFailed, &AdsController::OnInterstitialLoadFailed);
    Listen(events.onDisplayFailed, &AdsController::OnInterstitialDisplayFailed);
    Listen(events.onHidden, &AdsController::OnInterstitialHidden);
    Listen(events.onDisplayed, &AdsController::OnInterstitialDisplayed);
    // Loading comes after the listeners, so the result of this first load reaches them.
    LoadInterstitial();
}

void AdsController::InitializeRewardedAds() {
    if (rewardAdUnitId.empty()) return;
    auto& events = sdk_->rewarded;
    Listen(events.onLoaded, &AdsController::OnRewardedAdLoaded);
    Listen(events.onLoadFailed, &AdsController::OnRewardedAdLoadFailed);
    Listen(events.onDisplayFailed, &AdsController::OnRewardedAdDisplayFailed);
    Listen(events.onDisplayed, &AdsController::OnRewardedAdDisplayed);
    Listen(events.onClicked, &AdsController::OnRewardedAdClicked);
    Listen(events.onHidden, &AdsController::OnRewardedAdHidden);
    Listen(events.onReceivedReward, &AdsController::OnRewardedAdReceivedReward);
    LoadRewardedAd();
}

void AdsController::InitializeBannerAds() {
    if (bannerAdUnitId.empty()) return;
    Listen(sdk_->banner.onLoaded, &AdsController::OnBannerAdLoaded);
    sdk_->PlaceBanner(bannerAdUnitId, bannerPosition);
    if (useBannerAdaptive) sdk_->SetBannerOption(bannerAdUnitId, "adaptive_banner", "true");
    sdk_->SetBannerFill(bannerAdUnitId, engine::Color::Clear());
    // A remote update may have asked for the banner before the SDK was ready.
    if (bannerWanted_) sdk_->ShowBanner(bannerAdUnitId);
}

void AdsController::InitializeMRecAds() {
    if (mrecAdUnitId.empty()) return;
    Listen(sdk_->mrec.onLoaded, &AdsController::OnMRecAdLoaded);
    sdk_->PlaceRectangle(mrecAdUnitId, mrecPosition);
    // Carries out a ShowMREC that came before set-up and could only record the wish.
    if (mrecWanted_) sdk_->ShowRectangle(mrecAdUnitId);
}

void AdsController::LoadInterstitial() {
    if (sdk_ && !interstitialAdUnitId.empty()) sdk_->LoadInterstitial(interstitialAdUnitId);
}

void AdsController::LoadRewardedAd() {
    if (sdk_ && !rewardAdUnitId.empty()) sdk_->LoadRewardedAd(rewardAdUnitId);
}

// The caller passes its own unit's timer id by reference, so interstitial and rewarded retries do
// not cancel each other. The delayed call keeps that reference, so it must name a member, not a
// local variable.
void AdsController::ScheduleRetry(std::uint64_t& pending, int attempt,
                                  void (AdsController::*load)()) {
    // One retry per unit at a time, however many failures arrive.
    if (pending) CancelInvoke(pending);
    pending = Invoke(
        [this, &pending, load] {
            // Cleared before loading: if the load fails during the call, ScheduleRetry stores a
            // new id here, and clearing afterwards would lose it.
            pending = 0;
            (this->*load)();
        },
        RetryDelay(attempt));
}

// Interstitials and rewarded ads share one stored count: starting from zero, two interstitials and
// one paid rewarded ad make 3 and send WATCH_3_ADS.
void AdsController::CountWatchedAd() {
    const int count = Incremented(prefsData_->watchAdCount());
    prefsData_->SetWatchAdCount(count);
    AdAnalytics::SendWatchAdsMilestone(count);
}

void AdsController::OnInterstitialLoaded(const AdInfo&) {
    engine::Log::Info("Interstitial loaded");
    // A successful load ends the run of failures, so the next failure waits 2 seconds again. A
    // retry still pending is cancelled, as the ad it would ask for is already there.
    interRetryAttempt_ = 0;
    if (interRetry_) CancelInvoke(std::exchange(interRetry_, 0));
}

void AdsController::OnInterstitialLoadFailed(const std::string&, const ErrorInfo& error) {
    // Raised before the delay is worked out: the first failure passes 1 and waits 2 seconds, the
    // second passes 2 and waits 4.
    interRetryAttempt_ = Incremented(interRetryAttempt_);
    engine::Log::Info("Interstitial failed to load with error code: {0}",
                      platform::ads::ToString(error.code));
    ScheduleRetry(interRetry_, interRetryAttempt_, &AdsController::LoadInterstitial);
}

void AdsController::OnInterstitialDisplayed(const AdInfo& info) {
    // An interstitial counts as watched once displayed; a rewarded ad counts only when its reward
    // arrives.
    CountWatchedAd();
    AdAnalytics::TrackAdRevenue(info.revenue, info.adUnitId, "INTERSTITIAL", info.revenuePrecision,
                                info.networkName, info.placement);
}

void AdsController::OnInterstitialDisplayFailed(const AdInfo&, const ErrorInfo& error) {
    engine::Log::Info("Interstitial failed to display with error code: {0}",
                      platform::ads::ToString(error.code));
    LoadInterstitial();
}

void AdsController::OnInterstitialHidden(const AdInfo&) {
    engine::Log::Info("Interstitial dismissed");
    // Taken out of the member before it runs, so it runs at most once, and a callback that shows
    // another interstitial can store a new one without losing it.
    if (auto closed = std::exchange(onInterstitialClosed_, {}))
        engine::SafeCall("AdsController interstitial closed", closed);
    LoadInterstitial();
}

void AdsController::OnRewardedAdLoaded(const AdInfo&) {
    engine::Log::Info("Rewarded ad loaded");
    // Same reset as for the interstitial, on the rewarded unit's own counter and timer.
    rewardRetryAttempt_ = 0;
    if (rewardRetry_) CancelInvoke(std::exchange(rewardRetry_, 0));
}

void AdsController::OnRewardedAdLoadFailed(const std::string&, const ErrorInfo& error) {
    rewardRetryAttempt_ = Incremented(rewardRetryAttempt_);
    engine::Log::Info("Rewarded ad failed to load with error code: {0}",
                      platform::ads::ToString(error.code));
    ScheduleRetry(rewardRetry_, rewardRetryAttempt_, &AdsController::LoadRewardedAd);
}

void AdsController::OnRewardedAdDisplayed(const AdInfo&) {
    engine::Log::Info("Rewarded ad displayed");
}

void AdsController::OnRewardedAdDisplayFailed(const AdInfo&, const ErrorInfo& error) {
    engine::Log::Info("Rewarded ad failed to display with error code: {0}",
                      platform::ads::ToString(error.code));
    LoadRewardedAd();
}

void AdsController::OnRewardedAdClicked(const AdInfo&) {
    engine::Log::Info("Rewarded ad clicked");
}

void AdsController::OnRewardedAdReceivedReward(const AdInfo& info, const platform::ads::Reward&) {
    // Tells OnRewardedAdHidden that this was not an early dismissal. If the reward arrives after
    // the ad was hidden, the flag stays up until ShowRewardedAd clears it for the next ad.
    rewardGranted_ = true;
    engine::Log::Info("Rewarded ad received reward");
    // One payment per shown ad: a repeated reward callback pays and counts nothing more.
    if (!std::exchange(rewardPending_, false)) return;
    // The reward and the counted view: one save.
    {
        // The guard lives to the end of the inner block, so the payment and the count must stay
        // inside it; the revenue report comes after.
        const auto saved = Prefs::WriteTogether();
        if (auto pay = std::exchange(onRewarded_, {}))
            engine::SafeCall("AdsController reward", pay);
        CountWatchedAd();
    }
    AdAnalytics::TrackAdRevenue(info.revenue, info.adUnitId, "REWARD", info.revenuePrecision,
                                info.networkName, info.placement);
}

void AdsController::OnRewardedAdHidden(const AdInfo&) {
    engine::Log::Info("Rewarded ad dismissed");
    LoadRewardedAd();
    // Taken out whether or not it runs, so it cannot fire for a later ad. onRewarded_ and
    // rewardPending_ are left alone on purpose: the reward may still arrive after this event and
    // must then be paid.
    auto closed = std::exchange(onRewardedClosed_, {});
    if (!rewardGranted_ && closed) engine::SafeCall("AdsController rewarded closed", closed);
    rewardGranted_ = false;
}

void AdsController::OnBannerAdLoaded(const AdInfo& info) {
    // Stays true from the first load on, and BottomBannerHeight reserves no space before that.
    // Revenue, in contrast, is reported on each load.
    bannerLoaded_ = true;
    AdAnalytics::TrackAdRevenue(info.revenue, info.adUnitId, "BANNER", info.revenuePrecision,
                                info.networkName, info.placement);
}

void AdsController::OnMRecAdLoaded(const AdInfo& info) {
    AdAnalytics::TrackAdRevenue(info.revenue, info.adUnitId, "MREC", info.revenuePrecision,
                                info.networkName, info.placement);
}

void AdsController::ShowInterstitial(std::function<void()> onClosed) {
    if (isNoAd_) return;
    if (sdk_ && adUnitsInitialized_ && !interstitialAdUnitId.empty() &&
        sdk_->HasInterstitial(interstitialAdUnitId)) {
        // The callback and the focus flag are stored before the show call, so events raised during
        // it already find them.
        onInterstitialClosed_ = std::move(onClosed);
        exceptFocusAd_ = true;
        sdk_->ShowInterstitial(interstitialAdUnitId);
        return;
    }
    if (onClosed) engine::SafeCall("AdsController interstitial closed", onClosed);
}

bool AdsController::ShowRewardedAd(std::function<void()> onRewarded,
                                   std::function<void()> onClosed) {
    if (!sdk_ || !adUnitsInitialized_ || rewardAdUnitId.empty() ||
        !sdk_->HasRewardedAd(rewardAdUnitId))
        return false;
    // Nothing above this point changes state, so a false return leaves the callbacks of an earlier
    // ad alone. From here the new ad's state is set before the show call: pending allows one
    // payment, and granted goes down so that a dismissal without reward runs onClosed.
    exceptFocusAd_ = true;
    onRewarded_ = std::move(onRewarded);
    onRewardedClosed_ = std::move(onClosed);
    rewardPending_ = true;
    rewardGranted_ = false;
    sdk_->ShowRewardedAd(rewardAdUnitId);
    return true;
}

// Before set-up this only records the wish, and a HideBanner that follows withdraws it.
void AdsController::ShowBanner() {
    if (isNoAd_ || bannerAdUnitId.empty()) return;
    bannerWanted_ = true;
    if (adUnitsInitialized_) sdk_->ShowBanner(bannerAdUnitId);
}

void AdsController::HideBanner() {
    bannerWanted_ = false;
    if (adUnitsInitialized_ && !bannerAdUnitId.empty()) sdk_->HideBanner(bannerAdUnitId);
}

// With bannerHeight at 150, a BottomCenter banner that was asked for but has not loaded gives 0,
// and 150 once its first load arrives. A banner at any other position gives 0.
float AdsController::BottomBannerHeight() const {
    using platform::ads::AdPosition;
    const bool atBottom = bannerPosition == AdPosition::BottomLeft ||
                          bannerPosition == AdPosition::BottomCenter ||
                          bannerPosition == AdPosition::BottomRight;
    const bool onScreen = adUnitsInitialized_ && bannerWanted_ && bannerLoaded_ && !isNoAd_;
    return atBottom && onScreen ? bannerHeight : 0.0f;
}

void AdsController::ShowMREC() {
    if (isNoAd_ || mrecAdUnitId.empty()) return;
    mrecWanted_ = true;
    if (adUnitsInitialized_) sdk_->ShowRectangle(mrecAdUnitId);
}

void AdsController::HideMREC() {
    mrecWanted_ = false;
    if (adUnitsInitialized_ && !mrecAdUnitId.empty()) sdk_->HideRectangle(mrecAdUnitId);
}

// Hiding also clears the wanted flags, so switching the mode off later does not bring the banner
// or the rectangle back; they have to be asked for again.
void AdsController::SetIsNoAd(bool value) {
    isNoAd_ = value;
    if (value) {
        HideBanner();
        HideMREC();
    }
}

void AdsController::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) return;
    // Read and clear first: the interstitial shown here sets the flag again, so coming back
    // from it does not show another one.
    const bool skip = std::exchange(exceptFocusAd_, false);
    // The flag excuses a single return: with focus ads on, the first return after a shown ad is
    // skipped and the next one may show an interstitial. It is used up even while focus ads are
    // off.
    if (!skip && focusAdEnabled_) ShowInterstitial();
}

}  // namespace Vex::Ad
