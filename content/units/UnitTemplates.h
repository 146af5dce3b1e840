#pragma once
// The sixteen unit templates of each theme and the projectile template. A unit reads at a glance:
// its kind by shape (a block with a blade for melee, a capsule with a bow or staff for ranged),
// its level by size, armour, ornaments and weapon (and the number on the badge by its hp bar),
// its side by colour (cool for the player, warm for the enemy), its theme by palette and
// materials.
#include <string_view>

#include "engine/core/Scene.h"
#include "game/data/CharacterRange.h"
#include "game/gameplay/GameTheme.h"
#include "game/units/CharacterSkin.h"

namespace content::units {

constexpr int kMinLevel = 1;
constexpr int kMaxLevel = 8;
// The object layer of the units' colliders (the projectile's trigger meets them there).
constexpr int kCharacterLayer = 8;
constexpr const char* kCharacterLayerName = "Character";
constexpr int kWeaponLayer = 9;
constexpr const char* kWeaponLayerName = "Weapon";
// Height above a unit's feet at which its projectiles leave and fly: below the top of the
// smallest unit, so a level flight always meets the target's collider.
constexpr float kShotHeight = 0.35f;

struct UnitLook {
    float width;   // across the ground
    float height;  // body height
    float reach;   // melee reach; ranged units have none
};
UnitLook LookOf(CharacterRange kind, int level);
CharacterSkin::Palette PaletteOf(GameTheme theme);

// "HalloweenShortLevel1" ... "NormalLongLevel8", the names of the unit template tables. Null,
// with a logged error, for a level outside 1..8.
engine::TemplateRef UnitTemplate(GameTheme theme, CharacterRange kind, int level);
// By template name; null for a name that is not a unit template.
engine::TemplateRef UnitTemplate(std::string_view name);
engine::TemplateRef ProjectileTemplate(GameTheme theme);

// Names the two layers (idempotent).
void RegisterLayers();

}  // namespace content::units
