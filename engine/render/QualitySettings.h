#pragma once
// Render quality levels and the frame rate the windowed loop aims for.
#include <array>
#include <string_view>

#include "engine/core/EngineContext.h"

namespace engine {

class QualitySettings {
public:
    static constexpr std::array<std::string_view, 3> names{"Low", "Medium", "High"};
    static int GetQualityLevel() { return level_; }
    // Out-of-range levels are clamped, with a warning.
    static void SetQualityLevel(int level, bool applyExpensiveChanges = true);
    static int count() { return int(names.size()); }

private:
    static inline int& level_ = engineContext.qualityLevel;
};

struct Application {
    // Frames per second the windowed loop caps itself at; 0 or less means the default of 60.
    static inline int& targetFrameRate = engineContext.targetFrameRate;
    static constexpr int kDefaultFrameRate = 60;
    static int EffectiveFrameRate() {
        return targetFrameRate > 0 ? targetFrameRate : kDefaultFrameRate;
    }
};

}  // namespace engine
