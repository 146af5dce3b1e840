#pragma once
// The battle's small visual pieces as an editor would hold them: the floating coin text, the
// particle effects of the board, the screen fade, the team bars of the battle display and the
// bar over each unit.
#include "engine/core/Scene.h"
#include "engine/ui/Sprite.h"
#include "game/ui/UIScreenFade.h"

namespace engine {
class GameObject;
}

class CharacterHealBar;
class EffectController;
class EffectHandler;
class TotalHealBar;

namespace content::effects {

// Above every other canvas of the game scene, below nothing.
constexpr int kFxCanvasOrder = 50;

// A bold yellow label with a dark outline, anchored at the canvas centre, so its anchored
// position is the canvas-local point.
engine::TemplateRef FloatingTextTemplate();

// Its own screen canvas ("FxCanvas") and the handler that puts texts on it.
EffectHandler& BuildEffectHandler(engine::GameObject* parent = nullptr);

// A golden burst for merges and a dust puff for a unit settling on a cell.
EffectController& BuildEffectController(engine::GameObject* parent = nullptr);

// The transition colours of a theme: a dark cover and a bright ring around its window.
UIScreenFade::Look FadeLook(bool halloween);
// The fade cover, full screen on `canvas`, hidden, with both looks.
UIScreenFade& BuildScreenFade(engine::GameObject& canvas);

// Both team bars at the top of the screen: the player's on the left (it slides out to the left),
// the enemy's on the right (it slides out to the right). The object starts inactive; Show opens
// it at battle start and so captures the maxima.
TotalHealBar& BuildTeamHealthBars(engine::GameObject& canvas);

// A bar hanging over a unit of that height (world units), as a child object "HpBar".
CharacterHealBar& AddUnitHealBar(engine::GameObject& unit, float unitHeight, float width = 0.8f);

}  // namespace content::effects
