#include "engine/audio/MixLimiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

MixLimiter::MixLimiter(int sampleRate)
    : release_(std::exp(-1.0f / (0.06f * float(std::max(sampleRate, 1))))) {}

template <class T>
void MixLimiter::Run(T* samples, std::size_t count, int channels, float fullScale) {
    if (!samples || channels <= 0) return;
    const std::size_t step = std::size_t(channels);
    for (std::size_t frame = 0; frame + step <= count; frame += step) {
        float peak = 0.0f;
        for (std::size_t c = 0; c < step; ++c)
            peak = std::max(peak, std::abs(float(samples[frame + c]) / fullScale * kMakeUp));
        // The envelope is never below this frame's peak, so the gain keeps it under the ceiling.
        envelope_ = std::max(peak, envelope_ * release_);
        const float gain = envelope_ > kCeiling ? kCeiling / envelope_ : 1.0f;
        for (std::size_t c = 0; c < step; ++c) {
            const float y = float(samples[frame + c]) * kMakeUp * gain;
            samples[frame + c] = T(std::clamp(y, -fullScale * kCeiling, fullScale * kCeiling));
        }
    }
}

void MixLimiter::Process(std::int16_t* samples, std::size_t count, int channels) {
    Run(samples, count, channels, 32768.0f);
}

void MixLimiter::Process(float* samples, std::size_t count, int channels) {
    Run(samples, count, channels, 1.0f);
}

}  // namespace engine
