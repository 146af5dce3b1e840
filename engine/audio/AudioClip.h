#pragma once
// A sound made of mono PCM samples in -1..1. Clips are built once (synthesised at start-up) and
// shared; backends key their caches on `id`, which is never reused.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    static constexpr int kDefaultFrequency = 44100;

    // Samples outside -1..1 are clamped and NaNs silenced; a frequency outside 1..384000 Hz is
    // logged and replaced by the default.
    AudioClip(std::string name, std::vector<float> samples, int frequency = kDefaultFrequency);

    static std::shared_ptr<const AudioClip> Make(std::string name, std::vector<float> samples,
                                                 int frequency = kDefaultFrequency) {
        return std::make_shared<const AudioClip>(std::move(name), std::move(samples), frequency);
    }
    static std::shared_ptr<const AudioClip> FromInt16(std::string name,
                                                      const std::vector<std::int16_t>& samples,
                                                      int frequency = kDefaultFrequency);

    const std::string& name() const { return name_; }
    int frequency() const { return frequency_; }
    const std::vector<float>& samples() const { return samples_; }
    size_t sampleCount() const { return samples_.size(); }
    // Seconds at pitch 1.
    float length() const { return float(double(samples_.size()) / frequency_); }
    std::uint64_t id() const { return id_; }

private:
    std::string name_;
    std::vector<float> samples_;
    int frequency_;
    std::uint64_t id_;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace engine
