#pragma once
#include <cstdint>

namespace engine {

// The frame clock, written only by the loop (timeScale by anyone).
struct Time {
    static inline float time = 0;  // scaled seconds since start
    static inline float deltaTime = 0;
    static inline float unscaledTime = 0;
    static inline float unscaledDeltaTime = 0;
    static inline float timeScale = 1;
    static inline std::int64_t frameCount = 0;
    static inline double realtimeSinceStartup = 0;

    static void Reset() {
        time = deltaTime = unscaledTime = unscaledDeltaTime = 0;
        timeScale = 1;
        frameCount = 0;
        realtimeSinceStartup = 0;
    }
};

}  // namespace engine
