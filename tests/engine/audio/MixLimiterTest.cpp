// The end of the sound mix: voices mixed at the quiet voice gain come back at their own level,
// and no sum of overlapping voices reaches full scale.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/audio/MixLimiter.h"

namespace {

using engine::MixLimiter;

// `voices` sines of peak `peak` each (as the clips are made), mixed the way the mixer mixes them
// at the voice gain, over half a second of stereo frames.
std::vector<std::int16_t> Mixed(int voices, float peak) {
    std::vector<std::int16_t> out;
    for (int i = 0; i < 22050; ++i) {
        float sum = 0.0f;
        for (int v = 0; v < voices; ++v)
            sum += peak * MixLimiter::kVoiceGain * std::sin(float(i) * 0.05f * float(v + 1));
        const auto s = std::int16_t(std::lround(sum * 32767.0f));
        out.push_back(s);
        out.push_back(s);
    }
    return out;
}

int Peak(const std::vector<std::int16_t>& samples) {
    int m = 0;
    for (std::int16_t s : samples) m = std::max(m, std::abs(int(s)));
    return m;
}

TEST(MixLimiterTest, ASingleVoiceComesBackAtItsOwnLevel) {
    std::vector<std::int16_t> samples = Mixed(1, 0.8f);
    const std::vector<std::int16_t> before = samples;
    MixLimiter limiter;
    limiter.Process(samples.data(), samples.size(), 2);
    const size_t late = limiter.Latency() * 2;
    for (size_t i = 0; i + late < samples.size(); ++i)
        ASSERT_NEAR(samples[i + late], before[i] * MixLimiter::kMakeUp, MixLimiter::kMakeUp + 1)
            << i;
    EXPECT_NEAR(Peak(samples), 0.8f * 32767, 0.01f * 32767);
}

TEST(MixLimiterTest, OverlapsStayUnderFullScale) {
    for (int voices : {2, 3, 5, 8}) {
        std::vector<std::int16_t> samples = Mixed(voices, 0.8f);
        MixLimiter limiter;
        limiter.Process(samples.data(), samples.size(), 2);
        EXPECT_LE(Peak(samples), int(MixLimiter::kCeiling * 32768.0f)) << voices << " voices";
        EXPECT_GT(Peak(samples), int(0.8f * 32767)) << voices << " voices, still loud";
        // Turned down, not cut off: no flat top, eight frames in a row at the ceiling.
        const int top = int(MixLimiter::kCeiling * 32768.0f) - 2;
        int flat = 0, run = 0;
        for (size_t i = 0; i < samples.size(); i += 2) {
            run = std::abs(int(samples[i])) >= top ? run + 1 : 0;
            flat += run >= 8;
        }
        EXPECT_EQ(flat, 0) << voices << " voices";
    }
    std::vector<float> floats(2000);
    for (size_t i = 0; i < floats.size(); ++i) floats[i] = 0.5f * std::sin(float(i) * 0.1f);
    MixLimiter limiter;
    limiter.Process(floats.data(), floats.size(), 1);
    for (float f : floats) ASSERT_LE(std::abs(f), MixLimiter::kCeiling);
}

TEST(MixLimiterTest, TheGainRecoversAfterALoudOverlap) {
    MixLimiter limiter;
    std::vector<std::int16_t> loud = Mixed(6, 0.8f);
    limiter.Process(loud.data(), loud.size(), 2);
    std::vector<std::int16_t> quiet = Mixed(1, 0.4f);
    const std::vector<std::int16_t> before = quiet;
    limiter.Process(quiet.data(), quiet.size(), 2);
    // Half a second on, a quiet voice is back at its own level.
    const size_t last = quiet.size() - 2;
    EXPECT_NEAR(quiet[last], before[last - limiter.Latency() * 2] * MixLimiter::kMakeUp,
                MixLimiter::kMakeUp + 1);
}

}  // namespace
