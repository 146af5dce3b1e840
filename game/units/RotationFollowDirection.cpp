/*
 * Multiplies each frame's small turn onto the right of the local rotation, so it follows the
 * object's own axes.
 */
#include "game/units/RotationFollowDirection.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void RotationFollowDirection::Update() {
    const glm::vec3 degrees = direction * (speed * engine::Time::deltaTime);
    transform().SetLocalRotation(transform().localRotation() * glm::quat(glm::radians(degrees)));
}
