#pragma once
// The first-open flag of the analytics controller: true until the first-open event was sent on
// this device.
#include <string>

#include "game/data/Prefs.h"

struct FirstOpenKey {
    static inline const std::string IS_FIRST_OPEN{"IS_FIRST_OPEN"};
};

class FirstOpenPrefs {
public:
    FirstOpenPrefs() { Init(); }

    bool isFirstOpen() const { return isFirstOpen_; }
    void SetFirstOpen(bool value);

    template <class T>
    void SavePref(const std::string& key, const T& value) {
        Prefs::SavePref(key, value);
    }

private:
    void Init();
    template <class Action>
    void SetDefaultIfMissing(const std::string& key, Action action) {
        if (!Prefs::Store().HasKey(key)) action();
    }
    void InitFirstOpen() { SetFirstOpen(true); }
    void Load();

    bool isFirstOpen_ = false;
};
