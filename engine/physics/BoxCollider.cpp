#include "engine/physics/BoxCollider.h"

#include "engine/core/Transform.h"

namespace engine {

physics::Shape BoxCollider::WorldShape() const {
    physics::Pose p = physics::WorldPose(transform());
    physics::Shape out;
    out.kind = physics::ShapeKind::Box;
    out.center = p.position + p.rotation * (p.scale * center);
    out.rotation = p.rotation;
    out.halfExtents = 0.5f * glm::abs(size * p.scale);
    return out;
}

}  // namespace engine
