/*
 * Keeps two saved preferences mirrored in memory: construction seeds missing keys with 0 and false
 * and then loads both, and each setter changes the field and the preference together.
 */
#include "game/services/AdsDataStore.h"

#include "engine/core/Log.h"
#include "game/services/AdsPrefsKeys.h"

namespace Vex::Ad {

AdsDataStore::AdsDataStore() {
    engine::Log::Info("Pecu database initialized.");
    Init();
}

void AdsDataStore::Init() {
    SetDefaultIfMissing(AdsPrefsKeys::WATCH_AD_NUM_ALL_GAME_LIFE,
                        [this](const std::string& key) { InitWatchAdCount(key); });
    SetDefaultIfMissing(AdsPrefsKeys::HAS_SHOW_CONSENT_DIALOG,
                        [this](const std::string& key) { InitConsentShown(key); });
    Load();
}

void AdsDataStore::Load() {
    const int count = Prefs::Store().Get(AdsPrefsKeys::WATCH_AD_NUM_ALL_GAME_LIFE, 0);
    if (count < 0) {
        // A count below zero would send the early milestones a second time.
        engine::Log::Warning("Stored {0} is {1}; counting from 0",
                             AdsPrefsKeys::WATCH_AD_NUM_ALL_GAME_LIFE, count);
    }
    // Only the field is clamped: a stored -4 counts as 0 here and stays in the preferences until
    // the next SetWatchAdCount.
    watchAdCount_ = count < 0 ? 0 : count;
    // Only a stored 1 reads as shown; any other number gives false.
    consentShown_ = Prefs::Store().Get(AdsPrefsKeys::HAS_SHOW_CONSENT_DIALOG, 0) == 1;
}

void AdsDataStore::SetWatchAdCount(int value) {
    watchAdCount_ = value;
    SavePref(AdsPrefsKeys::WATCH_AD_NUM_ALL_GAME_LIFE, value);
}

void AdsDataStore::SetConsentShown(bool value) {
    consentShown_ = value;
    SavePref(AdsPrefsKeys::HAS_SHOW_CONSENT_DIALOG, value);
}

}  // namespace Vex::Ad
