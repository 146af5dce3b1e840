/*
 * Puts the process-wide run state back to its starting values in place, so references bound to its
 * members stay valid.
 */
#include "game/gameplay/RunState.h"

#include "game/gameplay/EventBus.h"

void RunState::Reset() {
    Services::Reset();  // also disconnects the ad revenue forwarding
    runState.session = {};
    runState.coins = {};
    runState.tutorial = {};
    runState.store.reset();
    runState.vibrator = {};
    runState.adsSdkInitialized.Clear();
    runState.templates.clear();
    runState.debugRun = false;
    EventBus::Clear();
}
