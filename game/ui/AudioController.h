#pragma once
// The game scene's sound effects. Every entry gets an audio source of its own when the
// controller wakes, so different sounds overlap while one sound played again restarts. Nothing
// plays while the saved sound setting is off; a sound already playing is left to finish.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/ui/SoundName.h"

namespace engine {
class AudioSource;
}

// One sound entry as the scene sets it; `audio` is filled when the controller wakes.
struct Sounds {
    SoundName name = SoundName::Click;
    float volume = 1;
    engine::AudioClipRef clip;
    engine::Handle<engine::AudioSource> audio;
};

class AudioController : public engine::Component {
public:
    // High on the engine's scale, where 0 is the most important.
    static constexpr int kSoundPriority = 1;
    static constexpr float kMinRandomPitch = 0.8f;
    static constexpr float kMaxRandomPitch = 1.2f;

    // What the scene sets. Of several entries with one name only the first is used.
    std::vector<Sounds> sounds;
    // Prepared like the sounds; nothing plays them.
    std::vector<Sounds> musics;

    // randomPitch: a pitch between kMinRandomPitch and kMaxRandomPitch for this play only.
    void PlaySound(SoundName name, bool randomPitch);
    // The saved sound setting, read at each call; on when there is no save store.
    bool IsSound() const;
    void StopSound(SoundName name);
    void StopMusic(SoundName name);
    void SoundUpdate(bool mute);
    void MusicUpdate(bool mute);

    void Awake() override;

private:
    // The source of the first entry with that name, or null.
    static engine::AudioSource* SourceOf(const std::vector<Sounds>& list, SoundName name);
    void Prepare(std::vector<Sounds>& list, bool highPriority);
};
