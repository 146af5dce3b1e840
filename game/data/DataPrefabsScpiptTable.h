#pragma once
// The unit templates of one theme, by template name: index i of each list is the unit of level
// i + 1. The templates themselves are registered under these names by the content layer.
#include <string>
#include <vector>

#include "game/gameplay/GameTheme.h"

struct DataPrefabsScpiptTable {
    std::vector<std::string> dataCharacterShort;
    std::vector<std::string> dataCharacterLong;
    std::string characterShortLevel1;

    // "HalloweenShortLevel1" ... "NormalLongLevel8"; any number but Halloween's is normal.
    static DataPrefabsScpiptTable ForTheme(GameTheme theme);
};
