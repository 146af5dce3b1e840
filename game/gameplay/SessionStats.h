#pragma once

// Counters of one run of the application; they outlive scene loads and are never saved.
struct SessionStats {
    static inline float levelStartTime = 0;
    static inline int matchesSinceInterstitial = 0;
    static inline int matchesPlayed = 0;
    static inline bool rewardedJustWatched = false;
    static inline int matchesSinceFlyAd = 0;

    // The state of a fresh start of the application.
    static void Reset() {
        levelStartTime = 0;
        matchesSinceInterstitial = 0;
        matchesPlayed = 0;
        rewardedJustWatched = false;
        matchesSinceFlyAd = 0;
    }
};
