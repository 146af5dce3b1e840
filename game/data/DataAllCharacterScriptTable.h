#pragma once
// The unit table of one theme: sixteen rows, the short-range units of levels 1 to 8 at indexes
// 0 to 7, then the long-range units of levels 1 to 8 at indexes 8 to 15.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/json/Record.h"
#include "game/data/DataCharacter.h"
#include "game/gameplay/GameTheme.h"

struct DataAllCharacterScriptTable {
    static constexpr size_t kRows = 16;

    std::vector<DataCharacter> data;

    // Design time: replaces the rows with the generated stats (empty names, no sprites).
    void GenerateData();

    // The row at index, or null outside the table.
    const DataCharacter* At(size_t index) const {
        return index < data.size() ? &data[index] : nullptr;
    }

    // The shipped table of the theme, read once per run. A table that is missing or unreadable
    // is logged, and an empty table stands in.
    static std::shared_ptr<const DataAllCharacterScriptTable> ForTheme(GameTheme theme);
    // The resource path of the theme's table; any number but Halloween's is the normal theme.
    static const char* ResourcePath(GameTheme theme);
};
TL_RECORD(DataAllCharacterScriptTable, data)
