/*
 * Checks the static vibration calls against a fake that records them as text. The vibrator is
 * shared by all calls and comes either from SetVibrator or from a source that is asked on first
 * use. Whatever the source answers is remembered, even when it is no vibrator at all.
 */
#include <gtest/gtest.h>

#include "game/gameplay/Vibration.h"
#include "platform/vibrator/FakeVibrator.h"
#include "tests/support/GameWorld.h"

namespace {

using platform::vibrator::FakeVibrator;

class VibrationTest : public ::testing::Test {
protected:
    tl::test::GameWorld world;  // a run without a vibrator, and none left behind
};

TEST_F(VibrationTest, CallsReachTheInstalledVibratorUnchanged) {
    auto fake = std::make_shared<FakeVibrator>();
    Vibration::SetVibrator(fake);
    Vibration::Vibrate(100);
    Vibration::Vibrate(1000);
    Vibration::Vibrate();
    Vibration::Vibrate({0, 50, 20, 50}, 2);
    Vibration::Cancel();
    // The whole list is compared, so order counts too. The extra parentheses stop the macro from
    // splitting its arguments at the commas inside the braces.
    EXPECT_EQ(fake->Calls(), (std::vector<std::string>{"Vibrate(100)", "Vibrate(1000)", "Vibrate()",
                                                       "Vibrate([0, 50, 20, 50], 2)", "Cancel()"}));
}

TEST_F(VibrationTest, TheVibratorIsFetchedOnceOnFirstUse) {
    auto fake = std::make_shared<FakeVibrator>();
    int fetches = 0;
    Vibration::SetSource([&] {
        ++fetches;
        return fake;
    });
    EXPECT_EQ(fetches, 0);
    // Asking whether there is a vibrator already counts as first use, and the two calls below
    // reuse what it fetched.
    EXPECT_TRUE(Vibration::HasVibrator());
    Vibration::Vibrate(100);
    Vibration::Vibrate(100);
    EXPECT_EQ(fetches, 1);
    EXPECT_EQ(fake->Calls().size(), 2u);
}

TEST_F(VibrationTest, WithoutAVibratorCallsAreDroppedAndTheLookupIsNotRepeated) {
    int fetches = 0;
    Vibration::SetSource([&] {
        ++fetches;
        return std::shared_ptr<platform::vibrator::IVibrator>();
    });
    Vibration::Vibrate(100);
    Vibration::Vibrate({0, 50}, -1);
    Vibration::Cancel();
    // If the empty answer were not remembered, the three calls would make three lookups.
    EXPECT_EQ(fetches, 1);
    // A vibrator installed later gets only the calls made after it.
    auto fake = std::make_shared<FakeVibrator>();
    Vibration::SetVibrator(fake);
    Vibration::Vibrate(1000);
    EXPECT_EQ(fake->Calls(), std::vector<std::string>{"Vibrate(1000)"});
}

}  // namespace
