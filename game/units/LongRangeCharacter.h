#pragma once
// The ranged unit: never walks, keeps its target while it lives, and at each attack animation's
// shot moment fires a projectile that flies to its current target.
#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/gameplay/GameConfig.h"
#include "game/units/CharacterBase.h"

class CharacterSkin;

class LongRangeCharacter : public CharacterBase {
public:
    static constexpr float kOutlineOn = 5.0f;

    // What the unit template sets.
    void ConfigureKind(CharacterSkin* skinRenderer, engine::Transform* rotatePart,
                       engine::Transform* weaponPoint, engine::TemplateRef weapon,
                       engine::AudioClipRef attackClip);

    void Attack(CharacterBase* newTarget) override;
    void MoveByUpdate(glm::vec3 position, float speed) override;
    void ReceiveDamage(float damage) override;
    void MakeOutline(bool on) override;
    void DropCharacter(Block& cell) override;

    bool IsFighting() const { return isFighting; }
    float AttackTimer() const { return attackTimer; }
    float MaxHp() const { return maxHp; }

protected:
    void Start() override;
    void InitStats() override;
    void OnSetEnemyTeam() override;
    void OnDestroy() override;
    void RetargetAndAttack() override;
    void Update() override;

private:
    void OnAttackAnimEvent();

    engine::Handle<CharacterSkin> skin;
    engine::Handle<engine::Transform> tfmRotate;
    engine::Handle<engine::Transform> spawnWeaponPoint;
    engine::TemplateRef weaponPrefab;
    engine::AudioClipRef aclAttack;
    bool isFighting = false;
    float attackTimer = GameConfig::AttackInterval;
    float maxHp = 0;
    engine::Handle<engine::Transform> tfmSelf;
};
