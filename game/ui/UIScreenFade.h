#pragma once
// The full-screen transition of the game scene: a cover with a round window and a coloured ring
// around it, scaled from 1 up to 10 (FadeOut, the window opens) or from 10 down to 1 (FadeIn) in
// one second. The cover is drawn as exact geometry, so the ring stays sharp at every size; it is
// hidden whenever no transition runs.
#include <functional>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class UiMesh;
}

class UIScreenFade : public engine::Component {
public:
    static constexpr float kSmallScale = 1.0f;
    static constexpr float kLargeScale = 10.0f;
    static constexpr float kDuration = 1.0f;

    // The colours of a theme's fade.
    struct Look {
        engine::Color cover;
        engine::Color rim;
    };
    // Sizes at scale 1, in the element's units. At 1 the cover spans a portrait screen and the
    // window is small; at 10 the window reaches past the corners of that screen.
    static constexpr float kCoverSide = 2300.0f;
    static constexpr float kWindowRadius = kCoverSide * 0.07f;
    static constexpr float kRimWidth = kCoverSide * 0.012f;
    // The soft edges of the window and of the rim, in units of the scaled element: a little
    // over a pixel on a phone screen at any scale.
    static constexpr float kSoftEdge = 1.5f;

    // What the scene sets.
    void ConfigureScene(Look halloween, Look origin, engine::UiMesh* fade);

    // onComplete may be empty; it runs after the cover has been hidden again.
    void FadeOut(std::function<void()> onComplete = {});
    void FadeIn(std::function<void()> onComplete = {});

    int Theme() const { return theme; }
    engine::UiMesh* ImgFade() const { return imgFade.get(); }
    // The look of the theme read at waking.
    const Look& CurrentLook() const;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Play(float from, float to, std::function<void()> onComplete);
    // Lays the cover out for the image's current scale (the soft edges keep their width).
    void Rebuild();

    Look lookHalloween;
    Look lookOrigin;
    engine::Handle<engine::UiMesh> imgFade;
    int theme = 0;
    float builtScale = 0.0f;
};
