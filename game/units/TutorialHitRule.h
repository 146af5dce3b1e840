#pragma once
// During the first battle of the tutorial the first three enemy hits of each kind are harmless.
#include <string_view>

class CharacterBase;

struct TutorialHitRule {
    static constexpr int kStage = 4;
    static constexpr int kHarmlessHits = 3;

    // Whether the rule turns this hit into a zero-damage hit (the saved stage read by the caller
    // when the blow began).
    static bool Holds(const CharacterBase& attacker, int counter, int stageTutorial);
    // Deals the hit to target: 0 while the rule holds (raising counter and logging its new value
    // with logFormat), else damage.
    static void Apply(const CharacterBase& attacker, CharacterBase& target, float damage,
                      int& counter, int stageTutorial, std::string_view logFormat);
};
