#pragma once
// What the two unit popups share: the theme's table and filling the four fields from a row.
#include <cstddef>
#include <memory>

#include "game/data/DataAllCharacterScriptTable.h"
#include "game/gameplay/GameTheme.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace unit_popup {

// The remote theme now; any number but Halloween's reads as Normal.
GameTheme CurrentTheme();
// The Halloween table for Halloween, the normal one otherwise. Throws std::out_of_range when
// that table is missing.
const DataAllCharacterScriptTable& TableFor(
    GameTheme theme, const std::shared_ptr<const DataAllCharacterScriptTable>& halloween,
    const std::shared_ptr<const DataAllCharacterScriptTable>& origin);
// The row, or std::out_of_range naming the row and the table's length.
const DataCharacter& Row(const DataAllCharacterScriptTable& table, size_t index);
void Fill(const DataCharacter& row, engine::Text* name, engine::Text* hp, engine::Text* attack,
          engine::Image* avatar);

}  // namespace unit_popup
