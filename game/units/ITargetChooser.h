#pragma once
#include "game/units/CharacterBase.h"

class ITargetChooser {
public:
    virtual ~ITargetChooser() = default;
    // The nearest living unit of the other side than `team`, or null.
    virtual CharacterBase* GetCharacterNearest(CharacterBase* self, Team team) = 0;
};
