/*
 * Runs a particle effect from start to finish on the CPU. Play resets the state and emits the
 * first burst; each Simulate step then ages and moves the living particles, drops the expired ones
 * and emits new ones while the cycle lasts. Bursts and steady emission both go through Emit, which
 * enforces the particle limit and draws its randomness from the shared generator state.
 */
#include "engine/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime);
}

void ParticleSystem::Play() {
    particles_.clear();
    ++plays_;
    // Mixing in the play count varies the sequence between plays, yet the same seed and play
    // number repeat it. The | 1 keeps the state nonzero, since xorshift would stay at zero
    // forever.
    rng_ = (randomSeed ^ (plays_ * 0x9E3779B9u)) | 1u;
    playing_ = true;
    emitting_ = true;
    time_ = 0.0f;
    rateCarry_ = 0.0f;
    Emit(burstCount);
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    emitting_ = false;
    if (clear) particles_.clear();
}

float ParticleSystem::NextUnit() {
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // 24 bits fit a float exactly, so the largest result is 16777215/16777216, still below 1.
    return float(rng_ >> 8) * (1.0f / 16777216.0f);
}

void ParticleSystem::Emit(int count) {
    // Negative when maxParticles was lowered below the living count; nothing is emitted then.
    int room = std::max(maxParticles, 0) - int(particles_.size());
    count = std::min(count, room);
    if (count <= 0) return;
    glm::vec3 origin = transform().position();
    for (int i = 0; i < count; ++i) {
        // Uniform on the sphere.
        float z = NextUnit() * 2.0f - 1.0f;
        float a = NextUnit() * 6.28318530718f;
        float s = std::sqrt(std::max(0.0f, 1.0f - z * z));
        glm::vec3 dir(s * std::cos(a), s * std::sin(a), z);
        Particle p;
        p.position = origin + dir * (std::max(shapeRadius, 0.0f) * NextUnit());
        p.velocity = dir * startSpeed;
        p.lifetime = std::max(startLifetime, 1e-3f);
        p.size = startSize;
        p.color = startColor;
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float seconds) {
    // The negated test also rejects NaN, which `seconds <= 0` would let through.
    if (!(seconds > 0.0f)) return;
    for (auto& p : particles_) {
        p.age += seconds;
        p.velocity.y -= gravity * seconds;
        p.position += p.velocity * seconds;
        float t = std::min(p.age / p.lifetime, 1.0f);
        p.color = Color::Lerp(startColor, endColor, t);
        p.size = startSize + (endSize - startSize) * t;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (emitting_) {
        float cycle = std::max(duration, 1e-3f);
        time_ += seconds;
        // The fraction carries over: at 10 per second and 0.25 s steps, 2.5 emits 2 and keeps 0.5,
        // then 3.0 emits 3.
        rateCarry_ += std::max(rateOverTime, 0.0f) * seconds;
        int steady = int(rateCarry_);
        rateCarry_ -= float(steady);
        Emit(steady);
        if (time_ >= cycle) {
            if (loop) {
                // A long frame still starts at most one new cycle's burst.
                time_ = std::fmod(time_, cycle);
                Emit(burstCount);
            } else {
                time_ = cycle;
                emitting_ = false;
            }
        }
    }
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

}  // namespace engine
