/*
 * Assembles two pieces of scene content: the flying characters that can be tapped and the popup
 * that offers coins for a video. Each character is a model of primitive shapes with one sphere
 * collider, two marker objects for the ends of its flight and a CharacterRewardAds component; a
 * controller on their common root is given both. The popup is laid out from overlay widgets, and
 * its two buttons call back into the WatchAdsHub on the popup's root object. The models and the
 * cover start inactive and the panel starts at scale zero.
 */
#include "content/ui/WatchAds.h"

#include <glm/glm.hpp>
#include <string>

#include "content/art/ArtLibrary.h"
#include "content/overlays/OverlayWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Layers.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/services/CharacterAdsController.h"
#include "game/services/CharacterRewardAds.h"
#include "game/services/WatchAdsHub.h"

namespace content::ui {

namespace {

using engine::Color;
using engine::GameObject;
using engine::ShapeKind;
using glm::vec2;
using glm::vec3;
namespace ov = content::overlays;

// The flight line: over the enemy's half of the board, on the screen below the side buttons and
// above the board's middle, so no control hides it; it starts and ends just outside the view,
// so most of the ten seconds it is in sight.
constexpr vec3 kFlightStart{-4.2f, 2.6f, -0.6f};
constexpr vec3 kFlightEnd{4.2f, 2.6f, -0.6f};
constexpr float kTapRadius = 0.85f;

// Each piece is a child placed and turned in the parent's space, so it moves and hides with the
// model. Only a renderer is added here; taps are caught by the model's own collider.
engine::ShapeRenderer& Part(GameObject& parent, const std::string& name, ShapeKind kind,
                            Color color, vec3 size, vec3 position, vec3 euler = vec3(0)) {
    GameObject& go = GameObject::Create(name, &parent);
    go.transform().SetLocalPosition(position);
    go.transform().SetLocalEulerAngles(euler);
    auto& shape = go.AddComponent<engine::ShapeRenderer>();
    shape.kind = kind;
    shape.color = color;
    shape.size = size;
    return shape;
}

// A coin with "AD" on it, carried by either character so it reads as a reward.
void RewardBadge(GameObject& model, vec3 at) {
    auto& coin =
        Part(model, "RewardBadge", ShapeKind::Sphere, Color(1.0f, 0.82f, 0.18f), vec3(0.55f), at);
    coin.label = "AD";
    coin.labelColor = Color(0.45f, 0.25f, 0.02f);
    coin.labelScale = 0.9f;
}

// Built facing +x, the direction of flight: the head sits at x 0.75 and the tail at -0.85.
// Capsules are long in y, so the 90 degree turn about z lays the body and belly along x.
void DrawDragon(GameObject& model) {
    const Color body(0.25f, 0.7f, 0.35f);
    const Color belly(0.75f, 0.9f, 0.55f);
    const Color wing(0.15f, 0.5f, 0.3f);
    Part(model, "Body", ShapeKind::Capsule, body, vec3(0.5f, 1.3f, 0.5f), vec3(0), {0, 0, 90});
    Part(model, "Belly", ShapeKind::Capsule, belly, vec3(0.36f, 0.9f, 0.36f),
         vec3(0.05f, -0.12f, -0.08f), {0, 0, 90});
    Part(model, "Head", ShapeKind::Sphere, body, vec3(0.45f), vec3(0.75f, 0.22f, 0));
    Part(model, "Snout", ShapeKind::Box, body, vec3(0.3f, 0.16f, 0.22f), vec3(1.0f, 0.16f, 0));
    Part(model, "Eye", ShapeKind::Sphere, Color(1, 0.95f, 0.3f), vec3(0.1f),
         vec3(0.85f, 0.32f, -0.2f));
    Part(model, "Tail", ShapeKind::Capsule, body, vec3(0.18f, 0.8f, 0.18f), vec3(-0.85f, -0.05f, 0),
         {0, 0, 70});
    Part(model, "WingLeft", ShapeKind::Box, wing, vec3(0.7f, 0.06f, 0.6f),
         vec3(-0.05f, 0.45f, -0.1f), {0, 0, 30});
    Part(model, "WingRight", ShapeKind::Box, wing, vec3(0.7f, 0.06f, 0.6f),
         vec3(0.15f, 0.5f, 0.05f), {0, 0, -25});
    RewardBadge(model, vec3(0.05f, -0.6f, 0));
}

// Faces +x like the dragon, with the bristles trailing at x -0.95. The robe, 0.7 tall and centred
// at y 0.05, ends at -0.30, exactly where the upper side of the broom lies (-0.35 plus half of
// 0.1), so moving one means moving the other.
void DrawWitch(GameObject& model) {
    const Color robe(0.42f, 0.2f, 0.6f);
    const Color skin(0.6f, 0.85f, 0.45f);
    const Color wood(0.5f, 0.32f, 0.15f);
    Part(model, "Broom", ShapeKind::Capsule, wood, vec3(0.1f, 1.8f, 0.1f), vec3(0, -0.35f, 0),
         {0, 0, 90});
    Part(model, "Bristles", ShapeKind::Cylinder, Color(0.85f, 0.7f, 0.3f), vec3(0.3f, 0.4f, 0.3f),
         vec3(-0.95f, -0.35f, 0), {0, 0, 90});
    Part(model, "Robe", ShapeKind::Cylinder, robe, vec3(0.5f, 0.7f, 0.45f), vec3(0, 0.05f, 0));
    Part(model, "Head", ShapeKind::Sphere, skin, vec3(0.34f), vec3(0.05f, 0.55f, -0.18f));
    Part(model, "HatBrim", ShapeKind::Disc, Color(0.12f, 0.08f, 0.16f), vec3(0.6f, 0, 0.6f),
         vec3(0.05f, 0.8f, 0.05f));
    Part(model, "Hat", ShapeKind::Cylinder, Color(0.12f, 0.08f, 0.16f), vec3(0.26f, 0.45f, 0.26f),
         vec3(0.0f, 1.02f, 0.05f), {0, 0, 12});
    RewardBadge(model, vec3(0.5f, -0.7f, 0));
}

// Looks the layer up by name and claims the fallback index only when no layer has that name. The
// models and the cast mask both come through here, so they agree whichever is asked for first.
int CharacterAdsLayerIndex() {
    int layer = engine::Layers::NameToLayer(kCharacterAdsLayerName);
    if (layer < 0) {
        engine::Layers::SetName(kCharacterAdsLayer, kCharacterAdsLayerName);
        layer = kCharacterAdsLayer;
    }
    return layer;
}

// The character is its own model: the tapped object carries the component and moves with it.
CharacterRewardAds& BuildCharacter(GameObject& parent, const std::string& name,
                                   void (*draw)(GameObject&)) {
    // The end markers are siblings of the model, not its children, so they stay put while it
    // flies.
    GameObject& start = GameObject::Create(name + "PointStart", &parent);
    start.transform().SetPosition(kFlightStart);
    GameObject& end = GameObject::Create(name + "PointEnd", &parent);
    end.transform().SetPosition(kFlightEnd);

    GameObject& model = GameObject::Create(name, &parent);
    model.SetActive(false);  // shown only when the flight is decided on
    model.SetTag(kCharacterAdsTag);
    model.SetLayer(CharacterAdsLayerIndex());
    model.transform().SetPosition(kFlightStart);
    auto& collider = model.AddComponent<engine::SphereCollider>();
    collider.radius = kTapRadius;
    draw(model);

    // Added last, once the collider and the drawn parts are in place, and then given the model's
    // transform and the two ends of its flight.
    auto& character = model.AddComponent<CharacterRewardAds>();
    character.ConfigureScene({nullptr, &model.transform(), &start.transform(), &end.transform()});
    return character;
}

// The panel sprite is requested for the box's own size, cut to whole numbers, so the corner radius
// is meant in the same units as the size.
engine::Image& RoundedBox(const std::string& name, GameObject& parent, vec2 anchor, vec2 position,
                          vec2 size, int radius, Color color) {
    engine::Image& image = ov::Box(name, parent, anchor, position, size, color);
    image.sprite = art::ArtLibrary::Panel(int(size.x), int(size.y), radius);
    return image;
}

}  // namespace

// With the layer at its fallback index 11 this is 1 << 11 = 2048. Use this rather than shifting
// the constant, since an existing layer of that name may have another index.
int CharacterAdsLayerMask() {
    return 1 << CharacterAdsLayerIndex();
}

// Both characters hang under the controller's own object, so the pointers it is given stay within
// its subtree.
CharacterAdsController& BuildCharacterAds(GameObject* parent) {
    GameObject& root = GameObject::Create("CharacterAdsController", parent);
    CharacterRewardAds& dragon = BuildCharacter(root, "CharacterDragon", DrawDragon);
    CharacterRewardAds& witch = BuildCharacter(root, "CharacterWitch", DrawWitch);
    auto& controller = root.AddComponent<CharacterAdsController>();
    controller.ConfigureScene(&dragon, &witch);
    return controller;
}

WatchAdsHub& BuildWatchAdsPopup(GameObject& canvas) {
    // Panels and icons below are taken from the library, so it has to be built first.
    art::ArtLibrary::Build();
    engine::RectTransform& root = ov::Cover(kWatchAdsPopupName, canvas);
    GameObject& popup = root.gameObject();

    engine::Image& cover = ov::Backdrop("Cover", popup, Color(0, 0, 0, 0.6f));
    cover.gameObject().SetActive(false);

    const vec2 center(0.5f, 0.5f);
    engine::Image& panel =
        RoundedBox("Panel", popup, center, {0, 0}, {880, 980}, 60, Color(0.99f, 0.96f, 0.88f));
    panel.raycastTarget = true;  // presses on the panel stay in the popup
    GameObject& body = panel.gameObject();
    // Scale zero hides the panel with all its children while the objects stay active; the cover is
    // switched off instead.
    body.transform().SetLocalScale(vec3(0));

    engine::Image& header =
        RoundedBox("Header", body, {0.5f, 1}, {0, -30}, {760, 150}, 50, Color(0.98f, 0.62f, 0.16f));
    ov::Label(header.gameObject(), "FREE COINS", 76, Color::White(),
              engine::TextAnchor::MiddleCenter, true);

    ov::LabelBox("Offer", body, center, {0, 210}, {760, 90}, "Watch a short video to get", 46,
                 Color(0.35f, 0.25f, 0.15f));

    engine::Image& plate =
        RoundedBox("CoinPlate", body, center, {0, 30}, {600, 190}, 60, Color(0.3f, 0.2f, 0.12f));
    engine::Image& coin =
        ov::Box("CoinIcon", plate.gameObject(), {0, 0.5f}, {40, 0}, {140, 140}, Color::White());
    coin.sprite = art::ArtLibrary::Sprite("Coin", 140);
    engine::Text& amount = ov::LabelBox("TxtCoin", plate.gameObject(), {0.5f, 0.5f}, {70, 0},
                                        {380, 160}, "0", 96, Color(1.0f, 0.85f, 0.3f), true);

    // The hub has to exist before the buttons, whose click handlers capture it by reference. It
    // sits on the popup's root, above both buttons in the hierarchy.
    auto& hub = popup.AddComponent<WatchAdsHub>();
    hub.ConfigureScene(&amount);
    // The qualified call reaches the base class's set-up, which takes the cover and the panel; the
    // call above passes only the coin text. Both are needed.
    hub.IPopup::ConfigureScene(&cover.gameObject(), &body.transform());

    engine::Button& watch = ov::MakeButton(
        kWatchAdsButtonName, body, {0.5f, 0}, {0, 120}, {620, 170}, Color(0.27f, 0.72f, 0.3f), "",
        [&hub] { hub.OnWatchhAdsClick(); }, hub);
    // The Image is dereferenced directly, so MakeButton must leave one on the button's object. It
    // is given the rounded green face here, and the icon and label are added as children.
    engine::Image& face = *watch.GetComponent<engine::Image>();
    face.sprite = art::ArtLibrary::Panel(620, 170, 60);
    engine::Image& play =
        ov::Box("PlayIcon", watch.gameObject(), {0, 0.5f}, {60, 0}, {100, 100}, Color::White());
    play.sprite = art::ArtLibrary::Sprite("Play");
    ov::LabelBox("WatchLabel", watch.gameObject(), {0.5f, 0.5f}, {50, 0}, {420, 150}, "WATCH", 64,
                 Color::White(), true);

    // Anchored to the panel's top right corner and shifted 30 outwards on both axes, so it
    // overhangs the corner.
    engine::Button& close = ov::MakeButton(
        kWatchAdsCloseName, body, {1, 1}, {30, 30}, {130, 130}, Color(0.85f, 0.27f, 0.22f), "",
        [&hub] { hub.OnCloseClick(); }, hub);
    engine::Image& closeFace = *close.GetComponent<engine::Image>();
    closeFace.sprite = art::ArtLibrary::Sprite("Circle", 130);
    engine::Image& cross =
        ov::Box("CloseIcon", close.gameObject(), center, {0, 0}, {80, 80}, Color::White());
    cross.sprite = art::ArtLibrary::Sprite("Close");
    return hub;
}

}  // namespace content::ui
