/*
 * Each builder creates a named object at the given position, adds one collider, sets its shape and
 * returns a reference, so a test can go on to scale, turn, disable or destroy it. A test makes its
 * World before calling them.
 */
#pragma once
// Small builders for objects carrying one collider, shared by the physics tests.
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"

namespace tl::test {

// A positive angle turns +z towards +x, so Yaw(90) lays an object's local x axis along the world's
// z line.
inline glm::quat Yaw(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0));
}

inline engine::SphereCollider& AddSphere(const std::string& name, glm::vec3 at, float radius,
                                         int layer = 0) {
    auto& go = engine::GameObject::Create(name);
    go.SetLayer(layer);
    go.transform().SetLocalPosition(at);
    auto& c = go.AddComponent<engine::SphereCollider>();
    c.radius = radius;
    return c;
}

inline engine::BoxCollider& AddBox(const std::string& name, glm::vec3 at, glm::vec3 size,
                                   int layer = 0) {
    auto& go = engine::GameObject::Create(name);
    go.SetLayer(layer);
    go.transform().SetLocalPosition(at);
    auto& c = go.AddComponent<engine::BoxCollider>();
    c.size = size;
    return c;
}

// The height is the full length with both caps: 2 reaches 1 unit either way from the centre. The
// direction is one of CapsuleCollider's axis constants.
inline engine::CapsuleCollider& AddCapsule(const std::string& name, glm::vec3 at, float radius,
                                           float height, int direction) {
    auto& go = engine::GameObject::Create(name);
    go.transform().SetLocalPosition(at);
    auto& c = go.AddComponent<engine::CapsuleCollider>();
    c.radius = radius;
    c.height = height;
    c.direction = direction;
    return c;
}

}  // namespace tl::test
