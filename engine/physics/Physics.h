#pragma once
// Scene queries against the colliders of the current runtime. Only colliders that are enabled, on
// an active object and on a layer of the mask count; each is taken at its transform's pose at the
// moment of the query. A ray or sphere that starts inside a collider does not hit that collider.
#include <glm/glm.hpp>
#include <limits>
#include <vector>

#include "engine/physics/Layers.h"
#include "engine/physics/Ray.h"

namespace engine {

class Collider;
class GameObject;
class Runtime;
class Transform;

// The pointers are valid for the frame of the query only (objects are freed at the end of the
// frame they were destroyed in); keep a Handle to hold on to what was hit.
struct RaycastHit {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    glm::vec3 point{0.0f};   // on the collider's surface
    glm::vec3 normal{0.0f};  // the surface's outward normal there
    float distance = 0.0f;   // along the ray (for a sphere cast, how far its centre travelled)

    Transform* transform() const;
};

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest hit within maxDistance; `hit` is left untouched without one.
    static bool Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit& hit,
                        bool hitTriggers = true);
    // A sphere of `radius` swept along the ray; the nearest collider it meets.
    static bool SphereCast(const Ray& ray, float radius, float maxDistance, int layerMask,
                           RaycastHit& hit, bool hitTriggers = true);
    // Every collider touching the sphere, in creation order.
    static std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius,
                                                int layerMask = LayerMask::Everything,
                                                bool hitTriggers = true);
};

namespace physics {
// Adds the trigger-contact system to the runtime's Triggers phase. Idempotent per runtime; every
// collider calls it when it is created, so a scene with colliders always has contacts.
void Install(Runtime& runtime);
}  // namespace physics

}  // namespace engine
