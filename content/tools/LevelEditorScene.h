#pragma once
// The grid level editor's scene: a 7×5 grid, the palette of all sixteen units in a short-range
// and a long-range column, the level field and the remove, save and load buttons. Levels are
// saved where the file store's levels directory points.
#include <memory>

namespace engine {
class Runtime;
}

namespace Vex::Level::Generator {
struct GenerateData;
}

namespace content {

inline constexpr const char* kLevelEditorScene = "LevelEditor";

void RegisterLevelEditorScene(engine::Runtime& runtime);
// Makes the scene's objects in the current runtime (what the registered builder runs).
void BuildLevelEditorScene();

namespace tools {
// Short-range levels 1 to 8, then long-range levels 1 to 8, with their pictures.
std::shared_ptr<const Vex::Level::Generator::GenerateData> LevelEditorPalette();
}  // namespace tools

}  // namespace content
