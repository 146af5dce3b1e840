#pragma once
// The animator set-ups of the unit templates: the five parameters the unit animation drives, a
// state per pose, and the attack clips' event at the moment of the blow or the shot.
#include <memory>

#include "engine/anim/AnimatorController.h"

namespace content::units {

struct AttackClip {
    float length;
    float hitTime;  // seconds into the clip at which the blow lands or the shot leaves
};

// A blow lands a little before the swing ends; a shot leaves at the middle of the draw.
inline constexpr AttackClip kMeleeAttack{0.6f, 0.3f};
inline constexpr AttackClip kRangedAttack{0.5f, 0.25f};

// One shared controller per kind.
std::shared_ptr<const engine::AnimatorController> MeleeAnimatorController();
std::shared_ptr<const engine::AnimatorController> RangedAnimatorController();
// The controller of a unit kind with that attack clip (both of the above are made by it).
std::shared_ptr<engine::AnimatorController> MakeUnitAnimatorController(AttackClip attack);

}  // namespace content::units
