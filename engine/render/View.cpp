/*
 * Derives the camera's position and up axis from the inverse view matrix, then maps world points
 * to pixels.
 */
#include "engine/render/View.h"

#include <cmath>

namespace engine {

namespace {
constexpr float kNearest = 1e-3f;
}

View View::Make(const glm::mat4& view, const glm::mat4& projection, glm::vec2 viewport) {
    View v;
    v.view = view;
    v.projection = projection;
    v.viewport = viewport;
    glm::mat4 inv = glm::inverse(view);
    v.eye = glm::vec3(inv[3]);
    glm::vec3 up = glm::vec3(inv[1]);
    float len = glm::length(up);
    v.cameraUp = len > 0 ? up / len : glm::vec3(0, 1, 0);
    // Indexed by column, then row: this term feeds view z into clip w, and it is zero when w does
    // not depend on depth.
    v.orthographic = projection[2][3] == 0.0f;
    return v;
}

std::optional<glm::vec3> View::Project(const glm::vec3& world) const {
    glm::vec4 eyeSpace = view * glm::vec4(world, 1.0f);
    glm::vec4 clip = projection * eyeSpace;
    float depth = orthographic ? eyeSpace.z : clip.w;
    // The negated comparisons also reject NaN.
    if (!(clip.w > kNearest) || !(depth > kNearest) || !std::isfinite(clip.x) ||
        !std::isfinite(clip.y))
        return std::nullopt;
    float nx = clip.x / clip.w;
    float ny = clip.y / clip.w;
    // The centre of a 540 by 960 viewport (nx = ny = 0) gives (270, 480); y is flipped so that ny
    // = 1 is the top row.
    return glm::vec3((nx * 0.5f + 0.5f) * viewport.x, (0.5f - ny * 0.5f) * viewport.y, depth);
}

float View::PixelsPerUnit(float depth) const {
    float perUnitAtOne = std::abs(projection[1][1]) * viewport.y * 0.5f;
    if (orthographic) return perUnitAtOne;
    if (!(depth > kNearest)) return 0;
    return perUnitAtOne / depth;
}

}  // namespace engine
