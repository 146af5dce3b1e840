#pragma once
// What one run of the game keeps outside every scene, in one place: the session counters, the
// coin tables, the device store and the outside services. SessionStats, CoinTables, Prefs and
// Services forward here; one Reset brings all of it back to a fresh start.
#include <memory>

#include "engine/io/KeyValueStore.h"
#include "game/data/CoinBuyCharacterData.h"
#include "game/data/LevelCoinData.h"
#include "game/services/Services.h"
#include "platform/Listeners.h"

struct RunState {
    struct Session {
        float levelStartTime = 0;
        int matchesSinceInterstitial = 0;
        int matchesPlayed = 0;
        bool rewardedJustWatched = false;
        int matchesSinceFlyAd = 0;
        // Past the last level file every match replays it: said once per run, not per match.
        bool levelFileFallbackLogged = false;
    };
    struct Coins {
        LevelCoinData levelCoinData;
        CoinBuyCharacterData coinBuyCharacterData;
        bool isLoaded = false;
    };
    struct InstalledServices {
        Services::Platform services;
        platform::ListenerId impressions = 0;
    };

    Session session;
    Coins coins;
    std::shared_ptr<engine::KeyValueStore> store;
    InstalledServices services;

    // Services disconnected and dropped, no store, counters at zero, coin tables read again.
    static void Reset();
};

// The one run state of the process. The forwarding classes bind references to its members,
// which needs only its address.
inline RunState runState;
