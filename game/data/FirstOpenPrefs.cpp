/*
 * Stores the flag as 1 when its key is missing, then loads it, so later launches keep what was
 * saved.
 */
#include "game/data/FirstOpenPrefs.h"

void FirstOpenPrefs::Init() {
    SetDefaultIfMissing(FirstOpenKey::IS_FIRST_OPEN, [this] { InitFirstOpen(); });
    Load();
}

void FirstOpenPrefs::Load() {
    isFirstOpen_ = Prefs::Store().Get(FirstOpenKey::IS_FIRST_OPEN, 0) == 1;
}

void FirstOpenPrefs::SetFirstOpen(bool value) {
    isFirstOpen_ = value;
    SavePref(FirstOpenKey::IS_FIRST_OPEN, value);
}
