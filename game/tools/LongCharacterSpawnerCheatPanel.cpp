/*
 * Passes the clicked level unchanged to the gameplay controller's long-range spawn, or does
 * nothing without a controller.
 */
#include "game/tools/LongCharacterSpawnerCheatPanel.h"

#include "game/gameplay/GamePlayController.h"

void LongCharacterSpawnerCheatPanel::OnSpawnLevelClick(int level) {
    if (GamePlayController* controller = gamePlayController.get())
        controller->OnCheatSpawnCharacterLongOnBoardClick(level);
}
