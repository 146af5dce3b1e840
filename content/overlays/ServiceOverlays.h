#pragma once
// Draws the local stand-ins of the outside services over the game: full-screen and banner house
// ads, the consent dialog and the mediation debugger of the ad network, and the review prompt.
// The stand-ins hold the state; this component only mirrors it into its own top-most canvas
// each frame and forwards the player's taps back to them. While a full-screen ad or a dialog
// shows, its backdrop takes every press so the game below does not react.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/ads/LocalAdMediation.h"
#include "platform/review/LocalStoreReview.h"
#include "platform/vibrator/LocalVibrator.h"

namespace engine {
class Runtime;
}

namespace content {

class ServiceOverlays : public engine::Component {
public:
    static constexpr int kSortOrder = 30000;  // above every game canvas
    static constexpr float kBannerHeight = 160.0f;
    static constexpr float kMRecWidth = 750.0f;
    static constexpr float kMRecHeight = 625.0f;

    // Either service may be null; its part is then never shown. Both must outlive this
    // component.
    ServiceOverlays(platform::ads::LocalAdMediation* ads,
                    platform::review::LocalStoreReview* review)
        : ads_(ads), review_(review) {}

    void Awake() override;
    // After the game's Update, so something shown this frame is drawn this frame.
    void LateUpdate() override { Refresh(); }
    void Refresh();

    // ---- what is on screen (null before Awake, or for a part that was skipped) ----
    engine::GameObject* FullscreenAd() const { return fullscreen_.root.get(); }
    engine::Text* FullscreenTitle() const { return fullscreen_.title.get(); }
    engine::Text* Countdown() const { return fullscreen_.countdown.get(); }
    engine::Button* CloseButton() const { return fullscreen_.close.get(); }
    // The banner or medium rectangle drawn for that ad unit, once it has been seen.
    engine::GameObject* AdView(const std::string& adUnitId) const;
    engine::GameObject* ConsentDialog() const { return consent_.root.get(); }
    engine::Button* ConsentButton(bool accept) const {
        return (accept ? consent_.accept : consent_.decline).get();
    }
    engine::GameObject* ReviewDialog() const { return reviewView_.root.get(); }
    engine::Text* ReviewTitle() const { return reviewView_.title.get(); }
    engine::Button* StarButton(int stars) const;  // 1..5, else null
    engine::Button* NotNowButton() const { return reviewView_.notNow.get(); }
    engine::GameObject* MediationDebugger() const { return debugger_.root.get(); }
    engine::Button* DebuggerCloseButton() const { return debugger_.close.get(); }

private:
    struct FullscreenView {
        engine::Handle<engine::GameObject> root;
        engine::Handle<engine::Text> title, countdown;
        engine::Handle<engine::Button> close;
        engine::Handle<engine::Image> card, band;
        std::string shownUnit;  // the card's colours follow the ad unit
    };
    struct ConsentView {
        engine::Handle<engine::GameObject> root;
        engine::Handle<engine::Button> accept, decline;
    };
    struct ReviewView {
        engine::Handle<engine::GameObject> root;
        engine::Handle<engine::Text> title;
        std::vector<engine::Handle<engine::Button>> stars;
        engine::Handle<engine::Button> notNow;
    };
    struct DebuggerView {
        engine::Handle<engine::GameObject> root;
        engine::Handle<engine::Text> body;
        engine::Handle<engine::Button> close;
    };
    struct AdViewWidget {
        std::string adUnitId;
        engine::Handle<engine::GameObject> root;
        engine::Handle<engine::Image> background;
    };

    void BuildFullscreen(engine::GameObject& layer);
    void BuildConsent(engine::GameObject& layer);
    void BuildReview(engine::GameObject& layer);
    void BuildDebugger(engine::GameObject& layer);
    AdViewWidget* AdViewFor(const platform::ads::AdViewState& state);
    // One per widget, each mirroring its part of the stand-ins' state.
    void RefreshAdViews();
    void RefreshFullscreen();
    void RefreshConsent();
    void RefreshDebugger();
    void RefreshReview();

    platform::ads::LocalAdMediation* ads_;
    platform::review::LocalStoreReview* review_;
    engine::Handle<engine::GameObject> adViewLayer_;
    std::vector<AdViewWidget> adViews_;
    FullscreenView fullscreen_;
    ConsentView consent_;
    ReviewView reviewView_;
    DebuggerView debugger_;
};

// Makes the persistent "ServiceOverlays" object: its canvas, the overlays and the camera shake,
// and installs the UI event system if it is not there yet. A null service is skipped. The
// caller owns the services and must keep them alive as long as the runtime.
engine::GameObject& InstallServiceOverlays(engine::Runtime& rt,
                                           platform::ads::LocalAdMediation* ads,
                                           platform::review::LocalStoreReview* review,
                                           platform::vibrator::LocalVibrator* vibrator);

}  // namespace content
