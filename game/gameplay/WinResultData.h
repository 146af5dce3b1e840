#pragma once
#include <cstdint>

// What the win popup shows: decided and saved when the match was won.
struct WinResultData {
    // The coins of the match, or the level bonus just paid on top of them.
    int64_t coins = 0;
    bool levelBonus = false;
};
