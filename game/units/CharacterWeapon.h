#pragma once
// The projectile of a ranged unit: flies level toward its owner's current target and hits only
// that unit; it is removed on the hit or once its owner is gone, dead or without a target.
#include "engine/core/Component.h"
#include "game/units/CharacterBase.h"

namespace engine {
class Collider;
}

class CharacterWeapon : public engine::Component, public IWeapon {
public:
    CharacterBase* ownerCharacter() const override { return ownerCharacter_.get(); }
    void ownerCharacter(CharacterBase* owner) override;
    ManagementCharacterInfo* calculationDamage() const override { return calculationDamage_.get(); }
    void calculationDamage(ManagementCharacterInfo* rule) override;
    void Fired() override { isFired = true; }
    void DestroyWeapon() override;

    bool IsFired() const { return isFired; }

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    // Deals the hit to the owner's current target and removes the projectile.
    void HitTarget(CharacterBase& owner, CharacterBase& hitUnit);
    bool TouchesTarget(const CharacterBase& unit) const;

    engine::Handle<CharacterBase> ownerCharacter_;
    engine::Handle<ManagementCharacterInfo> calculationDamage_;
    bool isFired = false;
    engine::Handle<engine::Collider> collider_;
};
