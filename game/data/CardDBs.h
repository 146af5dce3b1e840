#pragma once
// The saved card collection of one unit kind: the card of level L at index L - 1.
#include <vector>

#include "engine/json/Record.h"
#include "game/data/CharacterRange.h"

struct CardData {
    int level = 0;
    CharacterRange type = CharacterRange::Short;
    bool isUnlock = false;

    bool operator==(const CardData&) const = default;
};
TL_RECORD(CardData, level, type, isUnlock)

struct CardDBs {
    std::vector<CardData> data;

    bool operator==(const CardDBs&) const = default;
};
TL_RECORD(CardDBs, data)
