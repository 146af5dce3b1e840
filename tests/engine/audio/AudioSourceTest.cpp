/*
 * Drives an AudioSource in a stepped test world and reads what it asked of a recording backend, so
 * nothing is heard and each request can be inspected. The fixture installs the recorder and builds
 * one source with a half-second clip; tests then play, mute, stop or re-pitch it and look at the
 * recorded plays in the order they were made. Timing tests step the world until real time has
 * passed the expected end of the clip. The last test leaves the source aside and checks how clips
 * clean their samples.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "tests/support/World.h"

using namespace engine;

namespace {

// Passes no frequency and counts on 44100: 0.5 s gives 22050 samples.
AudioClipRef Clip(const char* name, float seconds) {
    return AudioClip::Make(name, std::vector<float>(size_t(seconds * 44100), 0.25f));
}

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() {
        // The world member is built before this body runs, and it has to be: a new runtime puts
        // the default audio backend back, which would drop the recorder.
        Audio::SetBackend(recorder);
        auto& go = GameObject::Create("speaker");
        go.transform().SetLocalPosition({1, 2, 3});
        source = &go.AddComponent<AudioSource>();
        source->playOnAwake = false;
        source->SetClip(click);
    }

    tl::test::World world;
    std::shared_ptr<RecordingAudioBackend> recorder = std::make_shared<RecordingAudioBackend>();
    AudioClipRef click = Clip("click", 0.5f);
    AudioSource* source = nullptr;
};

}  // namespace

TEST_F(AudioSourceTest, PlayAndOneShotCarryVolumePitchAndPriority) {
    source->SetVolume(0.8f);
    source->SetPitch(1.5f);
    source->priority = 1;
    source->Play();
    // A one-shot's scale multiplies the source volume: 0.8 * 0.5 = 0.4.
    source->PlayOneShot(Clip("coin", 0.2f), 0.5f);
    ASSERT_EQ(recorder->plays().size(), 2u);
    const auto& main = recorder->plays()[0];
    EXPECT_EQ(main.clip, "click");
    EXPECT_FLOAT_EQ(main.params.volume, 0.8f);
    EXPECT_FLOAT_EQ(main.params.pitch, 1.5f);
    EXPECT_EQ(main.params.priority, 1);
    EXPECT_EQ(main.params.position, glm::vec3(1, 2, 3));
    const auto& shot = recorder->plays()[1];
    EXPECT_EQ(shot.clip, "coin");
    EXPECT_FLOAT_EQ(shot.params.volume, 0.4f);
    EXPECT_FALSE(shot.stopped);

    source->SetVolume(7);  // clamped
    // Reads the voice's current volume, not the params it started with, so this shows the change
    // reaching a sound already playing.
    EXPECT_FLOAT_EQ(recorder->plays()[0].volume, 1.0f);
}

// Mute sets the voices to zero volume but leaves them running, so unmuting needs no new play and
// brings one-shots back as well.
TEST_F(AudioSourceTest, MutedSourcePlaysSilentlyAndUnmutesInPlace) {
    source->SetMute(true);
    source->Play();
    source->PlayOneShot(click, 1.0f);
    EXPECT_FLOAT_EQ(recorder->plays()[0].volume, 0.0f);
    EXPECT_FLOAT_EQ(recorder->plays()[1].volume, 0.0f);
    EXPECT_TRUE(source->isPlaying());
    source->SetMute(false);
    EXPECT_FLOAT_EQ(recorder->plays()[0].volume, 1.0f);
    EXPECT_FLOAT_EQ(recorder->plays()[1].volume, 1.0f);
}

// Play replaces only the source's main voice, while Stop ends the one-shots too.
TEST_F(AudioSourceTest, PlayRestartsTheSoundButLeavesOneShots) {
    source->Play();
    source->PlayOneShot(click);
    source->Play();
    ASSERT_EQ(recorder->plays().size(), 3u);
    EXPECT_TRUE(recorder->plays()[0].stopped);
    EXPECT_FALSE(recorder->plays()[1].stopped);
    EXPECT_FALSE(recorder->plays()[2].stopped);
    source->Stop();
    EXPECT_TRUE(recorder->plays()[1].stopped);
    EXPECT_TRUE(recorder->plays()[2].stopped);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, IsPlayingLastsTheClipLengthAtItsPitchInRealTime) {
    struct Case {
        float pitch;
        bool loop;
        float stillPlayingAt, stoppedBy;  // seconds
    };
    // The 0.5 s clip lasts 0.5 / |pitch|: 0.5 s at 1, 0.25 s at 2 and 1 s at -0.5. Each pair of
    // times brackets that end, with room for whole frames.
    const Case cases[] = {
        {1.0f, false, 0.45f, 0.52f},
        {2.0f, false, 0.22f, 0.27f},
        {-0.5f, false, 0.95f, 1.02f},  // backwards at half speed
        {1.0f, true, 3.0f, -1.0f},     // a loop never ends by itself
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pitch << (c.loop ? " loop" : ""));
        Time::timeScale = 0;  // pausing the game does not hold sounds back
        source->SetPitch(c.pitch);
        source->loop = c.loop;
        source->Play();
        const double start = Time::realtimeSinceStartup;
        while (Time::realtimeSinceStartup - start < c.stillPlayingAt) world.Step();
        EXPECT_TRUE(source->isPlaying());
        // A negative time marks the case with no natural end; only the Stop below ends it.
        if (c.stoppedBy > 0) {
            while (Time::realtimeSinceStartup - start < c.stoppedBy) world.Step();
            EXPECT_FALSE(source->isPlaying());
        }
        source->Stop();
    }
}

TEST_F(AudioSourceTest, PitchChangeMidwayStretchesWhatIsLeft) {
    source->Play();
    world.StepSeconds(0.25f);  // half the clip
    // The 0.25 s of clip left takes 0.25 / 0.5 = 0.5 s, so it still plays after 0.45 s and is over
    // after 0.55 s.
    source->SetPitch(0.5f);    // the other half now takes 0.5 s
    world.StepSeconds(0.45f);
    EXPECT_TRUE(source->isPlaying());
    world.StepSeconds(0.1f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, EnableDisableAndMissingClip) {
    LogCapture log;
    source->playOnAwake = true;
    // Switching the object off and on enables the source again, and with playOnAwake set that
    // alone starts the clip.
    source->gameObject().SetActive(false);
    source->gameObject().SetActive(true);
    ASSERT_EQ(recorder->plays().size(), 1u);
    source->gameObject().SetActive(false);  // a hidden object goes quiet
    EXPECT_TRUE(recorder->plays()[0].stopped);
    EXPECT_FALSE(source->isPlaying());

    source->SetClip(nullptr);
    source->Play();
    source->PlayOneShot(nullptr);
    // Still the one play from above: neither call without a clip reached the backend.
    EXPECT_EQ(recorder->plays().size(), 1u);
    EXPECT_TRUE(log.Contains("Play without a clip"));
}

TEST_F(AudioSourceTest, ClipAtPointPlaysWithoutASource) {
    AudioSource::PlayClipAtPoint(click, {4, 0, -2}, 0.7f);
    const auto* last = recorder->Last();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->clip, "click");
    EXPECT_TRUE(last->params.atPoint);
    EXPECT_EQ(last->params.position, glm::vec3(4, 0, -2));
    EXPECT_FLOAT_EQ(last->params.volume, 0.7f);
}

TEST(AudioClip, SamplesAreSanitisedAndLengthFollowsFrequency) {
    LogCapture log;
    // Samples are limited to -1..1 and NaN becomes 0; four samples at 4 Hz last one second.
    auto c =
        AudioClip::Make("blip", {2.0f, -3.0f, std::numeric_limits<float>::quiet_NaN(), 0.5f}, 4);
    EXPECT_EQ(c->samples(), (std::vector<float>{1.0f, -1.0f, 0.0f, 0.5f}));
    EXPECT_FLOAT_EQ(c->length(), 1.0f);
    // A zero frequency cannot give a length, so it is logged as an error and 44100 is used: 44100
    // samples come out as 1 s.
    auto bad = AudioClip::Make("bad", std::vector<float>(44100), 0);
    EXPECT_FLOAT_EQ(bad->length(), 1.0f);
    EXPECT_TRUE(log.HasError("bad frequency"));
    // Scaled by 1/32768: -32768 gives exactly -1 and 16384 gives 0.5.
    auto pcm = AudioClip::FromInt16("pcm", {-32768, 16384});
    EXPECT_EQ(pcm->samples(), (std::vector<float>{-1.0f, 0.5f}));
}
