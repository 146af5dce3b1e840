/*
 * Turns each animated property into a getter and setter pair that Start registers with the current
 * runtime's tween manager. The component's instance ID tags the tween, and KillTweens passes the
 * same ID to stop it, so both must be given the same component.
 */
#include "engine/ui/UiTweens.h"

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

// The handle keeps a setter that outlives its component from touching freed memory.
template <class V, class C, class Get, class Set>
TweenRef Start(C& c, Get get, Set set, V end, float duration) {
    // Both lambdas hold the handle by value, since the reference c would dangle once the component
    // is gone.
    Handle<C> h(c);
    // The getter answers a value-initialised V, such as 0 for a float, when the component is gone.
    return Runtime::Current().tweens().To<V>(
        c.GetInstanceID(), [h, get]() -> V { return h ? get(*h) : V{}; },
        [h, set](const V& v) {
            if (C* p = h.get()) set(*p, v);
        },
        end, duration);
}

}  // namespace

TweenRef TweenScale(Transform& t, glm::vec3 end, float duration) {
    return Start<glm::vec3>(
        t, [](Transform& x) { return x.localScale(); },
        [](Transform& x, const glm::vec3& v) { x.SetLocalScale(v); }, end, duration);
}

TweenRef TweenLocalPosition(Transform& t, glm::vec3 end, float duration) {
    return Start<glm::vec3>(
        t, [](Transform& x) { return x.localPosition(); },
        [](Transform& x, const glm::vec3& v) { x.SetLocalPosition(v); }, end, duration);
}

TweenRef TweenAnchoredPos(RectTransform& rt, glm::vec2 end, float duration) {
    return Start<glm::vec2>(
        rt, [](RectTransform& x) { return x.anchoredPosition; },
        [](RectTransform& x, const glm::vec2& v) { x.anchoredPosition = v; }, end, duration);
}

// Only x is written, so a tween on y can run beside it; TweenAnchoredPos writes both axes and
// would overwrite either.
TweenRef TweenAnchoredPosX(RectTransform& rt, float end, float duration) {
    return Start<float>(
        rt, [](RectTransform& x) { return x.anchoredPosition.x; },
        [](RectTransform& x, const float& v) { x.anchoredPosition.x = v; }, end, duration);
}

TweenRef TweenAnchoredPosY(RectTransform& rt, float end, float duration) {
    return Start<float>(
        rt, [](RectTransform& x) { return x.anchoredPosition.y; },
        [](RectTransform& x, const float& v) { x.anchoredPosition.y = v; }, end, duration);
}

TweenRef TweenSizeDelta(RectTransform& rt, glm::vec2 end, float duration) {
    return Start<glm::vec2>(
        rt, [](RectTransform& x) { return x.sizeDelta; },
        [](RectTransform& x, const glm::vec2& v) { x.sizeDelta = v; }, end, duration);
}

TweenRef TweenAlpha(CanvasGroup& group, float end, float duration) {
    return Start<float>(
        group, [](CanvasGroup& x) { return x.alpha; },
        [](CanvasGroup& x, const float& v) { x.alpha = v; }, end, duration);
}

TweenRef TweenAlpha(Graphic& graphic, float end, float duration) {
    return Start<float>(
        graphic, [](Graphic& x) { return x.color.a; },
        [](Graphic& x, const float& v) { x.color.a = v; }, end, duration);
}

// Writes the whole colour, so a TweenAlpha on the same graphic at the same time competes for
// color.a.
TweenRef TweenColor(Graphic& graphic, Color end, float duration) {
    return Start<Color>(
        graphic, [](Graphic& x) { return x.color; },
        [](Graphic& x, const Color& v) { x.color = v; }, end, duration);
}

// Goes through SetFillAmount, unlike the tweens that assign a public field.
TweenRef TweenFill(Image& image, float end, float duration) {
    return Start<float>(
        image, [](Image& x) { return x.fillAmount(); },
        [](Image& x, const float& v) { x.SetFillAmount(v); }, end, duration);
}

// Tweens started on another component of the same object, such as a CanvasGroup beside a Graphic,
// have a different ID and keep running.
void KillTweens(Component& c) {
    Runtime::Current().tweens().Kill(c.GetInstanceID());
}

}  // namespace engine::ui
