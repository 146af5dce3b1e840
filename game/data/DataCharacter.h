#pragma once
// One row of the unit table: display name, kind, the two card pictures and the stats.
#include <string>

#include "engine/json/Record.h"
#include "game/data/CharacterRange.h"

struct CharacterInfoAttribute {
    int level = 0;
    float hp = 0;
    float damage = 0;
    float defense = 0;
};
TL_RECORD(CharacterInfoAttribute, level, hp, damage, defense)

// Sprites are named; the procedural sprites are made under these names at start-up.
struct DataCharacter {
    std::string nameCharacter;
    CharacterRange typeCharacter = CharacterRange::Short;
    std::string sprCharacterUnlock;
    std::string sprCharacterLock;
    CharacterInfoAttribute characterInfo;
};
TL_RECORD(DataCharacter, nameCharacter, typeCharacter, sprCharacterUnlock, sprCharacterLock,
          characterInfo)
