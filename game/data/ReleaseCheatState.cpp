#include "game/data/ReleaseCheatState.h"

#include "game/data/Prefs.h"

// A build setting; an unremarkable number so the key does not advertise what it guards.
#ifndef TL_DEBUG_FLAG_KEY
#define TL_DEBUG_FLAG_KEY "4830172956014387"
#endif

const std::string ReleaseCheatState::kKey{TL_DEBUG_FLAG_KEY};

void ReleaseCheatState::EnsureKey() {
    if (!Prefs::Store().HasKey(kKey)) Prefs::Store().Set(kKey, 0);
    Load();
}

void ReleaseCheatState::Load() {
    isEnabled_ = Prefs::Store().Get(kKey, 0) == 1;
}

void ReleaseCheatState::SetEnabled(bool value) {
    isEnabled_ = value;
    Prefs::Store().Set(kKey, value ? 1 : 0);
}
