/*
 * Builds six popups from code-made UI elements and leaves each one hidden until its component
 * opens it. Every builder follows the same path: MakeFrame lays out root, cover and panel, the
 * popup component goes on the root, helpers fill the panel, and the component receives pointers to
 * its widgets. It then receives the cover and panel through IPopup::ConfigureScene. Button
 * listeners hold a handle to the popup and test it before calling in. Builders that show units
 * call RegisterCardSprites first, so that the picture names are in SpriteCatalog before they are
 * needed.
 */
#include "content/ui/Popups.h"

#include <functional>
#include <string>
#include <vector>

#include "content/art/ArtLibrary.h"
#include "content/ui/Environments.h"
#include "content/ui/PopupArt.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/DataAllCharacterScriptTable.h"
#include "game/ui/BottomBannerInset.h"
#include "game/ui/Card.h"
#include "game/ui/FreeCharacterPopup.h"
#include "game/ui/MyCardController.h"
#include "game/ui/NewCharacterPopup.h"
#include "game/ui/NewEnvPopup.h"
#include "game/ui/SettingPopup.h"
#include "game/ui/SlideBar.h"
#include "game/ui/SpriteCatalog.h"
#include "game/ui/TutorialPopup.h"

namespace content::ui {

namespace {

using engine::Color;
using engine::GameObject;
using glm::vec2;

// Dark inks are for text on the pale panel; green, blue and red tint button faces, and blue also
// colours the tutorial headlines.
const Color kPanel{0.97f, 0.96f, 0.93f};
const Color kInk{0.18f, 0.18f, 0.24f};
const Color kSoftInk{0.38f, 0.38f, 0.46f};
const Color kGreen{0.3f, 0.72f, 0.38f};
const Color kBlue{0.3f, 0.55f, 0.9f};
const Color kRed{0.88f, 0.36f, 0.32f};

// Both anchors are the same point, so the element keeps exactly the given size whatever its parent
// does, and position is an offset from that point. With anchor {0.5, 1} and position {0, -90} it
// sits on the middle line, 90 units below the parent's top edge.
GameObject& Element(const std::string& name, GameObject& parent, vec2 anchor, vec2 position,
                    vec2 size) {
    GameObject& go = engine::ui::CreateElement(name, &parent);
    auto* rt = go.GetComponent<engine::RectTransform>();
    rt->SetAnchors(anchor, anchor);
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return go;
}

// Text is taken out of raycasts so that a caption lying over a button does not swallow the press
// meant for the button.
engine::Text& Label(GameObject& go, const std::string& text, int size, Color color,
                    bool bold = false,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
    auto& t = go.AddComponent<engine::Text>();
    t.text = text;
    t.fontSize = size;
    t.color = color;
    t.bold = bold;
    t.alignment = alignment;
    t.raycastTarget = false;
    return t;
}

// Sprite may be null: the avatar and environment pictures start empty and are handed to their
// popup as images to fill. Like Label, the picture takes no presses.
engine::Image& Picture(GameObject& go, engine::SpriteRef sprite, Color color = Color::White()) {
    auto& image = go.AddComponent<engine::Image>();
    image.sprite = std::move(sprite);
    image.color = color;
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

// The icon beside a switch shows the switch's state: the muted picture while it is off.
class SwitchIcon : public engine::Component {
public:
    // Both sprites are kept for the component's life, so switching back and forth needs no new
    // lookup in the art library.
    void Configure(SlideBar* bar, engine::Image* icon, engine::SpriteRef on,
                   engine::SpriteRef off) {
        bar_ = engine::Handle<SlideBar>(bar);
        icon_ = engine::Handle<engine::Image>(icon);
        on_ = std::move(on);
        off_ = std::move(off);
    }

protected:
    // Reads the switch each frame instead of waiting to be told, so the icon follows a state
    // change from a press or from code alike.
    void LateUpdate() override {
        SlideBar* bar = bar_.get();
        engine::Image* icon = icon_.get();
        // Either object may be gone by now; then the icon is left as it is.
        if (bar && icon) icon->sprite = bar->IsOn() ? on_ : off_;
    }

private:
    engine::Handle<SlideBar> bar_;
    engine::Handle<engine::Image> icon_;
    engine::SpriteRef on_, off_;
};

// The image is the button's face: a rounded panel made for this exact size and tinted with color.
// The caption size follows the height, so 140 units give int(58.8) = 58. The owner given to
// AddListener is the popup component in every call made here.
engine::Button& MakeButton(const std::string& name, GameObject& parent, vec2 anchor, vec2 position,
                           vec2 size, const std::string& text, Color color,
                           std::function<void()> onClick, engine::Object& owner) {
    GameObject& go = Element(name, parent, anchor, position, size);
    auto& image = go.AddComponent<engine::Image>();
    image.sprite = content::art::ArtLibrary::Panel(int(size.x), int(size.y), 36);
    image.color = color;
    auto& button = go.AddComponent<engine::Button>();
    button.AddListener(std::move(onClick), owner);
    // An empty text creates no label at all, which CloseCross uses to put a picture on the face
    // instead.
    if (!text.empty())
        Label(Element("Label", go, {0.5f, 0.5f}, {0, 0}, size), text, int(size.y * 0.42f),
              Color::White(), true);
    return button;
}

// The round close cross at a panel's top-right corner.
engine::Button& CloseCross(GameObject& panel, std::function<void()> onClick,
                           engine::Object& owner) {
    // The face is a 110 unit square with a corner radius argument of 36, like the other buttons;
    // the cross on top ignores raycasts, so a press on it still reaches the button.
    auto& button = MakeButton("CloseButton", panel, {1, 1}, {-70, -70}, {110, 110}, "", kRed,
                              std::move(onClick), owner);
    Picture(Element("Cross", button.gameObject(), {0.5f, 0.5f}, {0, 0}, {80, 80}),
            content::art::ArtLibrary::Sprite("Close"));
    return button;
}

// Borrowed pointers into the canvas hierarchy, all set by MakeFrame. The popup component goes on
// root, content goes under panel, and IPopup gets cover and panel.
struct Frame {
    GameObject* root;
    GameObject* cover;
    GameObject* panel;
};

// A popup at rest: the root stretched over the canvas, a dimming cover that takes every press
// while open (inactive at rest), and the panel at scale zero with its title.
Frame MakeFrame(GameObject& canvas, const std::string& name, vec2 panelSize,
                const std::string& title) {
    GameObject& root = engine::ui::CreateElement(name, &canvas);
    root.GetComponent<engine::RectTransform>()->Stretch();
    // The cover is created before the panel because later siblings draw on top; swapped, it would
    // dim the panel and take the presses meant for its buttons.
    GameObject& cover = engine::ui::CreateElement("Cover", &root);
    cover.GetComponent<engine::RectTransform>()->Stretch();
    cover.AddComponent<engine::Image>().color = Color(0, 0, 0, 0.6f);
    cover.SetActive(false);
    GameObject& panel = Element("Main", root, {0.5f, 0.5f}, {0, 0}, panelSize);
    auto& back = panel.AddComponent<engine::Image>();
    back.sprite = content::art::ArtLibrary::Panel(int(panelSize.x), int(panelSize.y), 56);
    back.color = kPanel;
    // The panel is hidden by scale and stays active. Its transform is what the builders pass to
    // IPopup::ConfigureScene, so the popup works on this same scale.
    panel.transform().SetLocalScale(glm::vec3(0.0f));
    // The title box leaves 120 units free on each side, so a panel 860 wide gets a title 620 wide.
    Label(Element("Title", panel, {0.5f, 1}, {0, -90}, {panelSize.x - 240, 100}), title, 66, kInk,
          true);
    return {&root, &cover, &panel};
}

FreeCharacterPopup::Table TableOf(GameTheme theme) {
    return DataAllCharacterScriptTable::ForTheme(theme);
}

// The picture, name and stats of a unit popup.
struct UnitFields {
    // The widgets that differ from unit to unit. UnitBody leaves the texts blank and the avatar
    // without a sprite; BuildUnitPopup copies the four pointers into the popup's scene.
    engine::Text* name;
    engine::Text* hp;
    engine::Text* attack;
    engine::Image* avatar;
};

// Stacks subtitle, avatar, name and stats downwards, with every y measured from the panel's top
// edge. Changing the panel height therefore moves only the OK button, which is anchored to the
// bottom, relative to this block.
UnitFields UnitBody(GameObject& panel, const std::string& subtitle) {
    Label(Element("Subtitle", panel, {0.5f, 1}, {0, -175}, {760, 60}), subtitle, 40, kSoftInk);
    GameObject& frame = Element("AvatarFrame", panel, {0.5f, 1}, {0, -420}, {400, 400});
    auto& glow = frame.AddComponent<engine::Image>();
    glow.sprite = content::art::ArtLibrary::Sprite("Circle", 400);
    glow.color = Color(1.0f, 0.85f, 0.35f, 0.45f);
    glow.raycastTarget = false;
    // Value initialisation makes all four pointers null until they are assigned below.
    UnitFields fields{};
    fields.avatar = &Picture(Element("ImgAvt", frame, {0.5f, 0.5f}, {0, 0}, {330, 330}), nullptr);
    fields.name =
        &Label(Element("TxtName", panel, {0.5f, 1}, {0, -680}, {760, 80}), "", 58, kInk, true);
    // Makes one stat box and returns only its value text, since icon and tag stay fixed. The boxes
    // are 330 wide with centres at -180 and 180, which leaves a gap of 360 - 330 = 30 between
    // them.
    auto stat = [&panel](const std::string& name, float x, const char* icon,
                         const std::string& tag) -> engine::Text* {
        GameObject& box = Element(name + "Box", panel, {0.5f, 1}, {x, -790}, {330, 100});
        auto& back = box.AddComponent<engine::Image>();
        back.sprite = content::art::ArtLibrary::Panel(330, 100, 30);
        back.color = Color(0.9f, 0.88f, 0.84f);
        back.raycastTarget = false;
        Picture(Element("Icon", box, {0, 0.5f}, {55, 0}, {70, 70}),
                content::art::ArtLibrary::Sprite(icon));
        Label(Element("Tag", box, {0, 0.5f}, {140, 0}, {90, 60}), tag, 34, kSoftInk, true);
        return &Label(Element(name, box, {1, 0.5f}, {-80, 0}, {150, 70}), "", 44, kInk, true);
    };
    fields.hp = stat("TxtHp", -180, "Star", "HP");
    fields.attack = stat("TxtAttack", 180, "Sword", "ATK");
    return fields;
}

// Popup must derive from IPopup, offer OnCloseClick, and have a nested Scene with the six members
// set below. A further unit popup that meets this needs only one more call with its own captions.
template <class Popup>
Popup& BuildUnitPopup(GameObject& canvas, const std::string& name, const std::string& title,
                      const std::string& subtitle) {
    // Costs nothing after the first call, so each builder can call it and be used alone or in any
    // order.
    RegisterCardSprites();
    Frame frame = MakeFrame(canvas, name, {860, 1060}, title);
    auto& popup = frame.root->AddComponent<Popup>();
    UnitFields fields = UnitBody(*frame.panel, subtitle);
    typename Popup::Scene scene;
    scene.txtName = fields.name;
    scene.txtHp = fields.hp;
    scene.txtAttack = fields.attack;
    scene.imgAvt = fields.avatar;
    // The tables of both themes go in, so the popup does not have to be rebuilt when the theme
    // changes.
    scene.dataCharacterHalloween = TableOf(GameTheme::Halloween);
    scene.dataCharacterOrigin = TableOf(GameTheme::Normal);
    popup.ConfigureScene(scene);
    // The base call is spelled out because a ConfigureScene declared in the popup class hides the
    // base function of the same name.
    popup.IPopup::ConfigureScene(frame.cover, &frame.panel->transform());
    // The listener copies a handle, not a reference, so a press that arrives after the popup is
    // gone does nothing.
    engine::Handle<Popup> target(&popup);
    MakeButton(
        "BtnClose", *frame.panel, {0.5f, 0}, {0, 110}, {420, 140}, "OK", kGreen,
        [target] {
            if (target) target->OnCloseClick();
        },
        popup);
    return popup;
}

// A tutorial page: a headline, a row of pictures and a line of help.
engine::Transform& TutorialPage(GameObject& panel, const std::string& name,
                                const std::string& headline, const std::string& help,
                                const std::vector<engine::SpriteRef>& pictures, bool resting) {
    // Pages share one spot in the middle of the panel, 20 units up, and so overlap; they start
    // inactive and the popup decides which one shows.
    GameObject& page = Element(name, panel, {0.5f, 0.5f}, {0, 20}, {780, 760});
    Label(Element("Headline", page, {0.5f, 1}, {0, -60}, {760, 80}), headline, 52, kBlue, true);
    const float gap = 210;
    for (size_t i = 0; i < pictures.size(); ++i) {
        // Centres the row around x = 0. Three pictures land at -210, 0 and 210, two at -105 and
        // 105. Each is 180 wide, so 30 units stay free between them. With an empty list the loop
        // body is not entered, so size() - 1 cannot wrap.
        const float x = (float(i) - float(pictures.size() - 1) * 0.5f) * gap;
        Picture(Element(engine::Format("Picture{0}", i), page, {0.5f, 0.5f}, {x, 60}, {180, 180}),
                pictures[i]);
    }
    auto& text = Label(Element("Help", page, {0.5f, 0}, {0, 150}, {740, 220}), help, 40, kInk);
    // Help texts differ in length, so the size is fitted to the 740 by 220 box, up to 42.
    text.bestFit = true;
    text.maxSize = 42;
    // Page 1 is built with resting false and keeps full scale, while page 2 starts at scale zero
    // as well as inactive. Whoever shows page 2 has to activate it and scale it up.
    if (resting) page.transform().SetLocalScale(glm::vec3(0.0f));
    page.SetActive(false);
    return page.transform();
}

// Returns the pages in reading order, which is the order TutorialPopup receives them in.
std::vector<engine::Transform*> TutorialPages(GameObject& panel, GameTheme theme) {
    const bool halloween = theme == GameTheme::Halloween;
    // The pages of both themes hang under the same panel, so the tag keeps their names apart, as
    // in Page1Halloween and Page1Origin.
    const std::string tag = halloween ? "Halloween" : "Origin";
    // Builds the catalog name from theme, kind and level: Halloween, Short and 1 give
    // "halloween_short_1". Every kind other than Short becomes "long".
    auto unit = [theme](CharacterRange kind, int level) {
        return SpriteCatalog::Find(
            engine::Format("{0}_{1}_{2}", theme == GameTheme::Halloween ? "halloween" : "normal",
                           kind == CharacterRange::Short ? "short" : "long", level));
    };
    auto coin = content::art::ArtLibrary::Sprite("Coin");
    // A braced list is evaluated from left to right, so page 1 is created before page 2. The
    // pictures of page 2 show a merge: two level 1 units and the level 2 unit they become.
    return {
        &TutorialPage(panel, "Page1" + tag, halloween ? "Raise your monsters" : "Build your army",
                      "Buy melee and ranged units with coins and place them on your side of the "
                      "board.",
                      {coin, unit(CharacterRange::Short, 1), unit(CharacterRange::Long, 1)}, false),
        &TutorialPage(panel, "Page2" + tag, "Merge and battle",
                      "Drag a unit onto one of the same kind and level to merge them into a "
                      "stronger one. Then press PLAY!",
                      {unit(CharacterRange::Short, 1), unit(CharacterRange::Short, 1),
                       unit(CharacterRange::Short, 2)},
                      true),
    };
}

}  // namespace

// Goes through the rows of both theme tables and gives the catalog a maker function per picture
// name. No unit is drawn here; that happens when a maker is called.
void RegisterCardSprites() {
    static bool done = false;
    if (done) return;
    // Set before the tables are read, so the work is done by the first call alone, and a theme
    // without a table at that moment is skipped for good.
    done = true;
    for (GameTheme theme : {GameTheme::Halloween, GameTheme::Normal}) {
        const auto table = DataAllCharacterScriptTable::ForTheme(theme);
        if (!table) continue;
        for (const DataCharacter& row : table->data) {
            const int level = row.characterInfo.level;
            // Rows without a name are passed over, and a name the catalog already has keeps its
            // entry. Should both themes use one name, the Halloween picture wins because that
            // theme is registered first.
            if (!row.sprCharacterUnlock.empty() && !SpriteCatalog::Has(row.sprCharacterUnlock))
                SpriteCatalog::RegisterMaker(row.sprCharacterUnlock, [=] {
                    return art::UnitPicture(theme, row.typeCharacter, level, false,
                                            row.sprCharacterUnlock);
                });
            // The locked picture is registered under its own name and differs only in the true
            // passed to UnitPicture, so a row can have either picture without the other.
            if (!row.sprCharacterLock.empty() && !SpriteCatalog::Has(row.sprCharacterLock))
                SpriteCatalog::RegisterMaker(row.sprCharacterLock, [=] {
                    return art::UnitPicture(theme, row.typeCharacter, level, true,
                                            row.sprCharacterLock);
                });
        }
    }
}

// Shares its whole layout and wiring with the new-unit popup; only the component type, object name
// and captions differ.
FreeCharacterPopup& BuildFreeCharacterPopup(GameObject& canvas) {
    return BuildUnitPopup<FreeCharacterPopup>(canvas, "FreeCharacterPopup", "FREE UNIT!",
                                              "A gift for your army");
}

NewCharacterPopup& BuildNewCharacterPopup(GameObject& canvas) {
    return BuildUnitPopup<NewCharacterPopup>(canvas, "NewCharacterPopup", "NEW UNIT!",
                                             "Added to your card collection");
}

NewEnvPopup& BuildNewEnvPopup(GameObject& canvas) {
    Frame frame = MakeFrame(canvas, "NewEnvPopup", {860, 960}, "NEW LAND!");
    auto& popup = frame.root->AddComponent<NewEnvPopup>();
    Label(Element("Subtitle", *frame.panel, {0.5f, 1}, {0, -175}, {760, 60}),
          "Your battles move to a new place", 40, kSoftInk);
    // Starts without a sprite. The popup gets this image together with the full list from
    // EnvironmentSprites, so the choice of picture is its own.
    auto& picture =
        Picture(Element("ImgAvatarEnv", *frame.panel, {0.5f, 1}, {0, -480}, {680, 510}), nullptr);
    popup.ConfigureScene(EnvironmentSprites(), &picture);
    popup.IPopup::ConfigureScene(frame.cover, &frame.panel->transform());
    engine::Handle<NewEnvPopup> target(&popup);
    MakeButton(
        "BtnClose", *frame.panel, {0.5f, 0}, {0, 110}, {420, 140}, "OK", kGreen,
        [target] {
            if (target) target->ClosePopup();
        },
        popup);
    return popup;
}

SettingPopup& BuildSettingPopup(GameObject& canvas) {
    Frame frame = MakeFrame(canvas, "SettingPopup", {900, 1040}, "SETTINGS");
    // Added before any button is made, because every listener below needs the handle to it.
    auto& popup = frame.root->AddComponent<SettingPopup>();
    engine::Handle<SettingPopup> target(&popup);
    GameObject& panel = *frame.panel;
    CloseCross(
        panel,
        [target] {
            if (target) target->OnCloseClick();
        },
        popup);

    // Lays out one settings row at height y: icon and label from the left edge, switch from the
    // right edge. It captures locals by reference, so it must not be kept beyond this function;
    // the listeners inside it hold the handle by value.
    auto toggle = [&](const std::string& name, float y, const char* icon, const char* iconOff,
                      const std::string& text, std::function<void()> onClick) -> SlideBar* {
        engine::Image& picture = Picture(Element(name + "Icon", panel, {0, 1}, {120, y}, {90, 90}),
                                         content::art::ArtLibrary::Sprite(icon), kSoftInk);
        Label(Element(name + "Label", panel, {0, 1}, {340, y}, {300, 90}), text, 50, kInk, true,
              engine::TextAnchor::MiddleLeft);
        GameObject& bar = Element(name, panel, {1, 1}, {-190, y}, {220, 110});
        auto& image = bar.AddComponent<engine::Image>();
        image.preserveAspect = true;
        // The press calls the popup, not the SlideBar, so the switch moves only when the popup
        // sets it.
        bar.AddComponent<engine::Button>().AddListener(std::move(onClick), popup);
        auto& slide = bar.AddComponent<SlideBar>();
        slide.ConfigureScene(art::SwitchOn(), art::SwitchOff(), &image);
        // This is the setting overload, while SwitchIcon calls the one that reads. It comes after
        // ConfigureScene, so the switch already has its two pictures and its image.
        slide.IsOn(false);
        // Sound passes an off picture, so its icon gets a SwitchIcon and follows the switch.
        // Vibrate passes null and keeps one icon in both states.
        if (iconOff)
            picture.gameObject().AddComponent<SwitchIcon>().Configure(
                &slide, &picture, content::art::ArtLibrary::Sprite(icon),
                content::art::ArtLibrary::Sprite(iconOff));
        return &slide;
    };
    SettingPopup::Scene scene;
    scene.sound = toggle("Sound", -250, "SoundOn", "SoundOff", "Sound", [target] {
        if (target) target->TurnOnOffSound();
    });
    scene.vibrate = toggle("Vibrate", -400, "Vibrate", nullptr, "Vibration", [target] {
        if (target) target->TurnOnOffVibrate();
    });

    Label(Element("GraphicsLabel", panel, {0.5f, 1}, {0, -560}, {700, 80}), "Graphics", 50, kInk,
          true);
    // The row is built from the engine's list, so the names array must hold at least count()
    // entries.
    const int levels = engine::QualitySettings::count();
    for (int level = 0; level < levels; ++level) {
        // Centres the buttons 260 apart: three levels give -260, 0 and 260, with 20 units between
        // buttons 240 wide. Four would span 3 * 260 + 240 = 1020 and run past the 900 wide panel.
        const float x = (float(level) - float(levels - 1) * 0.5f) * 260;
        const std::string name(engine::QualitySettings::names[size_t(level)]);
        // MakeButton would set the caption at int(120 * 0.42) = 50; the loop after it lowers that
        // to 42.
        auto& button = MakeButton(
            "Quality" + name, panel, {0.5f, 1}, {x, -700}, {240, 120}, name, kBlue,
            [target, level] {
                if (target) target->OnSetQualityLevelClick(level);
            },
            popup);
        // The longest name ("Medium") keeps a margin inside its button.
        for (engine::Text* label : button.gameObject().GetComponentsInChildren<engine::Text>())
            label->fontSize = 42;
        // A child of the button made after the caption, so it draws over the face at the top-right
        // corner. It stays inactive until the popup marks that level as chosen.
        GameObject& tick = Element("Tick", button.gameObject(), {1, 1}, {-12, -12}, {70, 70});
        Picture(tick, art::Tick());
        tick.SetActive(false);
        // Name and tick are added in the same pass, so one index finds both, and that index is the
        // level the button sends to OnSetQualityLevelClick.
        scene.lstQualityLevel.push_back(name);
        scene.lstTick.push_back(&tick);
    }
    Label(Element("Hint", panel, {0.5f, 0}, {0, 130}, {760, 100}),
          "Graphics changes apply fully\nfrom the next battle", 34, kSoftInk);
    // Handed over only after the loop, when both lists are complete.
    popup.ConfigureScene(scene);
    popup.IPopup::ConfigureScene(frame.cover, &panel.transform());
    return popup;
}

TutorialPopup& BuildTutorialPopup(GameObject& canvas) {
    // TutorialPages looks up unit pictures by name while it builds, so the makers have to be
    // registered before it runs.
    RegisterCardSprites();
    Frame frame = MakeFrame(canvas, "TutorialPopup", {900, 1160}, "HOW TO PLAY");
    auto& popup = frame.root->AddComponent<TutorialPopup>();
    // C++ does not fix which argument is evaluated first, so the sibling order of the two page
    // sets must not be relied on; their order as arguments is what tells the popup which theme is
    // which.
    popup.ConfigureScene(TutorialPages(*frame.panel, GameTheme::Halloween),
                         TutorialPages(*frame.panel, GameTheme::Normal));
    popup.IPopup::ConfigureScene(frame.cover, &frame.panel->transform());
    engine::Handle<TutorialPopup> target(&popup);
    MakeButton(
        "BtnNext", *frame.panel, {0.5f, 0}, {0, 110}, {420, 140}, "NEXT", kGreen,
        [target] {
            if (target) target->OnNextTutorialClick();
        },
        popup);
    return popup;
}

engine::TemplateRef CardTemplate() {
    // Built on the first call and shared by later ones, so every caller gets the same template.
    static const engine::TemplateRef card = engine::MakeTemplate("Card", [](GameObject& root) {
        auto* rt = root.GetComponent<engine::RectTransform>();
        // Uses the root's RectTransform if there is one and adds it only when missing.
        if (!rt) rt = &root.AddComponent<engine::RectTransform>();
        // Anchored to the top centre because the collection places its cards downwards from the
        // top edge of their container.
        rt->SetAnchors({0.5f, 1}, {0.5f, 1});
        rt->sizeDelta = {420, 310};
        auto& back = root.AddComponent<engine::Image>();
        back.sprite = content::art::ArtLibrary::Panel(420, 310, 32);
        back.color = Color(0.9f, 0.88f, 0.84f);
        back.raycastTarget = false;
        auto& avatar = Picture(Element("ImgAvata", root, {0, 0.5f}, {115, 0}, {190, 190}), nullptr);
        auto& name =
            Label(Element("TxtName", root, {0.5f, 1}, {0, -38}, {400, 56}), "", 36, kInk, true);
        // Unit names vary in length; a long one is shrunk to the 400 unit box, and 36 remains the
        // upper limit.
        name.bestFit = true;
        name.maxSize = 36;
        // One stat line: a fixed tag on the left and a value aligned right, so the numbers of both
        // lines end at the same edge. Only the value is returned, as the tag does not change.
        auto row = [&root](const std::string& id, float y,
                           const std::string& tag) -> engine::Text& {
            Label(Element(id + "Tag", root, {0, 0.5f}, {270, y}, {90, 50}), tag, 32, kSoftInk, true,
                  engine::TextAnchor::MiddleLeft);
            return Label(Element(id, root, {0, 0.5f}, {345, y}, {130, 50}), "", 38, kInk, true,
                         engine::TextAnchor::MiddleRight);
        };
        engine::Text& hp = row("TxtHp", 10, "HP");
        engine::Text& attack = row("TxtAttack", -60, "ATK");
        // Added last, when the avatar and the three texts it points to exist.
        root.AddComponent<Card>().ConfigureTemplate(&avatar, &name, &hp, &attack);
    });
    return card;
}

MyCardController& BuildMyCardPopup(GameObject& canvas) {
    RegisterCardSprites();
    // Four rows of cards under the title and the tabs, with a margin below as at the sides.
    constexpr float kPageTop = 280, kPageHeight = 4 * 330,
                    kPanelHeight = kPageTop + kPageHeight + 40;
    // The height works out to 280 + 1320 + 40 = 1640. The 330 in kPageHeight is the cell height in
    // scene.grid; change both together or four rows no longer fill the page.
    Frame frame = MakeFrame(canvas, "MyCardPopup", {1000, kPanelHeight}, "MY CARDS");
    // Centred in the room a bottom banner leaves, which would cover the last row.
    GameObject& room = engine::ui::CreateElement("AboveBanner", frame.root);
    room.AddComponent<BottomBannerInset>();
    // With false the panel keeps its local placement, so its centre anchor now refers to the room
    // above the banner instead of the whole canvas. The room was created after the cover and so
    // draws on top of it.
    frame.panel->transform().SetParent(&room.transform(), false);
    auto& popup = frame.root->AddComponent<MyCardController>();
    engine::Handle<MyCardController> target(&popup);
    GameObject& panel = *frame.panel;
    CloseCross(
        panel,
        [target] {
            if (target) target->CloseMyCard();
        },
        popup);
    auto& btnShort = MakeButton(
        "BtnShort", panel, {0.5f, 1}, {-220, -200}, {420, 110}, "MELEE", kBlue,
        [target] {
            if (target) target->OnShortPageClick();
        },
        popup);
    auto& btnLong = MakeButton(
        "BtnLong", panel, {0.5f, 1}, {220, -200}, {420, 110}, "RANGED", kBlue,
        [target] {
            if (target) target->OnLongPageClick();
        },
        popup);
    // The page shown turns its tab off; that tab is the bright one, the other fades back.
    for (engine::Button* tab : {&btnShort, &btnLong}) {
        tab->disabledColor = Color::White();
        tab->normalColor = Color(0.8f, 0.84f, 0.92f, 0.55f);
    }
    // Returns the view, to be switched on and off, and the content, to hold the cards. The view's
    // middle lies at -280 - 660 = -940, which puts its top edge just below the tabs.
    auto page = [&panel](const std::string& name) -> std::pair<GameObject*, engine::Transform*> {
        GameObject& view = Element(name, panel, {0.5f, 1}, {0, -kPageTop - kPageHeight * 0.5f},
                                   {920, kPageHeight});
        GameObject& content = Element("Content", view, {0.5f, 1}, {0, 0}, {920, kPageHeight});
        // With its pivot on the top edge, the content hangs from the top of the view, and cards
        // are counted downwards from there.
        content.GetComponent<engine::RectTransform>()->pivot = {0.5f, 1};
        view.SetActive(false);
        return {&view, &content.transform()};
    };
    auto [shortPage, shortContent] = page("ShortCardContainer");
    auto [longPage, longContent] = page("LongCardContainer");

    MyCardController::Scene scene;
    scene.dataCharactersHalloween = TableOf(GameTheme::Halloween);
    scene.dataCharactersNormal = TableOf(GameTheme::Normal);
    scene.shortPage = shortPage;
    scene.shortContent = shortContent;
    scene.longPage = longPage;
    scene.longContent = longContent;
    scene.cardPrefab = CardTemplate();
    scene.btnShort = &btnShort;
    scene.btnLong = &btnLong;
    // Two columns of 450 by 330 cells. The first card is half a cell left of the middle and half a
    // cell below the top, and the second column mirrors it at x = 225. Cards of 420 by 310 leave
    // gaps of 30 and 20.
    scene.grid = CardGrid{2, {450, 330}, {-225, -165}};
    popup.ConfigureScene(scene);
    popup.IPopup::ConfigureScene(frame.cover, &panel.transform());
    return popup;
}

// Fills every member of the set. The pointers are borrowed from the canvas hierarchy and hold only
// as long as those popups exist.
PopupSet BuildPopups(GameObject& canvas) {
    PopupSet set;
    set.freeCharPopup = &BuildFreeCharacterPopup(canvas);
    set.newCharacterPopup = &BuildNewCharacterPopup(canvas);
    set.newEnvPopup = &BuildNewEnvPopup(canvas);
    set.settingPopup = &BuildSettingPopup(canvas);
    set.tutorialPopup = &BuildTutorialPopup(canvas);
    set.myCardsPopup = &BuildMyCardPopup(canvas);
    return set;
}

}  // namespace content::ui
