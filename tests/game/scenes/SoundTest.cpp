/*
 * Checks the audio controller against a recorded list of plays, which keeps the clip name, the
 * parameters and whether the play was stopped. On waking, the controller gives every sound and
 * music entry its own audio source; a later play looks the entry up by name, respects the saved
 * sound setting and starts that source. The tests therefore fill the lists before the wake and,
 * where the setting matters, create the save store first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "content/sound/GameSounds.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/data/DBController.h"
#include "game/ui/AudioController.h"
#include "tests/support/SceneWorld.h"

namespace {

// 22050 samples make half a second at 44100 per second. That outlasts a few steps, so a sound does
// not end by itself in a test that looks at isPlaying.
engine::AudioClipRef Clip(const std::string& name) {
    return engine::AudioClip::Make(name, std::vector<float>(22050, 0.2f));  // 0.5 s
}

Sounds Entry(SoundName name, const std::string& clip, float volume = 1.0f) {
    Sounds s;
    s.name = name;
    s.clip = Clip(clip);
    s.volume = volume;
    return s;
}

class SoundTest : public ::testing::Test {
protected:
    // Fields first, then the wake, as a scene sets them.
    AudioController& Make(std::vector<Sounds> sounds, std::vector<Sounds> musics = {}) {
        engine::GameObject& go = engine::GameObject::Create("Audio");
        // Added to an active object, the component would wake at once and find both lists empty.
        go.SetActive(false);
        auto& controller = go.AddComponent<AudioController>();
        controller.sounds = std::move(sounds);
        controller.musics = std::move(musics);
        go.SetActive(true);
        return controller;
    }
    // The save store is optional: without one the sound counts as on.
    DBController& Store() {
        return engine::GameObject::Create("DBController").AddComponent<DBController>();
    }
    // Plays are appended in order, so an index keeps naming the same play after more have started.
    const auto& plays() { return world.audio->plays(); }

    tl::test::SceneWorld world;
};

TEST_F(SoundTest, WakeGivesEveryEntryASilentSourceOfItsOwn) {
    auto& audio = Make({Entry(SoundName::Click, "click", 0.4f), Entry(SoundName::Merge, "merge")},
                       {Entry(SoundName::Win, "theme", 0.3f)});
    world.Step(3);
    EXPECT_TRUE(plays().empty());
    ASSERT_TRUE(audio.sounds[0].audio && audio.sounds[1].audio && audio.musics[0].audio);
    EXPECT_NE(audio.sounds[0].audio.get(), audio.sounds[1].audio.get());
    // Two sounds and one music entry make three sources, all on the controller's own object.
    EXPECT_EQ(audio.gameObject().GetComponents<engine::AudioSource>().size(), 3u);
    const engine::AudioSource& click = *audio.sounds[0].audio;
    EXPECT_EQ(click.clip()->name(), "click");
    EXPECT_FLOAT_EQ(click.volume(), 0.4f);
    EXPECT_EQ(click.priority, AudioController::kSoundPriority);
    EXPECT_FALSE(click.loop);
    const engine::AudioSource& music = *audio.musics[0].audio;
    EXPECT_FLOAT_EQ(music.volume(), 0.3f);
    EXPECT_EQ(music.priority, engine::AudioSource::kDefaultPriority);
}

TEST_F(SoundTest, PlaysTheEntryWithItsVolumeAndPriorityAtNormalPitch) {
    Store();
    auto& audio =
        Make({Entry(SoundName::Click, "click", 0.5f), Entry(SoundName::Merge, "merge", 0.8f)});
    // Merge stands second, so a lookup that took the first entry would show clip click at 0.5.
    audio.PlaySound(SoundName::Merge, false);
    ASSERT_EQ(plays().size(), 1u);
    EXPECT_EQ(plays()[0].clip, "merge");
    EXPECT_FLOAT_EQ(plays()[0].params.volume, 0.8f);
    EXPECT_FLOAT_EQ(plays()[0].params.pitch, 1.0f);
    EXPECT_EQ(plays()[0].params.priority, 1);
    EXPECT_FALSE(plays()[0].params.loop);
}

class SoundOffTest : public SoundTest, public ::testing::WithParamInterface<SoundName> {};

TEST_P(SoundOffTest, SoundSettingOffPlaysNothingAndOnAgainPlays) {
    DBController& db = Store();
    std::vector<Sounds> all;
    // Relies on Win being the last name and on values without gaps from 0. Each clip is named
    // after its entry, so the recorded play shows which entry was picked.
    for (int n = 0; n <= int(SoundName::Win); ++n)
        all.push_back(Entry(SoundName(n), ToString(SoundName(n))));
    auto& audio = Make(std::move(all));
    db.IS_SOUND_ON(false);
    EXPECT_FALSE(audio.IsSound());
    audio.PlaySound(GetParam(), false);
    // The plain and the random pitch path both have to respect the setting.
    audio.PlaySound(GetParam(), true);
    EXPECT_TRUE(plays().empty());
    db.IS_SOUND_ON(true);
    audio.PlaySound(GetParam(), false);
    // One play, not three: requests made while the sound was off are dropped, not kept for later.
    ASSERT_EQ(plays().size(), 1u);
    EXPECT_EQ(plays()[0].clip, ToString(GetParam()));
}

}  // namespace

// Found by argument lookup in the enum's own (global) namespace.
static void PrintTo(SoundName s, std::ostream* os) {
    *os << ToString(s);
}

namespace {

// The list is written out by hand, so a new sound name has to be added here to be tested. The
// generator's strings become part of the test names, so they must differ from each other and hold
// just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Sound, SoundOffTest,
                         ::testing::Values(SoundName::Click, SoundName::Coin, SoundName::LuckySpin,
                                           SoundName::Merge, SoundName::Popup,
                                           SoundName::BuyCharacter, SoundName::Win),
                         [](const auto& info) { return std::string(ToString(info.param)); });

TEST_F(SoundTest, TurningSoundOffLeavesAPlayingSoundAlone) {
    DBController& db = Store();
    auto& audio = Make({Entry(SoundName::Popup, "popup")});
    audio.PlaySound(SoundName::Popup, false);
    // The setting counts when a play starts; switching it off does not stop a source already
    // running.
    db.IS_SOUND_ON(false);
    world.Step();
    ASSERT_EQ(plays().size(), 1u);
    EXPECT_FALSE(plays()[0].stopped);
    EXPECT_TRUE(audio.sounds[0].audio->isPlaying());
}

TEST_F(SoundTest, WithoutASaveStoreTheSoundIsOn) {
    // Store is not called here, so there is no DBController to ask.
    auto& audio = Make({Entry(SoundName::Click, "click")});
    EXPECT_TRUE(audio.IsSound());
    audio.PlaySound(SoundName::Click, false);
    EXPECT_EQ(plays().size(), 1u);
}

TEST_F(SoundTest, MissingNamePlaysNothingAndOnlyTheFirstOfANamePlays) {
    Store();
    auto& audio = Make({Entry(SoundName::Click, "first click"), Entry(SoundName::Merge, "merge"),
                        Entry(SoundName::Click, "second click")});
    engine::LogCapture log;
    audio.PlaySound(SoundName::Win, false);
    audio.StopSound(SoundName::Win);
    // Click is a sound here but the music list is empty, so this is a miss too.
    audio.StopMusic(SoundName::Click);
    EXPECT_TRUE(plays().empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    audio.PlaySound(SoundName::Click, false);
    audio.PlaySound(SoundName::Click, false);
    EXPECT_EQ(world.audio->Count("first click"), 2u);
    EXPECT_EQ(world.audio->Count("second click"), 0u);
}

TEST_F(SoundTest, SameSoundRestartsWhileDifferentSoundsOverlap) {
    Store();
    auto& audio = Make({Entry(SoundName::Click, "click"), Entry(SoundName::Coin, "coin")});
    audio.PlaySound(SoundName::Click, false);
    audio.PlaySound(SoundName::Coin, false);
    // An entry has one source, and starting it again ends its own earlier play.
    audio.PlaySound(SoundName::Click, false);
    ASSERT_EQ(plays().size(), 3u);
    EXPECT_TRUE(plays()[0].stopped);   // the first click restarted
    EXPECT_FALSE(plays()[1].stopped);  // the coin goes on under it
    EXPECT_FALSE(plays()[2].stopped);
    audio.StopSound(SoundName::Coin);
    EXPECT_TRUE(plays()[1].stopped);
    EXPECT_FALSE(plays()[2].stopped);
}

TEST_F(SoundTest, RandomPitchHoldsForThatPlayOnly) {
    Store();
    // A fixed seed gives the same pitches on each run.
    engine::Random::InitState(7);
    auto& audio = Make({Entry(SoundName::Click, "click"), Entry(SoundName::Merge, "merge")});
    audio.PlaySound(SoundName::Click, true);
    ASSERT_EQ(plays().size(), 1u);
    const float pitch = plays()[0].params.pitch;
    EXPECT_GE(pitch, AudioController::kMinRandomPitch);
    EXPECT_LE(pitch, AudioController::kMaxRandomPitch);
    EXPECT_EQ(plays()[0].params.priority, AudioController::kSoundPriority);
    // A later plain play of the same sound is at the normal pitch again.
    audio.PlaySound(SoundName::Click, false);
    EXPECT_FLOAT_EQ(plays()[1].params.pitch, 1.0f);
    // The random pitch was drawn for Click's source, so Merge stays at 1.
    audio.PlaySound(SoundName::Merge, false);
    EXPECT_FLOAT_EQ(plays()[2].params.pitch, 1.0f);
    // Many draws stay in range and do vary.
    float low = 2, high = 0;
    for (int i = 0; i < 200; ++i) {
        audio.PlaySound(SoundName::Click, true);
        low = std::min(low, plays().back().params.pitch);
        high = std::max(high, plays().back().params.pitch);
    }
    EXPECT_GE(low, 0.8f);
    EXPECT_LE(high, 1.2f);
    // The range is 0.4 wide; 200 draws have to cover more than half of it.
    EXPECT_GT(high - low, 0.2f);
}

TEST_F(SoundTest, MuteSwitchesReachTheirOwnListOnly) {
    Store();
    auto& audio =
        Make({Entry(SoundName::Click, "click", 0.6f)}, {Entry(SoundName::Click, "music", 0.5f)});
    // The two entries share the name Click, so a mute that went by name alone would reach both
    // lists.
    audio.SoundUpdate(true);
    audio.PlaySound(SoundName::Click, false);
    // A muted sound is still played, at volume 0, unlike with the setting off, where no play is
    // recorded.
    EXPECT_FLOAT_EQ(plays().back().params.volume, 0.0f);
    EXPECT_TRUE(audio.sounds[0].audio->mute());
    EXPECT_FALSE(audio.musics[0].audio->mute());
    audio.MusicUpdate(true);
    EXPECT_TRUE(audio.musics[0].audio->mute());
    audio.SoundUpdate(false);
    audio.PlaySound(SoundName::Click, false);
    EXPECT_FLOAT_EQ(plays().back().params.volume, 0.6f);
}

TEST_F(SoundTest, GameSoundsBindAClipToEveryName) {
    std::vector<Sounds> sounds = content::GameSounds();
    ASSERT_EQ(sounds.size(), 7u);
    for (size_t i = 0; i < sounds.size(); ++i) {
        // The list follows the enum's order, so the index equals the name's value.
        EXPECT_EQ(sounds[i].name, SoundName(int(i)));
        ASSERT_TRUE(sounds[i].clip) << ToString(sounds[i].name);
        EXPECT_EQ(sounds[i].clip->name(), ToString(sounds[i].name));
        EXPECT_GT(sounds[i].clip->length(), 0.0f);
        EXPECT_GT(sounds[i].volume, 0.0f);
        EXPECT_LE(sounds[i].volume, 1.0f);
    }
    Store();
    engine::GameObject& host = engine::GameObject::Create("Audio");
    // Same order as in Make: the controller is set up while the host is inactive, then it wakes.
    host.SetActive(false);
    AudioController& audio = content::AddAudioController(host);
    host.SetActive(true);
    audio.PlaySound(SoundName::BuyCharacter, false);
    ASSERT_EQ(plays().size(), 1u);
    EXPECT_EQ(plays()[0].clip, "BuyCharacter");
}

}  // namespace
