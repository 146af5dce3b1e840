#pragma once
// The game scene's sound entries: one per sound name, with its synthesised clip and volume.
#include <vector>

#include "game/ui/AudioController.h"

namespace engine {
class GameObject;
}

namespace content {

std::vector<Sounds> GameSounds();
// An audio controller on `host` with the game's sounds. Call it while the scene builds or on an
// inactive host, as a scene builder does: the entries must be in place when the controller wakes.
AudioController& AddAudioController(engine::GameObject& host);

}  // namespace content
