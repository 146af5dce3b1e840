/*
 * Checks how preferences reach the key-value store: which C++ types SavePref accepts, what form
 * each takes there, and how two stored flags behave when their key is missing or already set. The
 * flag tests build the object again over the same store to stand for another launch, so a value
 * has to travel through the store and not through the object. Each test creates its GameWorld
 * before it touches the store.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "game/data/CardDBs.h"
#include "game/data/FirstOpenPrefs.h"
#include "game/data/Prefs.h"
#include "game/data/ReleaseCheatState.h"
#include "tests/support/GameWorld.h"

namespace {

// The call is only checked for compiling and never run, so a rejected type makes the concept false
// instead of breaking the build.
template <class T>
concept Saveable = requires(const T& v) {
    Prefs::SavePref(std::string(), v);
};

// What would come back as another type does not compile.
static_assert(Saveable<int> && Saveable<bool> && Saveable<float> && Saveable<std::string> &&
              Saveable<CardDBs>);
// char and short promote to int by themselves, so these asserts fail if SavePref starts to take
// arguments through an implicit conversion.
static_assert(!Saveable<int64_t> && !Saveable<double> && !Saveable<unsigned> && !Saveable<char> &&
              !Saveable<short> && !Saveable<CharacterRange>);

TEST(PrefsTest, SavePrefStoresEachTypeFaithfully) {
    tl::test::GameWorld world;
    engine::KeyValueStore& s = world.store();
    Prefs::SavePref("B", true);
    Prefs::SavePref("F", false);
    Prefs::SavePref("I", -17);
    Prefs::SavePref("R", 0.1f);
    Prefs::SavePref("T", std::string("text"));
    // A literal converts to bool in preference to std::string, so text could end up stored as a
    // flag; this pins that it stays text.
    Prefs::SavePref("C", "chars");
    Prefs::SavePref("J", CardData{3, CharacterRange::Long, true});

    EXPECT_EQ(s.Get("B", -1), 1);  // an int, not the text "True"
    EXPECT_EQ(s.Get("F", -1), 0);
    EXPECT_EQ(s.Get("I", 0), -17);
    EXPECT_EQ(s.Get("R", 0.0f), 0.1f);
    EXPECT_EQ(s.Get("T", ""), "text");
    EXPECT_EQ(s.Get("C", ""), "chars");
    EXPECT_EQ(s.Get("J", ""), R"({"level":3,"type":1,"isUnlock":true})");
}

TEST(PrefsTest, WithoutAStoreTheGameStillRunsInMemory) {
    tl::test::GameWorld world;  // its run-state reset drops the stand-in store afterwards
    Prefs::SetStore(nullptr);
    engine::LogCapture log;
    // Both calls to Store() must reach the same fallback store, or the 3 would be lost between
    // them.
    Prefs::Store().Set("K", 3);
    EXPECT_EQ(Prefs::Store().Get("K", 0), 3);
    EXPECT_TRUE(log.HasError("no key-value store installed"));
}

TEST(FirstOpenPrefsTest, TrueOnTheFirstLaunchOnlyAndFalseForAnyOtherNumber) {
    tl::test::GameWorld world;
    engine::KeyValueStore& s = world.store();
    {
        FirstOpenPrefs first;
        EXPECT_TRUE(first.isFirstOpen());
        // The fallback -1 is neither flag value, so reading 1 shows that the key was really
        // written.
        EXPECT_EQ(s.Get("IS_FIRST_OPEN", -1), 1);
        first.SetFirstOpen(false);
        EXPECT_FALSE(first.isFirstOpen());
        EXPECT_EQ(s.Get("IS_FIRST_OPEN", -1), 0);
    }
    EXPECT_FALSE(FirstOpenPrefs().isFirstOpen());
    EXPECT_EQ(s.Get("IS_FIRST_OPEN", -1), 0);
    // Only 1 means a first launch: 2 reads as false and is left in the store as it is.
    s.Set("IS_FIRST_OPEN", 2);
    EXPECT_FALSE(FirstOpenPrefs().isFirstOpen());
    EXPECT_EQ(s.Get("IS_FIRST_OPEN", -1), 2);
}

TEST(ReleaseCheatStateTest, MissingKeyStoresZeroAndTheArmedFlagIsReadNextLaunch) {
    tl::test::GameWorld world;
    engine::KeyValueStore& s = world.store();
    const std::string& key = ReleaseCheatState::Key();
    ASSERT_EQ(key.size(), 16u);
    EXPECT_EQ(key.find_first_not_of("0123456789"), std::string::npos);
    {
        ReleaseCheatState state;
        EXPECT_FALSE(state.isEnabled());
        EXPECT_EQ(s.Get(key, -1), 0);
        state.SetEnabled(true);
        EXPECT_EQ(s.Get(key, -1), 1);
    }
    ReleaseCheatState next;
    EXPECT_TRUE(next.isEnabled());
    next.SetEnabled(false);
    EXPECT_EQ(s.Get(key, -1), 0);
    EXPECT_FALSE(ReleaseCheatState().isEnabled());
}

}  // namespace
