/*
 * Plays one main clip and any number of overlapping one-shots through the current backend. The
 * backend is never asked whether a voice has ended: each voice records its start time and the clip
 * seconds it had left, and Playing works out the rest from the clock and the pitch. Volume, pitch
 * and Stop therefore act on the main voice and the one-shots alike.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

double AudioSource::Now() {
    return Time::realtimeSinceStartup;
}

// Elapsed time counts at the size of the pitch, so a 2 s clip at pitch 2 or -2 is over after 1 s.
bool AudioSource::Playing(const Voice& v, double now) const {
    if (!v.id) return false;
    const double speed = std::abs(double(pitch_));
    // At pitch 0 a sound stands still without ending.
    if (v.looping || speed < 1e-6) return true;
    return (now - v.since) * speed < v.clipLeft;
}

// Setting the same clip again leaves it playing; a different one stops the main voice but not the
// one-shots.
void AudioSource::SetClip(AudioClipRef clip) {
    if (clip == clip_) return;
    if (main_.id) {
        Audio::backend().Stop(main_.id);
        main_ = {};
    }
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float v) {
    // Written so that NaN fails the comparison and becomes 0.
    volume_ = v >= 0.0f ? std::min(v, 1.0f) : 0.0f;
    if (main_.id) Audio::backend().SetVolume(main_.id, Effective(1));
    for (auto& s : oneShots_) Audio::backend().SetVolume(s.id, Effective(s.volumeScale));
}

// Time already played must be charged at the old pitch before the new one is stored. A 4 s clip
// that ran 1 s at pitch 1 has 3 s left, which pitch 2 uses up in 1.5 s.
void AudioSource::SetPitch(float p) {
    const double now = Now(), speed = std::abs(double(pitch_));
    auto advance = [&](Voice& v) {
        v.clipLeft = std::max(0.0, v.clipLeft - (now - v.since) * speed);
        v.since = now;
    };
    advance(main_);
    for (auto& s : oneShots_) advance(s);
    pitch_ = std::isfinite(p) ? std::clamp(p, -3.0f, 3.0f) : 1.0f;
}

void AudioSource::SetMute(bool on) {
    mute_ = on;
    // The volume stays as it was; the call is there to send the levels of live voices again.
    SetVolume(volume_);
}

void AudioSource::Play() {
    if (!clip_) {
        Log::Warning("AudioSource on {0}: Play without a clip", gameObject().name());
        return;
    }
    AudioBackend& b = Audio::backend();
    if (main_.id) b.Stop(main_.id);
    main_ = {};
    PlayParams p;
    p.volume = Effective(1);
    p.pitch = pitch_;
    p.loop = loop;
    p.priority = std::clamp(priority, 0, 256);
    p.position = transform().position();
    const VoiceId id = b.Play(clip_, p);
    // An id of 0 leaves main_ empty, so a refused sound does not count as playing.
    if (id) main_ = {id, loop, double(clip_->length()), Now(), 1};
}

void AudioSource::Stop() {
    AudioBackend& b = Audio::backend();
    if (main_.id) b.Stop(main_.id);
    main_ = {};
    for (auto& s : oneShots_) b.Stop(s.id);
    oneShots_.clear();
}

void AudioSource::PlayOneShot(const AudioClipRef& clip, float volumeScale) {
    if (!clip) return;
    const float scale = volumeScale >= 0.0f ? volumeScale : 0.0f;
    const double now = Now();
    // Finished voices are dropped here, which keeps the list from growing with every shot.
    std::erase_if(oneShots_, [&](const Voice& v) { return !Playing(v, now); });
    PlayParams p;
    p.volume = Effective(scale);
    p.pitch = pitch_;
    p.priority = std::clamp(priority, 0, 256);
    p.position = transform().position();
    const VoiceId id = Audio::backend().Play(clip, p);
    if (id) oneShots_.push_back({id, false, double(clip->length()), now, scale});
}

bool AudioSource::isPlaying() const {
    const double now = Now();
    if (Playing(main_, now)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(),
                       [&](const Voice& v) { return Playing(v, now); });
}

void AudioSource::PlayClipAtPoint(const AudioClipRef& clip, glm::vec3 position, float volume) {
    if (!clip) return;
    PlayParams p;
    p.volume = volume >= 0.0f ? std::min(volume, 1.0f) : 0.0f;
    p.atPoint = true;
    p.position = position;
    // The voice id is not kept, so the sound cannot be stopped or adjusted afterwards.
    Audio::backend().Play(clip, p);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip_) Play();
}

}  // namespace engine
