/*
 * Moves an object straight toward a stored destination, one clamped step per Update.
 * SetDestination only records the target; Update reads it with the transform, writes the new
 * position and facing, and leaves the velocity for callers to read. Arriving does not clear the
 * path: hasPath_ stays true until ResetPath or Warp.
 */
#include "engine/nav/NavMeshAgent.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
glm::vec2 Flat(const glm::vec3& v) {
    return {v.x, v.z};
}
}  // namespace

bool NavMeshAgent::SetDestination(const glm::vec3& target) {
    if (!Finite(target)) return false;
    destination_ = target;
    hasPath_ = true;
    return true;
}

void NavMeshAgent::ResetPath() {
    hasPath_ = false;
    velocity_ = glm::vec3(0.0f);
}

void NavMeshAgent::Warp(const glm::vec3& position) {
    if (!Finite(position)) return;
    transform().SetPosition(position);
    ResetPath();
}

float NavMeshAgent::remainingDistance() const {
    if (!hasPath_) return 0.0f;
    return glm::length(Flat(destination_) - Flat(transform().position()));
}

void NavMeshAgent::Update() {
    // Zeroed first, so each early return below reports a standing agent.
    velocity_ = glm::vec3(0.0f);
    if (!hasPath_ || isStopped) return;
    float dt = Time::deltaTime;
    // Written negated so that a NaN frame time is rejected too; dt is a divisor below.
    if (!(dt > 0.0f)) return;
    glm::vec3 pos = transform().position();
    glm::vec2 to = Flat(destination_) - Flat(pos);
    float dist = glm::length(to);
    float stopAt = std::max(stoppingDistance, 0.0f);
    if (dist <= stopAt || dist < 1e-6f) return;
    glm::vec2 dir = to / dist;
    // The step ends at the stopping distance at the latest: speed 3.5, dt 0.1, dist 1 and stopAt
    // 0.8 give min(0.35, 0.2) = 0.2.
    float step = std::min(std::max(speed, 0.0f) * dt, dist - stopAt);
    if (step <= 0.0f) return;
    glm::vec3 move(dir.x * step, 0.0f, dir.y * step);
    transform().SetPosition(pos + move);
    velocity_ = move / dt;
    // quatLookAtLH looks down +z, the engine's forward.
    if (updateRotation)
        transform().SetRotation(glm::quatLookAtLH(glm::vec3(dir.x, 0.0f, dir.y), {0, 1, 0}));
}

void NavMeshAgent::OnDisable() {
    velocity_ = glm::vec3(0.0f);
}

}  // namespace engine
