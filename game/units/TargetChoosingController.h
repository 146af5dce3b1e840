#pragma once
// The nearest living unit of the other side, searched in list order; ties keep the earlier unit.
#include "engine/core/Component.h"
#include "game/units/ITargetChooser.h"

class TargetChoosingController : public engine::Component, public ITargetChooser {
public:
    // Beyond this distance no unit is chosen.
    static constexpr float kMaxDistance = 999.0f;

    void Inject(engine::di::Resolver& resolver) override;
    CharacterBase* GetCharacterNearest(CharacterBase* self, Team team) override;

    void SetGamePlay(GamePlayController* controller);

private:
    engine::Handle<GamePlayController> gamePlay;
};
