#pragma once
// The design scene: the game scene with the design panel (reset the player's team, load any
// level's enemy team) and both spawner panels on its canvas. Registered under kDesignScene, the
// name the loading scene opens when the designer switch is on.
//
// For the lead: the designer switch is one persistent DesignerChecker; make it with
// BuildDesignerChecker(on) before the loading scene starts and hand the loading scene
// `&DesignerChecker::IsDesignerOn` as its designerSwitch.
namespace engine {
class GameObject;
class Runtime;
}  // namespace engine
class DesignCanvas;
class DesignerChecker;

namespace content {

inline constexpr const char* kDesignCanvasName = "DesignCanvas";
inline constexpr const char* kDesignLevelFieldName = "DesignLevelField";
inline constexpr const char* kDesignResetButtonName = "DesignResetButton";
inline constexpr const char* kDesignLoadButtonName = "DesignLoadButton";

// The design panel under `canvas`.
DesignCanvas& BuildDesignCanvas(engine::GameObject& canvas);
// The persistent switch object; a second one removes itself when it wakes.
DesignerChecker& BuildDesignerChecker(bool areYouTolm);

void BuildDesignScene();
void RegisterDesignScene(engine::Runtime& runtime);

}  // namespace content
