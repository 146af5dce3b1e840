#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// Oriented by the transform's rotation; the size scales per axis.
class BoxCollider : public Collider {
public:
    glm::vec3 center{0.0f};  // local
    glm::vec3 size{1.0f};    // full edge lengths, local

    physics::Shape WorldShape() const override;

private:
    physics::Shape Make(const physics::Pose& p) const;
};

}  // namespace engine
