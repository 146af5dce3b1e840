#pragma once
// Scriptable ad SDK for tests: records every call and fires a callback only when the test says,
// so any order of callbacks can be played against the game.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/IAdMediation.h"

namespace platform::ads {

class FakeAdMediation final : public IAdMediation {
public:
    FakeAdMediation() = default;

    // Every call of the interface in order, e.g. "LoadInterstitial(inter-1)"; the SDK key shows
    // as "<redacted>".
    const std::vector<std::string>& Calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }

    // --- what the game set ---
    const std::string& SdkKey() const { return sdkKey_; }
    bool IsAgeRestrictedUser() const { return ageRestricted_; }
    bool DoNotSell() const { return doNotSell_; }
    std::optional<bool> HasUserConsent() const { return hasUserConsent_; }
    bool IsConsentDialogShowing() const { return consentDialogShowing_; }
    bool IsMediationDebuggerShowing() const { return mediationDebuggerShowing_; }
    bool IsLoadPending(const std::string& adUnitId) const;
    int LoadRequests(const std::string& adUnitId) const;
    bool IsAdViewVisible(const std::string& adUnitId) const;  // banner or medium rectangle

    // --- driving the callbacks; each runs the listeners at once ---
    void FinishInitialization(ConsentRule state = ConsentRule::DoesNotApply);
    void DismissConsentDialog();
    // The functions below return false, and log an error, for an ad unit the game never named.
    bool CompleteLoad(const std::string& adUnitId);  // also makes a full-screen unit ready
    bool FailLoad(const std::string& adUnitId, ErrorCode code, const std::string& message = {});
    bool Display(const std::string& adUnitId);
    bool FailDisplay(const std::string& adUnitId, ErrorCode code, const std::string& message = {});
    bool Click(const std::string& adUnitId);
    bool GrantReward(const std::string& adUnitId, Reward reward = {"coins", 1});
    bool Hide(const std::string& adUnitId);
    bool PayRevenue(const std::string& adUnitId);
    // Network, revenue and precision that the unit's later callbacks carry (matched by
    // info.adUnitId; format and placement are filled in by the fake).
    void SetAdInfo(const AdInfo& info);
    bool SetReady(const std::string& adUnitId, bool ready);

    // --- IAdMediation ---
    void SetUserIsMinor(bool value) override;
    void SetDataSaleRefused(bool value) override;
    void SetAccessKey(const std::string& key) override;
    void StartService() override;
    bool IsInitialized() const override;
    void SetConsentGiven(bool value) override;
    void AskForConsent() override;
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
    void OpenDebugScreen() override;

private:
    struct Unit {
        AdInfo info;
        int loadRequests = 0;
        bool loadPending = false;
        bool ready = false;
        bool visible = false;
    };

    template <class... A>
    void Record(std::string_view fmt, const A&... args) const;
    Unit& Named(const std::string& adUnitId, AdFormat format);
    Unit* Driven(const std::string& adUnitId);
    void StartLoad(const std::string& adUnitId, AdFormat format);
    bool IsReady(const std::string& adUnitId, AdFormat format) const;
    void Show(const std::string& adUnitId, AdFormat format, const std::string& placement);

    mutable std::vector<std::string> calls_;
    std::map<std::string, Unit> units_;
    std::string sdkKey_;
    bool ageRestricted_ = false;
    bool doNotSell_ = false;
    bool initialized_ = false;
    std::optional<bool> hasUserConsent_;
    bool consentDialogShowing_ = false;
    bool mediationDebuggerShowing_ = false;
};

}  // namespace platform::ads
