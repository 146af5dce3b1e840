#pragma once
// The saved board: the player's ("DATA_BOARD") and every level's enemy team ("lvl_N").
#include <vector>

#include "engine/json/Record.h"

// One cell. It stands for a unit only when type is 0 or 1 and level is 1 to 8; an empty cell
// holds level -1 and type -1.
struct DBBlock {
    int row = 0;
    int column = 0;
    int level = 0;
    int type = 0;

    bool StandsForUnit() const { return (type == 0 || type == 1) && level >= 1 && level <= 8; }
    bool IsEmptyCell() const { return level == -1 && type == -1; }
    bool operator==(const DBBlock&) const = default;
};
TL_RECORD(DBBlock, row, column, level, type)

struct DBBoard {
    std::vector<DBBlock> data;

    bool operator==(const DBBoard&) const = default;
};
TL_RECORD(DBBoard, data)
