/*
 * Steers a fired projectile, frame by frame, toward whatever its owner is targeting at that
 * moment, so a change of target bends its path. A hit is found in two ways, by the trigger
 * callback and by an overlap test after each move, and both end in HitTarget, which deals the
 * damage and destroys the object. The owner and the damage rule are to be set before Fired,
 * because the flight and the hit read them.
 */
#include "game/units/CharacterWeapon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Geometry.h"
#include "game/gameplay/GameConfig.h"
#include "game/units/CharacterUtils.h"
#include "game/units/ManagementCharacterInfo.h"
#include "game/units/TutorialHitRule.h"

namespace {

// A collider that is switched off, destroyed or on an inactive object must not register a hit.
bool Counts(const engine::Collider& c) {
    return c.enabled() && !c.IsDestroyed() && c.gameObject().activeInHierarchy();
}

}  // namespace

void CharacterWeapon::ownerCharacter(CharacterBase* owner) {
    ownerCharacter_ = engine::Handle<CharacterBase>(owner);
}

void CharacterWeapon::calculationDamage(ManagementCharacterInfo* rule) {
    calculationDamage_ = engine::Handle<ManagementCharacterInfo>(rule);
}

void CharacterWeapon::Awake() {
    collider_ = engine::Handle<engine::Collider>(GetComponent<engine::Collider>());
}

void CharacterWeapon::DestroyWeapon() {
    if (!gameObject().IsDestroyed()) engine::Destroy(gameObject());
}

void CharacterWeapon::Update() {
    CharacterBase* owner = ownerCharacter_.get();
    if (!isFired) {
        // Never fired and orphaned: nothing would ever remove it.
        if (!owner) DestroyWeapon();
        return;
    }
    CharacterBase* enemy =
        owner && owner->State() != CharacterState::Dead ? owner->GetTarget() : nullptr;
    if (!enemy) {
        isFired = false;
        DestroyWeapon();
        return;
    }
    engine::Transform& self = transform();
    const glm::vec3 at = enemy->transform().position();
    // Aiming at the projectile's own height keeps the flight level: from height 1.5 toward a
    // target at (3, 0, 4) it looks at (3, 1.5, 4).
    self.LookAt(glm::vec3(at.x, self.position().y, at.z));
    self.Translate(self.forward() * (GameConfig::ProjectileSpeed * engine::Time::deltaTime));
    // A contact only reports a new overlap: a projectile that was already touching this unit
    // when it became the owner's target would otherwise fly on inside it.
    if (TouchesTarget(*enemy)) HitTarget(*owner, *enemy);
}

bool CharacterWeapon::TouchesTarget(const CharacterBase& unit) const {
    const engine::Collider* mine = collider_.get();
    if (!mine || !Counts(*mine)) return false;
    const engine::Collider* theirs = unit.GetComponent<engine::Collider>();
    if (!theirs) theirs = unit.gameObject().GetComponentInChildren<engine::Collider>();
    return theirs && Counts(*theirs) &&
           engine::physics::Overlap(mine->WorldShape(), theirs->WorldShape());
}

void CharacterWeapon::OnTriggerEnter(engine::Collider& other) {
    // Destruction may already be pending from an earlier hit; without this check the same shot
    // could deal its damage twice.
    if (IsDestroyed() || gameObject().IsDestroyed()) return;
    CharacterBase* owner = ownerCharacter_.get();
    if (!owner || !owner->GetTarget()) return;
    // The touched collider may sit on a child of the unit, so the search goes up the parents.
    CharacterBase* unit = other.gameObject().GetComponentInParent<CharacterBase>();
    if (!unit || unit != owner->GetTarget()) return;
    HitTarget(*owner, *unit);
}

void CharacterWeapon::HitTarget(CharacterBase& owner, CharacterBase& hitUnit) {
    const int stage = units::StageTutorial();
    isFired = false;
    // Without a rule no damage is dealt, but the shot is still spent and removed.
    if (ManagementCharacterInfo* rule = calculationDamage_.get()) {
        const float damage = rule->CalculateDamage(owner, hitUnit);
        TutorialHitRule::Apply(owner, hitUnit, damage, GameConfig::TutorialLongHitCount, stage,
                               "=========== Hit long: {0}");
    }
    DestroyWeapon();
}
