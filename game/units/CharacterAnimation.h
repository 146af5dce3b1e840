#pragma once
// Turns a unit's state changes into animator parameters and passes the attack clips' event on to
// the unit.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "game/units/CharacterBase.h"

class CharacterAnimation : public engine::Component, public ICharacterAnimation {
public:
    static constexpr const char* kIsMoving = "isMoving";
    static constexpr const char* kIsDraging = "isDraging";
    static constexpr const char* kIsDead = "isDead";
    static constexpr const char* kIsAttacking = "isAttacking";
    static constexpr const char* kIsWin = "isWin";
    // The clip event of the attack clips.
    static constexpr const char* kAnimEventName = "BindAnimToFunc";

    // Without one set, the animator on this object is taken when the component wakes.
    void SetAnimator(engine::Animator* animator);
    engine::Animator* Animtor() const { return animtor.get(); }

    AnimEvent& bindAnimEvent() override { return bindAnimEvent_; }
    void bindAnimEvent(AnimEvent value) override { bindAnimEvent_ = std::move(value); }
    void SwitchToIdleAnim() override;
    void SwitchToDragAnim() override;
    void SwitchToDeadAnim() override;
    void SwitchToAttackAnim() override;
    void SwitchToMoveAnim() override;
    void SwitchToWinAnim() override;
    void BindAnimToFunc();

    void Awake() override;
    void OnDestroy() override;

private:
    void Hook();

    engine::Handle<engine::Animator> animtor;
    engine::Handle<engine::Animator> hooked_;
    AnimEvent bindAnimEvent_;
};
