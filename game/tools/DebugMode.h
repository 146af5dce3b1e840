#pragma once
// Whether this run is a debug run, for every screen that shows test controls (the test overlay,
// the heads-up display's test group). The unlock decides it once, when it wakes, through the
// engine's log switch; screens read it once, when they start.
#include "engine/core/Log.h"

namespace Vex::UnitTest {

inline bool TestButtonsShown() {
    return engine::Log::Enabled();
}

}  // namespace Vex::UnitTest
