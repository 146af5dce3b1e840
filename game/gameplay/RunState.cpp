#include "game/gameplay/RunState.h"

void RunState::Reset() {
    Services::Reset();  // also disconnects the ad revenue forwarding
    runState.session = {};
    runState.coins = {};
    runState.store.reset();
}
