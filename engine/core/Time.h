#pragma once
#include <cstdint>

#include "engine/core/EngineContext.h"

namespace engine {

// The frame clock, written only by the loop (timeScale by anyone).
struct Time {
    static inline double& time = engineContext.clock.time;  // scaled seconds since start
    static inline float& deltaTime = engineContext.clock.deltaTime;
    static inline double& unscaledTime = engineContext.clock.unscaledTime;
    static inline float& unscaledDeltaTime = engineContext.clock.unscaledDeltaTime;
    static inline float& timeScale = engineContext.clock.timeScale;
    static inline std::int64_t& frameCount = engineContext.clock.frameCount;
    static inline double& realtimeSinceStartup = engineContext.clock.realtimeSinceStartup;

    static void Reset() { engineContext.clock = {}; }
};

}  // namespace engine
