#pragma once
// A camera as the painter sees it: view and projection matrices and the viewport in pixels.
#include <glm/glm.hpp>
#include <optional>

#include "engine/core/Color.h"

namespace engine {

struct View {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec2 viewport{540.0f, 960.0f};
    glm::vec3 eye{0.0f};  // camera position in the world
    glm::vec3 cameraUp{0, 1, 0};
    Color background{0.1f, 0.1f, 0.12f, 1};
    bool orthographic = false;

    static View Make(const glm::mat4& view, const glm::mat4& projection, glm::vec2 viewport);

    // Screen pixels (origin top-left, y down) and the depth in front of the camera (view-space
    // z, the engine's camera looking down +z); nullopt for a point behind it or on its plane.
    std::optional<glm::vec3> Project(const glm::vec3& world) const;
    // Screen size of one world unit at a depth.
    float PixelsPerUnit(float depth) const;
};

}  // namespace engine
