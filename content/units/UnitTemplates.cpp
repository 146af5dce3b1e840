/*
 * Builds units and projectiles as templates and hands them out by theme, kind and level, or by
 * name. UnitTemplate fills a slot on first request and returns the same template afterwards; the
 * template's build function calls BuildUnit, which derives sizes from LookOf and colours from
 * PaletteOf. Ranged units also take their theme's shared ProjectileTemplate. Themes and kinds are
 * reduced to indices 0 and 1 throughout, so any theme other than Halloween is treated as Normal.
 */
#include "content/units/UnitTemplates.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/board/BoardContent.h"
#include "content/effects/EffectsContent.h"
#include "content/units/UnitAnimators.h"
#include "content/units/UnitFigure.h"
#include "content/units/UnitPose.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ShapeRenderer.h"
#include "game/data/DataAllCharacterScriptTable.h"
#include "game/data/DataPrefabsScpiptTable.h"
#include "game/gameplay/CharacterInstaller.h"
#include "game/units/CharacterAnimation.h"
#include "game/units/CharacterHealBar.h"
#include "game/units/CharacterWeapon.h"
#include "game/units/LongRangeCharacter.h"
#include "game/units/ShortRangeCharacter.h"

namespace content::units {

namespace {

constexpr float kPi = 3.14159265358979f;
// Sets both the drawn sphere and the trigger of a projectile, so what is seen is what hits.
constexpr float kProjectileRadius = 0.1f;
constexpr const char* kModelName = "Model";

int ThemeIndex(GameTheme theme) {
    return theme == GameTheme::Halloween ? 0 : 1;
}
int KindIndex(CharacterRange kind) {
    return kind == CharacterRange::Short ? 0 : 1;
}

// A blow: a low thump under a burst of noise. A shot: a short falling whistle.
engine::AudioClipRef MakeAttackClip(CharacterRange kind) {
    constexpr int kRate = engine::AudioClip::kDefaultFrequency;
    const bool melee = kind == CharacterRange::Short;
    const float seconds = melee ? 0.09f : 0.12f;
    std::vector<float> samples(static_cast<size_t>(seconds * kRate));
    // A fixed seed makes the noise, and so the clip, identical on every run.
    uint32_t noise = 0x2545F491u;
    float phase = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float fade = 1.0f - t / seconds;
        noise = noise * 1664525u + 1013904223u;
        // The top 24 bits of the noise, divided by 2^23 and shifted down by 1, give a sample from
        // -1 to just under 1.
        const float white = static_cast<float>(noise >> 8) / 8388608.0f - 1.0f;
        // The whistle falls from 950 Hz to 446 Hz over its 0.12 s; the thump stays at 110 Hz.
        const float hz = melee ? 110.0f : 950.0f - 4200.0f * t;
        // Phase is summed step by step because the pitch changes; computing it from t and the
        // current pitch alone would bend the sweep.
        phase += 2.0f * kPi * hz / kRate;
        // In the blow the noise fades with the cube and the thump with the square, so the thump
        // outlasts the burst. The peak stays within 0.85, below clipping.
        samples[i] = melee ? (0.6f * std::sin(phase) + 0.25f * white * fade) * fade * fade
                           : 0.35f * std::sin(phase) * fade;
    }
    return engine::AudioClip::Make(melee ? "UnitBlow" : "UnitShot", std::move(samples));
}

// Both clips are made together on the first call and then shared by all units.
const engine::AudioClipRef& AttackClip(CharacterRange kind) {
    static const engine::AudioClipRef clips[2] = {MakeAttackClip(CharacterRange::Short),
                                                  MakeAttackClip(CharacterRange::Long)};
    return clips[KindIndex(kind)];
}

// The stats a unit keeps when the stats table has no row for it: the designers' generated ones.
CharacterInfoAttribute FallbackStats(CharacterRange kind, int level) {
    static const DataAllCharacterScriptTable generated = [] {
        DataAllCharacterScriptTable t;
        t.GenerateData();
        return t;
    }();
    // Rows are read as eight melee levels followed by eight ranged ones: ranged level 3 is 1 * 8 +
    // 2 = row 10. If no row is found, the result is the level with 1 for the other stats.
    const int index = KindIndex(kind) * 8 + (level - 1);
    const DataCharacter* row = index >= 0 ? generated.At(static_cast<size_t>(index)) : nullptr;
    return row ? row->characterInfo : CharacterInfoAttribute{level, 1.0f, 1.0f, 1.0f};
}

engine::ShapeRenderer& AddShape(engine::GameObject& go, engine::ShapeKind kind, glm::vec3 size,
                                glm::vec3 offset, engine::Color color) {
    auto& shape = go.AddComponent<engine::ShapeRenderer>();
    shape.kind = kind;
    shape.size = size;
    shape.offset = offset;
    shape.color = color;
    return shape;
}

// Order matters here: the figure comes first because the skin, the colours, the pose and the bar's
// placement all use its parts, and ConfigureTemplate comes last because it needs the finished bar
// and agent.
void BuildUnit(engine::GameObject& root, GameTheme theme, CharacterRange kind, int level) {
    const UnitLook look = LookOf(kind, level);
    const CharacterSkin::Palette palette = PaletteOf(theme);
    const bool melee = kind == CharacterRange::Short;
    root.SetLayer(kCharacterLayer);

    auto& agent = root.AddComponent<engine::NavMeshAgent>();
    agent.stoppingDistance = 0.0f;
    // The body stands a little behind the unit's position, so that either side's placement
    // offset puts it on the cell centre.
    const glm::vec3 bodyAt{0.0f, 0.0f, -content::board::kUnitBodyBack};
    auto& body = root.AddComponent<engine::CapsuleCollider>();
    body.radius = look.width * 0.5f;
    // A capsule cannot be shorter than its diameter, so the width is the lower limit.
    body.height = std::max(look.height, look.width);
    // Raising the centre by half the height rests the capsule's bottom on the unit's ground level.
    body.center = bodyAt + glm::vec3(0.0f, body.height * 0.5f, 0.0f);

    // The model turns toward the target; the root keeps the side's facing.
    engine::GameObject& model = engine::GameObject::Create(kModelName, &root);
    model.transform().SetLocalPosition(bodyAt);
    const Figure figure =
        BuildFigure(model, theme, kind, level, look, palette.unplaced, palette.outline);
    auto& skin = model.AddComponent<CharacterSkin>();
    skin.Configure(figure.body, figure.rim, palette);
    model.AddComponent<FigureColours>().Configure(figure);
    // Each unit gets a fresh animation component on its model from its own sub-container.
    root.AddComponent<CharacterInstaller>().gobjAnim = engine::Handle<engine::GameObject>(model);
    auto& animator = model.AddComponent<engine::Animator>();
    animator.SetController(melee ? MeleeAnimatorController() : RangedAnimatorController());
    // The pose gets the body's depth to keep a fallen figure above ground. A melee body counts as
    // 0.72 of its width deep, a ranged one as its full width.
    model.AddComponent<UnitPose>().Configure(&animator, figure.rig, figure.hand, look.height,
                                             melee ? look.width * 0.72f : look.width, melee,
                                             melee ? kMeleeAttack : kRangedAttack);

    // The bar grows with the unit but is at least 0.5 wide: melee level 1 would give 0.462 and
    // gets 0.5, level 8 gets about 0.847. The call after it sets the position from the figure's
    // drawn top, which can differ from the body height.
    CharacterHealBar& hpBar =
        content::effects::AddUnitHealBar(root, look.height, std::max(0.5f, look.width * 1.1f));
    PlaceBarAndBadge(hpBar.gameObject(), figure.top, level);

    CharacterBase* unit = nullptr;
    if (melee) {
        auto& fighter = root.AddComponent<ShortRangeCharacter>();
        fighter.ConfigureKind(&skin, &model.transform(), look.reach, AttackClip(kind));
        unit = &fighter;
    } else {
        engine::GameObject& point = engine::GameObject::Create("SpawnWeaponPoint", &model);
        // The point is a child of the model, so it turns with the aim. It sits 0.05 in front of
        // the body: at level 1, 0.17 + 0.05 = 0.22 ahead.
        point.transform().SetLocalPosition({0.0f, kShotHeight, look.width * 0.5f + 0.05f});
        auto& archer = root.AddComponent<LongRangeCharacter>();
        archer.ConfigureKind(&skin, &model.transform(), &point.transform(),
                             ProjectileTemplate(theme), AttackClip(kind));
        unit = &archer;
    }
    CharacterInfoAttribute stats = FallbackStats(kind, level);
    // The requested level wins over whatever level the stats row carries.
    stats.level = level;
    unit->ConfigureTemplate(kind, stats, &hpBar, &agent);
}

// Expects a level already checked to be in 1..8, since it indexes the name table with level - 1.
// The build function captures its arguments by value because it outlives this call.
engine::TemplateRef MakeUnitTemplate(GameTheme theme, CharacterRange kind, int level) {
    const DataPrefabsScpiptTable names = DataPrefabsScpiptTable::ForTheme(theme);
    const auto& list =
        kind == CharacterRange::Short ? names.dataCharacterShort : names.dataCharacterLong;
    std::string name = list.at(static_cast<size_t>(level - 1));
    return engine::MakeTemplate(
        std::move(name),
        [theme, kind, level](engine::GameObject& root) { BuildUnit(root, theme, kind, level); },
        CharacterInstaller::InstallOnRoot);
}

}  // namespace

// Sizes grow linearly from level 1: melee level 8 is 0.77 wide, 0.92 high and reaches 1.3. A level
// outside 1..8 is clamped here, whereas UnitTemplate refuses it.
UnitLook LookOf(CharacterRange kind, int level) {
    const float step = static_cast<float>(std::clamp(level, kMinLevel, kMaxLevel) - 1);
    if (kind == CharacterRange::Short)
        return {0.42f + 0.05f * step, 0.5f + 0.06f * step, 0.95f + 0.05f * step};
    return {0.34f + 0.04f * step, 0.6f + 0.06f * step, 0.0f};
}

CharacterSkin::Palette PaletteOf(GameTheme theme) {
    CharacterSkin::Palette p;
    if (theme == GameTheme::Halloween) {
        p.player = {0.55f, 0.35f, 0.9f, 1};
        p.enemy = {1.0f, 0.5f, 0.08f, 1};
        p.unplaced = {0.45f, 0.45f, 0.5f, 1};
        p.outline = {0.6f, 1.0f, 0.3f, 1};
    } else {
        p.player = {0.2f, 0.55f, 0.95f, 1};
        p.enemy = {0.9f, 0.25f, 0.2f, 1};
        p.unplaced = {0.7f, 0.7f, 0.7f, 1};
        p.outline = {1.0f, 0.95f, 0.35f, 1};
    }
    return p;
}

engine::TemplateRef UnitTemplate(GameTheme theme, CharacterRange kind, int level) {
    if (level < kMinLevel || level > kMaxLevel) {
        engine::Log::Error("No unit template of level {0}", level);
        return nullptr;
    }
    static std::array<std::array<std::array<engine::TemplateRef, kMaxLevel>, 2>, 2> made;
    engine::TemplateRef& slot =
        made[static_cast<size_t>(ThemeIndex(theme))][static_cast<size_t>(KindIndex(kind))]
            [static_cast<size_t>(level - 1)];
    // The theme is normalized the same way as the index, so a slot's content does not depend on
    // which theme value asked for it first.
    if (!slot)
        slot = MakeUnitTemplate(ThemeIndex(theme) == 0 ? GameTheme::Halloween : GameTheme::Normal,
                                kind, level);
    return slot;
}

// Searches the name tables and goes through the other overload, so both ways of asking share one
// template. If a name occurred twice, Halloween would win over Normal, then the lower level, then
// melee over ranged.
engine::TemplateRef UnitTemplate(std::string_view name) {
    for (GameTheme theme : {GameTheme::Halloween, GameTheme::Normal}) {
        const DataPrefabsScpiptTable names = DataPrefabsScpiptTable::ForTheme(theme);
        for (int level = kMinLevel; level <= kMaxLevel; ++level) {
            const size_t i = static_cast<size_t>(level - 1);
            if (names.dataCharacterShort[i] == name)
                return UnitTemplate(theme, CharacterRange::Short, level);
            if (names.dataCharacterLong[i] == name)
                return UnitTemplate(theme, CharacterRange::Long, level);
        }
    }
    return nullptr;
}

// One template per theme, made on first use and shared by ranged units of all levels.
engine::TemplateRef ProjectileTemplate(GameTheme theme) {
    static engine::TemplateRef made[2];
    const int index = ThemeIndex(theme);
    engine::TemplateRef& slot = made[index];
    if (slot) return slot;
    const engine::Color color =
        index == 0 ? engine::Color(0.7f, 1.0f, 0.25f, 1) : engine::Color(1.0f, 0.9f, 0.4f, 1);
    slot = engine::MakeTemplate(
        index == 0 ? "HalloweenProjectile" : "NormalProjectile", [color](engine::GameObject& root) {
            root.SetLayer(kWeaponLayer);
            AddShape(root, engine::ShapeKind::Sphere, glm::vec3(2.0f * kProjectileRadius),
                     glm::vec3(0.0f), color);
            auto& trigger = root.AddComponent<engine::SphereCollider>();
            trigger.radius = kProjectileRadius;
            trigger.isTrigger = true;
            root.AddComponent<CharacterWeapon>();
        });
    return slot;
}

// The builders set layers by number; this only attaches the names to 8 and 9.
void RegisterLayers() {
    engine::Layers::SetName(kCharacterLayer, kCharacterLayerName);
    engine::Layers::SetName(kWeaponLayer, kWeaponLayerName);
}

}  // namespace content::units
