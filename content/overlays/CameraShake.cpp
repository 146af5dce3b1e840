/*
 * Each LateUpdate first takes the previous offset off the camera and then, while the vibrator
 * shakes, puts on one computed from the time since the shake began, so offsets never add up.
 */
#include "content/overlays/CameraShake.h"

#include <cmath>
#include <glm/glm.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"

namespace content {

namespace {
constexpr double kTwoPi = 6.283185307179586;
}

glm::vec2 CameraShake::Offset(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
    return {kAmplitude * float(std::sin(kTwoPi * kFrequencyX * seconds)),
            kAmplitude * float(std::sin(kTwoPi * kFrequencyY * seconds + 1.0))};
}

void CameraShake::Restore() {
    if (engine::Transform* t = shaken_.get()) {
        if (t->localPosition() == appliedLocal_) {
            t->SetLocalPosition(savedLocal_);
        } else {
            // If the shake moved x from 5 to 5.04 and the game then added 1, this turns 6.04 into
            // 6.
            t->SetLocalPosition(t->localPosition() -
                                (appliedLocal_ - savedLocal_));  // moved by the game meanwhile
        }
    }
    shaken_ = {};
}

void CameraShake::LateUpdate() {
    Restore();
    const bool shaking = vibrator_ && vibrator_->IsShaking();
    if (shaking && !shaking_) startedAt_ = vibrator_->Now();
    shaking_ = shaking;
    if (!shaking) return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    engine::Transform& t = camera->transform();
    const glm::vec2 offset = Offset(vibrator_->Now() - startedAt_);
    savedLocal_ = t.localPosition();
    t.SetPosition(t.position() + t.right() * offset.x + t.up() * offset.y);
    // The offset was applied in world space along the camera's axes, so the local result is read
    // back for Restore to compare against.
    appliedLocal_ = t.localPosition();
    shaken_ = t;
}

}  // namespace content
