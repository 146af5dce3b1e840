/*
 * Shows one unit in a popup, using a row from the table that matches the remote theme.
 * ConfigureScene must run first, because ThemedTable throws while the chosen table is null.
 * ThemedTable's result is then passed to ShowRow with a row index. That table is owned by the
 * shared pointers stored here, so the reference holds only while they, or another owner, keep it.
 */
#include "game/ui/UnitPopup.h"

#include <stdexcept>

#include "engine/core/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/GameAnalyticController.h"
#include "game/ui/SpriteCatalog.h"
#include "game/ui/StatText.h"

void UnitPopup::ConfigureScene(const Scene& scene) {
    txtName = engine::Handle<engine::Text>(scene.txtName);
    txtHp = engine::Handle<engine::Text>(scene.txtHp);
    txtAttack = engine::Handle<engine::Text>(scene.txtAttack);
    imgAvt = engine::Handle<engine::Image>(scene.imgAvt);
    dataCharacterHalloween = scene.dataCharacterHalloween;
    dataCharacterOrigin = scene.dataCharacterOrigin;
}

void UnitPopup::OnCloseClick() {
    Close(kDuration, kCloseEase, {});
}

const DataAllCharacterScriptTable& UnitPopup::ThemedTable() {
    // Any number but Halloween's reads as Normal.
    const int theme = Vex::Analytic::GameAnalyticController::CurrentRemote().ThemeGame();
    // The theme is stored before the table is checked, so ThemeGame() already gives the new value
    // if the throw below happens.
    themeGame = theme == int(GameTheme::Halloween) ? GameTheme::Halloween : GameTheme::Normal;
    const Table& table =
        themeGame == GameTheme::Halloween ? dataCharacterHalloween : dataCharacterOrigin;
    if (!table) throw std::out_of_range("no unit table for the theme");
    return *table;
}

void UnitPopup::ShowRow(const DataAllCharacterScriptTable& table, size_t index) {
    const DataCharacter* row = table.At(index);
    // Checked before any field is written, so a missing row leaves the popup as it was.
    if (!row)
        throw std::out_of_range(
            engine::Format("unit table row {0} of {1}", index, table.data.size()));
    if (auto* attack = txtAttack.get()) attack->text = StatText(row->characterInfo.damage);
    if (auto* hp = txtHp.get()) hp->text = StatText(row->characterInfo.hp);
    if (auto* name = txtName.get()) name->text = row->nameCharacter;
    if (auto* avatar = imgAvt.get()) avatar->sprite = SpriteCatalog::Find(row->sprCharacterUnlock);
}
