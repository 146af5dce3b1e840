/*
 * Holds a table of unit stats limited to usable rows, finds a unit's row by level and kind, and
 * computes the damage of a single hit. Filtering happens once, when the table is set, so lookups
 * need no further checks.
 */
#include "game/units/ManagementCharacterInfo.h"

#include <cmath>

#include "engine/core/Log.h"
#include "game/units/CharacterBase.h"

bool ManagementCharacterInfo::IsUsableRow(const CharacterInfoAttribute& info) {
    // Defense must be above zero because the damage rule divides by it.
    return std::isfinite(info.hp) && std::isfinite(info.damage) && std::isfinite(info.defense) &&
           info.defense > 0.0f;
}

void ManagementCharacterInfo::SetDataAllCharacters(
    std::shared_ptr<const DataAllCharacterScriptTable> table) {
    if (!table) {
        dataAllCharacters = nullptr;
        return;
    }
    bool allUsable = true;
    for (const DataCharacter& row : table->data)
        allUsable = allUsable && IsUsableRow(row.characterInfo);
    // A table with no bad row is shared as it is; otherwise the good rows are copied into a new
    // table, leaving the caller's untouched.
    if (allUsable) {
        dataAllCharacters = std::move(table);
        return;
    }
    auto kept = std::make_shared<DataAllCharacterScriptTable>();
    for (const DataCharacter& row : table->data) {
        const CharacterInfoAttribute& info = row.characterInfo;
        if (IsUsableRow(info)) {
            kept->data.push_back(row);
            continue;
        }
        engine::Log::Error(
            "Unit stats row refused (kind {0}, level {1}): hp {2}, damage {3}, defense {4}",
            static_cast<int>(row.typeCharacter), info.level, info.hp, info.damage, info.defense);
    }
    dataAllCharacters = std::move(kept);
}

const CharacterInfoAttribute* ManagementCharacterInfo::GetCharacterInfoFromPoolData(
    const CharacterBase& unit) const {
    if (!dataAllCharacters) return nullptr;
    // If two rows share level and kind, the first one wins.
    for (const DataCharacter& row : dataAllCharacters->data)
        if (row.characterInfo.level == unit.GetLevel() && row.typeCharacter == unit.Range())
            return &row.characterInfo;
    return nullptr;
}

float ManagementCharacterInfo::CalculateDamage(CharacterBase& attacker,
                                               CharacterBase& target) const {
    float damage = attacker.GetDamage();
    if (attacker.Range() != target.Range()) {
        engine::Log::Info("{0}", damage);
    } else {
        // Between units of one kind, a level 3 attacker with damage 30 against a level 2 target
        // with damage 10 and defense 2 deals (30 - 10) / 2 = 10; at equal levels it deals 15.
        // Different kinds deal the full 30.
        if (attacker.GetLevel() > target.GetLevel()) damage = damage - target.GetDamage();
        float defense = target.GetDefense();
        // Refused rows never reach a unit, but a template's own stats might hold no defense.
        if (defense > 0.0f) damage = damage / defense;
    }
    // Written as a negated comparison so that NaN also ends up as 0.
    if (!(damage > 0.0f) || !std::isfinite(damage)) return 0.0f;
    return damage;
}
