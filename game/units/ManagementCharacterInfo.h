#pragma once
// The stats lookup by level and kind, and the damage rule of one blow or projectile.
#include <memory>

#include "engine/core/Component.h"
#include "game/data/DataAllCharacterScriptTable.h"

class CharacterBase;

class ManagementCharacterInfo : public engine::Component {
public:
    // The table searched. Rows that would break the damage rule (a value that is not finite, a
    // defense at or below 0) are refused here with a logged error, so a unit of that level and
    // kind keeps its template's stats.
    void SetDataAllCharacters(std::shared_ptr<const DataAllCharacterScriptTable> table);
    const std::shared_ptr<const DataAllCharacterScriptTable>& DataAllCharacters() const {
        return dataAllCharacters;
    }

    // The table's own row (copy it, never write to it), or null.
    const CharacterInfoAttribute* GetCharacterInfoFromPoolData(const CharacterBase& unit) const;
    // Never negative: a same-kind blow that the target's damage cancels out deals 0.
    float CalculateDamage(CharacterBase& attacker, CharacterBase& target) const;

    static bool IsUsableRow(const CharacterInfoAttribute& info);

private:
    std::shared_ptr<const DataAllCharacterScriptTable> dataAllCharacters;
};
