/*
 * Picks the background by remote theme, then runs the whole load as one routine started from
 * Start. The routine waits a frame, starts the load with activation held back, and copies the
 * operation's progress to the bar and label every frame. Once the hold threshold is reached it
 * pauses, shows the full bar and releases the new scene.
 */
#include "game/ui/SplashSceneController.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Runtime.h"
#include "engine/core/SafeCall.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/gameplay/GameTheme.h"
#include "game/services/GameAnalyticController.h"

void SplashSceneController::ConfigureScene(Fields fields) {
    txtLoadingProgress = engine::Handle<engine::Text>(fields.txtLoadingProgress);
    imgFillAmount = engine::Handle<engine::Image>(fields.imgFillAmount);
    targetSceneName = std::move(fields.targetSceneName);
    designSceneName = std::move(fields.designSceneName);
    imgBackground = engine::Handle<engine::Image>(fields.imgBackground);
    sprHalloween = std::move(fields.sprHalloween);
    sprOrigin = std::move(fields.sprOrigin);
}

std::string SplashSceneController::ProgressText(float progress) {
    // A float progress such as 0.3f is a hair above the whole percentage it stands for; the
    // tolerance keeps it from rounding up to the next one.
    constexpr double kTolerance = 1e-4;
    // 0.3f times 100 is about 30.000001; less the tolerance it rounds up to 30, while 0.301 still
    // gives 31.
    double percent = std::ceil(double(progress) * 100.0 - kTolerance);
    if (!(percent > 0)) percent = 0;  // also NaN
    if (percent > 100) percent = 100;
    return engine::Format("{0}%", int(percent));
}

void SplashSceneController::Start() {
    const int theme = Vex::Analytic::GameAnalyticController::CurrentRemote().ThemeGame();
    if (engine::Image* background = imgBackground.get())
        background->sprite = theme != int(GameTheme::Halloween) ? sprOrigin : sprHalloween;
    StartRoutine(LoadTargetScene());
}

void SplashSceneController::ShowProgress(float fill, const std::string& text) {
    if (engine::Image* bar = imgFillAmount.get()) bar->SetFillAmount(fill);
    if (engine::Text* label = txtLoadingProgress.get()) label->text = text;
}

engine::Routine SplashSceneController::LoadTargetScene() {
    // The designer switch is read after this wait, so code running in the first frame can still
    // set it.
    co_await engine::NextFrame{};
    bool design = false;
    if (designerSwitch)
        engine::SafeCall("SplashSceneController", [&] { design = designerSwitch(); });
    operation = engine::SceneManager::LoadSceneAsync(design ? designSceneName : targetSceneName);
    // Set before the routine yields again, so the new scene cannot take over while the bar is
    // still filling.
    operation->allowSceneActivation = false;
    while (operation->progress < kHoldProgress) {
        // The engine has logged a scene it does not know; there is nothing to wait for.
        if (operation->isDone) co_return;
        ShowProgress(operation->progress, ProgressText(operation->progress));
        co_await engine::NextFrame{};
    }
    co_await engine::WaitForSeconds{kFinishDelay};
    ShowProgress(1.0f, "100%");
    operation->allowSceneActivation = true;
}
