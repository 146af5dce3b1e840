#pragma once
// Base of the collider shapes. A collider counts while it is enabled and its object is active; it
// follows its transform's world position, rotation and scale (a non-uniform scale under a rotated
// parent is taken as the lossy scale). Triggers report contacts through OnTriggerEnter.
#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Listed.h"
#include "engine/core/Transform.h"
#include "engine/physics/Geometry.h"
#include "engine/physics/Physics.h"

namespace engine {

namespace physics {
class TriggerSystem;

struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
};
// The transform's cached world position, rotation and lossy scale.
Pose WorldPose(const Transform& t);
}  // namespace physics

class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool isTrigger = false;

    // The shape at the transform's current pose, in world space.
    virtual physics::Shape WorldShape() const = 0;
    // Against this collider alone, whatever its layer, trigger flag or active state.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

protected:
    // The collider's own fields its shape is made from, padded with zeros.
    using ShapeInputs = std::array<float, 7>;
    // The shape last made, remade only when the world pose or those fields changed: most
    // colliders stand still most frames, and every query and contact pass asks for it.
    template <class Make>
    physics::Shape CachedShape(const ShapeInputs& inputs, Make make) const {
        const std::uint64_t stamp = transform().worldStamp();
        if (stamp != shapeStamp_ || inputs != shapeInputs_) {
            shape_ = make(physics::WorldPose(transform()));
            shapeStamp_ = stamp;
            shapeInputs_ = inputs;
        }
        return shape_;
    }

private:
    mutable physics::Shape shape_;
    mutable std::uint64_t shapeStamp_ = 0;
    mutable ShapeInputs shapeInputs_{};

    friend class Physics;
    friend class physics::TriggerSystem;
    Listed<Collider> listed_;
    // The shape and trigger flag at the last contact pass: the next one sweeps from its centre,
    // and a collider that has not changed since keeps its pairs' answers.
    physics::Shape passShape_;
    float passRadius_ = 0.0f;  // of the sphere around passShape_'s centre that holds it
    bool passTrigger_ = false;
    std::uint64_t lastPass_ = 0;
    std::uint32_t sweepRank_ = 0;  // its place in the last pass's sweep order
};

namespace physics::detail {
// Every collider alive, in creation order.
const std::vector<Collider*>& AllColliders();
}  // namespace physics::detail

}  // namespace engine
