#pragma once
#include <cmath>
#include <glm/glm.hpp>

namespace engine {

// A half-line; the direction is kept unit length (zero when built from a zero vector, which then
// hits nothing).
struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};

    Ray() = default;
    Ray(const glm::vec3& o, const glm::vec3& d) : origin(o) {
        float len2 = glm::dot(d, d);
        direction = len2 > 1e-24f ? d / std::sqrt(len2) : glm::vec3(0.0f);
    }
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
