#pragma once
// The price table "data_buy_monster": the base price of the n-th purchase of a kind.
#include <vector>

#include "engine/json/Record.h"

struct CoinBuyCharacterAttribute {
    int num = 0;
    int value = 0;
};
TL_RECORD(CoinBuyCharacterAttribute, num, value)

struct CoinBuyCharacterData {
    std::vector<CoinBuyCharacterAttribute> data;
};
TL_RECORD(CoinBuyCharacterData, data)
