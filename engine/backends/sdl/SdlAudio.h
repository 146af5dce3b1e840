#pragma once
// The window's audio: SDL_mixer channels fed with chunks built from the clips' samples,
// resampled for the device and for each pitch.
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

class SdlAudioBackend final : public AudioBackend {
public:
    // Opens the mixer with `channels` voices. Without a usable audio device it logs a warning and
    // returns the null backend instead.
    static std::shared_ptr<AudioBackend> Create(int channels = 16);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    VoiceId Play(const AudioClipRef& clip, const PlayParams& params) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;

private:
    struct Impl;
    explicit SdlAudioBackend(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
