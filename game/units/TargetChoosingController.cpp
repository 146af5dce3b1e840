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
    const GamePlayController::CharacterList& list =
        team == Team::TeamA ? game->LstCharacterPlayer() : game->LstCharacterEnemy();
    const glm::vec3 from = self->transform().position();
    float best = kMaxDistance;
    CharacterBase* result = nullptr;
    for (const engine::Handle<CharacterBase>& entry : list) {
        CharacterBase* unit = entry.get();
        if (!unit || unit->IsDestroyed() || unit->State() == CharacterState::Dead) continue;
        float d = glm::distance(from, unit->transform().position());
        if (d < best) {
            best = d;
            result = unit;
        }
    }
    return result;
}
