#pragma once
// Where sounds go: the mixer in the window, a recorder in tests, nothing when headless.
#include <cstdint>
#include <glm/vec3.hpp>

#include "engine/audio/AudioClip.h"

namespace engine {

using VoiceId = std::uint64_t;  // 0: nothing is playing

struct PlayParams {
    float volume = 1;  // 0..1, mute already applied
    float pitch = 1;   // playback speed
    bool loop = false;
    int priority = 128;  // 0 most important, 256 least
    bool atPoint = false;
    glm::vec3 position{0.0f};
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Returns 0 when the sound cannot play (no clip, no free voice).
    virtual VoiceId Play(const AudioClipRef& clip, const PlayParams& params) = 0;
    // Unknown or finished voices are ignored.
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
};

class NullAudioBackend final : public AudioBackend {
public:
    VoiceId Play(const AudioClipRef& clip, const PlayParams&) override {
        return clip ? ++last_ : 0;
    }
    void Stop(VoiceId) override {}
    void SetVolume(VoiceId, float) override {}

private:
    VoiceId last_ = 0;
};

}  // namespace engine
