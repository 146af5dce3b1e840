#include "engine/tween/Tween.h"

#include <cmath>

namespace engine {

glm::quat Interpolate(const glm::quat& a, const glm::quat& b, float p) {
    // q and -q are the same rotation; pick the one within 90 degrees of a.
    glm::quat to = b;
    float cosTheta = glm::dot(a, b);
    if (cosTheta < 0.0f) {
        to = -b;
        cosTheta = -cosTheta;
    }
    // Nearly equal: sin(theta) is too small to divide by, and a straight blend is as good.
    if (cosTheta > 0.9995f) return glm::normalize(a + (to - a) * p);
    const float theta = std::acos(cosTheta);
    return (std::sin((1.0f - p) * theta) * a + std::sin(p * theta) * to) / std::sin(theta);
}

}  // namespace engine
