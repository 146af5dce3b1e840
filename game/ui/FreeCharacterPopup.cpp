/*
 * Shows the table row that belongs to the gifted kind of unit.
 */
#include "game/ui/FreeCharacterPopup.h"

void FreeCharacterPopup::Open(const std::any& data, float duration, engine::Ease ease,
                              std::function<void()> onComplete) {
    // The row is looked up before the base opens, so wrong data or a missing row throws with no
    // sound, state change or animation begun.
    const auto& table = ThemedTable();
    const CharacterRange kind = std::any_cast<CharacterRange>(data);
    ShowInforCharacter(kind, table);
    IPopup::Open(data, duration, ease, std::move(onComplete));
}

void FreeCharacterPopup::ShowInforCharacter(CharacterRange kind,
                                            const DataAllCharacterScriptTable& table) {
    ShowRow(table, kind == CharacterRange::Long ? 8 : 0);
}
