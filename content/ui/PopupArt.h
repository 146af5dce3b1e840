#pragma once
// The procedural pictures of the popups and the level map bar: unit cards, switch looks, level
// dots and environment pictures. Each is drawn once and kept.
#include <string>

#include "engine/core/Color.h"
#include "engine/ui/Sprite.h"
#include "game/data/CharacterRange.h"
#include "game/gameplay/GameTheme.h"

namespace content::ui::art {

constexpr int kCardArtSize = 128;
// The largest widths the pictures are shown at: the unit popup's avatar, the new-environment
// popup's picture.
constexpr float kUnitPictureShown = 330;
constexpr float kLandscapeShown = 680;

// A unit of that theme, kind and level (1 to 8): its own figure, as the board shows it, on a
// tinted tile, gold trim growing with the level. Locked: the same figure as a dark silhouette
// with a lock.
engine::SpriteRef UnitPicture(GameTheme theme, CharacterRange kind, int level, bool locked,
                              const std::string& name);

engine::SpriteRef SwitchOn();
engine::SpriteRef SwitchOff();
engine::SpriteRef Tick();

engine::SpriteRef DotPassed();
engine::SpriteRef DotCurrent();
engine::SpriteRef DotLocked();

struct LandscapeColors {
    engine::Color sky;
    engine::Color far;
    engine::Color near;
    engine::Color accent;
};
// A small landscape: sky, two hill bands and accent dots.
engine::SpriteRef Landscape(const std::string& name, const LandscapeColors& colors);

}  // namespace content::ui::art
