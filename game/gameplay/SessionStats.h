#pragma once
#include "game/gameplay/RunState.h"

// Counters of one run of the application; they outlive scene loads and are never saved.
struct SessionStats {
    static inline double& levelStartTime = runState.session.levelStartTime;
    static inline int& matchesSinceInterstitial = runState.session.matchesSinceInterstitial;
    static inline int& matchesPlayed = runState.session.matchesPlayed;
    static inline bool& rewardedJustWatched = runState.session.rewardedJustWatched;
    static inline int& matchesSinceFlyAd = runState.session.matchesSinceFlyAd;

    // The state of a fresh start of the application.
    static void Reset() { runState.session = {}; }
};
