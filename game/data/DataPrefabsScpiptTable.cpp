/*
 * Derives a theme's template names from its prefix, the range and the level, so these formats must
 * match the registered names exactly.
 */
#include "game/data/DataPrefabsScpiptTable.h"

#include "engine/core/Format.h"

DataPrefabsScpiptTable DataPrefabsScpiptTable::ForTheme(GameTheme theme) {
    const char* prefix = theme == GameTheme::Halloween ? "Halloween" : "Normal";
    DataPrefabsScpiptTable table;
    for (int level = 1; level <= 8; ++level) {
        table.dataCharacterShort.push_back(engine::Format("{0}ShortLevel{1}", prefix, level));
        table.dataCharacterLong.push_back(engine::Format("{0}LongLevel{1}", prefix, level));
    }
    // Safe because the loop has already added level 1.
    table.characterShortLevel1 = table.dataCharacterShort.front();
    return table;
}
