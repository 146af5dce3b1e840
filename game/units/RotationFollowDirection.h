#pragma once
// Turns a decorative object about its own axes: direction × speed degrees per second.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

class RotationFollowDirection : public engine::Component {
public:
    glm::vec3 direction{0.0f};
    float speed = 0;

protected:
    void Update() override;
};
