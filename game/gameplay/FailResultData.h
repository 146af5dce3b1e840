#pragma once
#include <cstdint>

// What the fail popup shows.
struct FailResultData {
    int64_t earnedCoins = 0;
    float damagePercent = 0;  // share of the enemy team's hp removed, 0 to 100
};
