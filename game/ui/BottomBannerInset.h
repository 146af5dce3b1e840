#pragma once
// Keeps the element it sits on (stretched over its parent) clear of a banner at the bottom of the
// screen: its bottom edge rises by the banner's height while the banner shows and comes back down
// when it hides, so the controls laid out inside it stay visible and pressable.
#include "engine/core/Component.h"

class BottomBannerInset : public engine::Component {
public:
    void Awake() override { Apply(); }
    void Update() override { Apply(); }

    float Inset() const { return inset_; }

private:
    void Apply();

    float inset_ = 0.0f;
};
