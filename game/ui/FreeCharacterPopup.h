#pragma once
// Tells the player which kind of unit the gift gave and shows that kind's level-1 unit.
#include "game/data/CharacterRange.h"
#include "game/ui/UnitPopup.h"

class FreeCharacterPopup : public UnitPopup {
public:
    // `data` is the CharacterRange of the free unit.
    void Open(const std::any& data, float duration, engine::Ease ease,
              std::function<void()> onComplete) override;
    // Throws std::out_of_range when the table has no row for the kind's level-1 unit.
    void ShowInforCharacter(CharacterRange kind, const DataAllCharacterScriptTable& table);
};
