#pragma once
// Walks its object in a straight line across the ground plane (the height is kept) toward a
// destination at `speed`, in its own Update with the scaled frame time, and halts once within
// `stoppingDistance`. The board has no obstacles, so there is no mesh and no avoidance. Like every
// Update, it runs from the frame after the agent was created, and only while it is enabled.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class NavMeshAgent : public Component {
public:
    float speed = 3.5f;  // world units per second
    float stoppingDistance = 0.0f;
    bool isStopped = false;      // holds the agent in place; the destination is kept
    bool updateRotation = true;  // turn to face the direction of travel

    // Returns false (and changes nothing) for a point that is not finite.
    bool SetDestination(const glm::vec3& target);
    // Clears the destination; the agent stands still.
    void ResetPath();
    // Moves the agent there at once and clears the destination.
    void Warp(const glm::vec3& position);

    bool hasPath() const { return hasPath_; }
    const glm::vec3& destination() const { return destination_; }
    // Across the ground plane; 0 without a destination.
    float remainingDistance() const;
    // Of the last step; zero while stopped, arrived, disabled or without a destination.
    const glm::vec3& velocity() const { return velocity_; }

    void Update() override;
    void OnDisable() override;

private:
    glm::vec3 destination_{0.0f};
    glm::vec3 velocity_{0.0f};
    bool hasPath_ = false;
};

}  // namespace engine
