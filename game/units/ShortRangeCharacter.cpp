/*
 * Runs a melee unit's fight as a choice made each frame: out of reach it walks toward the target
 * with its navigation agent, within reach it stops and swings at a fixed interval. A swing only
 * starts an animation; the blow is dealt by that animation's event, which measures the distance
 * again. Attack switches the fight on, and a hit for which ApplyHit returns true switches it off.
 * DropCharacter places the unit on a board cell and returns it to idle.
 */
#include "game/units/ShortRangeCharacter.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/data/DBController.h"
#include "game/gameplay/Block.h"
#include "game/gameplay/BoardDataUtils.h"
#include "game/gameplay/GamePlayController.h"
#include "game/units/CharacterHealBar.h"
#include "game/units/CharacterSkin.h"
#include "game/units/CharacterUtils.h"
#include "game/units/EffectController.h"
#include "game/units/ManagementCharacterInfo.h"
#include "game/units/TutorialHitRule.h"

void ShortRangeCharacter::ConfigureKind(CharacterSkin* skinRenderer, engine::Transform* rotatePart,
                                        float attackRadius, engine::AudioClipRef attackClip) {
    skin = engine::Handle<CharacterSkin>(skinRenderer);
    tfmRotate = engine::Handle<engine::Transform>(rotatePart);
    radiusAttack = attackRadius;
    aclAttack = std::move(attackClip);
}

void ShortRangeCharacter::Start() {
    CharacterBase::Start();
    tfmSelf = engine::Handle<engine::Transform>(&transform());
    if (anim)
        anim->bindAnimEvent().Add(
            ICharacterAnimation::AnimEvent::D::Bind(this, &ShortRangeCharacter::OnAttackAnimEvent));
    if (engine::NavMeshAgent* agent = navMeshAgent.get()) {
        agent->speed = GameConfig::MeleeMoveSpeed;
        // Update turns the rotating part itself, so the agent must not steer the rotation as well.
        agent->updateRotation = false;
        // The agent stays off until Attack enables it, so it does not take part in movement while
        // the unit is being placed.
        agent->SetEnabled(false);
    }
}

void ShortRangeCharacter::InitStats() {
    CopyStatsRow();
    // Depends on the row copied just above, and is the maximum handed to ApplyHit with each hit.
    maxHp = info.hp;
}

void ShortRangeCharacter::OnSetEnemyTeam() {
    ScheduleFaceEnemySide();
}

void ShortRangeCharacter::Attack(CharacterBase* newTarget) {
    // Set ahead of the state check, so a unit already attacking takes the new target without
    // restarting its attack.
    SetTarget(newTarget);
    if (state == CharacterState::Attack || state == CharacterState::Dead) return;
    if (engine::NavMeshAgent* agent = navMeshAgent.get()) agent->SetEnabled(true);
    isFighting = true;
    state = CharacterState::Attack;
}

float ShortRangeCharacter::DistanceTo(glm::vec3 position) const {
    const engine::Transform* self = tfmSelf ? tfmSelf.get() : &transform();
    return glm::distance(self->position(), position);
}

void ShortRangeCharacter::Update() {
    if (!isFighting) return;
    RetargetAndAttack();
    engine::NavMeshAgent* agent = navMeshAgent.get();
    CharacterBase* enemy = target.get();
    if (!enemy) {
        // Without this the agent would keep walking to the last destination it was given.
        if (agent && !agent->isStopped) agent->isStopped = true;
        return;
    }
    const glm::vec3 enemyPosition = enemy->transform().position();
    // Reach is strict here, so at exactly the radius the unit still walks; the blow itself also
    // accepts that exact distance.
    if (DistanceTo(enemyPosition) < radiusAttack) {
        if (agent) agent->isStopped = true;
        if (tfmRotate) tfmRotate->LookAt(enemyPosition);
        if (anim) anim->SwitchToIdleAnim();
        attackTimer += engine::Time::deltaTime;
        if (attackTimer >= GameConfig::AttackInterval) {
            attackTimer = 0;
            if (anim) anim->SwitchToAttackAnim();
        }
        return;
    }
    // Refilled while out of reach, so the first frame within reach starts a swing without waiting
    // for the interval.
    attackTimer = GameConfig::AttackInterval;
    // Keeps the unit's own height, so a target standing higher or lower does not tilt the look
    // direction while walking.
    const glm::vec3 destination(enemyPosition.x, transform().position().y, enemyPosition.z);
    if (agent) {
        agent->SetDestination(destination);
        agent->isStopped = false;
    }
    if (tfmRotate) tfmRotate->LookAt(destination);
    if (anim) anim->SwitchToMoveAnim();
}

void ShortRangeCharacter::OnAttackAnimEvent() {
    // A swing that was still running when the unit died lands nothing.
    if (state == CharacterState::Dead) return;
    const engine::Transform* self = tfmSelf ? tfmSelf.get() : &transform();
    if (aclAttack) engine::AudioSource::PlayClipAtPoint(aclAttack, self->position());
    const int stage = units::StageTutorial();
    CharacterBase* enemy = target.get();
    // The target may have moved since the swing began. With a radius of 2, a swing started at
    // distance 1.8 deals nothing if the target is at 2.5 when the event arrives, and the unit goes
    // back to idle.
    if (enemy && DistanceTo(enemy->transform().position()) <= radiusAttack) {
        // Without a manager the damage is 0, yet the hit still passes through the tutorial rule.
        float damage =
            characterInfoManager ? characterInfoManager->CalculateDamage(*this, *enemy) : 0.0f;
        TutorialHitRule::Apply(*this, *enemy, damage, GameConfig::TutorialShortHitCount, stage,
                               "=========== Hit short: {0}");
        return;
    }
    if (anim) anim->SwitchToIdleAnim();
}

void ShortRangeCharacter::ReceiveDamage(float damage) {
    // Clearing the flag makes Update return early, so the unit neither walks nor swings any more.
    if (ApplyHit(damage, maxHp)) isFighting = false;
}

void ShortRangeCharacter::MoveByUpdate(glm::vec3 position, float speed) {
    if (anim) anim->SwitchToDragAnim();
    transform().SetPosition(units::DragStep(transform().position(), position, speed));
}

void ShortRangeCharacter::MakeOutline(bool on) {
    if (skin) skin->SetFloat(CharacterSkin::kOutlineWidth, on ? kOutlineOn : 0.0f);
}

void ShortRangeCharacter::DropCharacter(Block& cell) {
    engine::Transform& self = tfmSelf ? *tfmSelf : transform();
    // Everything below works on the resolved board cell rather than on the one passed in.
    Block& onBoard = units::BoardCell(boardSetup.get(), cell);
    const glm::vec3 position = onBoard.transform().position() + units::kPlayerOffset;
    self.SetPosition(position);
    onBoard.CharacterBase(this);
    if (effectController) effectController->PlayMoveCharacterEffect(position);
    // The cell's unit link and this stored level and type describe the same placement, so they
    // have to be changed together.
    BoardDataUtils::SetBlockData(onBoard.Row(), onBoard.Col(), GetLevel(), GetTypeCharacter());
    state = CharacterState::Idle;
    if (anim) anim->SwitchToIdleAnim();
}

void ShortRangeCharacter::OnDestroy() {
    // Must bind the same object and method as Start did, or the event would keep a callback into a
    // destroyed unit.
    if (anim)
        anim->bindAnimEvent().Remove(
            ICharacterAnimation::AnimEvent::D::Bind(this, &ShortRangeCharacter::OnAttackAnimEvent));
}
