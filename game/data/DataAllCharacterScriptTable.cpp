/*
 * Builds and serves the unit stats. GenerateData fills a table from growth formulas, while
 * ForTheme reads a theme's table from its resource on first request and shares that one read-only
 * copy with later callers.
 */
#include "game/data/DataAllCharacterScriptTable.h"

#include <cmath>
#include <exception>

#include "engine/core/Log.h"
#include "game/data/JsonReader.h"

namespace {

// floor(100^k × factor ÷ 42^k), in single precision as the designers' tool computes it.
float Grow(int k, float factor) {
    // Level 1 (k = 0) keeps the factor itself; for k = 1 a factor of 20 gives 2000 / 42 = 47.6, so
    // 47.
    float up = std::pow(100.0f, static_cast<float>(k));
    float down = std::pow(42.0f, static_cast<float>(k));
    return std::floor(up * factor / down);
}

void AddRows(std::vector<DataCharacter>& rows, CharacterRange type, float damage, float hp,
             float defense) {
    for (int k = 0; k < 8; ++k) {
        DataCharacter row;
        row.typeCharacter = type;
        row.characterInfo.level = k + 1;
        row.characterInfo.damage = Grow(k, damage);
        row.characterInfo.hp = Grow(k, hp);
        // Defense does not grow: it is the same at all eight levels.
        row.characterInfo.defense = defense;
        rows.push_back(row);
    }
}

std::shared_ptr<const DataAllCharacterScriptTable> Read(GameTheme theme) {
    const char* path = DataAllCharacterScriptTable::ResourcePath(theme);
    auto table = std::make_shared<DataAllCharacterScriptTable>();
    try {
        *table = Vex::Utils::JsonReader::ReadDataFromResource<DataAllCharacterScriptTable>(path);
    } catch (const std::exception& e) {
        engine::Log::Error("Unit table {0}: {1}", path, e.what());
        // The caller gets an empty table rather than null, so At answers null for any index.
        return table;
    }
    // A wrong row count is only logged; the rows that were read are still used.
    if (table->data.size() != DataAllCharacterScriptTable::kRows)
        engine::Log::Error("Unit table {0}: {1} rows instead of {2}", path, table->data.size(),
                           DataAllCharacterScriptTable::kRows);
    return table;
}

}  // namespace

void DataAllCharacterScriptTable::GenerateData() {
    // Clearing first keeps a repeated call at sixteen rows; short must then be added before long,
    // because the row index encodes the kind.
    data = {};
    AddRows(data, CharacterRange::Short, 3.0f, 20.0f, 2.2f);
    AddRows(data, CharacterRange::Long, 4.0f, 8.0f, 2.5f);
}

const char* DataAllCharacterScriptTable::ResourcePath(GameTheme theme) {
    return theme == GameTheme::Halloween ? "data_all_character_halloween"
                                         : "data_all_character_normal";
}

std::shared_ptr<const DataAllCharacterScriptTable> DataAllCharacterScriptTable::ForTheme(
    GameTheme theme) {
    bool halloween = theme == GameTheme::Halloween;
    static std::shared_ptr<const DataAllCharacterScriptTable> cache[2];
    auto& slot = cache[halloween ? 0 : 1];
    // Any other theme number shares the normal slot. A failed read fills the slot too, so it is
    // not tried again during the run.
    if (!slot) slot = Read(halloween ? GameTheme::Halloween : GameTheme::Normal);
    return slot;
}
