/*
 * Logs sounds instead of playing them. Play appends an entry and returns its id; Stop and
 * SetVolume look that entry up by id and change it, ignoring ids that are not in the log.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include <algorithm>

namespace engine {

VoiceId RecordingAudioBackend::Play(const AudioClipRef& clip, const PlayParams& params) {
    if (!clip) return 0;
    // Counting up first makes the first id 1, which leaves 0 to mean that nothing was started.
    plays_.push_back({++last_, clip->name(), params, params.volume});
    return last_;
}

void RecordingAudioBackend::Stop(VoiceId voice) {
    if (Played* p = FindMutable(voice)) p->stopped = true;
}

void RecordingAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (Played* p = FindMutable(voice)) p->volume = volume;
}

size_t RecordingAudioBackend::Count(std::string_view clip) const {
    return size_t(std::count_if(plays_.begin(), plays_.end(),
                                [&](const Played& p) { return p.clip == clip; }));
}

const RecordingAudioBackend::Played* RecordingAudioBackend::Find(VoiceId voice) const {
    for (const Played& p : plays_)
        if (p.voice == voice) return &p;
    return nullptr;
}

RecordingAudioBackend::Played* RecordingAudioBackend::FindMutable(VoiceId voice) {
    return const_cast<Played*>(Find(voice));
}

}  // namespace engine
