#pragma once
// The last stage of the sound mix. Voices are mixed quietly (each at kVoiceGain, so several
// loud ones can overlap without the mixer saturating), then this brings the sum back up by
// kMakeUp and holds it under a ceiling. It looks a moment ahead: the gain is already down when
// a loud peak arrives and recovers over about 60 ms after it, so overlapping sounds are turned
// down instead of cut off, and a single sound passes unchanged (a little late).
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class MixLimiter {
public:
    static constexpr float kVoiceGain = 1.0f / 8.0f;
    static constexpr float kMakeUp = 1.0f / kVoiceGain;
    // Of full scale: about -1 dB.
    static constexpr float kCeiling = 0.89f;

    explicit MixLimiter(int sampleRate = 44100);

    // Interleaved frames of `channels` samples, in place; they come out Latency() frames late.
    void Process(std::int16_t* samples, std::size_t count, int channels);
    void Process(float* samples, std::size_t count, int channels);
    std::size_t Latency() const { return lookahead_; }

private:
    template <class T>
    void Run(T* samples, std::size_t count, int channels, float fullScale);

    std::size_t lookahead_;
    float release_;
    float envelope_ = 0.0f;
    int channels_ = 0;
    std::size_t pos_ = 0;
    std::vector<float> delayed_;  // lookahead_ frames, already brought up, in full-scale units
    std::vector<float> peaks_;    // the peak of each delayed frame
};

}  // namespace engine
