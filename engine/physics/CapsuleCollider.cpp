/*
 * Builds a world-space capsule as a segment from a to b plus a radius, remade through CachedShape
 * when the pose or an input changes.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

physics::Shape CapsuleCollider::WorldShape() const {
    const ShapeInputs inputs{center.x, center.y, center.z, radius, height, float(direction), 0.0f};
    return CachedShape(inputs, [this](const physics::Pose& p) { return Make(p); });
}

physics::Shape CapsuleCollider::Make(const physics::Pose& p) const {
    int axis = (direction >= X && direction <= Z) ? direction : Y;
    glm::vec3 s = glm::abs(p.scale);
    float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    float r = std::max(0.0f, radius) * across;
    // At least r, so half - r is not negative below: radius 0.5 and height 2 along Y at scale (3,
    // 1, 1) give r = 1.5 and half = max(1, 1.5), so a and b coincide and the capsule is a sphere.
    float half = std::max(0.5f * height * s[axis], r);
    glm::vec3 localAxis(0.0f);
    localAxis[axis] = 1.0f;
    glm::vec3 along = p.rotation * localAxis * (half - r);

    physics::Shape out;
    out.kind = physics::ShapeKind::Capsule;
    out.center = p.position + p.rotation * (p.scale * center);
    out.rotation = p.rotation;
    out.radius = r;
    out.a = out.center - along;
    out.b = out.center + along;
    return out;
}

}  // namespace engine
