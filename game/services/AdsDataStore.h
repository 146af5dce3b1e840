#pragma once
// What the advertising code keeps across launches: the watched-ads count and whether the consent
// dialog has been shown. Missing keys get their defaults when the store is made; every set is
// written through at once.
#include <string>

#include "game/data/Prefs.h"

namespace Vex::Ad {

class AdsDataStore {
public:
    AdsDataStore();

    int watchAdCount() const { return watchAdCount_; }
    bool consentShown() const { return consentShown_; }

    void SetWatchAdCount(int value);
    void SetConsentShown(bool value);

    template <class T>
    void SavePref(const std::string& key, const T& value) {
        Prefs::SavePref(key, value);
    }

private:
    void Init();
    template <class Initialiser>
    void SetDefaultIfMissing(const std::string& key, Initialiser init) {
        if (!Prefs::Store().HasKey(key)) init(key);
    }
    void InitWatchAdCount(const std::string&) { SetWatchAdCount(0); }
    void InitConsentShown(const std::string&) { SetConsentShown(false); }
    void Load();

    int watchAdCount_ = 0;
    bool consentShown_ = false;
};

}  // namespace Vex::Ad
