/*
 * Starts all slides together with one shared duration, so the end of a single tween can stand for
 * the end of them all.
 */
#include "game/ui/UIFadeAnim.h"

#include "engine/core/SafeCall.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace {

constexpr float kLeftOut = -1000.0f;
constexpr float kRightOut = 1000.0f;
constexpr float kPlayOut = 2000.0f;
constexpr float kDownOut = -1000.0f;

void SlideX(const engine::Handle<engine::RectTransform>& rt, float x) {
    if (engine::RectTransform* t = rt.get())
        engine::ui::TweenAnchoredPosX(*t, x, UIFadeAnim::kDuration);
}

}  // namespace

void UIFadeAnim::HideUI(std::function<void()> onComplete) {
    SlideX(tfm.tfmSetting, kLeftOut);
    SlideX(tfm.tfmMycard, kLeftOut);
    SlideX(tfm.tfmNoAd, kRightOut);
    SlideX(tfm.tfmBattle, kPlayOut);
    if (engine::RectTransform* range = tfm.tfmBuyRange.get())
        engine::ui::TweenAnchoredPosY(*range, kDownOut, kDuration);
    engine::RectTransform* melee = tfm.tfmBuyMelee.get();
    if (!melee) {
        // With no tween to wait for, the callback must run here, or a caller waiting for it would
        // never continue.
        if (onComplete) engine::SafeCall("UIFadeAnim.HideUI", onComplete);
        return;
    }
    // The callback is attached to this tween alone, so it runs once and not once per element.
    engine::ui::TweenAnchoredPosY(*melee, kDownOut, kDuration)
        .OnComplete([onComplete = std::move(onComplete)] {
            if (onComplete) onComplete();
        });
}
