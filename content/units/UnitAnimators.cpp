/*
 * Builds the state machine that turns a unit's parameters into poses; melee and ranged differ only
 * in their attack clip. Idle is the hub for Move and Drag, while Dead, Win and Attack can cut in
 * from any state. The factory returns a fresh controller on each call, and the two accessors keep
 * one each for sharing.
 */
#include "content/units/UnitAnimators.h"

#include "game/units/CharacterAnimation.h"

namespace content::units {

std::shared_ptr<engine::AnimatorController> MakeUnitAnimatorController(AttackClip attack) {
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddBool(CharacterAnimation::kIsMoving);
    c->AddBool(CharacterAnimation::kIsDraging);
    c->AddBool(CharacterAnimation::kIsDead);
    c->AddTrigger(CharacterAnimation::kIsAttacking);
    c->AddTrigger(CharacterAnimation::kIsWin);

    c->AddState("Idle", 1.0f, true);
    c->AddState("Move", 0.8f, true);
    c->AddState("Drag", 1.0f, true);
    c->AddState("Attack", attack.length, false)
        .AddEvent(attack.hitTime, CharacterAnimation::kAnimEventName);
    c->AddState("Win", 1.0f, true);
    c->AddState("Dead", 1.0f, false);
    c->SetDefaultState("Idle");

    // Death leaves nothing, and entering it drops a blow still in swing.
    c->AddAnyStateTransition("Dead").WhenBool(CharacterAnimation::kIsDead, true);
    // The kIsDead condition here and on Attack keeps a late trigger from pulling a unit out of
    // Dead.
    c->AddAnyStateTransition("Win")
        .WhenBool(CharacterAnimation::kIsDead, false)
        .WhenTrigger(CharacterAnimation::kIsWin);
    c->AddAnyStateTransition("Attack")
        .WhenBool(CharacterAnimation::kIsDead, false)
        .WhenTrigger(CharacterAnimation::kIsAttacking)
        .ToSelf();
    c->AddTransition("Attack", "Idle").AfterExitTime(1.0f);
    // Move and Drag have no direct link, so a moving unit passes through Idle before it shows the
    // drag pose.
    c->AddTransition("Idle", "Move").WhenBool(CharacterAnimation::kIsMoving, true);
    c->AddTransition("Move", "Idle").WhenBool(CharacterAnimation::kIsMoving, false);
    c->AddTransition("Idle", "Drag").WhenBool(CharacterAnimation::kIsDraging, true);
    c->AddTransition("Drag", "Idle").WhenBool(CharacterAnimation::kIsDraging, false);
    return c;
}

// Built on the first call and shared as const, so no unit changes it for the others.
std::shared_ptr<const engine::AnimatorController> MeleeAnimatorController() {
    static const std::shared_ptr<const engine::AnimatorController> c =
        MakeUnitAnimatorController(kMeleeAttack);
    return c;
}

std::shared_ptr<const engine::AnimatorController> RangedAnimatorController() {
    static const std::shared_ptr<const engine::AnimatorController> c =
        MakeUnitAnimatorController(kRangedAttack);
    return c;
}

}  // namespace content::units
