#pragma once
// The loading scene: a background by the remote theme, and the game scene (or the design scene
// when the designer switch is on) loaded in the background behind a progress bar. The bar holds
// at 90 % until the load is done, shows full half a second later, and the loaded scene takes
// over.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Sprite.h"

namespace engine {
class AsyncOperation;
class Image;
class Text;
}  // namespace engine

class SplashSceneController : public engine::Component {
public:
    static constexpr float kHoldProgress = 0.9f;
    static constexpr float kFinishDelay = 0.5f;

    struct Fields {
        engine::Text* txtLoadingProgress = nullptr;
        engine::Image* imgFillAmount = nullptr;
        std::string targetSceneName;
        std::string designSceneName;
        engine::Image* imgBackground = nullptr;
        engine::SpriteRef sprHalloween;
        engine::SpriteRef sprOrigin;
    };
    // What the scene sets.
    void ConfigureScene(Fields fields);
    // Whether the design scene is loaded instead of the game scene; read when the load starts.
    // Unset means off.
    std::function<bool()> designerSwitch;

    // "{0}%" with the progress in percent rounded up to a whole number.
    static std::string ProgressText(float progress);
    // The operation of the load once it started, else null.
    const std::shared_ptr<engine::AsyncOperation>& Operation() const { return operation; }

    void Start() override;

private:
    engine::Routine LoadTargetScene();
    void ShowProgress(float fill, const std::string& text);

    engine::Handle<engine::Text> txtLoadingProgress;
    engine::Handle<engine::Image> imgFillAmount;
    std::string targetSceneName;
    std::string designSceneName;
    engine::Handle<engine::Image> imgBackground;
    engine::SpriteRef sprHalloween;
    engine::SpriteRef sprOrigin;
    std::shared_ptr<engine::AsyncOperation> operation;
};
