#pragma once
// Plays clips on the current audio backend. Playback follows real time (a paused game does not
// hold a sound back), so isPlaying ends once the clip's length at its pitch has passed.
#include <glm/vec3.hpp>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    static constexpr int kDefaultPriority = 128;

    int priority = kDefaultPriority;  // 0 most important, 256 least; read at Play
    bool loop = false;                // read at Play
    bool playOnAwake = true;          // plays when enabled, if a clip is set

    const AudioClipRef& clip() const { return clip_; }
    // A new clip stops the one playing.
    void SetClip(AudioClipRef clip);
    float volume() const { return volume_; }
    void SetVolume(float v);  // clamped to 0..1
    float pitch() const { return pitch_; }
    void SetPitch(float p);  // clamped to -3..3
    bool mute() const { return mute_; }
    // A muted source keeps playing, silently.
    void SetMute(bool on);

    // From the start; a sound already playing restarts.
    void Play();
    // Also stops the one-shots.
    void Stop();
    // An extra sound over whatever plays; Play and Stop of the main clip leave it alone.
    void PlayOneShot(const AudioClipRef& clip, float volumeScale = 1.0f);
    bool isPlaying() const;

    // A one-shot at a world position, without a source.
    static void PlayClipAtPoint(const AudioClipRef& clip, glm::vec3 position, float volume = 1.0f);

    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    struct Voice {
        VoiceId id = 0;
        bool looping = false;
        double clipLeft = 0;  // seconds of the clip still to play at pitch 1, as of `since`
        double since = 0;     // real time
        float volumeScale = 1;
    };
    float Effective(float scale) const { return mute_ ? 0.0f : volume_ * scale; }
    bool Playing(const Voice& v, double now) const;
    static double Now();

    AudioClipRef clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool mute_ = false;
    Voice main_;
    std::vector<Voice> oneShots_;
};

}  // namespace engine
