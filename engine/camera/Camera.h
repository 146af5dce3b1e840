#pragma once
// A view of the world. Camera space is left-handed like the engine: x right, y up, z forward
// (the transform's +z). Screen points are in pixels of Screen::width × Screen::height, origin
// top-left, y down, as the pointer reports them; the third component is the depth along the
// view direction in world units.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Listed.h"
#include "engine/physics/Ray.h"

namespace engine {

class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    float fieldOfView = 60.0f;  // vertical, degrees (perspective)
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view height in world units (orthographic)

    // The first active camera tagged "MainCamera", else the first active camera; null if none.
    static Camera* main();

    float aspect() const;  // Screen::width / Screen::height
    // World to camera space (scale of the transform ignored).
    glm::mat4 worldToCameraMatrix() const;
    // Camera space to clip space; clip-space depth runs from -1 at the near plane to 1 at the far.
    glm::mat4 projectionMatrix() const;

    // From the near plane through the pixel.
    Ray ScreenPointToRay(glm::vec2 screenPx) const;
    glm::vec3 ScreenToWorldPoint(glm::vec3 screenPxAndDepth) const;
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;

private:
    Listed<Camera> listed_;
    // Visible half extents of the view at depth 1 (perspective) or at any depth (orthographic).
    glm::vec2 HalfExtentsPerDepth() const;
};

}  // namespace engine
