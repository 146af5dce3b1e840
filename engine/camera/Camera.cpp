/*
 * Maps points between world space, camera space and screen pixels, and picks the main camera of
 * the current runtime. Both point conversions scale by HalfExtentsPerDepth, which limits the field
 * of view exactly as projectionMatrix does, so picking and projection agree. Nothing is cached:
 * each call reads the transform and Screen afresh, so a resize shows in the next result.
 */
#include "engine/camera/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"

namespace engine {

namespace {
// std::clamp would let NaN through, so a non-finite value becomes lo instead.
float Clamp(float v, float lo, float hi) {
    return std::isfinite(v) ? std::clamp(v, lo, hi) : lo;
}
}  // namespace

Camera::Camera() : listed_(this, Runtime::TryCurrent()) {}

Camera::~Camera() = default;

Camera* Camera::main() {
    Runtime* rt = Runtime::TryCurrent();
    Camera* first = nullptr;
    for (Camera* c : Listed<Camera>::All()) {
        // The list spans every runtime in the process, so cameras made in another one are skipped.
        if (c->listed_.runtime() != rt || !c->isActiveAndEnabled()) continue;
        if (c->gameObject().CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

float Camera::aspect() const {
    if (Screen::width <= 0 || Screen::height <= 0) return 1.0f;
    return float(Screen::width) / float(Screen::height);
}

glm::vec2 Camera::HalfExtentsPerDepth() const {
    float h = orthographic ? std::max(std::abs(orthographicSize), 1e-6f)
                           : std::tan(glm::radians(Clamp(fieldOfView, 1e-3f, 179.0f)) * 0.5f);
    return {h * aspect(), h};
}

glm::mat4 Camera::worldToCameraMatrix() const {
    glm::mat4 world = glm::translate(glm::mat4(1.0f), transform().position()) *
                      glm::mat4_cast(transform().rotation());
    return glm::inverse(world);
}

glm::mat4 Camera::projectionMatrix() const {
    float n = std::max(nearClipPlane, 1e-4f);
    // Keeps far beyond near, since equal planes would divide by zero in the projection.
    float f = std::max(farClipPlane, n + 1e-3f);
    if (orthographic) {
        glm::vec2 e = HalfExtentsPerDepth();
        return glm::orthoLH_NO(-e.x, e.x, -e.y, e.y, n, f);
    }
    return glm::perspectiveLH_NO(glm::radians(Clamp(fieldOfView, 1e-3f, 179.0f)), aspect(), n, f);
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 p) const {
    float w = float(std::max(Screen::width, 1)), h = float(std::max(Screen::height, 1));
    // Pixel y runs down and camera y up, hence the flip. On a 540 × 960 screen, pixel (405, 240)
    // gives (0.5, 0.5); with orthographicSize 5 that is 1.40625 right and 2.5 up.
    glm::vec2 ndc(p.x / w * 2.0f - 1.0f, 1.0f - p.y / h * 2.0f);
    glm::vec2 e = HalfExtentsPerDepth();
    float scale = orthographic ? 1.0f : p.z;
    glm::vec3 local(ndc.x * e.x * scale, ndc.y * e.y * scale, p.z);
    return transform().position() + transform().rotation() * local;
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    // The conjugate undoes the rotation because a unit quaternion's conjugate is its inverse.
    glm::vec3 local = glm::conjugate(transform().rotation()) * (world - transform().position());
    glm::vec2 e = HalfExtentsPerDepth();
    float depth = local.z;
    if (!orthographic) {
        // Points on the camera plane have no projection; keep them finite and far out.
        float z = std::abs(depth) < 1e-6f ? (depth < 0.0f ? -1e-6f : 1e-6f) : depth;
        e *= z;
    }
    glm::vec2 ndc(local.x / e.x, local.y / e.y);
    float w = float(std::max(Screen::width, 1)), h = float(std::max(Screen::height, 1));
    return {(ndc.x + 1.0f) * 0.5f * w, (1.0f - ndc.y) * 0.5f * h, depth};
}

Ray Camera::ScreenPointToRay(glm::vec2 px) const {
    float n = std::max(nearClipPlane, 1e-4f);
    glm::vec3 onNear = ScreenToWorldPoint({px.x, px.y, n});
    if (orthographic) return Ray(onNear, transform().forward());
    // Perspective rays fan out from the camera position, so the direction runs from there to the
    // near point and is not unit length here.
    return Ray(onNear, onNear - transform().position());
}

}  // namespace engine
