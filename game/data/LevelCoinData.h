#pragma once
// The level coin table "data_all_coin_for_each_level": per level its coin value and the
// multiplier of unit prices. Rows in ascending order of level.
#include <cstdint>
#include <vector>

#include "engine/json/Record.h"

struct LevelCoinAttribute {
    int level = 0;
    int64_t value = 0;
    int coinRate = 0;
};
TL_RECORD(LevelCoinAttribute, level, value, coinRate)

struct LevelCoinData {
    std::vector<LevelCoinAttribute> data;
};
TL_RECORD(LevelCoinData, data)
