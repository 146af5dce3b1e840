#pragma once
// The last stage of the sound mix. Voices are mixed quietly (each at kVoiceGain, so several
// loud ones can overlap without the mixer saturating), then this brings the sum back up by
// kMakeUp and holds it under a ceiling: a peak that would pass the ceiling turns the gain down
// at once and the gain recovers over about 60 ms, so overlapping sounds never clip and a
// single sound passes unchanged.
#include <cstddef>
#include <cstdint>

namespace engine {

class MixLimiter {
public:
    static constexpr float kVoiceGain = 1.0f / 8.0f;
    static constexpr float kMakeUp = 1.0f / kVoiceGain;
    // Of full scale: about -1 dB.
    static constexpr float kCeiling = 0.89f;

    explicit MixLimiter(int sampleRate = 44100);

    // Interleaved frames of `channels` samples, in place.
    void Process(std::int16_t* samples, std::size_t count, int channels);
    void Process(float* samples, std::size_t count, int channels);

private:
    template <class T>
    void Run(T* samples, std::size_t count, int channels, float fullScale);

    float release_;
    float envelope_ = 0.0f;
};

}  // namespace engine
