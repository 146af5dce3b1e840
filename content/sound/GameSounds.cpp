/*
 * Pairs a fixed table of sound names and volumes with clips from the art library, and hands the
 * finished list to an audio controller added to the caller's object.
 */
#include "content/sound/GameSounds.h"

#include "content/art/ArtLibrary.h"
#include "engine/core/GameObject.h"

namespace content {

std::vector<Sounds> GameSounds() {
    struct Entry {
        SoundName name;
        float volume;
    };
    // The frequent ones sit a little lower so a busy board does not get loud.
    static constexpr Entry kEntries[] = {
        {SoundName::Click, 0.8f}, {SoundName::Coin, 0.7f},  {SoundName::LuckySpin, 0.9f},
        {SoundName::Merge, 1.0f}, {SoundName::Popup, 0.9f}, {SoundName::BuyCharacter, 0.9f},
        {SoundName::Win, 1.0f},
    };
    std::vector<Sounds> sounds;
    for (const Entry& e : kEntries) {
        Sounds s;
        s.name = e.name;
        s.volume = e.volume;
        // The clip is looked up by the name's text, so ToString and the library's names have to
        // agree.
        s.clip = art::ArtLibrary::Sound(ToString(e.name));
        sounds.push_back(std::move(s));
    }
    return sounds;
}

AudioController& AddAudioController(engine::GameObject& host) {
    auto& controller = host.AddComponent<AudioController>();
    controller.sounds = GameSounds();
    return controller;
}

}  // namespace content
