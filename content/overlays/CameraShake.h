#pragma once
// The window's vibration: while the vibrator shakes, the main camera sways by a small, fixed
// oscillation, and gets its own position back exactly once the shake ends. The offset is put on
// in LateUpdate (just before rendering) and taken off in Update, so game code that moves the
// camera in between keeps its move.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "platform/vibrator/LocalVibrator.h"

namespace content {

class CameraShake : public engine::Component {
public:
    static constexpr float kAmplitude = 0.06f;  // world units
    // Hz; two unrelated rates make a jitter rather than a plain back-and-forth.
    static constexpr float kFrequencyX = 23.0f;
    static constexpr float kFrequencyY = 17.0f;

    // The vibrator must outlive this component.
    explicit CameraShake(platform::vibrator::LocalVibrator* vibrator) : vibrator_(vibrator) {}

    // The offset `seconds` into a shake.
    static glm::vec2 Offset(double seconds);
    bool applied() const { return static_cast<bool>(shaken_); }

    void Update() override { Restore(); }
    void LateUpdate() override;
    void OnDisable() override { Restore(); }

private:
    void Restore();

    platform::vibrator::LocalVibrator* vibrator_;
    engine::Handle<engine::Transform> shaken_;
    glm::vec3 savedLocal_{0.0f};    // the camera's own position
    glm::vec3 appliedLocal_{0.0f};  // what the shake set
    bool shaking_ = false;
    double startedAt_ = 0;
};

}  // namespace content
