/*
 * Adds a turn about local z each frame, scaled by frame time so the speed holds at any frame rate.
 */
#include "game/units/RotationObj.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void RotationObj::Update() {
    const float degrees = speed * engine::Time::deltaTime;
    transform().SetLocalRotation(transform().localRotation() *
                                 glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)));
}
