/*
 * Overrides just the level click; the rest comes from the base panel.
 */
#pragma once
#include "game/tools/CharacterSpawnerCheatPanel.h"

// Spawns long-range units.
class LongCharacterSpawnerCheatPanel : public CharacterSpawnerCheatPanel {
protected:
    void OnSpawnLevelClick(int level) override;
};
