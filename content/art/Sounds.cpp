/*
 * Synthesises short sound effects by summing simple tones into a float buffer, with no recorded
 * audio. Each recipe creates a Mix at the requested rate, adds Tones at fixed start times and ends
 * with Finish, which scales the sum to a chosen peak and hands the buffer over. SynthSound finds
 * the recipe by name in kSounds, and SoundNames lists the same table, so a new sound needs just a
 * recipe and a table row.
 */
#include "content/art/Sounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content::art {

namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;

enum class Wave { Sine, Triangle, Square };

// Phase is counted in cycles, not radians, so 0.25 is a quarter turn. The triangle comes from the
// sine: asin gives -pi/2..pi/2 and 2/pi scales that to -1..1, so phase 0.125 yields 0.5.
float Oscillator(Wave wave, float phase) {
    float s = std::sin(kTau * phase);
    switch (wave) {
        case Wave::Sine:
            return s;
        case Wave::Triangle:
            return 2.0f / std::numbers::pi_v<float> * std::asin(s);
        // Softened, so it buzzes without aliasing harshly.
        case Wave::Square:
            return std::tanh(4.0f * s);
    }
    return s;
}

// Twelve semitones double the frequency: 3 gives about 523 Hz (C5) and -9 about 262 Hz (C4).
float NoteHz(int semitonesFromA4) {
    return 440.0f * std::pow(2.0f, float(semitonesFromA4) / 12.0f);
}

// Adds one tone whose pitch glides from f0 to f1, with a short attack and exponential decay.
struct Tone {
    // Times are in seconds. The recipes fill a Tone by position, so reordering these fields would
    // silently change their meaning there.
    float start = 0, length = 0.1f;
    float f0 = 440, f1 = 440;
    float gain = 0.5f;
    Wave wave = Wave::Sine;
    float attack = 0.005f;
    float decay = 8.0f;  // per second after the attack
};

class Mix {
public:
    explicit Mix(int rate) : rate_(std::max(1000, rate)) {}

    // Tones may overlap and come in any order: the buffer grows to the furthest end and samples
    // are added, not overwritten.
    void Add(const Tone& t) {
        size_t first = size_t(std::max(0.0f, t.start) * float(rate_));
        size_t count = size_t(std::max(0.0f, t.length) * float(rate_));
        if (samples_.size() < first + count) samples_.resize(first + count, 0.0f);
        float phase = 0;
        for (size_t i = 0; i < count; ++i) {
            float time = float(i) / float(rate_);
            // Runs from 0 to 1 over the tone; a single-sample tone would otherwise divide by zero.
            float u = count > 1 ? float(i) / float(count - 1) : 0.0f;
            float f = t.f0 + (t.f1 - t.f0) * u;
            // Phase is accumulated step by step because the pitch changes; this keeps the wave
            // continuous during a glide. Dropping whole cycles keeps the float small and precise.
            phase += f / float(rate_);
            phase -= std::floor(phase);
            float env = time < t.attack ? time / std::max(t.attack, 1e-4f)
                                        : std::exp(-t.decay * (time - t.attack));
            // A few milliseconds of fade at the very end keep the cut silent.
            float tail = std::min(1.0f, float(count - i) / (0.004f * float(rate_)));
            samples_[first + i] += t.gain * env * tail * Oscillator(t.wave, phase);
        }
    }

    // Call it last: the samples are moved out of the mix. An all-zero mix is left as it is, which
    // avoids dividing by zero.
    Pcm Finish(float peak = 0.8f) {
        float maxAbs = 0;
        for (float s : samples_) maxAbs = std::max(maxAbs, std::abs(s));
        if (maxAbs > 0)
            for (float& s : samples_) s *= peak / maxAbs;
        return Pcm{rate_, std::move(samples_)};
    }

private:
    int rate_;
    std::vector<float> samples_;
};

Pcm Click(int rate) {
    Mix m(rate);
    m.Add({0, 0.045f, 1900, 1100, 0.8f, Wave::Sine, 0.001f, 70});
    m.Add({0, 0.02f, 3800, 3000, 0.2f, Wave::Triangle, 0.0005f, 150});
    return m.Finish(0.6f);
}

Pcm Coin(int rate) {
    Mix m(rate);
    float b5 = NoteHz(14), e6 = NoteHz(19);
    m.Add({0, 0.07f, b5, b5, 0.5f, Wave::Square, 0.002f, 4});
    m.Add({0.065f, 0.35f, e6, e6, 0.5f, Wave::Square, 0.002f, 9});
    m.Add({0.065f, 0.35f, e6 * 2, e6 * 2, 0.12f, Wave::Sine, 0.002f, 12});
    return m.Finish(0.7f);
}

Pcm LuckySpin(int rate) {
    Mix m(rate);
    // Ticks that speed up and climb, like a wheel, then a bright ding.
    float t = 0;
    for (int i = 0; i < 14; ++i) {
        float f = NoteHz(3 + i);
        m.Add({t, 0.05f, f, f * 0.97f, 0.45f, Wave::Triangle, 0.001f, 50});
        // The gap shrinks from 0.085 s to 0.0395 s, so the ding starts at about 0.87 s.
        t += 0.085f - 0.0035f * float(i);
    }
    for (int s : {15, 19, 22}) m.Add({t, 0.6f, NoteHz(s), NoteHz(s), 0.3f, Wave::Sine, 0.004f, 5});
    return m.Finish();
}

Pcm Merge(int rate) {
    Mix m(rate);
    m.Add({0, 0.22f, 280, 880, 0.5f, Wave::Triangle, 0.004f, 6});
    m.Add({0, 0.22f, 560, 1760, 0.15f, Wave::Sine, 0.004f, 8});
    // The chord enters at 0.18 s, 0.04 s before the two sweeps end.
    for (int s : {3, 7, 10})
        m.Add({0.18f, 0.45f, NoteHz(s), NoteHz(s), 0.3f, Wave::Sine, 0.003f, 6});
    return m.Finish();
}

Pcm Popup(int rate) {
    Mix m(rate);
    m.Add({0, 0.16f, 420, 820, 0.7f, Wave::Sine, 0.004f, 14});
    m.Add({0, 0.1f, 840, 1640, 0.12f, Wave::Triangle, 0.004f, 25});
    return m.Finish(0.6f);
}

Pcm BuyCharacter(int rate) {
    Mix m(rate);
    float c5 = NoteHz(3), g5 = NoteHz(10), c6 = NoteHz(15);
    m.Add({0, 0.1f, c5, c5, 0.45f, Wave::Square, 0.002f, 10});
    m.Add({0.09f, 0.1f, g5, g5, 0.45f, Wave::Square, 0.002f, 10});
    m.Add({0.18f, 0.3f, c6, c6, 0.45f, Wave::Square, 0.002f, 7});
    m.Add({0.18f, 0.3f, c6 * 2, c6 * 2, 0.1f, Wave::Sine, 0.002f, 9});
    return m.Finish(0.7f);
}

Pcm Win(int rate) {
    Mix m(rate);
    // C major rising, then the whole chord held.
    const int arp[] = {3, 7, 10, 15};
    for (int i = 0; i < 4; ++i) {
        float f = NoteHz(arp[i]);
        m.Add({0.12f * float(i), 0.3f, f, f, 0.4f, Wave::Triangle, 0.003f, 5});
    }
    // The chord starts at 0.5 s, under the last rising note, which lasts from 0.36 s to 0.66 s.
    for (int s : {3, 7, 10, 15, 19})
        m.Add({0.5f, 1.1f, NoteHz(s), NoteHz(s), 0.25f, Wave::Sine, 0.01f, 2.5f});
    m.Add({0.5f, 1.1f, NoteHz(-9), NoteHz(-9), 0.3f, Wave::Triangle, 0.01f, 2.5f});
    return m.Finish();
}

struct SoundDef {
    std::string_view name;
    Pcm (*make)(int);
};

constexpr SoundDef kSounds[] = {
    {"Click", Click}, {"Coin", Coin},   {"LuckySpin", LuckySpin},
    {"Merge", Merge}, {"Popup", Popup}, {"BuyCharacter", BuyCharacter},
    {"Win", Win},
};

}  // namespace

const std::vector<std::string_view>& SoundNames() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> n;
        for (const SoundDef& d : kSounds) n.push_back(d.name);
        return n;
    }();
    return names;
}

// The result carries the clamped rate, so asking for 4000 gives sound at 8000. For an unknown name
// the rate comes back unclamped.
Pcm SynthSound(std::string_view name, int sampleRate) {
    for (const SoundDef& d : kSounds)
        if (d.name == name) return d.make(std::clamp(sampleRate, 8000, 192000));
    return Pcm{sampleRate, {}};
}

}  // namespace content::art
