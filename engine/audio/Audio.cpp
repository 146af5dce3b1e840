/*
 * Creates the null backend on first request, so storing a null pointer is enough to restore it.
 */
#include "engine/audio/Audio.h"

#include "engine/core/EngineContext.h"

namespace engine {

AudioBackend& Audio::backend() {
    if (!engineContext.audio) engineContext.audio = std::make_shared<NullAudioBackend>();
    return *engineContext.audio;
}

void Audio::SetBackend(std::shared_ptr<AudioBackend> backend) {
    engineContext.audio = std::move(backend);
}

}  // namespace engine
