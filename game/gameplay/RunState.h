#pragma once
// What one run of the game keeps outside every scene, in one place: the session counters, the
// coin tables, the tutorial's hit counters, the device store, the outside services, the vibrator
// the ad SDK's start-up listeners and the templates services load by name. SessionStats,
// CoinTables, GameConfig, Prefs, Services, Vibration, AdsController and TemplateResources forward
// here; one Reset brings all of it back to a fresh start,
// the event hub's table included.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/io/KeyValueStore.h"
#include "game/data/CoinBuyCharacterData.h"
#include "game/data/LevelCoinData.h"
#include "game/services/Services.h"
#include "platform/Listeners.h"

namespace platform::vibrator {
class IVibrator;
}

struct RunState {
    struct Session {
        double levelStartTime = 0;
        int matchesSinceInterstitial = 0;
        int matchesPlayed = 0;
        bool rewardedJustWatched = false;
        int matchesSinceFlyAd = 0;
        int settingOpens = 0;  // the settings popup's openings, which pace its interstitial
        // Past the last level file every match replays it: said once per run, not per match.
        bool levelFileFallbackLogged = false;
    };
    struct Coins {
        LevelCoinData levelCoinData;
        CoinBuyCharacterData coinBuyCharacterData;
        bool isLoaded = false;
        bool pastEndLogged = false;  // a level past the coin table was reported once
    };
    // The tutorial's harmless first hits, counted for the whole run, never saved.
    struct Tutorial {
        int longHitCount = 0;
        int shortHitCount = 0;
    };
    // Where the vibrator comes from, and the one fetched from there on first use.
    struct Vibrator {
        std::function<std::shared_ptr<platform::vibrator::IVibrator>()> source;
        std::shared_ptr<platform::vibrator::IVibrator> service;
        bool fetched = false;
    };
    struct InstalledServices {
        Services::Platform services;
        platform::ListenerId impressions = 0;
    };

    Session session;
    Coins coins;
    Tutorial tutorial;
    std::shared_ptr<engine::KeyValueStore> store;
    InstalledServices services;
    Vibrator vibrator;
    platform::Listeners<> adsSdkInitialized;
    std::map<std::string, engine::TemplateRef> templates;  // TemplateResources, by name
    bool debugRun = false;  // decided once by the debug unlock (game/tools/DebugMode.h)

    // Services disconnected and dropped, no store, no vibrator, no ad start-up listener, no
    // template, the event hub empty, counters at zero, coin tables read again, no debug run.
    static void Reset();
};

// The one run state of the process. The forwarding classes bind references to its members,
// which needs only its address.
inline RunState runState;
