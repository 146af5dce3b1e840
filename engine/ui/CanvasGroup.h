#pragma once
// Settings for a whole subtree: its alpha multiplies every colour below, and either flag set to
// false turns off clicks (interactable) or hit testing (blocksRaycasts) for everything below.
#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace engine
