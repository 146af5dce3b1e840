#pragma once
// Whether this run shows the test controls (the test overlay, the heads-up display's test group).
// A developer build shows them always; any other build only in the debug run that the unlock
// decides once, when it wakes. Printing the log (--debug-log) shows none of them: the group can
// hand out coins. Screens read it once, when they start.
#include "game/gameplay/RunState.h"

namespace Vex::UnitTest {

#ifdef TL_DEVELOPER_BUILD
inline constexpr bool kDeveloperBuild = true;
#else
inline constexpr bool kDeveloperBuild = false;
#endif

// Set by the unlock when it decides the run.
inline void SetDebugRun(bool on) {
    runState.debugRun = on;
}
inline bool IsDebugRun() {
    return runState.debugRun;
}

inline bool TestButtonsShown() {
    return kDeveloperBuild || IsDebugRun();
}

}  // namespace Vex::UnitTest
