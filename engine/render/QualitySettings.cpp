/*
 * Stores the quality level after clamping it to the named ones: with three names, 7 becomes 2 and
 * -1 becomes 0.
 */
#include "engine/render/QualitySettings.h"

#include "engine/core/Log.h"

namespace engine {

void QualitySettings::SetQualityLevel(int level, bool) {
    int clamped = level < 0 ? 0 : level >= count() ? count() - 1 : level;
    if (clamped != level) Log::Warning("QualitySettings: level {0} clamped to {1}", level, clamped);
    level_ = clamped;
}

}  // namespace engine
