/*
 * Finds the closest living unit on the side opposing the given team by one pass over the match
 * controller's list, measured from the asking unit. The controller comes from injection or
 * SetGamePlay; until one is set, every search gives null.
 */
#include "game/units/TargetChoosingController.h"

#include "engine/core/Transform.h"
#include "engine/di/Resolver.h"
#include "game/gameplay/GamePlayController.h"

void TargetChoosingController::Inject(engine::di::Resolver& resolver) {
    gamePlay = engine::Handle<GamePlayController>(&resolver.Resolve<GamePlayController>());
}

void TargetChoosingController::SetGamePlay(GamePlayController* controller) {
    gamePlay = engine::Handle<GamePlayController>(controller);
}

CharacterBase* TargetChoosingController::GetCharacterNearest(CharacterBase* self, Team team) {
    GamePlayController* game = gamePlay.get();
    if (!game || !self) return nullptr;
    // TeamA searches the player list; any other team searches the enemy list.
    const GamePlayController::CharacterList& list =
        team == Team::TeamA ? game->LstCharacterPlayer() : game->LstCharacterEnemy();
    const glm::vec3 from = self->transform().position();
    // Squared distances order the units as the distances do.
    float best = kMaxDistance * kMaxDistance;
    CharacterBase* result = nullptr;
    for (const engine::Handle<CharacterBase>& entry : list) {
        CharacterBase* unit = entry.get();
        if (!unit || unit->IsDestroyed() || unit->State() == CharacterState::Dead) continue;
        const glm::vec3 d3 = unit->transform().position() - from;
        const float d = glm::dot(d3, d3);
        // Units at distances 5, 3 and 4 give d of 25, 9 and 16: best drops to 25, then 9, and 16
        // is refused. The test is strict, so a unit exactly kMaxDistance away is refused too.
        if (d < best) {
            best = d;
            result = unit;
        }
    }
    return result;
}
