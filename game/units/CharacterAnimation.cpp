/*
 * Drives an animator's parameters from a unit's state changes and sends its clip event back
 * through bindAnimEvent_. Both SetAnimator and Awake end in Hook, which keeps one binding for the
 * current animator, and OnDestroy removes it.
 */
#include "game/units/CharacterAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/SafeCall.h"

void CharacterAnimation::SetAnimator(engine::Animator* animator) {
    animtor = engine::Handle<engine::Animator>(animator);
    Hook();
}

void CharacterAnimation::Awake() {
    if (!animtor) animtor = engine::Handle<engine::Animator>(GetComponent<engine::Animator>());
    Hook();
}

void CharacterAnimation::OnDestroy() {
    if (engine::Animator* a = hooked_.get()) a->UnbindEvent(kAnimEventName);
    hooked_.reset();
}

void CharacterAnimation::Hook() {
    engine::Animator* a = animtor.get();
    // SetAnimator followed by Awake gets here twice with the same animator; the second call stops,
    // so the event is not bound again.
    if (!a || hooked_.get() == a) return;
    if (engine::Animator* old = hooked_.get()) old->UnbindEvent(kAnimEventName);
    // The callback holds a handle and tests it on each call, instead of keeping a bare pointer to
    // this component.
    engine::Handle<CharacterAnimation> self(this);
    a->BindEvent(kAnimEventName, [self] {
        if (CharacterAnimation* c = self.get()) c->BindAnimToFunc();
    });
    hooked_ = animtor;
}

void CharacterAnimation::SwitchToIdleAnim() {
    if (engine::Animator* a = animtor.get()) {
        // Clears only moving and dragging; isDead, once set, is not cleared by this class.
        a->SetBool(kIsMoving, false);
        a->SetBool(kIsDraging, false);
    }
}

void CharacterAnimation::SwitchToDragAnim() {
    if (engine::Animator* a = animtor.get()) a->SetBool(kIsDraging, true);
}

void CharacterAnimation::SwitchToDeadAnim() {
    if (engine::Animator* a = animtor.get()) a->SetBool(kIsDead, true);
}

void CharacterAnimation::SwitchToAttackAnim() {
    if (engine::Animator* a = animtor.get()) a->SetTrigger(kIsAttacking);
}

void CharacterAnimation::SwitchToMoveAnim() {
    if (engine::Animator* a = animtor.get()) a->SetBool(kIsMoving, true);
}

void CharacterAnimation::SwitchToWinAnim() {
    if (engine::Animator* a = animtor.get()) a->SetTrigger(kIsWin);
}

void CharacterAnimation::BindAnimToFunc() {
    if (bindAnimEvent_.Empty()) return;
    bindAnimEvent_.InvokeWith([](auto&& call) { engine::SafeCall("bindAnimEvent", call); });
}
