/*
 * Decides per hit between zero and full damage, with the count of harmless hits kept by the
 * caller.
 */
#include "game/units/TutorialHitRule.h"

#include "engine/core/Log.h"
#include "game/units/CharacterBase.h"

bool TutorialHitRule::Holds(const CharacterBase& attacker, int counter, int stageTutorial) {
    // Counters 0, 1 and 2 pass; at 3 the fourth hit deals its damage.
    return attacker.GetTeam() != Team::TeamB && counter < kHarmlessHits && stageTutorial == kStage;
}

void TutorialHitRule::Apply(const CharacterBase& attacker, CharacterBase& target, float damage,
                            int& counter, int stageTutorial, std::string_view logFormat) {
    if (Holds(attacker, counter, stageTutorial)) {
        // The target still receives a call, so its handling of a hit runs with 0.
        target.ReceiveDamage(0.0f);
        ++counter;
        engine::Log::Info(logFormat, counter);
        return;
    }
    target.ReceiveDamage(damage);
}
