#pragma once

#include "game/gameplay/RunState.h"

// Game-wide constants, and the two counters of the tutorial's harmless first hits, which live
// for the whole run of the application (in RunState, never saved).
struct GameConfig {
    static constexpr float AttackInterval = 1.0f;
    static constexpr float MeleeMoveSpeed = 1.8f;
    static constexpr int BoardRows = 7;
    static constexpr int BoardCols = 5;
    static constexpr int CheatSpawnCount = 1;
    static constexpr float ProjectileSpeed = 5.0f;

    static inline int& TutorialLongHitCount = runState.tutorial.longHitCount;
    static inline int& TutorialShortHitCount = runState.tutorial.shortHitCount;
};
