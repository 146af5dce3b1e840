#pragma once
// The sceneries of the game scene, one per environment, with their Halloween decorations, and
// the environments' pictures shown by the level map bar and the new-environment popup.
//
// Each environment is a root object holding a wide ground around the board, its decorations
// (trees, rocks, ...) and a palette that, while the environment is active, sets the sky colour
// and the colour of the board's "Ground" quad. The Halloween decorations are extra shapes
// (pumpkins, gravestones) shown only under the Halloween theme.
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/Sprite.h"

namespace engine {
class GameObject;
}

class EnvironmentController;
class LevelMapBar;

namespace content::ui {

// Levels per environment block: the number of dots of the level map bar.
constexpr int kLevelsPerBlock = 5;

struct EnvironmentLook {
    const char* name;
    engine::Color sky;
    engine::Color ground;       // the wide ground around the board
    engine::Color boardGround;  // the board's own ground quad
    engine::Color accent;       // the decorations
};
// In environment order; one picture, one scenery and one palette each.
const std::vector<EnvironmentLook>& EnvironmentLooks();
int EnvironmentCount();

// The pictures, one per environment, made once.
const std::vector<engine::SpriteRef>& EnvironmentSprites();

// The EnvironmentController with one scenery per environment under `parent` (the scene root
// when null). The sceneries sit around the board of content/board (centred on the origin).
EnvironmentController& BuildEnvironments(engine::GameObject* parent = nullptr);

// The strip of the heads-up display, a child of `parent` (the HUD), anchored at the top:
// level text, kLevelsPerBlock dots, the current and next environment pictures.
LevelMapBar& BuildLevelMapBar(engine::GameObject& parent);

}  // namespace content::ui
