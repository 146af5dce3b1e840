/*
 * Offers theme lookup, table choice, row lookup and widget filling as free functions that keep no
 * state. A caller passes the result of CurrentTheme to TableFor, that table to Row, and that row
 * to Fill, so both possible throws come before any widget changes.
 */
#include "game/ui/UnitPopupView.h"

#include <stdexcept>

#include "engine/core/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/GameAnalyticController.h"
#include "game/ui/SpriteCatalog.h"
#include "game/ui/StatText.h"

namespace unit_popup {

GameTheme CurrentTheme() {
    const int theme = Vex::Analytic::GameAnalyticController::CurrentRemote().ThemeGame();
    return theme == int(GameTheme::Halloween) ? GameTheme::Halloween : GameTheme::Normal;
}

const DataAllCharacterScriptTable& TableFor(
    GameTheme theme, const std::shared_ptr<const DataAllCharacterScriptTable>& halloween,
    const std::shared_ptr<const DataAllCharacterScriptTable>& origin) {
    // Binds to the caller's own pointer without copying it, so the returned table lives only as
    // long as some owner outside holds it.
    const auto& table = theme == GameTheme::Halloween ? halloween : origin;
    if (!table) throw std::out_of_range("no unit table for the theme");
    return *table;
}

const DataCharacter& Row(const DataAllCharacterScriptTable& table, size_t index) {
    if (const DataCharacter* row = table.At(index)) return *row;
    throw std::out_of_range(engine::Format("unit table row {0} of {1}", index, table.data.size()));
}

void Fill(const DataCharacter& row, engine::Text* name, engine::Text* hp, engine::Text* attack,
          engine::Image* avatar) {
    // Each widget is optional: a null one is skipped and the rest are still filled.
    if (attack) attack->text = StatText(row.characterInfo.damage);
    if (hp) hp->text = StatText(row.characterInfo.hp);
    if (name) name->text = row.nameCharacter;
    if (avatar) avatar->sprite = SpriteCatalog::Find(row.sprCharacterUnlock);
}

}  // namespace unit_popup
