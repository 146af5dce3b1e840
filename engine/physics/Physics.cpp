/*
 * Answers scene queries by walking the collider list, dropping those of other runtimes and those
 * Counts refuses, and testing the rest with the geometry functions. A raycast is a sphere cast of
 * radius zero, so both share one search loop that narrows its range with each nearer hit.
 */
#include "engine/physics/Physics.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"

namespace engine {

namespace {

bool Counts(const Collider& c, int layerMask, bool hitTriggers) {
    if (!hitTriggers && c.isTrigger) return false;
    if (!c.isActiveAndEnabled()) return false;
    return LayerMask(layerMask).Contains(c.gameObject().layer());
}

}  // namespace

Transform* RaycastHit::transform() const {
    return gameObject ? &gameObject->transform() : nullptr;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit& hit,
                      bool hitTriggers) {
    return SphereCast(ray, 0.0f, maxDistance, layerMask, hit, hitTriggers);
}

bool Physics::SphereCast(const Ray& ray, float radius, float maxDistance, int layerMask,
                         RaycastHit& hit, bool hitTriggers) {
    if (!(maxDistance >= 0.0f) || !(radius >= 0.0f)) return false;
    // A Ray built from a zero vector keeps a zero direction, which cannot be normalised.
    if (glm::dot(ray.direction, ray.direction) < 1e-12f) return false;
    const glm::vec3 o = ray.origin;
    const glm::vec3 d = glm::normalize(ray.direction);
    Runtime* rt = Runtime::TryCurrent();

    float best = maxDistance;
    Collider* bestCollider = nullptr;
    physics::CastResult bestResult;
    for (Collider* c : physics::detail::AllColliders()) {
        if (c->listed_.runtime() != rt || !Counts(*c, layerMask, hitTriggers)) continue;
        physics::Shape s = c->WorldShape();
        // Cheap rejection by the bounding sphere before the exact test.
        float reach = s.BoundingRadius() + radius;
        glm::vec3 m = s.center - o;
        float along = glm::dot(m, d);
        // Skips shapes whose bounding sphere lies wholly behind the start or beyond the best hit;
        // the next line compares its centre's squared distance from the ray's line.
        if (along < -reach || along - reach > best) continue;
        if (glm::dot(m, m) - along * along > reach * reach) continue;
        physics::CastResult r;
        if (!physics::Cast(s, o, d, best, radius, r) || r.startedInside) continue;
        // The first hit is taken even at exactly maxDistance; after that only a strictly nearer
        // one wins, so on a tie the earlier collider stays.
        if (!bestCollider || r.distance < best) {
            best = r.distance;
            bestCollider = c;
            bestResult = r;
        }
    }
    if (!bestCollider) return false;
    hit.collider = bestCollider;
    hit.gameObject = &bestCollider->gameObject();
    hit.normal = bestResult.normal;
    hit.distance = bestResult.distance;
    // The swept sphere's centre stops one radius short of the surface. From the origin along (1,
    // 0, 0), with distance 3, radius 0.5 and normal (-1, 0, 0), the point is at x = 3.5.
    hit.point = o + d * bestResult.distance - bestResult.normal * radius;
    return true;
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius, int layerMask,
                                              bool hitTriggers) {
    std::vector<Collider*> out;
    if (!(radius >= 0.0f)) return out;
    physics::Shape probe;
    probe.kind = physics::ShapeKind::Sphere;
    probe.center = center;
    probe.radius = radius;
    Runtime* rt = Runtime::TryCurrent();
    for (Collider* c : physics::detail::AllColliders()) {
        if (c->listed_.runtime() != rt || !Counts(*c, layerMask, hitTriggers)) continue;
        if (physics::Overlap(probe, c->WorldShape())) out.push_back(c);
    }
    return out;
}

}  // namespace engine
