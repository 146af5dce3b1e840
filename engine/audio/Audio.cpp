#include "engine/audio/Audio.h"

namespace engine {
namespace {
std::shared_ptr<AudioBackend>& Slot() {
    static std::shared_ptr<AudioBackend> slot = std::make_shared<NullAudioBackend>();
    return slot;
}
}  // namespace

AudioBackend& Audio::backend() {
    return *Slot();
}

void Audio::SetBackend(std::shared_ptr<AudioBackend> backend) {
    Slot() = backend ? std::move(backend) : std::make_shared<NullAudioBackend>();
}

}  // namespace engine
