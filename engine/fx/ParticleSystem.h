#pragma once
// Simple burst particles for the renderer to draw. Play restarts the system: it clears what is
// alive and emits `burstCount` particles at once (again at the start of every cycle when looping),
// plus `rateOverTime` per second while emitting. Each particle flies out in a random direction at
// `startSpeed`, falls with `gravity`, and blends from the start to the end colour and size over its
// lifetime. Particles live in world space and are simulated in the component's Update on scaled
// time. Random directions come from the system's own seeded generator, never the game's.
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 0.0f;
    Color color;
};

class ParticleSystem : public Component {
public:
    float duration = 1.0f;  // seconds of one emission cycle
    bool loop = false;
    bool playOnAwake = false;
    float startLifetime = 1.0f;
    float startSpeed = 2.0f;
    float startSize = 0.2f;
    float endSize = 0.2f;
    Color startColor = Color::White();
    Color endColor = Color(1, 1, 1, 0);
    int burstCount = 20;
    float rateOverTime = 0.0f;
    float gravity = 0.0f;      // world units per second², downward
    float shapeRadius = 0.0f;  // particles start within this distance of the transform
    int maxParticles = 1000;
    std::uint32_t randomSeed = 1;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    void Play();
    // Stops emitting; living particles finish their lives unless `clear`.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    // Advances emission and particles (the Update does this with the frame time).
    void Simulate(float seconds);

    // From Play until Stop, or until a cycle that does not loop has ended and its particles died.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    float time() const { return time_; }  // seconds into the current cycle
    int particleCount() const { return int(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    void Awake() override;
    void Update() override;

private:
    void Emit(int count);
    float NextUnit();  // [0, 1)

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    float time_ = 0.0f;
    float rateCarry_ = 0.0f;
    std::uint32_t rng_ = 1;
    std::uint32_t plays_ = 0;
};

}  // namespace engine
