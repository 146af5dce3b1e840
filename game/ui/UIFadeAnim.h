#pragma once
// Slides the setup controls off the screen when the battle starts. Nothing slides them back:
// every match loads the game scene anew.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class RectTransform;
}

class UIFadeAnim : public engine::Component {
public:
    static constexpr float kDuration = 0.5f;

    struct Targets {
        engine::Handle<engine::RectTransform> tfmSetting;
        engine::Handle<engine::RectTransform> tfmMycard;
        engine::Handle<engine::RectTransform> tfmNoAd;
        engine::Handle<engine::RectTransform> tfmCoinBar;
        engine::Handle<engine::RectTransform> tfmBattle;
        engine::Handle<engine::RectTransform> tfmBuyRange;
        engine::Handle<engine::RectTransform> tfmBuyMelee;
    };

    void ConfigureScene(const Targets& targets) { tfm = targets; }
    const Targets& SceneTargets() const { return tfm; }

    // Six tweens of kDuration towards fixed end positions; onComplete (may be empty) runs when
    // the short-range buy button arrives. A missing element is skipped; when that is the
    // short-range buy button, onComplete runs at once.
    void HideUI(std::function<void()> onComplete);

private:
    Targets tfm;
};
