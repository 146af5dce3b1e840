/*
 * Builds the scenery around the board and the bar that shows progress through a block of levels.
 * The position of a look in EnvironmentLooks ties the parts together: the same index picks the
 * decoration function, the landscape picture and the saved environment. BuildEnvironments makes an
 * object for every look but leaves one active, and that one's palette component colours the sky
 * and the board's ground when it is enabled. The Halloween pieces are built switched off and
 * passed to the controller as handles, while the bar takes its pictures from the same looks.
 */
#include "content/ui/Environments.h"

#include <string>

#include "content/art/ArtLibrary.h"
#include "content/ui/PopupArt.h"
#include "engine/core/Component.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/DBController.h"
#include "game/ui/EnvironmentController.h"
#include "game/ui/LevelMapBar.h"
#include "game/units/RotationFollowDirection.h"
#include "game/units/RotationObj.h"

namespace content::ui {

namespace {

using engine::Color;
using engine::GameObject;
using engine::ShapeKind;
using engine::ShapeRenderer;
using glm::vec2;
using glm::vec3;

// While its environment is the active one, the sky and the board's ground take its colours.
class EnvironmentPalette : public engine::Component {
public:
    Color sky;
    Color boardGround;

    void OnEnable() override { Apply(); }
    // Again once the scene is complete: the board may be built after the scenery.
    void Start() override { Apply(); }

private:
    // The sky is set in any case; if the board, its ground or the ground's shape is not found, the
    // ground colour is skipped without an error. The board is looked up by name each time, so no
    // pointer to it is kept.
    void Apply() {
        engine::RenderSettings::backgroundColor = sky;
        if (GameObject* board = GameObject::Find("Board"))
            if (engine::Transform* ground = board->transform().Find("Ground"))
                if (auto* shape = ground->gameObject().GetComponent<ShapeRenderer>())
                    shape->color = boardGround;
    }
};

// Makes one coloured shape at a position local to the parent. The dimensions go into the shape's
// own size and not the transform's scale, and the returned reference lets the caller tilt the
// shape or change its sorting.
ShapeRenderer& Shape(GameObject& parent, const std::string& name, ShapeKind kind, vec3 position,
                     vec3 size, Color color) {
    GameObject& go = GameObject::Create(name, &parent);
    go.transform().SetLocalPosition(position);
    auto& shape = go.AddComponent<ShapeRenderer>();
    shape.kind = kind;
    shape.size = size;
    shape.color = color;
    return shape;
}

// Places left and right of the board and across its far end, where the setup camera sees them.
const std::vector<vec3>& SidePlaces() {
    static const std::vector<vec3> places{
        {-3.55f, 0, -3.2f}, {3.55f, 0, -2.4f}, {-3.7f, 0, -0.6f}, {3.7f, 0, 0.4f},
        {-3.6f, 0, 2.0f},   {3.6f, 0, 2.9f},   {-2.2f, 0, 5.0f},  {0.4f, 0, 5.4f},
        {2.6f, 0, 4.9f},    {-3.4f, 0, 4.2f},  {3.5f, 0, 5.6f},
    };
    return places;
}

// Each piece of the scenery is lifted to suit its height so that its foot meets the ground: the
// trunk is 0.7 high and centred at 0.35. Odd places get a crown of 1.0, even ones 0.85, so that
// the trees differ.
void Tree(GameObject& env, int i, vec3 at, const EnvironmentLook& look) {
    Shape(env, engine::Format("Trunk{0}", i), ShapeKind::Cylinder, at + vec3(0, 0.35f, 0),
          {0.22f, 0.7f, 0.22f}, Color(0.45f, 0.3f, 0.18f));
    Shape(env, engine::Format("Crown{0}", i), ShapeKind::Sphere, at + vec3(0, 1.0f, 0),
          vec3(i % 2 ? 1.0f : 0.85f), look.accent);
}

void Cactus(GameObject& env, int i, vec3 at, const EnvironmentLook& look) {
    Shape(env, engine::Format("Cactus{0}", i), ShapeKind::Capsule, at + vec3(0, 0.6f, 0),
          {0.34f, 1.2f, 0.34f}, look.accent);
    auto& arm = Shape(env, engine::Format("CactusArm{0}", i), ShapeKind::Capsule,
                      at + vec3(0.25f, 0.7f, 0), {0.2f, 0.5f, 0.2f}, look.accent);
    arm.transform().SetLocalEulerAngles({0, 0, -35});
}

void Pine(GameObject& env, int i, vec3 at, const EnvironmentLook& look) {
    Shape(env, engine::Format("PineTrunk{0}", i), ShapeKind::Cylinder, at + vec3(0, 0.25f, 0),
          {0.18f, 0.5f, 0.18f}, Color(0.4f, 0.28f, 0.2f));
    // Three tiers that narrow upwards: widths 0.95, 0.7 and 0.45 at heights 0.6, 0.95 and 1.3.
    // With 0.32 of thickness and a step of 0.35, a slit of 0.03 is left between them.
    for (int k = 0; k < 3; ++k) {
        const float w = 0.95f - 0.25f * float(k);
        Shape(env, engine::Format("Pine{0}_{1}", i, k), ShapeKind::Cylinder,
              at + vec3(0, 0.6f + 0.35f * float(k), 0), {w, 0.32f, w}, look.accent);
    }
    Shape(env, engine::Format("PineSnow{0}", i), ShapeKind::Sphere, at + vec3(0, 1.45f, 0),
          vec3(0.3f), Color(0.97f, 0.98f, 1.0f));
}

void Rock(GameObject& env, int i, vec3 at, const EnvironmentLook& look) {
    auto& rock = Shape(env, engine::Format("Rock{0}", i), ShapeKind::Box, at + vec3(0, 0.3f, 0),
                       {0.8f, 0.6f, 0.7f}, look.accent);
    // The turn is worked out from the index, so the rocks look scattered yet are the same in each
    // run: places 1, 2 and 3 give 37, 74 and 21 degrees.
    rock.transform().SetLocalEulerAngles({8, float(i * 37 % 90), 5});
    Shape(env, engine::Format("Lava{0}", i), ShapeKind::Disc, at + vec3(0.6f, 0.02f, 0.5f),
          {0.7f, 0, 0.5f}, Color(1.0f, 0.45f, 0.1f));
}

using Decorate = void (*)(GameObject&, int, vec3, const EnvironmentLook&);

// A windmill beside the board, its four sails turning in the plane that faces the camera.
void Windmill(GameObject& env, vec3 at, const EnvironmentLook& look) {
    GameObject& mill = GameObject::Create("Windmill", &env);
    mill.transform().SetLocalPosition(at);
    Shape(mill, "Tower", ShapeKind::Cylinder, {0, 0.6f, 0}, {0.45f, 1.2f, 0.45f},
          Color::Lerp(look.boardGround, Color::White(), 0.55f));
    Shape(mill, "Roof", ShapeKind::Capsule, {0, 1.25f, 0}, {0.52f, 0.42f, 0.52f},
          Color::Lerp(look.accent, Color::Black(), 0.25f));
    // The sails hang on an object of their own, so the rotation turns them and leaves the tower
    // still. At z -0.3 the hub's centre is clear of the tower, whose front is at -0.225.
    GameObject& hub = GameObject::Create("Sails", &mill);
    hub.transform().SetLocalPosition({0, 1.1f, -0.3f});
    hub.AddComponent<RotationObj>().speed = 70.0f;
    Shape(hub, "Hub", ShapeKind::Sphere, {0, 0, 0}, vec3(0.16f), Color(0.35f, 0.25f, 0.18f));
    for (int k = 0; k < 4; ++k) {
        GameObject& arm = GameObject::Create(engine::Format("Arm{0}", k), &hub);
        // The arms stand at 20, 110, 200 and 290 degrees. Each sail is shifted along its arm, so
        // it reaches from 0.05 to 0.67 from the hub's centre and turns around the hub instead of
        // its own middle.
        arm.transform().SetLocalEulerAngles({0, 0, 90.0f * float(k) + 20.0f});
        Shape(arm, "Sail", ShapeKind::Box, {0, 0.36f, 0}, {0.16f, 0.62f, 0.03f},
              Color(0.96f, 0.94f, 0.88f));
    }
}

// A crystal hovering over a stone, turning about its upright axis.
void Crystal(GameObject& env, vec3 at, const EnvironmentLook& look) {
    GameObject& stand = GameObject::Create("CrystalStand", &env);
    stand.transform().SetLocalPosition(at);
    Shape(stand, "Stone", ShapeKind::Cylinder, {0, 0.15f, 0}, {0.5f, 0.3f, 0.5f},
          Color(0.5f, 0.5f, 0.55f));
    // Spin and tilt are kept on two objects: this one turns about the upright axis while its child
    // holds the gem's fixed tilt, so neither rotation disturbs the other.
    GameObject& turning = GameObject::Create("Crystal", &stand);
    turning.transform().SetLocalPosition({0, 0.75f, 0});
    auto& spin = turning.AddComponent<RotationFollowDirection>();
    spin.direction = {0, 1, 0};
    spin.speed = 50.0f;
    // A cube stood on its corner reads as a gem, and its faces catch the light as it turns.
    auto& gem = Shape(turning, "Gem", ShapeKind::Box, {0, 0, 0}, vec3(0.32f),
                      Color::Lerp(look.accent, Color::White(), 0.35f));
    gem.transform().SetLocalEulerAngles({45, 0, 35});
}

void Pumpkin(GameObject& halloween, int i, vec3 at) {
    Shape(halloween, engine::Format("Pumpkin{0}", i), ShapeKind::Sphere, at + vec3(0, 0.25f, 0),
          {0.55f, 0.5f, 0.55f}, Color(0.98f, 0.52f, 0.1f));
    Shape(halloween, engine::Format("PumpkinStem{0}", i), ShapeKind::Cylinder,
          at + vec3(0, 0.55f, 0), {0.08f, 0.14f, 0.08f}, Color(0.3f, 0.5f, 0.15f));
}

void Gravestone(GameObject& halloween, int i, vec3 at) {
    auto& stone = Shape(halloween, engine::Format("Gravestone{0}", i), ShapeKind::Box,
                        at + vec3(0, 0.4f, 0), {0.55f, 0.8f, 0.16f}, Color(0.55f, 0.55f, 0.6f));
    stone.transform().SetLocalEulerAngles({0, 0, i % 2 ? 6.0f : -5.0f});
}

// Makes one environment under the root and returns it still switched on; the caller decides which
// one stays so. Handles to its Halloween pieces are added to the list passed in, in the order they
// are made.
GameObject& BuildEnvironment(GameObject& root, size_t index, const EnvironmentLook& look,
                             Decorate decorate,
                             std::vector<engine::Handle<GameObject>>& halloween) {
    GameObject& env = GameObject::Create(engine::Format("Env_{0}", look.name), &root);
    auto& palette = env.AddComponent<EnvironmentPalette>();
    palette.sky = look.sky;
    palette.boardGround = look.boardGround;
    // Reaches past the top of the battle view, so no sky shows above the board; its near edge
    // stays in front of both camera poses (a quad with a corner behind the camera is not drawn).
    auto& ground = Shape(env, "Surroundings", ShapeKind::Quad, {0, -0.03f, 20.0f},
                         {48.0f, 0, 60.0f}, look.ground);
    ground.sortBias = -2.0f;
    const auto& places = SidePlaces();
    // About one place in four is left empty, and the index shifts which: environment 0 skips
    // places 3 and 7, environment 1 skips 2, 6 and 10. The layouts differ though the places are
    // shared.
    for (size_t i = 0; i < places.size(); ++i)
        if ((i + index) % 4 != 3) decorate(env, int(i), places[i], look);

    Windmill(env, {-3.45f, 0, 1.9f}, look);
    Crystal(env, {3.35f, 0, 0.3f}, look);

    GameObject& decorations = GameObject::Create("Halloween", &env);
    const vec3 spots[] = {{-3.0f, 0, -1.6f}, {3.1f, 0, -0.9f}, {-3.1f, 0, 3.3f},
                          {3.05f, 0, 1.8f},  {-1.0f, 0, 4.7f}, {1.6f, 0, 4.4f}};
    for (int i = 0; i < 6; ++i) {
        GameObject& item = GameObject::Create(engine::Format("Decoration{0}", i), &decorations);
        if (i % 2) {
            Gravestone(item, i, spots[i]);
        } else {
            Pumpkin(item, i, spots[i]);
        }
        // Each piece is switched off by itself under a parent that stays on, so its handle alone
        // is enough to show it.
        item.SetActive(false);
        halloween.emplace_back(&item);
    }
    return env;
}

}  // namespace

// The order is part of the data: the saved environment id is an index into this list, and the
// decoration table follows it. A new look goes at the end, or saved ids would point at another
// one. The values are given by position, so they depend on the field order of EnvironmentLook.
const std::vector<EnvironmentLook>& EnvironmentLooks() {
    static const std::vector<EnvironmentLook> looks{
        {"Meadow",
         {0.45f, 0.7f, 0.9f},
         {0.36f, 0.62f, 0.3f},
         {0.42f, 0.33f, 0.22f},
         {0.25f, 0.55f, 0.22f}},
        {"Desert",
         {0.95f, 0.78f, 0.5f},
         {0.86f, 0.72f, 0.45f},
         {0.66f, 0.5f, 0.3f},
         {0.3f, 0.6f, 0.3f}},
        {"Snowfield",
         {0.72f, 0.82f, 0.92f},
         {0.9f, 0.93f, 0.97f},
         {0.5f, 0.56f, 0.66f},
         {0.2f, 0.45f, 0.35f}},
        {"Volcano",
         {0.35f, 0.16f, 0.14f},
         {0.22f, 0.2f, 0.21f},
         {0.36f, 0.26f, 0.22f},
         {0.13f, 0.12f, 0.13f}},
    };
    return looks;
}

int EnvironmentCount() {
    return int(EnvironmentLooks().size());
}

const std::vector<engine::SpriteRef>& EnvironmentSprites() {
    // Drawn on the first call and kept for the rest of the run. The list has the order of the
    // looks, so one index serves both.
    static const std::vector<engine::SpriteRef> sprites = [] {
        std::vector<engine::SpriteRef> out;
        for (const EnvironmentLook& look : EnvironmentLooks()) {
            art::LandscapeColors colors{look.sky, Color::Lerp(look.ground, look.accent, 0.5f),
                                        look.ground, look.accent};
            out.push_back(art::Landscape(engine::Format("Env{0}", look.name), colors));
        }
        return out;
    }();
    return sprites;
}

EnvironmentController& BuildEnvironments(GameObject* parent) {
    GameObject& root = GameObject::Create("EnvironmentController", parent);
    static const Decorate decorations[] = {Tree, Cactus, Pine, Rock};
    const DBController* db = DBController::Instance();
    // Without a database the first environment is used. An id outside the list, such as -1 or 4
    // with four looks, falls back to it too, so one environment is active whatever was saved.
    const int saved = db ? db->ENV_UNLOCKED_ID() : 0;
    std::vector<EnvSkinData> list;
    const auto& looks = EnvironmentLooks();
    for (size_t i = 0; i < looks.size(); ++i) {
        EnvSkinData entry;
        GameObject& env =
            BuildEnvironment(root, i, looks[i], decorations[i % 4], entry.lstHalloween);
        // Only the saved one wakes, so its palette is the one applied.
        env.SetActive(int(i) == saved || (i == 0 && (saved < 0 || saved >= int(looks.size()))));
        entry.env = engine::Handle<GameObject>(&env);
        list.push_back(std::move(entry));
    }
    auto& controller = root.AddComponent<EnvironmentController>();
    controller.ConfigureScene(std::move(list));
    return controller;
}

LevelMapBar& BuildLevelMapBar(GameObject& parent) {
    GameObject& bar = engine::ui::CreateElement("LevelMapBar", &parent);
    auto* rt = bar.GetComponent<engine::RectTransform>();
    rt->SetAnchors({0.5f, 1}, {0.5f, 1});
    rt->pivot = {0.5f, 1};
    rt->anchoredPosition = {0, -150};
    rt->sizeDelta = {860, 200};
    auto& back = bar.AddComponent<engine::Image>();
    back.sprite = content::art::ArtLibrary::Panel(860, 200, 40);
    back.color = Color(0.1f, 0.12f, 0.2f, 0.55f);
    back.raycastTarget = false;

    auto element = [&bar](const std::string& name, vec2 position, vec2 size) -> GameObject& {
        GameObject& go = engine::ui::CreateElement(name, &bar);
        auto* r = go.GetComponent<engine::RectTransform>();
        r->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        r->anchoredPosition = position;
        r->sizeDelta = size;
        return go;
    };
    auto picture = [&](const std::string& name, float x) -> engine::Image* {
        auto& image = element(name, {x, 0}, {200, 150}).AddComponent<engine::Image>();
        image.raycastTarget = false;
        return &image;
    };

    LevelMapBar::Scene scene;
    // The two pictures reach from 210 to 410 on either side of the centre, inside the bar's half
    // width of 430.
    scene.imgCurrentEnv = picture("CurrentEnv", -310);
    scene.imgNextEnv = picture("NextEnv", 310);
    auto& level = element("TxtLevel", {0, 50}, {400, 70}).AddComponent<engine::Text>();
    level.fontSize = 50;
    level.bold = true;
    level.color = Color::White();
    level.alignment = engine::TextAnchor::MiddleCenter;
    level.raycastTarget = false;
    scene.txtLevel = &level;
    constexpr float kDotGap = 78;
    for (int i = 0; i < kLevelsPerBlock; ++i) {
        // Centres the row for any number of levels: five dots would sit at -156, -78, 0, 78 and
        // 156.
        const float x = (float(i) - float(kLevelsPerBlock - 1) * 0.5f) * kDotGap;
        auto& dot =
            element(engine::Format("Dot{0}", i), {x, -35}, {62, 62}).AddComponent<engine::Image>();
        dot.raycastTarget = false;
        dot.sprite = art::DotLocked();
        // Added from left to right, so the list index is the dot's place in the block.
        scene.lstLevelMap.push_back(&dot);
    }
    scene.sprLevelUnlocked = art::DotPassed();
    scene.sprLevelCurrent = art::DotCurrent();
    scene.sprLevelLock = art::DotLocked();
    scene.lstEnvSprites = EnvironmentSprites();

    auto& map = bar.AddComponent<LevelMapBar>();
    map.ConfigureScene(scene);
    return map;
}

}  // namespace content::ui
