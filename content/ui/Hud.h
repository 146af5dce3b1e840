#pragma once
// The heads-up display of the game scene as an editor would hold it: coin bar, settings and card
// buttons, no-ads control, play button, the two buy buttons, the team bars of the battle, the
// tutorial's black cover and pointing hands, and the debug group; the UIController and its
// slide-out animator on top.
#include "engine/ui/Sprite.h"

namespace engine {
class GameObject;
}

class GamePlayController;
class UIController;

namespace content::ui {

// Under `canvas` (a Canvas object). The buttons call `gamePlay` (play, cards, buys) through a
// handle, so it may be set later by calling WireHudButtons; settings opens through the hub. The
// popups and the level map bar are the scene's to set in UIController::EditScene.
UIController& BuildHud(engine::GameObject& canvas, GamePlayController* gamePlay = nullptr);
// Points the play, card and buy buttons at `gamePlay`.
void WireHudButtons(UIController& hud, GamePlayController& gamePlay);

}  // namespace content::ui
