#pragma once
// The loading scene: a themed background, the title and a progress bar while the game scene
// loads behind it.
#include <functional>

#include "engine/ui/Sprite.h"
#include "game/gameplay/GameTheme.h"

namespace engine {
class Runtime;
}

namespace content {

inline constexpr const char* kLoadingScene = "Loading";
inline constexpr const char* kGameScene = "GamePlay";
inline constexpr const char* kDesignScene = "Design";

// `designerSwitch` tells, when the load starts, whether the design scene is loaded instead of
// the game scene; unset, the run's DesignerChecker decides (off without one).
void RegisterLoadingScene(engine::Runtime& runtime, std::function<bool()> designerSwitch = {});
void BuildLoadingScene(const std::function<bool()>& designerSwitch = {});
// The background picture of a theme, made on first use and kept.
engine::SpriteRef LoadingBackground(GameTheme theme);

}  // namespace content
