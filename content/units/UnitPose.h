#pragma once
// Plays the unit clips on the drawn figure: before each drawn frame, after the animator has
// stepped, it reads the animator's state and time and poses the figure's rig and weapon arm.
// Only what is drawn moves: the colliders, the shot point and the unit's own transform are never
// touched, so a battle plays out the same with or without it, and a run that draws nothing
// poses nothing.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <string_view>

#include "content/units/UnitAnimators.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/PaintPrep.h"

namespace content::units {

struct Pose {
    glm::vec3 rigOffset{0.0f};  // figure heights
    glm::vec3 rigEuler{0.0f};   // degrees; about the feet
    float rigSquash = 1.0f;     // height scale, for breathing and landing
    glm::vec3 handEuler{0.0f};  // degrees, added to the arm's rest
    float handLift = 0.0f;      // figure heights above the arm's rest
    float fade = 1.0f;          // 1 opaque
};

enum class PoseState { Idle, Move, Drag, Attack, Dead, Win };
// By the animator state's name; any other name poses as Idle.
PoseState PoseStateNamed(std::string_view state);

// The pose of a clip `seconds` into a state ("Idle", "Move", "Drag", "Attack", "Dead", "Win").
// Melee attacks swing and land at the clip's hit time; ranged ones draw and loose the shot then.
Pose PoseAt(PoseState state, float seconds, bool melee, AttackClip attack);
inline Pose PoseAt(std::string_view state, float seconds, bool melee, AttackClip attack) {
    return PoseAt(PoseStateNamed(state), seconds, melee, attack);
}

// Seconds a fallen unit lies before it starts to fade, and the fade's length.
inline constexpr float kDeadLieSeconds = 1.2f;
inline constexpr float kDeadFadeSeconds = 1.0f;
// How far a fallen unit fades.
inline constexpr float kDeadFadedAlpha = 0.45f;

class UnitPose : public engine::PaintPrep {
public:
    void Configure(engine::Animator* animator, engine::Transform* rig, engine::Transform* hand,
                   float height, float depth, bool melee, AttackClip attack);
    void BeforePaint() override;
    const Pose& current() const { return pose_; }

private:
    void Apply();

    engine::Handle<engine::Animator> animator_;
    engine::Handle<engine::Transform> rig_, hand_;
    glm::quat handRest_{1, 0, 0, 0};
    glm::vec3 handRestAt_{0.0f};
    float height_ = 1.0f, depth_ = 0.5f;
    bool melee_ = true;
    AttackClip attack_{kMeleeAttack};
    Pose pose_;
    float shownFade_ = 1.0f;
    // The animator state last posed and what its name means, looked up once per state.
    const engine::AnimatorState* posedState_ = nullptr;
    std::string posedName_;
    PoseState posedAs_ = PoseState::Idle;
};

}  // namespace content::units
