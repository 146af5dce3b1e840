// What the game scene makes of saves and shipped files that are outside what it expects, and
// what its first frame shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/gameplay/ButtonBuyCharacterHandler.h"
#include "game/gameplay/CurrencyController.h"
#include "game/ui/CoinFormatter.h"
#include "tests/support/GameSceneWorld.h"
#include "tests/support/TempDir.h"

namespace tl::test {
namespace {

// As at the launch of the game: no coin table has been read yet.
void ForgetCoinTables() {
    CoinTables::levelCoinData.data.clear();
    CoinTables::coinBuyCharacterData.data.clear();
    CoinTables::isLoaded = false;
}

// Past the last level (521 is reached by winning level 520) the last coin row prices the units:
// no purchase is ever free.
TEST(SavedValuesSceneTest, TheFirstFrameShowsTheRealPrices) {
    struct Case {
        int level;
        int priceRowLevel;
    };
    GameSceneWorld w;
    for (const Case c : {Case{12, 12}, Case{521, 521}, Case{4000, 521}}) {
        SCOPED_TRACE(c.level);
        w.StartWithBoard({{6, 2, 1, 0}});
        w.db().LEVEL(c.level);
        w.db().NUM_SHORT_CHAR_LVL1_BUY(3);
        w.db().NUM_LONG_CHAR_LVL1_BUY(6);
        w.db().COIN(int64_t{1} << 40);
        ForgetCoinTables();
        w.runtime().LoadSceneNow(content::kGameScene);
        w.Step();
        for (ButtonBuyCharacterHandler* button :
             {w.ui().ShortBuyCharHandler(), w.ui().LongBuyCharHandler()}) {
            ASSERT_NE(button, nullptr);
            const int next = button->Type() == BuyCharacterType::Short ? 4 : 7;
            const int64_t price = CurrencyController::PriceOf(next, c.priceRowLevel);
            ASSERT_GT(price, 0);
            EXPECT_EQ(button->ShownPrice(), price);
            ASSERT_NE(button->TxtCoinToBuy(), nullptr);
            EXPECT_EQ(button->TxtCoinToBuy()->text, CoinFormatter::FormatCoin(price));
        }
    }
}

TEST(SavedValuesSceneTest, ASavedLevelBelowOneIsRepairedAndLevelOneIsPlayed) {
    GameSceneWorld w;
    w.store().Set("LEVEL", -3);
    engine::LogCapture log;  // restores the forced switch too
    // The repair is a warning, which a normal run does not print: printed as with --debug-log.
    engine::Log::SetForced(true);
    w.Load();
    EXPECT_EQ(w.db().LEVEL(), 1);
    EXPECT_EQ(w.store().Get("LEVEL", 0), 1);
    EXPECT_TRUE(log.Contains("LEVEL holds -3"));
    EXPECT_FALSE(w.game().LstCharacterEnemy().empty());
    EXPECT_FALSE(w.game().LstCharacterPlayer().empty());
}

// Level files that cannot be read: the level below is played, as for a missing file.
class UnreadableLevelFileTest
    : public ::testing::TestWithParam<std::pair<const char*, std::string>> {
protected:
    UnreadableLevelFileTest() {
        namespace fs = std::filesystem;
        for (const fs::directory_entry& e : fs::directory_iterator(engine::Resources::Root())) {
            const std::string name = e.path().filename().string();
            if (name.rfind("lvl_", 0) != 0 || name == "lvl_1.json" || name == "lvl_2.json")
                fs::copy_file(e.path(), resources / name);
        }
        resources.Write("lvl_3.json", GetParam().second);
        root.emplace(resources.Path().string());
    }

    TempDir resources;
    std::optional<engine::Resources::RootOverride> root;
};

TEST_P(UnreadableLevelFileTest, TheNextLowerReadableLevelIsPlayed) {
    GameSceneWorld w;
    w.StartWithBoard({{6, 2, 1, 0}});
    w.db().LEVEL(3);
    engine::LogCapture log;
    w.Reload();
    EXPECT_TRUE(log.Contains("lvl_3 cannot be read"));
    EXPECT_TRUE(log.Contains("playing level file 2 instead"));
    const auto level2 = engine::Resources::Load<DBBoard>("lvl_2");
    ASSERT_TRUE(level2);
    EXPECT_EQ(w.game().DataEnemyOnBoard(), *level2);
    EXPECT_FALSE(w.game().LstCharacterEnemy().empty());
    EXPECT_EQ(w.db().LEVEL(), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableLevelFileTest,
    ::testing::Values(std::pair<const char*, std::string>{"Truncated", R"({"data":[{"row":0,"col)"},
                      std::pair<const char*, std::string>{"Empty", ""},
                      std::pair<const char*, std::string>{
                          "DeeplyNested", std::string(100000, '[') + std::string(100000, ']')},
                      std::pair<const char*, std::string>{
                          "NaN", R"({"data":[{"row":0,"column":0,"level":NaN,"type":0}]})"},
                      std::pair<const char*, std::string>{
                          "HugeNumber",
                          R"({"data":[{"row":0,"column":0,"level":1e400,"type":0}]})"}),
    [](const auto& info) { return std::string(info.param.first); });

}  // namespace
}  // namespace tl::test
