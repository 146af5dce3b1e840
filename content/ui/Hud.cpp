/*
 * Builds the heads-up display as a tree of elements under a canvas and then connects its buttons
 * to the game. BuildHud creates the controls from back to front and stores what the game needs
 * later in the UIController's scene references. It also gives the controls that move to the
 * UIFadeAnim. WireHudButtons then reads those references back, and looks up one button by name, to
 * attach the listeners, so it must run after the tree and the references are complete. The
 * listeners reach the controllers through handles that they test on each click. The button faces
 * are drawn once and shared.
 */
#include "content/ui/Hud.h"

#include <cmath>

#include "content/art/ArtLibrary.h"
#include "content/art/PixelCanvas.h"
#include "content/effects/EffectsContent.h"
#include "content/overlays/OverlayWidgets.h"
#include "content/ui/ScreenStyle.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/gameplay/ButtonBuyCharacterHandler.h"
#include "game/gameplay/GamePlayController.h"
#include "game/ui/BottomBannerInset.h"
#include "game/ui/UIController.h"
#include "game/ui/UIFadeAnim.h"
#include "game/units/TotalHealBar.h"

namespace content::ui {

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
namespace ov = content::overlays;

const Color kInk(0.12f, 0.1f, 0.16f, 1.0f);

constexpr int kBuyWidth = 330;
constexpr int kBuyHeight = 210;

// What a buy button's face says below the unit: the coin before the price, or, when the price
// is out of reach, a play-an-ad sign where the price was.
struct FaceBadge {
    // Null means a face without a badge, as the play button's has. The position and size below are
    // in the face's own units, with y growing downwards from the top edge.
    const char* icon = nullptr;
    glm::vec2 topLeft{0.0f};
    float size = 0;
};

// A rounded button face with a soft top-to-bottom shade, a darker rim and its badge.
engine::SpriteRef DrawButtonFace(const char* name, Color top, Color bottom, int width, int height,
                                 FaceBadge badge = {}) {
    // Later fills paint over earlier ones, so the order is rim, shaded face, gloss, badge.
    art::PixelCanvas canvas(width, height, art::ArtLibrary::PixelsPerUnit());
    const glm::vec2 half{width * 0.5f, height * 0.5f};
    // For the 210-high faces the radius is 46.2, and the inner face below gets 40.2 so that its
    // corners follow the rim's.
    const float radius = height * 0.22f;
    // The whole shape is filled in the rim colour first, and the next fill leaves only its border
    // visible. That fill is moved up by 4 and is smaller by 8 and 12 per side: on a 330 by 210
    // face it covers y 8 to 194, so the rim is 8 thick at the top and sides but 16 at the bottom,
    // like a raised key.
    canvas.Fill(art::sdf::RoundRect(half, half, radius), Color::Lerp(bottom, kInk, 0.35f));
    canvas.Fill(art::sdf::RoundRect(half - glm::vec2(0, 4), half - glm::vec2(8, 12), radius - 6),
                [&](glm::vec2 p) { return Color::Lerp(top, bottom, p.y / float(height)); });
    // The gloss is a bar whose radius equals its half height, so its ends are fully round. At
    // height 210 it covers about y 42 to 71.
    canvas.Fill(art::sdf::RoundRect({half.x, height * 0.27f}, {half.x - 26, height * 0.07f},
                                    height * 0.07f),
                Color(1, 1, 1, 0.28f));
    if (badge.icon) art::PaintIcon(canvas, badge.icon, badge.topLeft, badge.size);
    return canvas.ToSprite(name);
}

// The coin and ad faces have the same size, so a buy button can change from one to the other
// without a new layout. The ad badge is centred: it starts at 120 and is 90 wide, so its middle is
// at 165, half of kBuyWidth.
struct Faces {
    engine::SpriteRef coin, ad, play;
};
// Drawn once per run.
const Faces& ButtonFaces() {
    // The coin sits left of the price label; the ad sign takes the middle of the same row.
    static const Faces faces{
        DrawButtonFace("BuyFaceCoin", Color(0.45f, 0.85f, 0.35f), Color(0.16f, 0.55f, 0.2f),
                       kBuyWidth, kBuyHeight, {"Coin", {41, 128}, 58}),
        DrawButtonFace("BuyFaceAd", Color(0.75f, 0.5f, 1.0f), Color(0.42f, 0.2f, 0.75f), kBuyWidth,
                       kBuyHeight, {"WatchAd", {120, 106}, 90}),
        DrawButtonFace("PlayFace", Color(1.0f, 0.66f, 0.25f), Color(0.9f, 0.34f, 0.12f), kBuyWidth,
                       kBuyHeight)};
    // The static lives until the program ends, so callers may keep references to the sprites in
    // it, as BuildHud does.
    return faces;
}

// A round icon button on a dark disc.
engine::Button& RoundButton(const std::string& name, GameObject& parent, glm::vec2 anchor,
                            glm::vec2 pos, const char* icon) {
    // The disc image and the Button share one object, and the icon is its child, so moving the
    // disc's rect moves the whole control.
    engine::Image& face =
        ov::Box(name, parent, anchor, pos, {150, 150}, Color(0.16f, 0.14f, 0.24f, 0.9f));
    face.sprite = art::ArtLibrary::Sprite("Circle", 150);
    auto& button = face.gameObject().AddComponent<engine::Button>();
    Icon(name + "Icon", face.gameObject(), kCentre, {0, 0}, 96, icon);
    return button;
}

// Builds one buy button and its tutorial pointer, and returns the handler that sits on the
// button's object. `hand` receives the pointer image and must not be null. No click listener is
// added here: WireHudButtons finds the Button through the returned handler's object.
ButtonBuyCharacterHandler& BuyButton(const std::string& name, GameObject& parent, glm::vec2 pos,
                                     const char* icon, BuyCharacterType type,
                                     const engine::SpriteRef& coinFace,
                                     const engine::SpriteRef& adFace, engine::Image** hand) {
    engine::Image& face =
        ov::Box(name, parent, kBottom, pos, {float(kBuyWidth), float(kBuyHeight)}, Color::White());
    face.sprite = coinFace;
    auto& button = face.gameObject().AddComponent<engine::Button>();
    GameObject& go = face.gameObject();
    Icon(name + "Unit", go, {0.5f, 1.0f}, {0, -18}, 100, icon);
    engine::Text& price = ov::LabelBox(name + "Price", go, kBottom, {30, 18}, {250, 70}, "0", 50,
                                       Color::White(), true);
    (void)price;
    auto& handler = go.AddComponent<ButtonBuyCharacterHandler>();
    // The handler gets both faces, the image they go on and the price label, so it can show either
    // state without searching the tree.
    handler.ConfigureScene(&face, &button, coinFace, adFace, &price, type);

    // The tutorial's pointer: a finger-like arrow above the button, hidden until a step shows it.
    engine::Image& pointer =
        ov::Box(name + "Hand", parent, kBottom, pos + glm::vec2(0, kBuyHeight + 40), {120, 120},
                Color(1.0f, 0.95f, 0.6f, 1.0f));
    // The pointer is a child of `parent` and not of the button, so it does not belong to the rect
    // that the animator gets. Its offset is the button's height plus 40: for a button at y 60 it
    // is placed at y 310.
    pointer.sprite = art::ArtLibrary::Sprite("Play");
    // The pointer must not catch touches meant for the controls around it.
    pointer.raycastTarget = false;
    // A quarter turn clockwise makes a sign that points right point down, towards the button.
    pointer.transform().SetLocalEulerAngles({0, 0, -90});
    pointer.gameObject().SetActive(false);
    *hand = &pointer;
    return handler;
}

}  // namespace

// Builds the whole display and returns its controller, which lives on the new "UIController"
// object under `canvas`. With a null `gamePlay` the display is complete except for the game's
// listeners and the debug buttons, which WireHudButtons adds later.
UIController& BuildHud(GameObject& canvas, GamePlayController* gamePlay) {
    // Comes first because the pictures used below are taken from the art library.
    art::ArtLibrary::Build();
    GameObject& root = engine::ui::CreateElement("UIController", &canvas);
    root.GetComponent<RectTransform>()->Stretch();
    auto& hub = root.AddComponent<UIController>();
    auto& fade = root.AddComponent<UIFadeAnim>();
    // A reference into the hub itself, so each assignment below takes effect at once and there is
    // nothing to hand back at the end.
    UIController::SceneRefs& refs = hub.EditScene();

    // Below every control: the tutorial's cover only keeps touches off the board.
    engine::Image& black = ov::Backdrop("ImgBlack", root, Color(0, 0, 0, 0.6f));
    // Starts hidden and is reached later through refs.imgBlack.
    black.gameObject().SetActive(false);
    refs.imgBlack = &black;

    refs.healBar = &content::effects::BuildTeamHealthBars(root);

    // Coin bar: stays on screen in battle.
    engine::Image& coinBar =
        ov::Box("CoinBar", root, kTop, {0, -40}, {400, 110}, Color(0.1f, 0.08f, 0.16f, 0.8f));
    // The last number is half the height, which gives the bar round ends. The pill behind the
    // no-ads label follows the same rule with 50 and 25.
    coinBar.sprite = art::ArtLibrary::Panel(400, 110, 55);
    Icon("CoinIcon", coinBar.gameObject(), {0.0f, 0.5f}, {14, 0}, 90, "Coin");
    engine::Text& coins = ov::LabelBox("TxtCoin", coinBar.gameObject(), kCentre, {40, 0},
                                       {280, 100}, "0", 58, kCoinGold, true);
    refs.txtCoin = &coins;

    engine::Button& setting = RoundButton("BtnSetting", root, kTopLeft, {30, -40}, "Gear");
    // Settings needs only the hub, so it is connected here and does not wait for a
    // GamePlayController. The handle is tested on each click, so a click does nothing once the
    // controller is gone.
    setting.AddListener(
        [ui = engine::Handle<UIController>(hub)] {
            if (ui) ui->OpenSetting();
        },
        hub);
    // WireHudButtons finds this button by the name "BtnMyCard", so a new name must be changed
    // there too.
    engine::Button& cards = RoundButton("BtnMyCard", root, kTopLeft, {30, -380}, "Star");
    engine::Button& noAd = RoundButton("BtnNoAd", root, kTopRight, {-30, -380}, "Lock");
    // On a dark pill, as the coin bar: the label reads over snow as over grass.
    engine::Image& noAdBack = ov::Box("NoAdBack", noAd.gameObject(), kBottom, {0, -50}, {190, 50},
                                      Color(0.1f, 0.08f, 0.16f, 0.85f));
    noAdBack.sprite = art::ArtLibrary::Panel(190, 50, 25);
    // The pill is only a background for the label and takes no touches of its own.
    noAdBack.raycastTarget = false;
    ov::LabelBox("NoAdLabel", noAdBack.gameObject(), kCentre, {0, 0}, {190, 44}, "NO ADS", 32,
                 Color::White(), true);

    // The bottom row lives in its own stretched element that rises above a bottom banner.
    GameObject& bottom = engine::ui::CreateElement("BottomControls", &root);
    bottom.AddComponent<BottomBannerInset>();

    const engine::SpriteRef& coinFace = ButtonFaces().coin;
    const engine::SpriteRef& adFace = ButtonFaces().ad;
    // BuyButton fills both pointers, so they are valid only after the two calls below.
    engine::Image* handShort = nullptr;
    engine::Image* handLong = nullptr;
    // The buy buttons stand 365 to either side of the play button. All three are 330 wide, which
    // leaves a gap of 35 between neighbours; a wider face needs a larger offset.
    ButtonBuyCharacterHandler& buyMelee =
        BuyButton("BtnBuyMelee", bottom, {-365, 60}, "Sword", BuyCharacterType::Short, coinFace,
                  adFace, &handShort);
    ButtonBuyCharacterHandler& buyRange =
        BuyButton("BtnBuyRange", bottom, {365, 60}, "Bow", BuyCharacterType::Long, coinFace, adFace,
                  &handLong);
    refs.shortBuyCharHandler = &buyMelee;
    refs.longBuyCharHandler = &buyRange;
    refs.imgHandClickShortBtn = handShort;
    refs.imgHandClickLongBtn = handLong;

    // The size repeats kBuyWidth and kBuyHeight, at which the play face is drawn, so the numbers
    // must change together.
    engine::Image& playFace =
        ov::Box("BtnPlay", bottom, kBottom, {0, 60}, {330, 210}, Color::White());
    playFace.sprite = ButtonFaces().play;
    engine::Button& play = playFace.gameObject().AddComponent<engine::Button>();
    Icon("PlayIcon", playFace.gameObject(), {0.5f, 1.0f}, {0, -22}, 100, "Play");
    ov::LabelBox("PlayLabel", playFace.gameObject(), kBottom, {0, 18}, {300, 70}, "BATTLE", 50,
                 Color::White(), true);
    refs.btnPlay = &play;

    // Test buttons, shown only in debug runs.
    GameObject& cheats = engine::ui::CreateElement("GroupBtnCheat", &root);
    // Stretched over the root so that its children can be anchored to the screen's edges. The
    // group is empty until WireHudButtons fills it.
    cheats.GetComponent<RectTransform>()->Stretch();
    refs.groupBtnCheat = &cheats;

    // The animator gets the rects of single controls, and their icons and labels move along as
    // children. The team bars, the cover, the tutorial pointers and the debug group are not in the
    // list and are not moved by it.
    fade.ConfigureScene({
        setting.gameObject().GetComponent<RectTransform>(),
        cards.gameObject().GetComponent<RectTransform>(),
        noAd.gameObject().GetComponent<RectTransform>(),
        coinBar.gameObject().GetComponent<RectTransform>(),
        play.gameObject().GetComponent<RectTransform>(),
        buyRange.gameObject().GetComponent<RectTransform>(),
        buyMelee.gameObject().GetComponent<RectTransform>(),
    });
    refs.uiFadeAnim = &fade;

    // Must stay last: the wiring reads the references set above and searches the finished tree.
    if (gamePlay) WireHudButtons(hub, *gamePlay);
    return hub;
}

// Call it once per display, after BuildHud has filled the references. Each call adds listeners and
// a set of debug buttons, and does not remove those of an earlier call.
void WireHudButtons(UIController& hud, GamePlayController& gamePlay) {
    const UIController::SceneRefs& refs = hud.Scene();
    const engine::Handle<GamePlayController> game(gamePlay);
    // Attaches one member function to one button. A null button is skipped, so a display without
    // some control can still be wired. The handle and the method pointer are captured by value
    // because the listener outlives this call.
    auto bind = [&](engine::Button* button, void (GamePlayController::*method)()) {
        if (!button) return;
        button->AddListener(
            [game, method] {
                if (GamePlayController* g = game.get()) (g->*method)();
            },
            hud);
    };
    GameObject& root = hud.gameObject();
    // Gives null when there is no such child, and bind then skips it without any message.
    auto buttonNamed = [&](const char* name) -> engine::Button* {
        engine::Transform* t = root.transform().Find(name);
        return t ? t->gameObject().GetComponent<engine::Button>() : nullptr;
    };
    // Works because BuyButton puts the handler and the Button on the same object.
    auto buttonOf = [](const engine::Component* c) -> engine::Button* {
        return c ? c->gameObject().GetComponent<engine::Button>() : nullptr;
    };
    bind(refs.btnPlay.get(), &GamePlayController::PlayBattle);
    bind(buttonNamed("BtnMyCard"), &GamePlayController::OnOpenMyCard);
    bind(buttonOf(refs.shortBuyCharHandler.get()), &GamePlayController::OnBuyCharacterShortClick);
    bind(buttonOf(refs.longBuyCharHandler.get()), &GamePlayController::OnBuyCharacterLongClick);

    if (engine::GameObject* cheats = refs.groupBtnCheat.get()) {
        const Color face(0.3f, 0.3f, 0.36f, 0.92f);
        // The debug buttons are stacked in steps of 110 (y 300, 190, 80) and are 90 high, which
        // leaves 20 between them.
        ov::MakeButton(
            "CheatCoins", *cheats, kLeft, {20, 300}, {220, 90}, face, "+1B",
            [game] {
                if (GamePlayController* g = game.get()) g->OnCheatAdd1BCoins();
            },
            hud);
        ov::MakeButton(
            "CheatMelee", *cheats, kLeft, {20, 190}, {220, 90}, face, "+Melee",
            [game] {
                if (GamePlayController* g = game.get())
                    g->OnCheatSpawnCharacterShortOnBoardClick(1);
            },
            hud);
        ov::MakeButton(
            "CheatRange", *cheats, kLeft, {20, 80}, {220, 90}, face, "+Range",
            [game] {
                if (GamePlayController* g = game.get()) g->OnCheatSpawnCharacterLongOnBoardClick(1);
            },
            hud);
    }
}

}  // namespace content::ui
