/*
 * Moves a particle system to the wanted place with a zero-length tween and plays it only from that
 * tween's completion. A merge chains both effects: once its own particles are placed, it starts
 * the move effect at the same position and then plays. Callbacks hold handles rather than raw
 * pointers, because the controller, the particles or the unit may be freed before a tween
 * completes.
 */
#include "game/units/EffectController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"

namespace {

// A zero-length move: the particles stand at the place at once, the completion follows on the
// next tween update.
engine::TweenRef PlaceAt(engine::ParticleSystem& particles, glm::vec3 position) {
    engine::Handle<engine::Transform> t(particles.transform());
    return engine::Runtime::Current().tweens().To<glm::vec3>(
        t->GetInstanceID(), [t] { return t ? t->position() : glm::vec3(0.0f); },
        [t](const glm::vec3& p) {
            if (t) t->SetPosition(p);
        },
        position, 0.0f);
}

}  // namespace

void EffectController::ConfigureScene(engine::ParticleSystem* mergeCharacter,
                                      engine::ParticleSystem* moveCharacter) {
    particleMergeCharacter = engine::Handle<engine::ParticleSystem>(mergeCharacter);
    particleMoveCharacter = engine::Handle<engine::ParticleSystem>(moveCharacter);
}

void EffectController::PlayMoveCharacterEffect(glm::vec3 position) {
    engine::ParticleSystem* particles = particleMoveCharacter.get();
    if (!particles) return;
    // Stopped before the move, so that a running effect ends first and the restart happens at the
    // new place.
    particles->Stop();
    engine::Handle<EffectController> self(this);
    PlaceAt(*particles, position).OnComplete([self] {
        if (self.alive()) self->PlayMoveParticle();
    });
}

void EffectController::PlayMoveParticle() {
    if (engine::ParticleSystem* particles = particleMoveCharacter.get()) particles->Play();
}

void EffectController::PlayMergeEffect(engine::Transform& tfmCharacter, glm::vec3 position) {
    // Without merge particles neither effect plays, since the move effect is started from this
    // completion; the scale pulse below runs regardless.
    if (engine::ParticleSystem* particles = particleMergeCharacter.get()) {
        particles->Stop();
        engine::Handle<EffectController> self(this);
        PlaceAt(*particles, position).OnComplete([self, position] {
            if (!self.alive()) return;
            self->PlayMoveCharacterEffect(position);
            if (engine::ParticleSystem* merge = self->particleMergeCharacter.get()) merge->Play();
        });
    }
    engine::Handle<engine::Transform> unit(tfmCharacter);
    // The unit grows to 1.2 in half a second and returns to 1.0 in another half, so the pulse ends
    // at scale 1 whatever scale it began with.
    engine::ui::TweenScale(tfmCharacter, glm::vec3(kPulseScale), kPulseHalf).OnComplete([unit] {
        if (unit) engine::ui::TweenScale(*unit, glm::vec3(1.0f), kPulseHalf);
    });
}
