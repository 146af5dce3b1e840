/*
 * Creates the objects behind the game's visual feedback: floating texts, particle bursts, the
 * screen fade and the health bars. Each builder makes the engine components, sets their look, then
 * passes pointers to them into a game component through ConfigureScene or ConfigureTemplate, and
 * that component drives them from then on. The fade wakes only after it is configured, while the
 * team bars are returned inactive. The floating text is a template that BuildEffectHandler gives
 * to its handler for making copies.
 */
#include "content/effects/EffectsContent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiMesh.h"
#include "game/ui/UIScreenFade.h"
#include "game/units/CharacterHealBar.h"
#include "game/units/EffectController.h"
#include "game/units/EffectHandler.h"
#include "game/units/EffectTextMoveUp.h"
#include "game/units/HealSlideBar.h"
#include "game/units/TotalHealBar.h"

namespace content::effects {

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using glm::vec2;

// The position leads from the anchor point on the parent to the element's pivot. Giving both the
// same corner therefore sets a plain margin from that corner.
RectTransform& Element(const char* name, GameObject& parent, vec2 anchor, vec2 pivot, vec2 position,
                       vec2 size) {
    GameObject& go = engine::ui::CreateElement(name, &parent);
    auto* rt = go.GetComponent<RectTransform>();
    rt->SetAnchors(anchor, anchor);
    rt->pivot = pivot;
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return *rt;
}

// Images ignore touches unless asked otherwise, so decoration does not block the controls beneath
// it.
engine::Image& AddImage(GameObject& go, Color color, bool hit = false) {
    auto& image = go.AddComponent<engine::Image>();
    image.color = color;
    image.raycastTarget = hit;
    return image;
}

// One side's bar: a dark frame that masks a fill of the same size, which slides out of it.
HealSlideBar& SideBar(const char* name, GameObject& parent, vec2 anchor, vec2 pivot, vec2 position,
                      Color fill, HealSlideBar::SlideDirection direction) {
    const vec2 size{440.0f, 46.0f};
    RectTransform& bar = Element(name, parent, anchor, pivot, position, size);
    AddImage(bar.gameObject(), Color(0.08f, 0.08f, 0.1f, 0.85f));
    // Clips the fill to the frame. Without it the fill would stay visible outside the bar as it
    // slides away.
    bar.gameObject().AddComponent<engine::RectMask>();
    // The fill is 432 by 38 inside a 440 by 46 frame, which leaves a rim of 4 on each side when
    // the bar is full.
    RectTransform& amount = Element("HpAmount", bar.gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                    {0, 0}, size - vec2(8.0f));
    AddImage(amount.gameObject(), fill);
    auto& slide = bar.gameObject().AddComponent<HealSlideBar>();
    slide.ConfigureScene(&amount, &bar, direction);
    return slide;
}

}  // namespace

// The template is built once and shared by later calls. The label and its rectangle are passed to
// EffectTextMoveUp at the end, after both have been set up.
engine::TemplateRef FloatingTextTemplate() {
    static const engine::TemplateRef text =
        engine::MakeTemplate("FxTextMoveUp", [](GameObject& root) {
            auto& rt = root.AddComponent<RectTransform>();
            rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            rt.sizeDelta = {260.0f, 90.0f};
            auto& label = root.AddComponent<engine::Text>();
            label.fontSize = 56;
            label.bold = true;
            label.alignment = engine::TextAnchor::MiddleCenter;
            label.color = Color(1.0f, 0.86f, 0.2f, 1.0f);
            // Dark rim: the yellow reads on sand and snow as on grass.
            label.outlineColor = Color(0.22f, 0.12f, 0.02f, 1.0f);
            label.outlineWidth = 4.0f;
            // Keeps a long text on one line even if it is wider than the 260 rectangle.
            label.wrap = false;
            label.raycastTarget = false;
            root.AddComponent<EffectTextMoveUp>().ConfigureTemplate(&label, &rt);
        });
    return text;
}

EffectHandler& BuildEffectHandler(GameObject* parent) {
    GameObject& go = GameObject::Create("FxCanvas", parent);
    auto& canvas = go.AddComponent<engine::Canvas>();
    // The effects have a canvas of their own, so this order places all of them relative to the
    // other canvases at once.
    canvas.sortOrder = kFxCanvasOrder;
    auto& handler = go.AddComponent<EffectHandler>();
    handler.ConfigureScene(&canvas, FloatingTextTemplate());
    return handler;
}

// Both emitters are children of the controller's object, so they share its lifetime. The builder
// only sets their look and starts neither itself.
EffectController& BuildEffectController(GameObject* parent) {
    GameObject& root = GameObject::Create("EffectController", parent);
    auto particles = [&root](const char* name) -> engine::ParticleSystem& {
        return GameObject::Create(name, &root).AddComponent<engine::ParticleSystem>();
    };
    engine::ParticleSystem& merge = particles("ParticleMergeCharacter");
    merge.duration = 0.6f;
    merge.burstCount = 36;
    merge.startLifetime = 0.8f;
    merge.startSpeed = 3.0f;
    merge.startSize = 0.22f;
    // These particles shrink and fade to nothing while gravity acts on them, so the burst ends
    // without a visible cut.
    merge.endSize = 0.05f;
    merge.gravity = 3.0f;
    merge.startColor = Color(1.0f, 0.9f, 0.35f, 1.0f);
    merge.endColor = Color(1.0f, 0.55f, 0.1f, 0.0f);
    merge.randomSeed = 7;

    engine::ParticleSystem& move = particles("ParticleMoveCharacter");
    move.duration = 0.35f;
    move.burstCount = 14;
    move.startLifetime = 0.45f;
    move.startSpeed = 1.2f;
    move.startSize = 0.18f;
    // Unlike the merge burst, this one grows as it fades, from 0.18 to 0.3, like a puff of dust.
    move.endSize = 0.3f;
    move.shapeRadius = 0.3f;
    move.startColor = Color(0.85f, 0.8f, 0.7f, 0.8f);
    move.endColor = Color(0.85f, 0.8f, 0.7f, 0.0f);
    move.randomSeed = 11;

    auto& controller = root.AddComponent<EffectController>();
    controller.ConfigureScene(&merge, &move);
    return controller;
}

// The halloween colours are purple and orange, the ordinary ones dark and light blue.
UIScreenFade::Look FadeLook(bool halloween) {
    if (halloween) return {Color(0.16f, 0.05f, 0.22f), Color(1.0f, 0.5f, 0.05f)};
    return {Color(0.05f, 0.08f, 0.16f), Color(0.35f, 0.65f, 1.0f)};
}

UIScreenFade& BuildScreenFade(GameObject& canvas) {
    GameObject& holder = engine::ui::CreateElement("UIScreenFade", &canvas);
    // Filled in before it wakes: waking picks the theme's picture and hides the image.
    holder.SetActive(false);
    holder.GetComponent<RectTransform>()->Stretch();
    // The cover is a centred square with a fixed side, while its holder stretches over the whole
    // canvas.
    constexpr float side = UIScreenFade::kCoverSide;
    RectTransform& rt =
        Element("ImgFade", holder, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {side, side});
    // Takes the touches of the whole screen while a transition runs.
    auto& cover = rt.gameObject().AddComponent<engine::UiMesh>();
    cover.raycastTarget = true;
    auto& fade = holder.AddComponent<UIScreenFade>();
    // Both looks are handed over, the halloween one first; the choice between them is made on
    // waking. Swapping the arguments would still compile, as they have the same type.
    fade.ConfigureScene(FadeLook(true), FadeLook(false), &cover);
    holder.SetActive(true);
    return fade;
}

// The two bars mirror each other: each is pinned by its own top corner, 40 in from the side and
// 150 down, and its fill slides towards that side. The returned object is still inactive, so it
// must be activated before the bars show.
TotalHealBar& BuildTeamHealthBars(GameObject& canvas) {
    GameObject& go = engine::ui::CreateElement("TotalHealBar", &canvas);
    go.SetActive(false);
    go.GetComponent<RectTransform>()->Stretch();
    HealSlideBar& player =
        SideBar("PlayerHealBar", go, {0.0f, 1.0f}, {0.0f, 1.0f}, {40.0f, -150.0f},
                Color(0.25f, 0.6f, 1.0f), HealSlideBar::SlideDirection::Left);
    HealSlideBar& enemy = SideBar("EnemyHealBar", go, {1.0f, 1.0f}, {1.0f, 1.0f}, {-40.0f, -150.0f},
                                  Color(0.92f, 0.25f, 0.22f), HealSlideBar::SlideDirection::Right);
    auto& bars = go.AddComponent<TotalHealBar>();
    // The enemy's bar comes first, the reverse of the order in which they are made.
    bars.ConfigureScene(&enemy, &player);
    return bars;
}

// As a child of the unit, the bar moves with it. The offset adds the full height, so it expects
// the unit's origin at its feet: a unit 1.0 tall gets its bar at 1.35.
CharacterHealBar& AddUnitHealBar(GameObject& unit, float unitHeight, float width) {
    GameObject& go = GameObject::Create("HpBar", &unit);
    auto& bar = go.AddComponent<engine::WorldBar>();
    bar.width = width;
    bar.height = 0.12f;
    bar.offset = {0.0f, unitHeight + 0.35f, 0.0f};
    bar.borderColor = Color(0.05f, 0.05f, 0.05f, 0.9f);
    auto& hp = go.AddComponent<CharacterHealBar>();
    // Red is passed before green. Both are plain colours, so the order alone tells them apart.
    hp.ConfigureTemplate(&bar, Color(0.92f, 0.25f, 0.22f), Color(0.3f, 0.85f, 0.3f));
    return hp;
}

}  // namespace content::effects
