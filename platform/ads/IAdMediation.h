#pragma once
// The ad-mediation SDK as the game sees it. Callers register on the listener lists; an
// implementation delivers every callback on the main thread.
#include <string>

#include "engine/core/Color.h"
#include "platform/Listeners.h"
#include "platform/ads/AdTypes.h"

namespace platform::ads {

// Callbacks of one ad format. Banners and medium rectangles use only the load, click and
// revenue ones; onReceivedReward exists for rewarded ads alone.
struct AdEvents {
    Listeners<const AdInfo&> onLoaded;
    Listeners<const std::string& /*adUnitId*/, const ErrorInfo&> onLoadFailed;
    Listeners<const AdInfo&> onDisplayed;
    Listeners<const AdInfo&, const ErrorInfo&> onDisplayFailed;
    Listeners<const AdInfo&> onClicked;
    Listeners<const AdInfo&> onHidden;
    Listeners<const AdInfo&, const Reward&> onReceivedReward;
};

class IAdMediation {
public:
    IAdMediation() = default;
    IAdMediation(const IAdMediation&) = delete;
    IAdMediation& operator=(const IAdMediation&) = delete;
    virtual ~IAdMediation() = default;

    // Privacy flags and the key are read when the SDK initialises.
    virtual void SetUserIsMinor(bool value) = 0;
    virtual void SetDataSaleRefused(bool value) = 0;
    virtual void SetAccessKey(const std::string& key) = 0;  // a secret: never logged
    virtual void StartService() = 0;                        // ends with onSdkInitialized
    virtual bool IsInitialized() const = 0;

    virtual void SetConsentGiven(bool value) = 0;
    virtual void AskForConsent() = 0;  // ends with onConsentDialogDismissed

    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool HasInterstitial(const std::string& adUnitId) const = 0;
    virtual void ShowInterstitial(const std::string& adUnitId,
                                  const std::string& placement = {}) = 0;

    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool HasRewardedAd(const std::string& adUnitId) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId, const std::string& placement = {}) = 0;

    // A banner starts loading when it is created and stays hidden until shown.
    virtual void PlaceBanner(const std::string& adUnitId, AdPosition position) = 0;
    virtual void SetBannerOption(const std::string& adUnitId, const std::string& key,
                                 const std::string& value) = 0;
    virtual void SetBannerFill(const std::string& adUnitId, engine::Color color) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;

    virtual void PlaceRectangle(const std::string& adUnitId, AdPosition position) = 0;
    virtual void ShowRectangle(const std::string& adUnitId) = 0;
    virtual void HideRectangle(const std::string& adUnitId) = 0;

    virtual void OpenDebugScreen() = 0;

    Listeners<const SdkConfiguration&> onSdkInitialized;
    Listeners<> onConsentDialogDismissed;
    AdEvents interstitial;
    AdEvents rewarded;
    AdEvents banner;
    AdEvents mrec;
    // Impression-level revenue of every format, for the analytics side.
    Listeners<const AdInfo&> onAdRevenuePaid;

    AdEvents& EventsOf(AdFormat format) {
        switch (format) {
            case AdFormat::Rewarded:
                return rewarded;
            case AdFormat::Banner:
                return banner;
            case AdFormat::MRec:
                return mrec;
            case AdFormat::Interstitial:
                break;
        }
        return interstitial;
    }
};

}  // namespace platform::ads
