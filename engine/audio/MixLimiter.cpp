#include "engine/audio/MixLimiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

MixLimiter::MixLimiter(int sampleRate)
    : lookahead_(std::size_t(std::max(1, sampleRate) * 3 / 2000) + 1),
      release_(std::exp(-1.0f / (0.06f * float(std::max(sampleRate, 1))))) {}

template <class T>
void MixLimiter::Run(T* samples, std::size_t count, int channels, float fullScale) {
    if (!samples || channels <= 0) return;
    const std::size_t step = std::size_t(channels);
    if (channels != channels_) {
        channels_ = channels;
        delayed_.assign(lookahead_ * step, 0.0f);
        peaks_.assign(lookahead_, 0.0f);
        pos_ = 0;
        envelope_ = 0.0f;
    }
    for (std::size_t frame = 0; frame + step <= count; frame += step) {
        float peak = 0.0f;
        for (std::size_t c = 0; c < step; ++c)
            peak = std::max(peak, std::abs(float(samples[frame + c]) / fullScale * kMakeUp));
        // The frame that leaves now is the oldest; the one that arrives takes its place.
        float* slot = &delayed_[pos_ * step];
        // Never below the loudest frame still to leave (the leaving one too), so the gain keeps
        // each under the ceiling; the look ahead lowers it before a peak leaves, not on it.
        const float ahead = std::max(*std::max_element(peaks_.begin(), peaks_.end()), peak);
        peaks_[pos_] = peak;
        envelope_ = std::max(ahead, envelope_ * release_);
        const float gain = envelope_ > kCeiling ? kCeiling / envelope_ : 1.0f;
        for (std::size_t c = 0; c < step; ++c) {
            const float out = slot[c] * gain;
            slot[c] = float(samples[frame + c]) / fullScale * kMakeUp;
            samples[frame + c] = T(std::clamp(out, -kCeiling, kCeiling) * fullScale);
        }
        pos_ = (pos_ + 1) % lookahead_;
    }
}

void MixLimiter::Process(std::int16_t* samples, std::size_t count, int channels) {
    Run(samples, count, channels, 32768.0f);
}

void MixLimiter::Process(float* samples, std::size_t count, int channels) {
    Run(samples, count, channels, 1.0f);
}

}  // namespace engine
