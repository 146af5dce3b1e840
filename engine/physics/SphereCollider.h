#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// The radius scales with the largest axis of the transform's scale.
class SphereCollider : public Collider {
public:
    glm::vec3 center{0.0f};  // local
    float radius = 0.5f;

    physics::Shape WorldShape() const override;

private:
    physics::Shape Make(const physics::Pose& p) const;
};

}  // namespace engine
