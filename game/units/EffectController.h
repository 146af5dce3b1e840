#pragma once
// The particle effects of the board: a unit settling on a cell, and a merge with a short scale
// pulse of the new unit. A new effect restarts its particles at the new place.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

class EffectController : public engine::Component {
public:
    static constexpr float kPulseScale = 1.2f;
    static constexpr float kPulseHalf = 0.5f;

    // What the scene sets.
    void ConfigureScene(engine::ParticleSystem* mergeCharacter,
                        engine::ParticleSystem* moveCharacter);

    void PlayMoveCharacterEffect(glm::vec3 position);
    void PlayMergeEffect(engine::Transform& tfmCharacter, glm::vec3 position);

    engine::ParticleSystem* ParticleMergeCharacter() const { return particleMergeCharacter.get(); }
    engine::ParticleSystem* ParticleMoveCharacter() const { return particleMoveCharacter.get(); }

private:
    void PlayMoveParticle();

    engine::Handle<engine::ParticleSystem> particleMergeCharacter;
    engine::Handle<engine::ParticleSystem> particleMoveCharacter;
};
