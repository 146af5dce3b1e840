/*
 * Loses a battle once with the saved vibration setting on and once with it off, and checks that
 * only the first reaches the vibrator.
 */
#include <gtest/gtest.h>

#include "game/data/DBController.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/Vibration.h"
#include "platform/vibrator/FakeVibrator.h"
#include "tests/support/GameWorld.h"

namespace {

// A match with no player unit left is lost at the first report of a player death.
TEST(VibrationFlagTest, TheEndOfABattleVibratesOnlyWhenVibrationIsOn) {
    for (bool on : {true, false}) {
        // Each pass gets its own world, so the setting and the finished match of one pass cannot
        // leak into the next.
        tl::test::GameWorld world;
        auto fake = std::make_shared<platform::vibrator::FakeVibrator>();
        Vibration::SetVibrator(fake);
        auto& db = engine::GameObject::Create("DB").AddComponent<DBController>();
        // The setting is stored before the match is decided, as the end of the battle depends on
        // it.
        db.IS_VIBRATE_ON(on);
        auto& game = engine::GameObject::Create("GamePlay").AddComponent<GamePlayController>();
        game.CheckWinFail(Team::TeamB);
        ASSERT_TRUE(game.IsMatchOver());
        EXPECT_EQ(fake->Calls(),
                  on ? std::vector<std::string>{"Vibrate(1000)"} : std::vector<std::string>{})
            << on;
    }
}

}  // namespace
