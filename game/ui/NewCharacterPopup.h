#pragma once
// Asked to open after every merge with the unit the merge made: unlocks that unit's card and
// shows the unit only when the card was still locked. Reports each completed collection to the
// install-attribution service.
#include "game/ui/UnitPopup.h"

class CharacterBase;

class NewCharacterPopup : public UnitPopup {
public:
    static constexpr const char* kUnlockAllLongRange = "UNLOCK_ALL_LONG_RANGE";
    static constexpr const char* kUnlockAllCloseRange = "UNLOCK_ALL_CLOSE_RANGE";
    static constexpr const char* kUnlockAll = "UNLOCK_ALL";

    // `data` is the CharacterBase* the merge made (a null or destroyed unit opens nothing).
    void Open(const std::any& data, float duration, engine::Ease ease,
              std::function<void()> onComplete) override;
    // Throws std::out_of_range when the table has no row for the unit.
    void ShowInforCharacter(const CharacterBase& unit, const DataAllCharacterScriptTable& table);
};
