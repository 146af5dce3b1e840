/*
 * Runs a ranged unit's fight as a timer that starts attack animations, while the shot itself is
 * created in the handler of the animation's event. Attack switches the fight on, and Update then
 * keeps the target current, turns the unit toward it and counts the interval. The projectile gets
 * this unit as its owner and follows the unit's target from there. DropCharacter links the unit to
 * a board cell, records it in the board data and returns it to idle.
 */
#include "game/units/LongRangeCharacter.h"

#include <stdexcept>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/gameplay/Block.h"
#include "game/gameplay/BoardDataUtils.h"
#include "game/gameplay/GamePlayController.h"
#include "game/units/CharacterHealBar.h"
#include "game/units/CharacterSkin.h"
#include "game/units/CharacterUtils.h"
#include "game/units/EffectController.h"
#include "game/units/ITargetChooser.h"
#include "game/units/ManagementCharacterInfo.h"

void LongRangeCharacter::ConfigureKind(CharacterSkin* skinRenderer, engine::Transform* rotatePart,
                                       engine::Transform* weaponPoint, engine::TemplateRef weapon,
                                       engine::AudioClipRef attackClip) {
    skin = engine::Handle<CharacterSkin>(skinRenderer);
    tfmRotate = engine::Handle<engine::Transform>(rotatePart);
    spawnWeaponPoint = engine::Handle<engine::Transform>(weaponPoint);
    weaponPrefab = std::move(weapon);
    aclAttack = std::move(attackClip);
}

void LongRangeCharacter::Start() {
    tfmSelf = engine::Handle<engine::Transform>(&transform());
    CharacterBase::Start();
    // OnDestroy removes this same pairing of object and method, so the two bindings must stay
    // alike.
    if (anim)
        anim->bindAnimEvent().Add(
            ICharacterAnimation::AnimEvent::D::Bind(this, &LongRangeCharacter::OnAttackAnimEvent));
    if (engine::NavMeshAgent* agent = navMeshAgent.get()) agent->SetEnabled(false);
}

void LongRangeCharacter::InitStats() {
    CopyStatsRow();
    // Taken from the row just copied, so CopyStatsRow has to come first; ReceiveDamage later
    // passes it to ApplyHit.
    maxHp = info.hp;
}

void LongRangeCharacter::OnSetEnemyTeam() {
    ScheduleFaceEnemySide();
}

void LongRangeCharacter::Attack(CharacterBase* newTarget) {
    // A unit already attacking ignores the target it is given here; its target then changes
    // through RetargetAndAttack.
    if (state == CharacterState::Attack || state == CharacterState::Dead) return;
    SetTarget(newTarget);
    if (engine::NavMeshAgent* agent = navMeshAgent.get()) agent->SetEnabled(true);
    isFighting = true;
    state = CharacterState::Attack;
}

void LongRangeCharacter::RetargetAndAttack() {
    CharacterBase* current = target.get();
    if (current && current->State() != CharacterState::Dead) {
        // Does nothing while the state is already Attack, but brings a fighting unit back to
        // Attack if its state was set to something else, such as Idle.
        Attack(current);
        return;
    }
    // Reached when there is no target or it is dead; the result may be null, and then Update waits
    // without advancing the timer.
    SetTarget(targetChooser ? targetChooser->GetCharacterNearest(this, team) : nullptr);
}

void LongRangeCharacter::Update() {
    if (!isFighting) return;
    RetargetAndAttack();
    CharacterBase* enemy = target.get();
    if (!enemy) return;
    if (tfmRotate) tfmRotate->LookAt(enemy->transform().position());
    // The timer starts out full, so the first attack begins on the first frame with a target. It
    // is reset to 0 rather than reduced by the interval, so any excess time is dropped.
    attackTimer += engine::Time::deltaTime;
    if (attackTimer >= GameConfig::AttackInterval) {
        attackTimer = 0;
        if (anim) anim->SwitchToAttackAnim();
    }
}

void LongRangeCharacter::OnAttackAnimEvent() {
    // A shot that was still being drawn when the unit died is never loosed.
    if (state == CharacterState::Dead) return;
    const engine::Transform& self = tfmSelf ? *tfmSelf : transform();
    if (aclAttack) engine::AudioSource::PlayClipAtPoint(aclAttack, self.position());
    const engine::Transform& from = spawnWeaponPoint ? *spawnWeaponPoint : self;
    // The target is not checked here: a projectile whose owner has none removes itself in its
    // first Update.
    engine::GameObject& shot =
        engine::Instantiate(weaponPrefab, nullptr, from.position(), from.rotation());
    IWeapon* weapon = shot.GetComponent<IWeapon>();
    if (!weapon) {
        // Destroyed before the throw, or the useless object would stay in the scene.
        engine::Destroy(shot);
        throw std::runtime_error("IWeapon not found in weapon object.");
    }
    // Owner and rule go in before Fired, which is what lets the projectile start to fly.
    weapon->ownerCharacter(this);
    weapon->calculationDamage(characterInfoManager.get());
    weapon->Fired();
}

void LongRangeCharacter::ReceiveDamage(float damage) {
    // When ApplyHit returns true the fight is over, and Update returns at once from then on.
    if (ApplyHit(damage, maxHp)) isFighting = false;
}

void LongRangeCharacter::MoveByUpdate(glm::vec3 position, float speed) {
    if (anim) anim->SwitchToDragAnim();
    transform().SetPosition(units::DragStep(transform().position(), position, speed));
}

void LongRangeCharacter::MakeOutline(bool on) {
    if (skin) skin->SetFloat(CharacterSkin::kOutlineWidth, on ? kOutlineOn : 0.0f);
}

void LongRangeCharacter::DropCharacter(Block& cell) {
    engine::Log::Info("{0}", boardSetup ? "False" : "True");
    engine::Transform& self = tfmSelf ? *tfmSelf : transform();
    // The cell passed in is resolved to one of the board, and the position, the link and the
    // stored data all use that resolved cell.
    Block& onBoard = units::BoardCell(boardSetup.get(), cell);
    const glm::vec3 position = onBoard.transform().position() + units::kPlayerOffset;
    self.SetPosition(position);
    onBoard.CharacterBase(this);
    BoardDataUtils::SetBlockData(onBoard.Row(), onBoard.Col(), GetLevel(), GetTypeCharacter());
    if (effectController) effectController->PlayMoveCharacterEffect(position);
    state = CharacterState::Idle;
    if (anim) anim->SwitchToIdleAnim();
}

void LongRangeCharacter::OnDestroy() {
    if (anim)
        anim->bindAnimEvent().Remove(
            ICharacterAnimation::AnimEvent::D::Bind(this, &LongRangeCharacter::OnAttackAnimEvent));
}
