#pragma once
// The game scene (registered as content::kGameScene, "GamePlay"): camera rig, board, the sixteen
// unit factories of the theme, effects, sound, environments, tutorial, touch input, the flying
// reward character, and the canvas with the heads-up display and every popup.
namespace engine {
class GameObject;
class Runtime;
}  // namespace engine

class GamePlayController;
class InputHandler;
class TutorialController;
class UIController;

namespace content {

// What a scene built on top of the game scene (the design scene) adds to.
struct GameSceneParts {
    engine::GameObject* canvas = nullptr;  // the screen canvas of the HUD and the popups
    GamePlayController* gamePlay = nullptr;
    UIController* ui = nullptr;
    InputHandler* input = nullptr;
    TutorialController* tutorial = nullptr;
};

void RegisterGameScene(engine::Runtime& runtime);
// Makes the scene's objects in the current runtime and installs its container; what the
// registered builder runs. The pointers are good while the scene builds.
GameSceneParts BuildGameScene();

}  // namespace content
