#pragma once
// Blips and chords synthesised as mono PCM.
#include <string_view>
#include <vector>

namespace content::art {

struct Pcm {
    int sampleRate = 44100;
    std::vector<float> samples;  // mono, -1..1
    float Seconds() const {
        return sampleRate > 0 ? float(samples.size()) / float(sampleRate) : 0.0f;
    }
};

// Click, Coin, LuckySpin, Merge, Popup, BuyCharacter, Win.
const std::vector<std::string_view>& SoundNames();
// Empty samples for an unknown name.
Pcm SynthSound(std::string_view name, int sampleRate = 44100);

}  // namespace content::art
