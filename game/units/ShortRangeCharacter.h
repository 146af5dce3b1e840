#pragma once
// The melee unit: walks to the nearest living enemy, stops within reach, starts an attack
// animation once per attack interval and deals the blow at the animation's hit moment.
#include "engine/audio/AudioClip.h"
#include "engine/core/Transform.h"
#include "game/gameplay/GameConfig.h"
#include "game/units/CharacterBase.h"

class CharacterSkin;

class ShortRangeCharacter : public CharacterBase {
public:
    static constexpr float kDefaultRadiusAttack = 1.0f;
    static constexpr float kOutlineOn = 10.0f;

    // What the unit template sets.
    void ConfigureKind(CharacterSkin* skinRenderer, engine::Transform* rotatePart,
                       float attackRadius, engine::AudioClipRef attackClip);

    void Attack(CharacterBase* newTarget) override;
    void MoveByUpdate(glm::vec3 position, float speed) override;
    void ReceiveDamage(float damage) override;
    void MakeOutline(bool on) override;
    void DropCharacter(Block& cell) override;

    float RadiusAttack() const { return radiusAttack; }
    bool IsFighting() const { return isFighting; }
    float AttackTimer() const { return attackTimer; }
    float MaxHp() const { return maxHp; }

protected:
    void Start() override;
    void InitStats() override;
    void OnSetEnemyTeam() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnAttackAnimEvent();
    float DistanceTo(glm::vec3 position) const;

    engine::Handle<CharacterSkin> skin;
    engine::Handle<engine::Transform> tfmRotate;
    float radiusAttack = kDefaultRadiusAttack;
    bool isFighting = false;
    float attackTimer = GameConfig::AttackInterval;
    engine::Handle<engine::Transform> tfmSelf;
    float maxHp = 0;
    engine::AudioClipRef aclAttack;
};
