#pragma once
#include "engine/core/Color.h"

namespace engine {

// Scene-wide look, set by a scene's builder.
struct RenderSettings {
    // What the frame is cleared to before the world is drawn.
    static inline Color backgroundColor{0.36f, 0.6f, 0.82f, 1};
};

}  // namespace engine
