/*
 * Builds the world-space sphere from the local centre, the radius and the transform's pose, with
 * Make passed to CachedShape as the builder.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

physics::Shape SphereCollider::WorldShape() const {
    const ShapeInputs inputs{center.x, center.y, center.z, radius, 0.0f, 0.0f, 0.0f};
    return CachedShape(inputs, [this](const physics::Pose& p) { return Make(p); });
}

physics::Shape SphereCollider::Make(const physics::Pose& p) const {
    glm::vec3 s = glm::abs(p.scale);
    physics::Shape out;
    out.kind = physics::ShapeKind::Sphere;
    out.center = p.position + p.rotation * (p.scale * center);
    out.rotation = p.rotation;
    // Uses absolute scale, so mirroring keeps the radius positive: 0.5 under scale (1, -3, 2)
    // becomes 1.5. A negative radius counts as 0.
    out.radius = std::max(0.0f, radius) * std::max({s.x, s.y, s.z});
    return out;
}

}  // namespace engine
