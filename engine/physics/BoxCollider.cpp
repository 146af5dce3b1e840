/*
 * Builds a world-space box from local fields, reusing the cached shape until the pose or a field
 * listed in inputs changes.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/Transform.h"

namespace engine {

physics::Shape BoxCollider::WorldShape() const {
    const ShapeInputs inputs{center.x, center.y, center.z, size.x, size.y, size.z, 0.0f};
    return CachedShape(inputs, [this](const physics::Pose& p) { return Make(p); });
}

physics::Shape BoxCollider::Make(const physics::Pose& p) const {
    physics::Shape out;
    out.kind = physics::ShapeKind::Box;
    out.center = p.position + p.rotation * (p.scale * center);
    out.rotation = p.rotation;
    // abs keeps the extents non-negative under a mirroring scale: size 2 at scale -3 gives 3.
    out.halfExtents = 0.5f * glm::abs(size * p.scale);
    return out;
}

}  // namespace engine
