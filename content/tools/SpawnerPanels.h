#pragma once
// Scene content of the two unit-spawner test panels: eight "Level {0}" buttons each, short-range
// on the left edge, long-range on the right, under the scene's canvas. They need the match
// controller bound in the scene's container.
namespace engine {
class GameObject;
}
class ShortCharacterSpawnerCheatPanel;
class LongCharacterSpawnerCheatPanel;

namespace content::tools {

inline constexpr const char* kShortSpawnerPanelName = "ShortCharacterSpawnerCheatPanel";
inline constexpr const char* kLongSpawnerPanelName = "LongCharacterSpawnerCheatPanel";

ShortCharacterSpawnerCheatPanel& BuildShortSpawnerPanel(engine::GameObject& canvas);
LongCharacterSpawnerCheatPanel& BuildLongSpawnerPanel(engine::GameObject& canvas);

}  // namespace content::tools
