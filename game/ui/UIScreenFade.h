#pragma once
// The full-screen transition of the game scene: one image scaled from 1 up to 10 (FadeOut) or
// from 10 down to 1 (FadeIn) in one second. The image is hidden whenever no transition runs.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Image;
}

class UIScreenFade : public engine::Component {
public:
    static constexpr float kSmallScale = 1.0f;
    static constexpr float kLargeScale = 10.0f;
    static constexpr float kDuration = 1.0f;

    // What the scene sets.
    void ConfigureScene(engine::SpriteRef fadeHalloween, engine::SpriteRef fadeOrigin,
                        engine::Image* fade);

    // onComplete may be empty; it runs after the image has been hidden again.
    void FadeOut(std::function<void()> onComplete = {});
    void FadeIn(std::function<void()> onComplete = {});

    int Theme() const { return theme; }
    engine::Image* ImgFade() const { return imgFade.get(); }

protected:
    void Awake() override;

private:
    void Play(float from, float to, std::function<void()> onComplete);

    engine::SpriteRef sprFadeHalloween;
    engine::SpriteRef sprFadeOrigin;
    engine::Handle<engine::Image> imgFade;
    int theme = 0;
};
