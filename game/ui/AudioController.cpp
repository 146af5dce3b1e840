/*
 * Gives every configured sound and music entry its own audio source and plays, stops or mutes
 * entries by name. Awake creates the sources and stores them in the entries, so it must run before
 * the other methods have any effect.
 */
#include "game/ui/AudioController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/data/DBController.h"

void AudioController::Awake() {
    Prepare(sounds, true);
    Prepare(musics, false);
}

void AudioController::Prepare(std::vector<Sounds>& list, bool highPriority) {
    // Entries are taken by reference, because the new source's handle is written back into the
    // list.
    for (Sounds& entry : list) {
        auto& source = gameObject().AddComponent<engine::AudioSource>();
        source.playOnAwake = false;
        source.SetClip(entry.clip);
        if (highPriority) source.priority = kSoundPriority;
        source.SetVolume(entry.volume);
        entry.audio = engine::Handle<engine::AudioSource>(&source);
    }
}

bool AudioController::IsSound() const {
    const DBController* db = DBController::Instance();
    // Sound counts as on while there is no data controller to ask.
    return db ? db->IS_SOUND_ON() : true;
}

// The first entry with the name wins; an unknown name, or an entry without a source, gives null.
engine::AudioSource* AudioController::SourceOf(const std::vector<Sounds>& list, SoundName name) {
    for (const Sounds& entry : list)
        if (entry.name == name) return entry.audio.get();
    return nullptr;
}

void AudioController::PlaySound(SoundName name, bool randomPitch) {
    // The setting is read on each call, so a change applies from the next sound.
    if (!IsSound()) return;
    engine::AudioSource* source = SourceOf(sounds, name);
    if (!source) return;
    if (randomPitch) {
        source->priority = kSoundPriority;
        source->SetPitch(engine::Random::Range(kMinRandomPitch, kMaxRandomPitch));
    } else {
        // Whatever pitch an earlier random play left on the source.
        source->SetPitch(1.0f);
    }
    source->Play();
}

void AudioController::StopSound(SoundName name) {
    if (engine::AudioSource* source = SourceOf(sounds, name)) source->Stop();
}

void AudioController::StopMusic(SoundName name) {
    if (engine::AudioSource* source = SourceOf(musics, name)) source->Stop();
}

void AudioController::SoundUpdate(bool mute) {
    // Sets the mute flag without stopping or starting a source.
    for (const Sounds& entry : sounds)
        if (entry.audio) entry.audio->SetMute(mute);
}

void AudioController::MusicUpdate(bool mute) {
    for (const Sounds& entry : musics)
        if (entry.audio) entry.audio->SetMute(mute);
}
