/*
 * Lists colliders under the current runtime, installing physics when there is one, and answers a
 * ray against a single collider's world shape.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {

const std::vector<Collider*>& physics::detail::AllColliders() {
    return Listed<Collider>::All();
}

physics::Pose physics::WorldPose(const Transform& t) {
    return {t.position(), t.rotation(), t.lossyScale()};
}

Collider::Collider() : listed_(this, Runtime::TryCurrent()) {
    if (Runtime* rt = listed_.runtime()) physics::Install(*rt);
}

Collider::~Collider() = default;

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    // A direction of almost no length has no usable normal form, so it counts as a miss.
    if (glm::dot(ray.direction, ray.direction) < 1e-12f) return false;
    // With unit length, hit.distance is in world units however long ray.direction is.
    glm::vec3 d = glm::normalize(ray.direction);
    physics::CastResult r;
    // A ray that starts inside the shape is a miss, and a miss leaves hit untouched.
    if (!physics::Cast(WorldShape(), ray.origin, d, maxDistance, 0.0f, r) || r.startedInside)
        return false;
    hit.collider = const_cast<Collider*>(this);
    hit.gameObject = &gameObject();
    hit.point = ray.origin + d * r.distance;
    hit.normal = r.normal;
    hit.distance = r.distance;
    return true;
}

}  // namespace engine
