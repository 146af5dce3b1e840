// Every battle ends in its result, on the real game scene driven through the pointer: after
// days of game time (where a float clock stood still and the delayed result call never came),
// and when one side has no unit at all (no death is ever reported then).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "game/ui/FailPopup.h"
#include "game/ui/WinPopup.h"
#include "tests/support/GameSceneWorld.h"
#include "tests/support/TempDir.h"

namespace tl::test {
namespace {

constexpr int kShort = 0;

template <class Popup>
Popup* ShownPopup() {
    auto* popup = engine::FindObjectOfType<Popup>(true);
    return popup && popup->Main() && popup->Main()->localScale().x > 0.99f ? popup : nullptr;
}

// The player closes what opened with the match and presses play.
void PressPlay(GameSceneWorld& w) {
    if (w.StepUntil([&] { return w.OpenControl("BtnClose") != nullptr; }, 3.0f))
        w.Click(*w.OpenControl("BtnClose"), 80);
    w.Click(*w.ui().BtnPlay());
}

// 2^18 s of game time is where a 1/64 s frame step rounded away on a float clock.
TEST(BattleEndsTest, AfterDaysOfGameTimeTheResultOpensAndTheNextMatchStarts) {
    GameSceneWorld w;
    ASSERT_TRUE(w.Launch());
    w.StartWithBoard(GameSceneWorld::FrontRow(8));
    engine::Time::time = 262144.0 - 2.0;
    const int level = w.db().LEVEL();
    for (int match = 0; match < 2; ++match) {
        PressPlay(w);
        ASSERT_TRUE(w.StepUntil([&] { return w.game().IsMatchOver(); }, 60.0f)) << match;
        ASSERT_TRUE(w.StepUntil([&] { return ShownPopup<WinPopup>() != nullptr; }, 8.0f))
            << "the result never opened; game time " << engine::Time::time;
        ASSERT_TRUE(w.StepUntil([&] { return w.OpenControl("NoThanks") != nullptr; }, 6.0f));
        w.Click(*w.OpenControl("NoThanks"));
        ASSERT_TRUE(w.InSetup()) << match;
        EXPECT_EQ(w.db().LEVEL(), level + match + 1);
    }
    EXPECT_GT(engine::Time::time, 262144.0);
}

TEST(BattleEndsTest, APlayerWithoutAUnitLosesAsTheBattleStarts) {
    GameSceneWorld w;
    ASSERT_TRUE(w.Launch());
    w.StartWithBoard({});
    ASSERT_TRUE(w.game().LstCharacterPlayer().empty());
    const int level = w.db().LEVEL();
    PressPlay(w);
    // The camera's move to the battle view, and no more.
    ASSERT_TRUE(w.StepUntil([&] { return w.game().IsMatchOver(); }, 1.5f));
    EXPECT_TRUE(w.db().IS_FAIL_CUR_LEVEL());
    EXPECT_EQ(w.db().LEVEL(), level);
    EXPECT_TRUE(w.StepUntil([&] { return ShownPopup<FailPopup>() != nullptr; }, 6.0f));
}

TEST(BattleEndsTest, ALevelWithoutAnEnemyIsWonAsTheBattleStarts) {
    // The shipped files, with the level's own file an empty board.
    TempDir dir;
    std::filesystem::copy(engine::Resources::Root(), dir.Path(),
                          std::filesystem::copy_options::recursive);
    std::string empty = R"({"data":[)";
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 5; ++col)
            empty += std::string(row + col ? "," : "") + R"({"row":)" + std::to_string(row) +
                     R"(,"column":)" + std::to_string(col) + R"(,"level":-1,"type":-1})";
    dir.Write("lvl_7.json", empty + "]}");
    engine::Resources::RootOverride files(dir.Path().string());
    {
        GameSceneWorld w;
        ASSERT_TRUE(w.Launch());
        w.db().LEVEL(7);
        w.db().LEVEL_TAKE_CHAR(1000);
        w.StartWithBoard({{4, 2, 1, kShort}});
        ASSERT_TRUE(w.game().LstCharacterEnemy().empty());
        PressPlay(w);
        ASSERT_TRUE(w.StepUntil([&] { return w.game().IsMatchOver(); }, 1.5f));
        EXPECT_EQ(w.db().LEVEL(), 8);
        EXPECT_FALSE(w.db().IS_FAIL_CUR_LEVEL());
        EXPECT_TRUE(w.StepUntil([&] { return ShownPopup<WinPopup>() != nullptr; }, 6.0f));
    }
}

}  // namespace
}  // namespace tl::test
