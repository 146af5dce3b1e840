/*
 * Assembles the victory, defeat and lucky-wheel popups and hands them to the UI hub. The two
 * results share Frame, CoinsRow, NoThanks and ConfigureResult and differ in their own rows, while
 * the wheel popup has neither cover nor visible panel and leads to a rewarded claim. The wheel's
 * picture, its labels and MinigamePopup::SectorOf follow one rule of 45 degree sectors and have to
 * change together. BuildResultPopups comes first; WireResultPopups then copies its pointers into
 * UIController.
 */
#include "content/ui/ResultPopups.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <string>
#include <vector>

#include "content/art/ArtLibrary.h"
#include "content/art/PixelCanvas.h"
#include "content/overlays/OverlayWidgets.h"
#include "content/ui/ScreenStyle.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/EndGamePopup.h"
#include "game/ui/FailPopup.h"
#include "game/ui/MinigamePopup.h"
#include "game/ui/NoThanksButton.h"
#include "game/ui/UIController.h"
#include "game/ui/WinPopup.h"

namespace content::ui {

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
namespace ov = content::overlays;

const Color kPanelColour(0.17f, 0.14f, 0.27f, 0.97f);

constexpr float kPanelWidth = 960;
constexpr float kPanelHeight = 1560;
// Size on screen in canvas units; kWheelPixels is the size of the drawn picture. The picture's
// scale is worked out from both, so its resolution can change without resizing the wheel.
constexpr float kWheelSize = 560;
constexpr float kWheelY = -10;
constexpr float kNeedleSize = 90;
// A full turn takes 360 / 240 = 1.5 seconds.
constexpr float kWheelDegreesPerSecond = 240;
constexpr int kWheelPixels = 512;

// The cover stays null for a popup built without one; the panel is set in every case.
struct PopupFrame {
    GameObject* cover = nullptr;
    GameObject* panel = nullptr;
};

// A popup object over the whole canvas: an optional dimming cover (inactive) and its panel at
// scale zero.
PopupFrame Frame(GameObject& popup, bool withCover, glm::vec2 panelSize, bool panelVisible) {
    PopupFrame frame;
    popup.GetComponent<RectTransform>()->Stretch();
    if (withCover) {
        engine::Image& cover = ov::Backdrop("Cover", popup, Color(0.02f, 0.0f, 0.06f, 0.72f));
        cover.gameObject().SetActive(false);
        frame.cover = &cover.gameObject();
    }
    RectTransform& panel = ov::Place("Panel", popup, kCentre, {0, 0}, panelSize);
    // Scaling happens around the pivot, so a centred one lets the panel grow from its middle.
    panel.pivot = kCentre;
    // Without an image the panel is only a holder: its children seem to float, and it takes no
    // presses itself.
    if (panelVisible) {
        auto& image = panel.gameObject().AddComponent<engine::Image>();
        image.sprite = art::ArtLibrary::Panel(int(panelSize.x), int(panelSize.y), 88);
        image.color = kPanelColour;
    }
    panel.transform().SetLocalScale(glm::vec3(0.0f));
    frame.panel = &panel.gameObject();
    return frame;
}

// The coins row under the title: a coin and the amount.
engine::Text& CoinsRow(GameObject& panel) {
    Icon("CoinIcon", panel, kTop, {-150, -200}, 110, "Coin");
    engine::Text& coins = ov::LabelBox("TxtEarnedCoins", panel, kTop, {120, -200}, {360, 110}, "+0",
                                       84, kCoinGold, true);
    // Left aligned, so a longer amount grows away from the coin icon and not over it.
    coins.alignment = engine::TextAnchor::MiddleLeft;
    return coins;
}

// Faint and not clickable until the result has been open a while.
NoThanksButton& NoThanks(GameObject& panel) {
    engine::RectTransform& rt = ov::Place("NoThanks", panel, kBottom, {0, 50}, {420, 110});
    auto& button = rt.gameObject().AddComponent<engine::Button>();
    // The caption also starts with alpha zero. NoThanksButton is given both button and label, so
    // it can bring them in together.
    button.interactable = false;
    engine::Text& label =
        ov::Label(rt.gameObject(), "No, thanks", 50, Color(0.85f, 0.85f, 0.92f, 0.0f),
                  engine::TextAnchor::MiddleCenter, false);
    // This object has no image, so the caption is the only thing a press can hit; without raycasts
    // the button would not respond.
    label.raycastTarget = true;
    auto& control = rt.gameObject().AddComponent<NoThanksButton>();
    control.ConfigureScene(&button, &label);
    return control;
}

// Draws the wheel once and keeps the sprite for later calls. The layers go from back to front:
// gold disc, sectors, then the hub.
engine::SpriteRef WheelPicture() {
    static engine::SpriteRef picture;
    if (picture) return picture;
    const int n = kWheelPixels;
    art::PixelCanvas canvas(n, n, art::ArtLibrary::PixelsPerUnit() * kWheelSize / float(n));
    const glm::vec2 c{n * 0.5f, n * 0.5f};
    // For 512 pixels the outer radius is 256 - 2 = 254, which keeps the edge inside the picture,
    // and the inner one is 236. The sectors cover the gold disc up to there and leave a rim 18
    // pixels wide.
    const float outer = n * 0.5f - 2;
    const float inner = outer - 18;
    canvas.Fill(art::sdf::Circle(c, outer), Color(0.98f, 0.78f, 0.2f));
    // Four colours go twice around the eight sectors, so opposite sectors match and neighbours
    // differ, also where sector 7 meets sector 0.
    const Color colours[] = {Color(0.93f, 0.3f, 0.35f), Color(0.3f, 0.62f, 0.95f),
                             Color(0.35f, 0.8f, 0.45f), Color(0.65f, 0.4f, 0.9f)};
    // Sector k is under the needle (at the top) when the wheel has turned 45k degrees
    // counter-clockwise, so it is drawn around 90 - 45k degrees; pixel rows run downwards.
    canvas.Fill(art::sdf::Circle(c, inner), [&](glm::vec2 p) {
        const float polar = glm::degrees(std::atan2(c.y - p.y, p.x - c.x));
        // Clockwise angle from the top, from 0 up to 360. Adding 720 keeps the value positive,
        // because fmod keeps the sign of its input. A point straight to the right has polar 0, so
        // fromTop is 90 and it belongs to sector 2.
        float fromTop = std::fmod(90.0f - polar + 720.0f, 360.0f);
        const int k = MinigamePopup::SectorOf(fromTop, 45.0f);
        const float edge = std::fabs(std::fmod(fromTop + 22.5f, 45.0f) - 22.5f);
        const Color base = colours[k % 4];
        return edge > 21.0f ? Color::Lerp(base, Color::White(), 0.6f) : base;
    });
    canvas.Fill(art::sdf::Circle(c, n * 0.09f), Color(0.98f, 0.78f, 0.2f));
    canvas.Fill(art::sdf::Circle(c, n * 0.06f), Color(0.3f, 0.2f, 0.1f));
    picture = canvas.ToSprite("LuckyWheel");
    return picture;
}

// A red pointer aimed down at the wheel.
engine::SpriteRef NeedlePicture() {
    static engine::SpriteRef picture;
    if (picture) return picture;
    art::PixelCanvas canvas(96, 96, art::ArtLibrary::PixelsPerUnit() * kNeedleSize / 96.0f);
    // Rows run downwards, so the corner at y = 90 is the lower tip. The dark triangle goes first,
    // and the smaller bright one leaves it visible as an outline.
    canvas.Fill(art::sdf::Polygon({{10, 8}, {86, 8}, {48, 90}}), Color(0.35f, 0.05f, 0.08f));
    canvas.Fill(art::sdf::Polygon({{20, 14}, {76, 14}, {48, 76}}), Color(0.95f, 0.2f, 0.25f));
    picture = canvas.ToSprite("WheelNeedle");
    return picture;
}

// Both results leave through the same no-thanks control.
void ConfigureResult(EndGamePopup& popup, const PopupFrame& frame, engine::Text& coins,
                     NoThanksButton& noThanks) {
    // Takes the shared base class, so victory and defeat get the same cover, panel, coins text and
    // exit.
    popup.ConfigureScene(frame.cover, &frame.panel->transform());
    popup.ConfigureResult(&coins, &noThanks);
    // NoThanks has already given its button to the control, so it can be fetched here; if there is
    // none, no listener is added.
    if (engine::Button* button = noThanks.Button())
        button->AddListener(
            [p = engine::Handle<EndGamePopup>(popup)] {
                if (p) p->OnNoThankClick();
            },
            popup);
}

WinPopup& BuildWinPopup(GameObject& canvas) {
    GameObject& go = engine::ui::CreateElement("WinPopup", &canvas);
    PopupFrame frame = Frame(go, true, {kPanelWidth, kPanelHeight}, true);
    GameObject& panel = *frame.panel;
    ov::LabelBox("Title", panel, kTop, {0, -40}, {800, 140}, "VICTORY!", 104, kCoinGold, true);
    engine::Text& coins = CoinsRow(panel);
    engine::Image& badge =
        ov::Box("LevelBonus", panel, kTop, {0, -325}, {560, 80}, Color(0.95f, 0.35f, 0.55f));
    badge.sprite = art::ArtLibrary::Panel(560, 80, 40);
    ov::Label(badge.gameObject(), "LEVEL BONUS x10", 50, Color::White(),
              engine::TextAnchor::MiddleCenter, true);
    // Hidden at first and passed to ConfigureWin, so the popup decides whether a win shows it. The
    // caption is fixed text.
    badge.gameObject().SetActive(false);
    NoThanksButton& noThanks = NoThanks(panel);
    auto& popup = go.AddComponent<WinPopup>();
    ConfigureResult(popup, frame, coins, noThanks);
    popup.ConfigureWin(&badge.gameObject());
    return popup;
}

FailPopup& BuildFailPopup(GameObject& canvas) {
    GameObject& go = engine::ui::CreateElement("FailPopup", &canvas);
    PopupFrame frame = Frame(go, true, {kPanelWidth, kPanelHeight}, true);
    GameObject& panel = *frame.panel;
    ov::LabelBox("Title", panel, kTop, {0, -40}, {800, 140}, "DEFEAT", 104,
                 Color(0.95f, 0.45f, 0.45f), true);
    engine::Text& coins = CoinsRow(panel);
    // Starts where its bar starts.
    ov::LabelBox("DamageCaption", panel, kTop, {-120, -315}, {500, 60}, "Enemy hp destroyed", 38,
                 Color(0.85f, 0.85f, 0.92f))
        .alignment = engine::TextAnchor::MiddleLeft;
    engine::Image& track =
        ov::Box("DamageBar", panel, kTop, {-120, -380}, {500, 44}, Color(0.08f, 0.06f, 0.12f));
    // A child of the track with the same size, anchored at its left middle. Progress shows by the
    // filled share of the image, not by its width, so 0 shows an empty track.
    engine::Image& fill = ov::Box("DamageFill", track.gameObject(), {0.0f, 0.5f}, {0, 0}, {500, 44},
                                  Color(0.95f, 0.35f, 0.3f));
    fill.fillMethod = engine::FillMethod::Horizontal;
    fill.SetFillAmount(0.0f);
    engine::Text& percent = ov::LabelBox("TxtPercentDam", panel, kTop, {250, -360}, {220, 90},
                                         "0.0%", 60, Color::White(), true);
    NoThanksButton& noThanks = NoThanks(panel);
    auto& popup = go.AddComponent<FailPopup>();
    ConfigureResult(popup, frame, coins, noThanks);
    // Text and bar show the same value in two forms, so the popup receives both.
    popup.ConfigureFail(&percent, &fill);
    return popup;
}

// The wheel and its multiplier labels, sector k around 90 - 45k degrees.
RectTransform& Wheel(GameObject& panel) {
    RectTransform& wheelRt =
        ov::Place("Wheel", panel, kCentre, {0, kWheelY}, {kWheelSize, kWheelSize});
    // The wheel turns around its pivot, so anything but the centre would make it swing off its
    // axis.
    wheelRt.pivot = kCentre;
    auto& wheelImage = wheelRt.gameObject().AddComponent<engine::Image>();
    wheelImage.sprite = WheelPicture();
    wheelImage.raycastTarget = false;
    for (int k = 0; k < MinigamePopup::kSectorCount; ++k) {
        // One entry per sector, starting at the top and going clockwise, so it needs kSectorCount
        // entries. The numbers are used for the labels only and are not passed to the popup.
        static constexpr int kMultipliers[] = {5, 3, 2, 4, 2, 3, 2, 4};
        const float degrees = 90.0f - 45.0f * float(k);
        const float a = glm::radians(degrees);
        // Places the label at 0.34 * 560 = 190.4 units from the centre. Sector 0 has angle 90 and
        // lands at the top; sector 2 has angle 0 and lands on the right.
        const glm::vec2 at = glm::vec2(std::cos(a), std::sin(a)) * (kWheelSize * 0.34f);
        engine::Text& label = ov::LabelBox(
            engine::Format("Sector{0}", k), wheelRt.gameObject(), kCentre, at, {160, 90},
            engine::Format("x{0}", kMultipliers[k]), 64, Color::White(), true);
        label.gameObject().GetComponent<RectTransform>()->pivot = kCentre;
        // Each label is tilted by -45k degrees, so it stands upright when the wheel has turned 45k
        // degrees and brought it under the needle.
        label.transform().SetLocalEulerAngles({0, 0, degrees - 90.0f});
    }
    // A child of the panel, not of the wheel, so it stays still while the wheel turns. Its centre
    // is at -10 + 280 + 10 = 280, ten units above the wheel's top edge, so its lower part overlaps
    // the rim.
    engine::Image& needle = ov::Box("Needle", panel, kCentre, {0, kWheelY + kWheelSize * 0.5f + 10},
                                    {90, 90}, Color::White());
    needle.sprite = NeedlePicture();
    needle.raycastTarget = false;
    needle.gameObject().GetComponent<RectTransform>()->pivot = kCentre;
    return wheelRt;
}

struct ClaimButton {
    engine::Button* button = nullptr;
    engine::Text* coins = nullptr;
};

// The rewarded claim: the ad icon, its caption and the coins it would pay.
ClaimButton Claim(GameObject& panel) {
    // The face is the button, and icons and texts are its children, so they move with it. The
    // amount starts at "0" and is returned with the button for the popup to fill.
    engine::Image& claimFace = ov::Box("BtnClaimByReward", panel, kCentre, {0, -420}, {560, 170},
                                       Color(0.45f, 0.8f, 0.35f));
    claimFace.sprite = art::ArtLibrary::Panel(560, 170, 72);
    auto& claim = claimFace.gameObject().AddComponent<engine::Button>();
    Icon("AdIcon", claimFace.gameObject(), {0.0f, 0.5f}, {30, 0}, 90, "Play");
    ov::LabelBox("ClaimCaption", claimFace.gameObject(), kCentre, {40, 36}, {440, 60},
                 "WATCH AD & CLAIM", 36, Color::White(), true);
    Icon("ClaimCoin", claimFace.gameObject(), kCentre, {-50, -30}, 64, "Coin");
    engine::Text& claimCoins = ov::LabelBox("TxtCoinsClaim", claimFace.gameObject(), kCentre,
                                            {120, -30}, {220, 70}, "0", 58, Color::White(), true);
    claimCoins.alignment = engine::TextAnchor::MiddleLeft;
    return {&claim, &claimCoins};
}

engine::ParticleSystem& CoinEffect(GameObject& panel) {
    GameObject& effectGo = GameObject::Create("CoinEffect", &panel);
    auto& effect = effectGo.AddComponent<engine::ParticleSystem>();
    effect.startColor = kCoinGold;
    // The same gold tone at alpha zero, so coins fade out instead of vanishing at the end of their
    // life.
    effect.endColor = Color(1.0f, 0.9f, 0.4f, 0.0f);
    effect.burstCount = 40;
    effect.rateOverTime = 30;
    effect.loop = true;
    effect.gravity = 4;
    return effect;
}

MinigamePopup& BuildWheelPopup(GameObject& canvas) {
    GameObject& go = engine::ui::CreateElement("MinigamePopup", &canvas);
    PopupFrame frame = Frame(go, false, {kPanelWidth, 1000}, false);
    GameObject& panel = *frame.panel;
    RectTransform& wheelRt = Wheel(panel);
    const ClaimButton claim = Claim(panel);
    engine::ParticleSystem& effect = CoinEffect(panel);
    auto& wheel = go.AddComponent<MinigamePopup>();
    // Two overloads: this one takes cover and panel, with null because this popup has no cover;
    // the next takes the wheel's own parts.
    wheel.ConfigureScene(nullptr, &panel.transform());
    wheel.ConfigureScene(&wheelRt.transform(), claim.coins, kWheelDegreesPerSecond, &effect,
                         claim.button);
    claim.button->AddListener(
        [w = engine::Handle<MinigamePopup>(wheel)] {
            if (w) w->OnRewardAd();
        },
        wheel);
    return wheel;
}

}  // namespace

ResultPopupSet BuildResultPopups(GameObject& canvas) {
    // The art library is built before any popup, since the builders ask it for panels and icons
    // straight away.
    art::ArtLibrary::Build();
    ResultPopupSet set;
    set.win = &BuildWinPopup(canvas);
    set.fail = &BuildFailPopup(canvas);
    // Built last, so it is drawn above both results.
    set.wheel = &BuildWheelPopup(canvas);
    return set;
}

void WireResultPopups(UIController& hub, const ResultPopupSet& set) {
    // A reference into the hub, so the assignments take effect at once and the other scene
    // references stay as they are.
    UIController::SceneRefs& refs = hub.EditScene();
    refs.winPopup = set.win;
    refs.failPopup = set.fail;
    refs.minigamePopup = set.wheel;
}

}  // namespace content::ui
