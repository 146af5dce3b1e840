/*
 * Turns an animator's state and time into a posed figure. BeforePaint works out which state is
 * playing, PoseAt computes a Pose purely from state, seconds and clip timing, and Apply writes
 * that Pose to the rig, the arm and the shapes' alpha. Each Pose is measured from rest, not added
 * to the last frame's, so skipped frames cause no drift. Configure has to run first, while the arm
 * is still at rest, because it records that rest for Apply to build on.
 */
#include "content/units/UnitPose.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/render/ShapeRenderer.h"

namespace content::units {

namespace {

constexpr float kTau = 6.2831853f;

float Clamp01(float t) {
    return std::clamp(t, 0.0f, 1.0f);
}
// Eases in and out with no speed at either end. The clamp lets callers pass times before the start
// or past the end, as the fade in PoseAt does.
float Smooth(float t) {
    t = Clamp01(t);
    return t * t * (3.0f - 2.0f * t);
}
float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// Wind up, swing, and the blade down in front exactly at the hit time; then back to rest.
Pose MeleeAttack(float t, AttackClip clip) {
    Pose p;
    // Keeps the divisions below off zero when the clip's hit time is zero.
    const float hit = std::max(clip.hitTime, 1e-3f);
    // With a hit at 0.4 s the wind-up ends at 0.22 s and the swing fills the remaining 0.18 s.
    const float windEnd = hit * 0.55f;
    if (t < windEnd) {
        const float k = Smooth(t / windEnd);
        p.rigEuler.x = -10.0f * k;
        p.handEuler.x = -110.0f * k;
    } else if (t < hit) {
        const float k = Clamp01((t - windEnd) / (hit - windEnd));
        const float swing = k * k;  // gathers speed into the blow
        p.rigEuler.x = Lerp(-10.0f, 16.0f, swing);
        p.handEuler.x = Lerp(-110.0f, 95.0f, swing);
        p.rigOffset.z = 0.18f * swing;
    } else {
        // Recovery starts from the values the swing ends on (16, 95 and 0.18), so nothing jumps at
        // the hit; past the clip's end k stays 1, which is rest.
        const float k = Smooth((t - hit) / std::max(clip.length - hit, 1e-3f));
        p.rigEuler.x = Lerp(16.0f, 0.0f, k);
        p.handEuler.x = Lerp(95.0f, 0.0f, k);
        p.rigOffset.z = Lerp(0.18f, 0.0f, k);
    }
    return p;
}

// Draw back and aim, loose at the shot time with a kick, then settle.
Pose RangedAttack(float t, AttackClip clip) {
    Pose p;
    const float shot = std::max(clip.hitTime, 1e-3f);
    if (t < shot) {
        const float k = Smooth(t / shot);
        p.rigEuler.x = -8.0f * k;
        p.handEuler.x = -28.0f * k;
        p.rigSquash = 1.0f - 0.05f * k;
    } else {
        const float k = Clamp01((t - shot) / std::max(clip.length - shot, 1e-3f));
        // The kick is 1 at the shot and dies away to 0 on top of the eased return, so the release
        // snaps: the rig goes from -8 to -14 degrees and the arm from -28 to -10.
        const float kick = (1.0f - k) * (1.0f - k);
        p.rigEuler.x = -8.0f + 8.0f * Smooth(k) - 6.0f * kick;
        p.handEuler.x = Lerp(-28.0f, 0.0f, Smooth(k)) + 18.0f * kick;
        p.rigOffset.z = -0.1f * kick;
        p.rigSquash = 1.0f + 0.04f * kick;
    }
    return p;
}

}  // namespace

PoseState PoseStateNamed(std::string_view state) {
    constexpr std::pair<std::string_view, PoseState> kNames[] = {
        {"Move", PoseState::Move}, {"Drag", PoseState::Drag}, {"Attack", PoseState::Attack},
        {"Dead", PoseState::Dead}, {"Win", PoseState::Win},
    };
    for (const auto& [name, value] : kNames)
        if (state == name) return value;
    return PoseState::Idle;
}

Pose PoseAt(PoseState state, float seconds, bool melee, AttackClip attack) {
    const float t = std::max(0.0f, seconds);
    Pose p;
    switch (state) {
        case PoseState::Move: {
            // A full wave takes 0.8 s. Its absolute value lifts the body every 0.4 s, while the
            // sway and the arm follow the sign and alternate.
            const float wave = std::sin(kTau * t / 0.8f);
            p.rigOffset.y = 0.08f * std::abs(wave);
            p.rigEuler.x = 10.0f;
            p.rigEuler.z = 5.0f * wave;
            p.handEuler.x = 20.0f * wave;
            break;
        }
        case PoseState::Drag:
            // Lifted off the board, legs dangling: a slow sway.
            p.rigOffset.y = 0.12f;
            p.rigEuler.z = 9.0f * std::sin(kTau * t / 1.0f);
            p.rigEuler.x = -6.0f;
            p.handEuler.x = -35.0f;
            p.rigSquash = 1.06f;
            break;
        case PoseState::Attack:
            p = melee ? MeleeAttack(t, attack) : RangedAttack(t, attack);
            break;
        case PoseState::Dead: {
            // Topples backwards, gathering speed, bounces once, then lies there and fades.
            constexpr float kFall = 0.45f;
            const float k = Clamp01(t / kFall);
            float angle = -90.0f * k * k;
            // Half a sine over 0.25 s: at 0.575 s the body has lifted to -82 degrees, and from 0.7
            // s the clamp holds it at -90.
            if (t > kFall)
                angle = -90.0f + 8.0f * std::sin(kTau * Clamp01((t - kFall) / 0.25f) * 0.5f);
            p.rigEuler.x = angle;
            p.handEuler.x = -60.0f * k;
            // Until 1.2 s the argument is not positive and Smooth gives 0, so the unit stays
            // opaque; from 2.2 s on the alpha rests at 0.45.
            p.fade = Lerp(1.0f, kDeadFadedAlpha, Smooth((t - kDeadLieSeconds) / kDeadFadeSeconds));
            break;
        }
        case PoseState::Win: {
            // Cheers: hops with the weapon raised high and waved.
            const float hop = std::abs(std::sin(kTau * t / 1.0f));
            p.rigOffset.y = 0.22f * hop;
            p.rigSquash = 1.0f + 0.06f * (hop - 0.5f);
            p.handLift = 0.35f;
            p.handEuler.z = 25.0f * std::sin(kTau * t / 0.5f);
            p.rigEuler.y = 12.0f * std::sin(kTau * t / 2.0f);
            break;
        }
        case PoseState::Idle: {  // breathing
            const float breath = std::sin(kTau * t / 1.6f);
            p.rigSquash = 1.0f + 0.035f * breath;
            p.handEuler.x = 6.0f * breath;
            break;
        }
    }
    return p;
}

void UnitPose::Configure(engine::Animator* animator, engine::Transform* rig,
                         engine::Transform* hand, float height, float depth, bool melee,
                         AttackClip attack) {
    animator_ = engine::Handle<engine::Animator>(animator);
    rig_ = engine::Handle<engine::Transform>(rig);
    hand_ = engine::Handle<engine::Transform>(hand);
    if (hand) {
        handRest_ = hand->localRotation();
        handRestAt_ = hand->localPosition();
    }
    height_ = height;
    depth_ = depth;
    melee_ = melee;
    attack_ = attack;
}

// With no live animator, or no current state (as while the animator is disabled), the figure keeps
// its last pose.
void UnitPose::BeforePaint() {
    engine::Animator* animator = animator_.get();
    if (!animator) return;
    const engine::AnimatorState* state = animator->currentState();
    if (!state) return;
    // The name too: another controller's state may come to live at the same address.
    if (state != posedState_ || state->name != posedName_) {
        posedState_ = state;
        posedName_ = state->name;
        posedAs_ = PoseStateNamed(state->name);
    }
    // Normalized time runs on past 1, so this gives the state's whole running time, not a time
    // folded into the clip. The fade of a fallen unit can therefore finish after a shorter clip
    // has ended. A clip of no length gives 0 seconds.
    pose_ = PoseAt(posedAs_, animator->normalizedTime() * std::max(state->clip.length, 0.0f),
                   melee_, attack_);
    Apply();
}

void UnitPose::Apply() {
    engine::Transform* rig = rig_.get();
    if (!rig) return;
    const Pose& p = pose_;
    glm::vec3 offset = p.rigOffset * height_;
    // Lying down, the body's thickness would sink into the ground: lift it by half of it.
    if (p.rigEuler.x != 0.0f)
        offset.y += std::abs(std::sin(glm::radians(p.rigEuler.x))) * depth_ * 0.5f;
    rig->SetLocalPosition(offset);
    rig->SetLocalEulerAngles(p.rigEuler);
    rig->SetLocalScale(glm::vec3(1.0f, p.rigSquash, 1.0f));
    if (engine::Transform* hand = hand_.get()) {
        // The pose rotation is on the right, so its angles turn about the arm's own axes at rest.
        hand->SetLocalRotation(handRest_ * engine::EulerRotation(p.handEuler));
        hand->SetLocalPosition(handRestAt_ + glm::vec3(0.0f, p.handLift * height_, 0.0f));
    }
    // Walking all shapes is worth it only when the fade changes. Leaving the Dead state counts as
    // a change too, and that makes the shapes opaque again.
    if (p.fade != shownFade_) {
        shownFade_ = p.fade;
        for (engine::ShapeRenderer* s :
             rig->gameObject().GetComponentsInChildren<engine::ShapeRenderer>())
            s->color.a = p.fade;
    }
}

}  // namespace content::units
