/*
 * Builds clips whose samples are finite and in range and whose frequency is at least 1, which
 * length() relies on when it divides by it. Ids start at 1, and the atomic counter keeps them
 * distinct even across threads.
 */
#include "engine/audio/AudioClip.h"

#include <atomic>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::atomic<std::uint64_t> lastClipId{0};
}

AudioClip::AudioClip(std::string name, std::vector<float> samples, int frequency)
    : name_(std::move(name)),
      samples_(std::move(samples)),
      frequency_(frequency),
      id_(++lastClipId) {
    if (frequency_ < 1 || frequency_ > 384000) {
        Log::Error("AudioClip {0}: bad frequency {1}", name_, frequency_);
        frequency_ = kDefaultFrequency;
    }
    for (float& s : samples_) s = std::isfinite(s) ? std::fmax(-1.0f, std::fmin(1.0f, s)) : 0.0f;
}

std::shared_ptr<const AudioClip> AudioClip::FromInt16(std::string name,
                                                      const std::vector<std::int16_t>& samples,
                                                      int frequency) {
    std::vector<float> f(samples.size());
    // Dividing by 32768 maps -32768 to exactly -1, while 32767 lands just below 1.
    for (size_t i = 0; i < samples.size(); ++i) f[i] = float(samples[i]) / 32768.0f;
    return Make(std::move(name), std::move(f), frequency);
}

}  // namespace engine
