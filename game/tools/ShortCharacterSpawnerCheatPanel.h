/*
 * Overrides just the level click; the rest comes from the base panel.
 */
#pragma once
#include "game/tools/CharacterSpawnerCheatPanel.h"

// Spawns short-range units.
class ShortCharacterSpawnerCheatPanel : public CharacterSpawnerCheatPanel {
protected:
    void OnSpawnLevelClick(int level) override;
};
