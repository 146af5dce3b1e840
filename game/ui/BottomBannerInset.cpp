/*
 * Polls the ads service on each call instead of listening for banner events, and refits the
 * element from scratch each time.
 */
#include "game/ui/BottomBannerInset.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/services/AdsController.h"

void BottomBannerInset::Apply() {
    const Vex::Ad::AdsController* ads = Vex::Ad::AdsController::Instance();
    inset_ = ads ? ads->BottomBannerHeight() : 0.0f;
    engine::RectTransform* rt = gameObject().GetComponent<engine::RectTransform>();
    if (!rt) return;
    rt->SetAnchors({0, 0}, {1, 1});
    rt->pivot = {0.5f, 0.5f};
    // With the anchors stretched, a height of 100 shrinks the element by 100 and lifts its centre
    // by 50, so the top edge stays put.
    rt->sizeDelta = {0.0f, -inset_};
    rt->anchoredPosition = {0.0f, inset_ * 0.5f};
}
