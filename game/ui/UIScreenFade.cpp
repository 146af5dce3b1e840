#include "game/ui/UIScreenFade.h"

#include "engine/core/GameObject.h"
#include "engine/core/SafeCall.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/gameplay/GameTheme.h"
#include "game/services/GameAnalyticController.h"

void UIScreenFade::ConfigureScene(engine::SpriteRef fadeHalloween, engine::SpriteRef fadeOrigin,
                                  engine::Image* fade) {
    sprFadeHalloween = std::move(fadeHalloween);
    sprFadeOrigin = std::move(fadeOrigin);
    imgFade = engine::Handle<engine::Image>(fade);
}

void UIScreenFade::Awake() {
    theme = Vex::Analytic::GameAnalyticController::CurrentRemote().ThemeGame();
    engine::Image* image = imgFade.get();
    if (!image) return;
    image->sprite = theme != int(GameTheme::Halloween) ? sprFadeOrigin : sprFadeHalloween;
    image->SetEnabled(false);
}

void UIScreenFade::FadeOut(std::function<void()> onComplete) {
    Play(kSmallScale, kLargeScale, std::move(onComplete));
}

void UIScreenFade::FadeIn(std::function<void()> onComplete) {
    Play(kLargeScale, kSmallScale, std::move(onComplete));
}

void UIScreenFade::Play(float from, float to, std::function<void()> onComplete) {
    engine::Image* image = imgFade.get();
    if (!image) {
        if (onComplete) engine::SafeCall("UIScreenFade", onComplete);
        return;
    }
    image->SetEnabled(true);
    engine::Transform& t = image->transform();
    // A zero-length tween sets the start scale before the real one reads it.
    engine::ui::TweenScale(t, glm::vec3(from), 0.0f);
    engine::Handle<engine::Image> img(image);
    engine::ui::TweenScale(t, glm::vec3(to), kDuration)
        .SetEase(engine::Ease::Linear)
        .OnComplete([img, done = std::move(onComplete)] {
            if (img) img->SetEnabled(false);
            if (done) engine::SafeCall("UIScreenFade", done);
        });
}
