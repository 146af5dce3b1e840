/*
 * Fills a showcase scene with fixed sample content: a small 3D board with units and effects, and a
 * canvas with widgets over it. RegisterDemoScene only hands the builder to the runtime under the
 * scene's name; BuildDemoScene then runs BuildWorld and BuildUi, which share no state. In the
 * world half, CellCenter turns grid positions into world positions and AddShape makes the objects.
 * In the UI half, Element places a rectangle, and AddImage and AddText give it something to show.
 */
#include "content/demo/DemoScene.h"

#include <string>

#include "content/art/ArtLibrary.h"
#include "engine/camera/Camera.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/fx/LineRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content::demo {

namespace {

using engine::Color;
using engine::GameObject;
using engine::ShapeKind;
using engine::ShapeRenderer;
using glm::vec2;
using glm::vec3;

const Color kBlue{0.25f, 0.5f, 0.95f};
const Color kRed{0.9f, 0.28f, 0.25f};
// Cells are one unit apart but drawn 0.92 wide, so the ground shows through as grid lines.
constexpr int kRows = 7, kColumns = 5;
constexpr float kCell = 1.0f, kGap = 0.08f;

// The grid is centred on the origin: row 0, column 0 is at (-2, 0, -3) and row 6, column 4 at (2,
// 0, 3). Rows grow along +z, away from the camera.
vec3 CellCenter(int row, int column) {
    return {(float(column) - (kColumns - 1) * 0.5f) * kCell, 0.0f,
            (float(row) - (kRows - 1) * 0.5f) * kCell};
}

// Makes an object without a parent. The position is the shape's centre, so callers lift a solid by
// half its height to stand it on the board: a capsule 1.1 tall goes up 0.55.
ShapeRenderer& AddShape(const std::string& name, ShapeKind kind, vec3 position, vec3 size,
                        Color color, std::string label = {}) {
    GameObject& go = GameObject::Create(name);
    go.transform().SetPosition(position);
    auto& shape = go.AddComponent<ShapeRenderer>();
    shape.kind = kind;
    shape.size = size;
    shape.color = color;
    shape.label = std::move(label);
    return shape;
}

// Reads the shape's height, so the size must be set first. The offset counts from the shape's
// centre: a capsule 1.1 tall gets its bar 1.0 above the centre, which is 0.45 above its top.
void AddBar(ShapeRenderer& unit, float fill, Color color) {
    auto& bar = unit.gameObject().AddComponent<engine::WorldBar>();
    bar.fill = fill;
    bar.fillColor = color;
    bar.width = 0.8f;
    bar.height = 0.12f;
    bar.offset = {0, unit.size.y * 0.5f + 0.45f, 0};
    bar.borderColor = Color(0.05f, 0.05f, 0.05f, 0.9f);
}

void BuildWorld() {
    // This is a shared render setting, not part of an object in the scene.
    engine::RenderSettings::backgroundColor = Color(0.42f, 0.66f, 0.86f);
    GameObject& cam = GameObject::Create("Main Camera");
    cam.SetTag("MainCamera");
    auto& camera = cam.AddComponent<engine::Camera>();
    camera.fieldOfView = 50;
    cam.transform().SetPosition({0, 11.0f, -8.0f});
    // The aim depends on where the camera stands, so it follows SetPosition. From (0, 11, -8) this
    // looks down at roughly 59 degrees.
    cam.transform().LookAt({0, 0, -1.3f});

    // The ground under the board, then the checkered cells.
    AddShape("Ground", ShapeKind::Quad, {0, -0.01f, 0}, {kColumns + 0.6f, 0, kRows + 0.6f},
             Color(0.36f, 0.3f, 0.22f));
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            // Neighbours in a row or column differ by one in r + c, so their colours alternate.
            bool dark = (r + c) % 2 == 1;
            auto& cell = AddShape(engine::Format("Cell_{0}_{1}", r, c), ShapeKind::Quad,
                                  CellCenter(r, c), {kCell - kGap, 0, kCell - kGap},
                                  dark ? Color(0.42f, 0.7f, 0.33f) : Color(0.52f, 0.8f, 0.4f));
            // Lifts the cells over the ground quad in the draw order, as they are only 0.01 apart
            // in height.
            cell.sortBias = 0.01f;
        }
    }
    // The player's half in blue near the camera, the enemy's in red beyond the middle row.
    auto& p1 = AddShape("Warrior", ShapeKind::Capsule, CellCenter(1, 1) + vec3(0, 0.55f, 0),
                        {0.6f, 1.1f, 0.6f}, kBlue, "1");
    AddBar(p1, 1.0f, Color(0.3f, 0.85f, 0.3f));
    auto& p2 = AddShape("Archer", ShapeKind::Sphere, CellCenter(1, 3) + vec3(0, 0.4f, 0),
                        vec3(0.8f), kBlue, "2");
    AddBar(p2, 0.6f, Color(0.3f, 0.85f, 0.3f));
    AddShape("Crate", ShapeKind::Box, CellCenter(0, 2) + vec3(0, 0.35f, 0), vec3(0.7f), kBlue, "3");
    AddShape("Tower", ShapeKind::Cylinder, CellCenter(2, 0) + vec3(0, 0.4f, 0), {0.6f, 0.8f, 0.6f},
             kBlue);
    AddShape("Marker", ShapeKind::Disc, CellCenter(2, 4) + vec3(0, 0.02f, 0), {0.7f, 0, 0.7f},
             Color(1, 0.85f, 0.2f));

    auto& e1 = AddShape("Enemy Warrior", ShapeKind::Capsule, CellCenter(5, 1) + vec3(0, 0.55f, 0),
                        {0.6f, 1.1f, 0.6f}, kRed, "2");
    AddBar(e1, 0.35f, Color(0.9f, 0.25f, 0.2f));
    auto& e2 = AddShape("Enemy Orb", ShapeKind::Sphere, CellCenter(6, 3) + vec3(0, 0.4f, 0),
                        vec3(0.8f), kRed, "1");
    AddBar(e2, 0.8f, Color(0.9f, 0.25f, 0.2f));
    auto& box = AddShape("Enemy Crate", ShapeKind::Box, CellCenter(4, 3) + vec3(0, 0.35f, 0),
                         vec3(0.7f), kRed, "4");
    // Turned about the vertical axis, so its sides are not parallel to the grid.
    box.transform().SetEulerAngles({0, 30, 0});

    GameObject& shot = GameObject::Create("Shot");
    auto& line = shot.AddComponent<engine::LineRenderer>();
    // Three points make a bent path from above the Archer's cell to the Enemy Crate's cell,
    // peaking at 1.4 over row 3. The line widens and grows more opaque towards the target.
    line.SetPositions({CellCenter(1, 3) + vec3(0, 0.6f, 0), CellCenter(3, 3) + vec3(0, 1.4f, 0),
                       CellCenter(4, 3) + vec3(0, 0.8f, 0)});
    line.startWidth = 0.05f;
    line.endWidth = 0.12f;
    line.startColor = Color(1, 1, 0.6f, 0.3f);
    line.endColor = Color(1, 0.8f, 0.2f, 1);

    GameObject& burst = GameObject::Create("Burst");
    // Sits over the Enemy Warrior's cell at height 0.9, within the upper part of the capsule,
    // which reaches 1.1.
    burst.transform().SetPosition(CellCenter(5, 1) + vec3(0, 0.9f, 0));
    auto& ps = burst.AddComponent<engine::ParticleSystem>();
    ps.loop = true;
    ps.duration = 0.6f;
    ps.burstCount = 24;
    ps.startLifetime = 0.9f;
    ps.startSpeed = 2.2f;
    ps.startSize = 0.3f;
    ps.endSize = 0.1f;
    ps.gravity = 2.0f;
    ps.startColor = Color(1, 0.9f, 0.3f, 1);
    ps.endColor = Color(1, 0.35f, 0.1f, 0.4f);
    ps.playOnAwake = true;
}

// Both anchors are the same point of the parent, so the size stays fixed whatever the parent's
// size, and the position is an offset from that point. The top bar, for example, uses anchor (0.5,
// 1) and offset (0, -90), which is 90 below the middle of the top edge. Relies on CreateElement
// supplying a RectTransform.
GameObject& Element(const std::string& name, GameObject& parent, vec2 anchor, vec2 position,
                    vec2 size) {
    GameObject& go = engine::ui::CreateElement(name, &parent);
    auto* rt = go.GetComponent<engine::RectTransform>();
    rt->SetAnchors(anchor, anchor);
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return go;
}

// Without a sprite name the image keeps its default sprite. Callers that want a panel assign it
// through the returned reference.
engine::Image& AddImage(GameObject& go, Color color, const char* sprite = nullptr) {
    auto& image = go.AddComponent<engine::Image>();
    image.color = color;
    if (sprite) image.sprite = art::ArtLibrary::Sprite(sprite);
    return image;
}

engine::Text& AddText(GameObject& go, const std::string& text, int size, Color color,
                      engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
    auto& t = go.AddComponent<engine::Text>();
    t.text = text;
    t.fontSize = size;
    t.color = color;
    t.alignment = alignment;
    return t;
}

// Buttons hang from the middle of the canvas's bottom edge. The panel is requested at the button's
// own size, so it need not be scaled to fit.
GameObject& MakeButton(GameObject& canvas, const std::string& name, vec2 position, vec2 size,
                       Color color, const std::string& label, const char* icon) {
    GameObject& go = Element(name, canvas, {0.5f, 0}, position, size);
    AddImage(go, color).sprite = art::ArtLibrary::Panel(int(size.x), int(size.y), 36);
    // The name is captured by value because the listener is called long after this function's
    // arguments are gone.
    go.AddComponent<engine::Button>().AddListener(
        [name] { engine::Log::Info("Demo: {0} pressed", name); });
    // The caption's rectangle is as large as the button; with an icon at the left it moves 40 to
    // the right to make room.
    GameObject& caption = Element("Label", go, {0.5f, 0.5f}, {icon ? 40.0f : 0.0f, 0}, size);
    AddText(caption, label, 56, Color::White()).bold = true;
    if (icon) {
        GameObject& glyph = Element("Icon", go, {0, 0.5f}, {70, 0}, {80, 80});
        AddImage(glyph, Color::White(), icon);
    }
    return go;
}

// Positions are fixed offsets from canvas edges and corners, with y growing upwards. Elements at
// the top or right therefore use negative offsets to move inwards, and those at the bottom
// positive ones.
void BuildUi() {
    GameObject& canvasObject = engine::ui::CreateElement("Canvas");
    canvasObject.AddComponent<engine::Canvas>();

    // Top bar: coins, the level's progress, settings.
    GameObject& top = Element("Top Bar", canvasObject, {0.5f, 1}, {0, -90}, {1040, 140});
    AddImage(top, Color(0.1f, 0.14f, 0.22f, 0.75f)).sprite = art::ArtLibrary::Panel(1040, 140, 40);
    GameObject& coin = Element("Coin", top, {0, 0.5f}, {75, 0}, {96, 96});
    AddImage(coin, Color::White(), "Coin");
    GameObject& coins = Element("Coins", top, {0, 0.5f}, {280, 0}, {260, 100});
    AddText(coins, "1,250", 60, Color(1, 0.92f, 0.5f), engine::TextAnchor::MiddleLeft).bold = true;

    GameObject& barBack = Element("Progress", top, {0.5f, 0.5f}, {150, 0}, {360, 44});
    AddImage(barBack, Color(0.05f, 0.05f, 0.08f, 0.9f));
    // Being 8 smaller than its back in both directions, the fill leaves a dark rim of 4 all round.
    GameObject& barFill = Element("Fill", barBack, {0.5f, 0.5f}, {0, 0}, {352, 36});
    auto& fill = AddImage(barFill, Color(0.35f, 0.85f, 0.4f));
    fill.fillMethod = engine::FillMethod::Horizontal;
    // Shows 65 percent of the width; the rectangle itself keeps its full size.
    fill.SetFillAmount(0.65f);
    GameObject& barText = Element("Level", barBack, {0.5f, 0.5f}, {0, 0}, {360, 44});
    AddText(barText, "Level 3", 32, Color::White()).bold = true;

    GameObject& gear = Element("Settings", top, {1, 0.5f}, {-75, 0}, {100, 100});
    AddImage(gear, Color(0.9f, 0.92f, 0.96f), "Gear");
    gear.AddComponent<engine::Button>();

    // A radial cooldown over a star, and a sound toggle icon.
    GameObject& dial = Element("Lucky Spin", canvasObject, {0, 1}, {110, -300}, {150, 150});
    AddImage(dial, Color(0.1f, 0.1f, 0.15f, 0.6f), "Circle");
    // Same size and centre as the dim disc behind it, so the part that is not filled reads as the
    // elapsed share. An amount of 0.7 covers 252 of 360 degrees.
    GameObject& pie = Element("Cooldown", dial, {0.5f, 0.5f}, {0, 0}, {150, 150});
    auto& radial = AddImage(pie, Color(1, 0.8f, 0.2f, 0.85f), "Circle");
    radial.fillMethod = engine::FillMethod::Radial360;
    radial.fillOrigin = 2;
    radial.SetFillAmount(0.7f);
    GameObject& star = Element("Star", dial, {0.5f, 0.5f}, {0, 0}, {96, 96});
    AddImage(star, Color::White(), "Star");

    GameObject& sound = Element("Sound", canvasObject, {1, 1}, {-100, -290}, {96, 96});
    AddImage(sound, Color::White(), "SoundOn");
    // Placed 110 below the sound icon; both are 96 high, which leaves a gap of 14.
    GameObject& vibrate = Element("Vibrate", canvasObject, {1, 1}, {-100, -400}, {96, 96});
    AddImage(vibrate, Color::White(), "Vibrate");

    GameObject& title = Element("Title", canvasObject, {0.5f, 1}, {0, -250}, {600, 90});
    AddText(title, "Tiny Legions", 72, Color::White()).bold = true;

    // A name field, then the two big buttons.
    GameObject& field = Element("Name Field", canvasObject, {0.5f, 0}, {0, 560}, {700, 110});
    AddImage(field, Color(1, 1, 1, 0.95f)).sprite = art::ArtLibrary::Panel(700, 110, 30);
    auto& input = field.AddComponent<engine::InputField>();
    input.characterLimit = 16;
    GameObject& placeholder = Element("Placeholder", field, {0.5f, 0.5f}, {0, 0}, {640, 100});
    auto& hint = AddText(placeholder, "Your name", 48, Color(0.5f, 0.5f, 0.55f),
                         engine::TextAnchor::MiddleLeft);
    // The typed text has the same rectangle, font size and alignment as the placeholder, so input
    // appears exactly where the hint stood.
    GameObject& typed = Element("Text", field, {0.5f, 0.5f}, {0, 0}, {640, 100});
    auto& typedText =
        AddText(typed, "", 48, Color(0.15f, 0.15f, 0.2f), engine::TextAnchor::MiddleLeft);
    // The field is linked to its two texts once both exist. It keeps pointers to components on its
    // own children.
    input.placeholder = &hint;
    input.textComponent = &typedText;

    // The two centres are 510 apart and each button is 460 wide, leaving 50 between them.
    MakeButton(canvasObject, "Buy Button", {-255, 330}, {460, 170}, Color(0.95f, 0.62f, 0.15f),
               "BUY 50", "Sword");
    MakeButton(canvasObject, "Play Button", {255, 330}, {460, 170}, Color(0.3f, 0.75f, 0.35f),
               "PLAY", "Play");

    // Three icons, 90 wide and spaced 100 apart, form a centred row at the bottom.
    GameObject& lockRow = Element("Lock", canvasObject, {0.5f, 0}, {-100, 150}, {90, 90});
    AddImage(lockRow, Color(0.9f, 0.9f, 0.95f), "Lock");
    GameObject& bow = Element("Bow", canvasObject, {0.5f, 0}, {0, 150}, {90, 90});
    AddImage(bow, Color::White(), "Bow");
    GameObject& close = Element("Close", canvasObject, {0.5f, 0}, {100, 150}, {90, 90});
    AddImage(close, Color(0.95f, 0.4f, 0.35f), "Close");
}

}  // namespace

void BuildDemoScene() {
    BuildWorld();
    BuildUi();
}

void RegisterDemoScene(engine::Runtime& runtime) {
    runtime.RegisterScene(kDemoScene, BuildDemoScene);
}

}  // namespace content::demo
