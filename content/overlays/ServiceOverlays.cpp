/*
 * Builds the dialogs, the full-screen ad and the debugger once in Awake, then copies the services'
 * state into them on every LateUpdate. A button listener only calls its service; the screen
 * follows at a later Refresh, when the changed state is read back. Banners and rectangles are not
 * built up front: AdViewFor makes one when its ad unit first appears in the mediation's list.
 * Widgets are kept as handles and resolved again on each refresh, so a part that was skipped or is
 * gone is passed over. InstallServiceOverlays creates the persistent object that carries the
 * canvas, this component and the camera shake.
 */
#include "content/overlays/ServiceOverlays.h"

#include <cmath>
#include <functional>

#include "content/art/Icons.h"
#include "content/overlays/CameraShake.h"
#include "content/overlays/OverlayWidgets.h"
#include "engine/core/Format.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using overlays::Backdrop;
using overlays::Box;
using overlays::LabelBox;
using overlays::MakeButton;
using platform::ads::AdFormat;
using platform::ads::AdPosition;

// Place uses these as anchor and pivot at once, so offsets from kTop are negative to go down and
// offsets from kBottom positive to go up.
const glm::vec2 kTop{0.5f, 1.0f}, kCenter{0.5f, 0.5f}, kBottom{0.5f, 0.0f};
const Color kShade{0.03f, 0.03f, 0.06f, 0.92f};
const Color kDialogShade{0.0f, 0.0f, 0.0f, 0.6f};
const Color kPanel{0.96f, 0.95f, 0.92f};
const Color kInk{0.15f, 0.15f, 0.2f};
const Color kGreen{0.25f, 0.72f, 0.35f};
const Color kGrey{0.5f, 0.52f, 0.56f};
const Color kDark{0.18f, 0.18f, 0.22f};
const Color kGold{1.0f, 0.78f, 0.2f};
constexpr const char* kHouseAdLine = "Tiny Legions — play more!";

struct Palette {
    Color base, accent;
};
const Palette kPalettes[] = {
    {{0.16f, 0.3f, 0.62f}, {0.95f, 0.55f, 0.18f}},
    {{0.55f, 0.16f, 0.2f}, {0.98f, 0.82f, 0.25f}},
    {{0.12f, 0.45f, 0.35f}, {0.9f, 0.35f, 0.55f}},
    {{0.35f, 0.2f, 0.55f}, {0.3f, 0.8f, 0.9f}},
};
// The same id hashes to the same value throughout a run, so an ad unit keeps its colours; the
// remainder by the four palettes keeps the index within 0 to 3.
const Palette& PaletteFor(const std::string& adUnitId) {
    return kPalettes[std::hash<std::string>{}(adUnitId) % std::size(kPalettes)];
}

// Anchors run from 0 to 1 with y pointing up, so TopLeft is {0, 1}. BottomCenter leaves the switch
// for the final return, which also serves a value outside the enum.
glm::vec2 AnchorOf(AdPosition position) {
    switch (position) {
        case AdPosition::TopLeft:
            return {0, 1};
        case AdPosition::TopCenter:
            return {0.5f, 1};
        case AdPosition::TopRight:
            return {1, 1};
        case AdPosition::Centered:
            return {0.5f, 0.5f};
        case AdPosition::CenterLeft:
            return {0, 0.5f};
        case AdPosition::CenterRight:
            return {1, 0.5f};
        case AdPosition::BottomLeft:
            return {0, 0};
        case AdPosition::BottomCenter:
            break;
        case AdPosition::BottomRight:
            return {1, 0};
    }
    return {0.5f, 0};
}

// Switches an overlay on or off only on a change, so its OnEnable and OnDisable run once.
void ShowIf(GameObject& go, bool shown) {
    if (go.activeSelf() != shown) go.SetActive(shown);
}

int WholeSeconds(float seconds) {
    if (!(seconds > 0)) return 0;  // also NaN
    // Rounding up keeps a 1 on screen until the time has run out: 0.2 gives 1 and 4.0 gives 4. The
    // cap is tested before the cast because converting a float too large for int is undefined.
    return seconds > 3600 ? 3600 : int(std::ceil(seconds));
}

GameObject& Layer(const std::string& name, GameObject& parent) {
    return overlays::Cover(name, parent).gameObject();
}

// The house ad's art: a coloured card with a title band, three little "units" and a play panel.
void DrawHouseAdCard(GameObject& card, const Palette& palette, float scale) {
    // Positions, sizes and fonts shrink together: at a scale of 0.72 a 170-unit square becomes
    // 122.4 and the font size 50 becomes 36.
    auto s = [scale](float v) { return v * scale; };
    Box("UnitBlue", card, kCenter, {s(-230), s(40)}, {s(170), s(170)}, {0.3f, 0.55f, 0.95f});
    Box("UnitRed", card, kCenter, {0, s(40)}, {s(170), s(170)}, {0.92f, 0.3f, 0.27f});
    Box("UnitGold", card, kCenter, {s(230), s(40)}, {s(170), s(170)}, kGold);
    LabelBox("Line", card, kCenter, {0, s(-140)}, {s(820), s(90)}, kHouseAdLine,
             int(std::lround(s(50))), Color::White(), true);
    auto& play = Box("PlayNow", card, kBottom, {0, s(60)}, {s(420), s(120)}, palette.accent);
    overlays::Label(play.gameObject(), "Play now", int(std::lround(s(46))), Color::White(),
                    engine::TextAnchor::MiddleCenter, true);
}

}  // namespace

void ServiceOverlays::Awake() {
    GameObject& root = gameObject();
    // The layers are siblings, and a later one is drawn over an earlier one, so ad views come
    // first and stay under the full-screen ad and the dialogs.
    GameObject& views = Layer("AdViews", root);
    adViewLayer_ = views;
    if (ads_) BuildFullscreen(Layer("FullscreenAd", root));
    if (ads_) BuildConsent(Layer("ConsentDialog", root));
    if (review_) BuildReview(Layer("ReviewDialog", root));
    if (ads_) BuildDebugger(Layer("MediationDebugger", root));
    // Sets the visibility of the new layers at once instead of leaving them as built until the
    // first LateUpdate.
    Refresh();
}

void ServiceOverlays::BuildFullscreen(GameObject& layer) {
    fullscreen_.root = layer;
    Backdrop("Backdrop", layer, kShade);
    fullscreen_.title =
        LabelBox("Title", layer, kTop, {0, -70}, {700, 110}, "Ad", 60, Color::White(), true);

    // These are only starting colours; RefreshFullscreen repaints the card and the band when the
    // ad unit changes.
    const Palette& palette = kPalettes[0];
    auto& card = Box("Card", layer, kCenter, {0, 40}, {860, 1180}, palette.base);
    fullscreen_.card = card;
    auto& band = Box("Band", card.gameObject(), kTop, {0, 0}, {860, 300}, palette.accent);
    fullscreen_.band = band;
    overlays::Label(band.gameObject(), "Tiny Legions", 88, Color::White(),
                    engine::TextAnchor::MiddleCenter, true);
    DrawHouseAdCard(card.gameObject(), palette, 1.0f);

    fullscreen_.countdown =
        LabelBox("Countdown", layer, kBottom, {0, 150}, {800, 90}, "", 48, Color::White());
    // The press hides nothing by itself. The layer goes away at the refresh that finds
    // Fullscreen() without a value.
    fullscreen_.close = MakeButton(
        "CloseButton", layer, {1, 1}, {-40, -40}, {120, 120}, kDark, "X",
        [this] {
            if (ads_) ads_->PressClose();
        },
        *this);
}

// Both buttons make the same call, with true or false, and the dialog stays up until the mediation
// reports that it is no longer showing.
void ServiceOverlays::BuildConsent(GameObject& layer) {
    consent_.root = layer;
    Backdrop("Backdrop", layer, kDialogShade);
    auto& panel = Box("Panel", layer, kCenter, {0, 0}, {900, 720}, kPanel);
    GameObject& p = panel.gameObject();
    LabelBox("Title", p, kTop, {0, -50}, {800, 100}, "Your privacy", 60, kInk, true);
    LabelBox(
        "Body", p, kCenter, {0, 40}, {800, 260},
        "Tiny Legions shows ads.\nMay our ad partners use your data\nto make them more relevant?",
        38, kInk);
    consent_.accept = MakeButton(
        "Accept", p, kBottom, {-200, 60}, {340, 120}, kGreen, "Accept",
        [this] {
            if (ads_) ads_->AnswerConsentDialog(true);
        },
        *this);
    consent_.decline = MakeButton(
        "Decline", p, kBottom, {200, 60}, {340, 120}, kGrey, "Decline",
        [this] {
            if (ads_) ads_->AnswerConsentDialog(false);
        },
        *this);
}

void ServiceOverlays::BuildReview(GameObject& layer) {
    reviewView_.root = layer;
    Backdrop("Backdrop", layer, kDialogShade);
    auto& panel = Box("Panel", layer, kCenter, {0, 0}, {920, 660}, kPanel);
    GameObject& p = panel.gameObject();
    reviewView_.title = LabelBox("Title", p, kTop, {0, -50}, {820, 100},
                                 platform::review::LocalStoreReview::kDialogTitle, 60, kInk, true);
    LabelBox("Body", p, kTop, {0, -160}, {820, 80}, "Enjoying Tiny Legions? Tap a star.", 38, kInk);
    // One sprite serves all five buttons. With it the faces are white, so the tint leaves the
    // picture's own colours alone; without it they fall back to plain gold boxes.
    const engine::SpriteRef star = art::DrawIcon("Star", 128);
    for (int n = 1; n <= 5; ++n) {
        // The stars stand 160 units apart around the middle: n = 1 gives -320, 3 gives 0 and 5
        // gives 320. At a width of 140 this leaves a gap of 20.
        auto& button = MakeButton(
            engine::Format("Star{0}", n), p, kCenter, {float(n - 3) * 160.0f, -20}, {140, 140},
            star ? Color::White() : kGold, "",
            [this, n] {
                // The listener holds its own copy of n, so each star still sends its own rating
                // after the loop has ended.
                if (review_) review_->Rate(n);
            },
            *this);
        button.GetComponent<engine::Image>()->sprite = star;
        // StarButton relies on this order: star n is at index n - 1.
        reviewView_.stars.push_back(button);
    }
    reviewView_.notNow = MakeButton(
        "NotNow", p, kBottom, {0, 60}, {360, 110}, kGrey, "Not now",
        [this] {
            if (review_) review_->Dismiss();
        },
        *this);
}

void ServiceOverlays::BuildDebugger(GameObject& layer) {
    debugger_.root = layer;
    Backdrop("Backdrop", layer, kDialogShade);
    auto& panel = Box("Panel", layer, kCenter, {0, 0}, {980, 1500}, kPanel);
    GameObject& p = panel.gameObject();
    auto& header = Box("Header", p, kTop, {0, 0}, {980, 150}, kDark);
    overlays::Label(header.gameObject(), "Mediation Debugger", 52, Color::White(),
                    engine::TextAnchor::MiddleCenter, true);
    // Built by hand because LabelBox centres its text, while the report needs lines that start at
    // the upper left.
    auto& body = overlays::Place("Body", p, kTop, {0, -190}, {900, 1250})
                     .gameObject()
                     .AddComponent<engine::Text>();
    body.fontSize = 36;
    body.color = kInk;
    body.alignment = engine::TextAnchor::UpperLeft;
    body.raycastTarget = false;
    debugger_.body = body;
    debugger_.close = MakeButton(
        "CloseButton", header.gameObject(), {1, 0.5f}, {-20, 0}, {110, 110}, kGrey, "X",
        [this] {
            if (ads_) ads_->CloseMediationDebugger();
        },
        *this);
}

// Gives null for an ad unit that has no widget yet, and also for one whose object is gone.
engine::GameObject* ServiceOverlays::AdView(const std::string& adUnitId) const {
    for (const AdViewWidget& w : adViews_)
        if (w.adUnitId == adUnitId) return w.root.get();
    return nullptr;
}

engine::Button* ServiceOverlays::StarButton(int stars) const {
    // The size check also covers the time before Awake and a skipped review part, when the list is
    // empty.
    if (stars < 1 || stars > int(reviewView_.stars.size())) return nullptr;
    return reviewView_.stars[std::size_t(stars - 1)].get();
}

// Finds the widget of an ad unit or builds it on first sight. The result points into adViews_, and
// a later push_back may move the elements, so use it before the next call and do not store it.
ServiceOverlays::AdViewWidget* ServiceOverlays::AdViewFor(const platform::ads::AdViewState& state) {
    // An entry whose object is gone gives null and stays in the list, so that ad unit is not built
    // a second time.
    for (AdViewWidget& w : adViews_)
        if (w.adUnitId == state.adUnitId) return w.root ? &w : nullptr;
    GameObject* layer = adViewLayer_.get();
    if (!layer) return nullptr;

    const Palette& palette = PaletteFor(state.adUnitId);
    AdViewWidget widget;
    widget.adUnitId = state.adUnitId;
    if (state.format == AdFormat::MRec) {
        auto& card = Box("MRec " + state.adUnitId, *layer, kBottom, {0, 0},
                         {kMRecWidth, kMRecHeight}, palette.base);
        auto& band =
            Box("Band", card.gameObject(), kTop, {0, 0}, {kMRecWidth, 150}, palette.accent);
        overlays::Label(band.gameObject(), "Tiny Legions", 60, Color::White(),
                        engine::TextAnchor::MiddleCenter, true);
        DrawHouseAdCard(card.gameObject(), palette, 0.72f);
        widget.root = card.gameObject();
        widget.background = card;
    } else {
        // Width 0 counts on the left-to-right anchors that RefreshAdViews sets before the strip is
        // used: the size is added to the stretched span, so the banner is as wide as its layer.
        auto& strip = Box("Banner " + state.adUnitId, *layer, kBottom, {0, 0}, {0, kBannerHeight},
                          state.background);
        GameObject& bannerRoot = strip.gameObject();
        // The banner's own picture fills its strip: the strip's fill may be see-through, and
        // its text must read over any land.
        GameObject& s = overlays::Backdrop("Creative", bannerRoot, palette.base).gameObject();
        // Box anchors to a single point, where width 0 would show nothing. The new anchors span
        // the whole top edge, so the line gets the full width and keeps its height of 6.
        Box("Edge", s, kTop, {0, 0}, {0, 6}, palette.accent)
            .gameObject()
            .GetComponent<engine::RectTransform>()
            ->SetAnchors({0, 1}, {1, 1});
        auto& badge = Box("Badge", s, {0, 0.5f}, {20, 0}, {130, 130}, palette.accent);
        overlays::Label(badge.gameObject(), "TL", 56, Color::White(),
                        engine::TextAnchor::MiddleCenter, true);
        LabelBox("Line", s, kCenter, {40, 0}, {800, 120}, kHouseAdLine, 46, Color::White(), true);
        widget.root = bannerRoot;
        widget.background = strip;
    }
    adViews_.push_back(std::move(widget));
    return &adViews_.back();
}

// Tests the services here, so the part refreshers use ads_ and review_ without a check of their
// own and must be reached only through this method.
void ServiceOverlays::Refresh() {
    if (ads_) {
        RefreshAdViews();
        RefreshFullscreen();
        RefreshConsent();
        RefreshDebugger();
    }
    if (review_) RefreshReview();
}

void ServiceOverlays::RefreshAdViews() {
    for (const platform::ads::AdViewState& state : ads_->AdViews()) {
        AdViewWidget* w = AdViewFor(state);
        if (!w) continue;
        GameObject& go = *w->root;
        // A hidden view is not repositioned or recoloured; it catches up in the same pass that
        // shows it again.
        const bool shown = state.loaded && state.visible;
        ShowIf(go, shown);
        if (!shown) continue;
        auto& rt = *go.GetComponent<engine::RectTransform>();
        // A banner takes its place from y alone, so TopLeft and TopRight both lay it across the
        // top edge.
        const glm::vec2 anchor = AnchorOf(state.position);
        if (state.format == AdFormat::MRec) {
            rt.SetAnchors(anchor, anchor);
        } else {
            // A banner is a full-width strip at its edge.
            rt.SetAnchors({0, anchor.y}, {1, anchor.y});
            if (engine::Image* bg = w->background.get()) bg->color = state.background;
        }
        // With the pivot on the anchor and the position left at zero, the view sits flush with its
        // edge or corner, inside the screen.
        rt.pivot = anchor;
    }
}

void ServiceOverlays::RefreshFullscreen() {
    GameObject* root = fullscreen_.root.get();
    if (!root) return;
    const auto& ad = ads_->Fullscreen();
    ShowIf(*root, ad.has_value());
    if (!ad) return;
    const bool rewarded = ad->format == AdFormat::Rewarded;
    // Repaints only when the ad unit changes, so two ads in a row from one unit keep their colours
    // without a new palette lookup.
    if (ad->adUnitId != fullscreen_.shownUnit) {
        fullscreen_.shownUnit = ad->adUnitId;
        const Palette& palette = PaletteFor(ad->adUnitId);
        if (auto* card = fullscreen_.card.get()) card->color = palette.base;
        if (auto* band = fullscreen_.band.get()) band->color = palette.accent;
    }
    if (auto* title = fullscreen_.title.get()) title->text = rewarded ? "Rewarded ad" : "Ad";
    if (auto* countdown = fullscreen_.countdown.get()) {
        // A rewarded ad with 2.3 seconds left reads "Reward in 3s". Once the close button is
        // visible, the line says "Reward granted" if the reward was given and is blank otherwise.
        const int seconds = WholeSeconds(ad->countdownRemaining);
        if (!ad->closeButtonVisible) {
            countdown->text =
                engine::Format(rewarded ? "Reward in {0}s" : "Close in {0}s", seconds);
        } else {
            countdown->text = rewarded && ad->rewardGranted ? "Reward granted" : "";
        }
    }
    // The whole object is switched off until the ad may be closed, so there is nothing to press
    // early.
    if (auto* close = fullscreen_.close.get()) ShowIf(close->gameObject(), ad->closeButtonVisible);
}

void ServiceOverlays::RefreshConsent() {
    if (GameObject* root = consent_.root.get()) ShowIf(*root, ads_->IsConsentDialogShowing());
}

void ServiceOverlays::RefreshDebugger() {
    GameObject* root = debugger_.root.get();
    if (!root) return;
    const bool shown = ads_->IsMediationDebuggerShowing();
    ShowIf(*root, shown);
    engine::Text* body = debugger_.body.get();
    // The report is put together anew on each refresh, so the work is skipped while the window is
    // closed.
    if (!shown || !body) return;
    // Consent has three outcomes: without a value it prints "not set", and only with one is it
    // read as yes or no.
    std::string text = engine::Format(
        "Network: {0}\nSDK initialized: {1}\nUser consent: {2}\nFill rate: {3}\n\n",
        platform::ads::LocalAdMediation::kNetworkName, ads_->IsInitialized() ? "yes" : "no",
        ads_->HasUserConsent() ? (*ads_->HasUserConsent() ? "yes" : "no") : "not set",
        ads_->Options().fillRate);
    for (const auto& view : ads_->AdViews()) {
        text += engine::Format("{0} {1}: {2}, {3}\n", platform::ads::ToString(view.format),
                               view.adUnitId, view.loaded ? "loaded" : "not loaded",
                               view.visible ? "shown" : "hidden");
    }
    if (const auto& ad = ads_->Fullscreen())
        text +=
            engine::Format("Showing {0} {1}\n", platform::ads::ToString(ad->format), ad->adUnitId);
    body->text = std::move(text);
}

void ServiceOverlays::RefreshReview() {
    GameObject* root = reviewView_.root.get();
    if (!root) return;
    const bool shown = review_->IsDialogShowing();
    ShowIf(*root, shown);
    // Replaces the constant title set at build time with the one the service gives for the dialog
    // now showing.
    if (engine::Text* title = reviewView_.title.get(); shown && title)
        title->text = review_->DialogTitle();
}

// Each call makes another object, so call it once per runtime. With both ads and review null the
// canvas object is still created and returned, but without the overlay component.
engine::GameObject& InstallServiceOverlays(engine::Runtime& rt,
                                           platform::ads::LocalAdMediation* ads,
                                           platform::review::LocalStoreReview* review,
                                           platform::vibrator::LocalVibrator* vibrator) {
    engine::ui::Install(rt);
    GameObject& go = rt.CreateObject("ServiceOverlays");
    rt.DontDestroyOnLoad(go);
    go.AddComponent<engine::Canvas>().sortOrder = ServiceOverlays::kSortOrder;
    // The services go in through the constructor, so they are set when Awake decides which layers
    // to build.
    if (ads || review) go.AddComponent<ServiceOverlays>(ads, review);
    if (vibrator) go.AddComponent<CameraShake>(vibrator);
    return go;
}

}  // namespace content
