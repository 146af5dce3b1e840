#pragma once
// Scene content of the debug-mode unlock and the test overlay. A scene builder places the unlock
// on its own canvas (two hidden tap targets at the top corners and the hidden code field) and,
// once per run, the persistent overlay with its two test buttons.
namespace engine {
class GameObject;
}

namespace Vex::UnitTest {
class GlobalCanvas;
class ReleaseCheatTool;
}  // namespace Vex::UnitTest

namespace content::tools {

inline constexpr const char* kCheatTapLeft = "CheatTapLeft";    // passes 0
inline constexpr const char* kCheatTapRight = "CheatTapRight";  // passes 1
inline constexpr const char* kCheatCodeField = "CheatCodeField";
inline constexpr const char* kTestSuitButton = "TestSuitButton";
inline constexpr const char* kRemoteValueButton = "RemoteValueButton";
// Under the game's canvas, so every popup, its dimmer and the tutorial's cover draw over the test
// buttons and take the presses meant for what is on top.
inline constexpr int kGlobalCanvasSortOrder = -1;

// The unlock on its own persistent object; its targets and field go on `canvas`, the scene's
// canvas, and leave with that scene.
Vex::UnitTest::ReleaseCheatTool& BuildReleaseCheatTool(engine::GameObject& canvas);
// The persistent overlay with its own canvas; a second copy removes itself when it wakes.
Vex::UnitTest::GlobalCanvas& BuildGlobalCanvas();

}  // namespace content::tools
