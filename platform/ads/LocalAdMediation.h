#pragma once
// House ads for the running game, with no network: loads finish after a simulated delay, fill
// at a set rate, and full-screen ads, banners and the SDK's own screens are plain state that
// the UI layer draws. Time and callbacks advance only in Tick.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/ads/IAdMediation.h"

namespace platform::ads {

struct LocalAdOptions {
    double fillRate = 1.0;  // chance that a load fills, clamped to [0, 1]
    bool forceLoadFailure = false;
    ErrorCode forcedLoadError = ErrorCode::InternalError;
    ConsentRule consentDialogState = ConsentRule::DoesNotApply;
    float initSeconds = 0.25f;
    float loadSeconds = 0.5f;
    float bannerRetrySeconds = 10.0f;  // a banner that failed to load tries again by itself
    float interstitialSeconds = 3.0f;  // until the close button appears
    float rewardedSeconds = 5.0f;      // until the reward is granted and the close button appears
    std::uint32_t seed = 1;            // drives fill and revenue
};

// The full-screen ad now on screen.
struct FullscreenAdState {
    AdFormat format = AdFormat::Interstitial;
    std::string adUnitId;
    std::string placement;
    float countdownRemaining = 0;
    bool closeButtonVisible = false;
    bool rewardGranted = false;
};

// A banner or medium rectangle; it is drawn when both loaded and visible.
struct AdViewState {
    std::string adUnitId;
    AdFormat format = AdFormat::Banner;
    AdPosition position = AdPosition::BottomCenter;
    bool loaded = false;
    bool visible = false;
    engine::Color background = engine::Color::Black();
    std::vector<std::pair<std::string, std::string>> extraParameters;
};

class LocalAdMediation final : public IAdMediation {
public:
    static constexpr const char* kNetworkName = "House Ads";
    static constexpr const char* kRevenuePrecision = "estimated";

    explicit LocalAdMediation(LocalAdOptions options = {});

    void Tick(float unscaledDeltaSeconds);

    // A full-screen ad covers the app as another screen of the phone would: the app loses the
    // focus when the ad appears (false) and gets it back when the ad is closed (true). The app
    // forwards these to its components.
    Listeners<bool> onApplicationFocus;

    void SetFillRate(double rate);
    void SetForceLoadFailure(bool fail);
    const LocalAdOptions& Options() const { return options_; }

    const std::optional<FullscreenAdState>& Fullscreen() const { return fullscreen_; }
    // Ignored while no full-screen ad shows or its close button is hidden.
    void PressClose();

    std::vector<AdViewState> AdViews() const;  // in creation order
    std::optional<AdViewState> FindAdView(const std::string& adUnitId) const;

    bool IsConsentDialogShowing() const { return consentDialogShowing_; }
    void AnswerConsentDialog(bool consent);
    std::optional<bool> HasUserConsent() const { return hasUserConsent_; }

    bool IsMediationDebuggerShowing() const { return mediationDebuggerShowing_; }
    void CloseMediationDebugger() { mediationDebuggerShowing_ = false; }

    // --- IAdMediation ---
    void SetUserIsMinor(bool value) override { ageRestricted_ = value; }
    void SetDataSaleRefused(bool value) override { doNotSell_ = value; }
    void SetAccessKey(const std::string& key) override { sdkKey_ = key; }
    void StartService() override;
    bool IsInitialized() const override { return initialized_; }
    void SetConsentGiven(bool value) override { hasUserConsent_ = value; }
    void AskForConsent() override { consentDialogShowing_ = true; }
    void LoadInterstitial(const std::string& adUnitId) override;
    bool HasInterstitial(const std::string& adUnitId) const override;
    void ShowInterstitial(const std::string& adUnitId, const std::string& placement = {}) override;
    void LoadRewardedAd(const std::string& adUnitId) override;
    bool HasRewardedAd(const std::string& adUnitId) const override;
    void ShowRewardedAd(const std::string& adUnitId, const std::string& placement = {}) override;
    void PlaceBanner(const std::string& adUnitId, AdPosition position) override;
    void SetBannerOption(const std::string& adUnitId, const std::string& key,
                         const std::string& value) override;
    void SetBannerFill(const std::string& adUnitId, engine::Color color) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void PlaceRectangle(const std::string& adUnitId, AdPosition position) override;
    void ShowRectangle(const std::string& adUnitId) override;
    void HideRectangle(const std::string& adUnitId) override;
    void OpenDebugScreen() override { mediationDebuggerShowing_ = true; }

private:
    enum class LoadState { None, Loading, Ready };
    struct Unit {
        AdInfo info;
        LoadState load = LoadState::None;
        float timer = 0;  // until the load ends, or until a failed ad view retries
        bool retryPending = false;
        AdViewState view;
        bool impressionPaid = false;
        std::size_t order = 0;
    };

    Unit* Find(const std::string& adUnitId);
    const Unit* Find(const std::string& adUnitId) const;
    // Null, with a load-failed callback queued, when the id is empty or names another format.
    Unit* Use(const std::string& adUnitId, AdFormat format);
    void StartLoad(const std::string& adUnitId, AdFormat format);
    void FinishLoad(Unit& unit);
    bool IsReady(const std::string& adUnitId, AdFormat format) const;
    void Show(const std::string& adUnitId, AdFormat format, const std::string& placement);
    void CreateAdView(const std::string& adUnitId, AdFormat format, AdPosition position);
    void SetAdViewVisible(const std::string& adUnitId, AdFormat format, bool visible);
    void PayAdViewImpression(Unit& unit);
    double SimulatedRevenue(AdFormat format);
    void Queue(std::function<void()> callback);

    LocalAdOptions options_;
    std::mt19937 rng_;
    std::map<std::string, Unit> units_;
    std::size_t nextOrder_ = 0;
    std::deque<std::function<void()>> pending_;
    std::optional<FullscreenAdState> fullscreen_;
    std::string sdkKey_;
    bool ageRestricted_ = false;
    bool doNotSell_ = false;
    bool initStarted_ = false;
    bool initialized_ = false;
    float initTimer_ = 0;
    std::optional<bool> hasUserConsent_;
    bool consentDialogShowing_ = false;
    bool mediationDebuggerShowing_ = false;
};

}  // namespace platform::ads
