#pragma once
#include <string>

namespace Vex::Ad {

struct AdsPrefsKeys {
    // Full-screen ads watched since installation.
    static inline const std::string WATCH_AD_NUM_ALL_GAME_LIFE{"WATCH_AD_NUM_ALL_GAME_LIFE"};
    // The ad SDK's consent dialog has been shown and closed once.
    static inline const std::string HAS_SHOW_CONSENT_DIALOG{"HAS_SHOW_CONSENT_DIALOG"};
};

}  // namespace Vex::Ad
