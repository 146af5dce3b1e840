/*
 * Passes the clicked level unchanged to the gameplay controller's short-range spawn, or does
 * nothing without a controller.
 */
#include "game/tools/ShortCharacterSpawnerCheatPanel.h"

#include "game/gameplay/GamePlayController.h"

void ShortCharacterSpawnerCheatPanel::OnSpawnLevelClick(int level) {
    if (GamePlayController* controller = gamePlayController.get())
        controller->OnCheatSpawnCharacterShortOnBoardClick(level);
}
