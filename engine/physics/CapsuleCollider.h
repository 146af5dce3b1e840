#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A segment along one local axis swept by a sphere. The height (caps included) scales with that
// axis, the radius with the larger of the other two; the height never falls below the diameter.
class CapsuleCollider : public Collider {
public:
    enum Axis { X = 0, Y = 1, Z = 2 };

    glm::vec3 center{0.0f};  // local
    float radius = 0.5f;
    float height = 2.0f;
    int direction = Y;  // an out-of-range value counts as Y

    physics::Shape WorldShape() const override;

private:
    physics::Shape Make(const physics::Pose& p) const;
};

}  // namespace engine
