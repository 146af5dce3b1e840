#pragma once
// A backend for tests: remembers every sound started, with its settings, and what happened to it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class RecordingAudioBackend final : public AudioBackend {
public:
    struct Played {
        VoiceId voice;
        std::string clip;
        PlayParams params;
        float volume;  // the latest volume set
        bool stopped = false;
    };

    VoiceId Play(const AudioClipRef& clip, const PlayParams& params) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;

    const std::vector<Played>& plays() const { return plays_; }
    size_t Count(std::string_view clip) const;
    const Played* Last() const { return plays_.empty() ? nullptr : &plays_.back(); }
    const Played* Find(VoiceId voice) const;
    void Clear() { plays_.clear(); }

private:
    Played* FindMutable(VoiceId voice);
    std::vector<Played> plays_;
    VoiceId last_ = 0;
};

}  // namespace engine
