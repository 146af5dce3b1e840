#pragma once
// A showcase of everything the renderer draws: the board's grid, shaded shapes in two colours
// with labels and bars, a line, a burst, and every UI widget kind.
namespace engine {
class Runtime;
}

namespace content::demo {

inline constexpr const char* kDemoScene = "Demo";

void RegisterDemoScene(engine::Runtime& runtime);
// Makes the scene's objects in the current runtime (what the registered builder runs).
void BuildDemoScene();

}  // namespace content::demo
