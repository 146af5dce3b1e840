#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/backends/sdl/SdlAudio.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// Picks the audio driver for one test and puts the old choice back.
class AudioDriver {
public:
    explicit AudioDriver(const char* name) {
        // Kept as a copy, because the pointer from getenv may go stale once setenv runs.
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old;
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver() {
        if (old_)
            setenv("SDL_AUDIODRIVER", old_->c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
    }

private:
    std::optional<std::string> old_;
};

AudioClipRef Tone(const char* name) {
    std::vector<float> s(22050);
    // A square wave that flips every 50 samples: a period is 100 samples, so 22050 / 100 = 220.5
    // Hz for one second.
    for (size_t i = 0; i < s.size(); ++i) s[i] = (i / 50) % 2 ? 0.3f : -0.3f;
    return AudioClip::Make(name, std::move(s), 22050);
}

}  // namespace

TEST(AudioSdl, MixerPlaysAndStealsTheLeastImportantVoice) {
    AudioDriver driver("dummy");
    auto backend = SdlAudioBackend::Create(2);
    if (!dynamic_cast<SdlAudioBackend*>(backend.get())) GTEST_SKIP() << "no dummy audio driver";
    auto tone = Tone("tone");
    PlayParams low;
    // A larger number means less important, so 200 yields to 1.
    low.priority = 200;
    low.loop = true;
    PlayParams high;
    high.priority = 1;
    high.pitch = 1.3f;
    const VoiceId a = backend->Play(tone, low);
    const VoiceId b = backend->Play(tone, high);
    EXPECT_NE(a, 0u);
    EXPECT_NE(b, 0u);
    const VoiceId c = backend->Play(tone, high);  // both busy: the low one gives way
    EXPECT_NE(c, 0u);
    PlayParams lowest = low;
    // Both voices now play at priority 1, so 256 outranks neither and Play answers 0.
    lowest.priority = 256;
    EXPECT_EQ(backend->Play(tone, lowest), 0u);  // nothing less important left to replace
    backend->SetVolume(b, 0.5f);
    backend->Stop(b);
    backend->Stop(a);  // already replaced: ignored
    EXPECT_EQ(backend->Play(nullptr, high), 0u);
}

TEST(AudioSdl, WithoutADeviceFallsBackToSilence) {
    AudioDriver driver("no-such-driver");
    LogCapture log;
    auto backend = SdlAudioBackend::Create();
    ASSERT_NE(backend, nullptr);
    EXPECT_EQ(dynamic_cast<SdlAudioBackend*>(backend.get()), nullptr);
    EXPECT_NE(backend->Play(Tone("tone"), {}), 0u);  // the null backend still hands out voices
    EXPECT_TRUE(log.Contains("sound is off"));
}
