#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "engine/core/Format.h"
#include "engine/json/Json.h"
#include "engine/resources/Resources.h"
#include "game/data/CardDBs.h"
#include "game/data/CoinBuyCharacterData.h"
#include "game/data/DBBoard.h"
#include "game/data/DBController.h"
#include "game/data/DataAllCharacterScriptTable.h"
#include "game/data/DataPrefabsScpiptTable.h"
#include "game/data/JsonReader.h"
#include "game/data/LevelCoinData.h"
#include "tests/support/TempDir.h"

namespace {

using Vex::Utils::JsonReader;

TEST(SavedRecordsTest, CompactFormInDeclarationOrder) {
    EXPECT_EQ(engine::json::Serialize(DBBlock{6, 2, 1, 0}),
              R"({"row":6,"column":2,"level":1,"type":0})");
    EXPECT_EQ(engine::json::Serialize(CardData{4, CharacterRange::Long, false}),
              R"({"level":4,"type":1,"isUnlock":false})");
    EXPECT_EQ(engine::json::Serialize(LevelCoinAttribute{3, int64_t{1} << 40, 2}),
              R"({"level":3,"value":1099511627776,"coinRate":2})");
    EXPECT_EQ(engine::json::Serialize(CoinBuyCharacterAttribute{32, 500}),
              R"({"num":32,"value":500})");
}

TEST(SavedRecordsTest, OnlyAKnownKindAndALevelFromOneToEightStandForAUnit) {
    struct Case {
        int level, type;
        bool unit;
    };
    const Case cases[] = {{1, 0, true},    {8, 1, true},  {9, 0, false}, {0, 1, false},
                          {-1, -1, false}, {3, 2, false}, {3, -1, false}};
    for (const Case& c : cases)
        EXPECT_EQ((DBBlock{0, 0, c.level, c.type}.StandsForUnit()), c.unit)
            << c.level << "/" << c.type;
}

TEST(SavedRecordsTest, StartBoardReadsBackEqual) {
    auto board = DBController::StartBoard();
    auto back = engine::json::Deserialize<DBBoard>(engine::json::Serialize(*board));
    ASSERT_TRUE(back) << back.error;
    EXPECT_EQ(*back.value, *board);
}

TEST(SavedRecordsTest, MissingMembersKeepTheConstructorValues) {
    auto card = engine::json::Deserialize<CardData>(R"({"level":2,"extra":1})");
    ASSERT_TRUE(card);
    EXPECT_EQ(*card.value, (CardData{2, CharacterRange::Short, false}));
    auto block = engine::json::Deserialize<DBBlock>("{}");
    ASSERT_TRUE(block);
    EXPECT_EQ(*block.value, (DBBlock{0, 0, 0, 0}));
}

TEST(JsonReaderTest, AMissingResourceRaisesTheMessage) {
    try {
        JsonReader::ReadDataFromResource<CoinBuyCharacterData>("data_no_such_table");
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Can not get the file path: data_no_such_table from resource");
    }
    EXPECT_THROW(JsonReader::ReadDataFromResource<CoinBuyCharacterData>("../CMakeLists"),
                 std::runtime_error);
}

TEST(JsonReaderTest, UnreadableTextIsTheParsersErrorNamingTheFile) {
    tl::test::TempDir dir;
    tl::test::WriteFile(dir / "broken.json", "{\"data\":[{\"num\":1,");
    tl::test::WriteFile(dir / "shape.json", R"({"data":{"num":1}})");
    tl::test::WriteFile(dir / "fine.json", R"({"data":[{"num":1,"value":10}]})");
    engine::Resources::RootOverride root(dir.Path().string());
    // A damaged table names its file, not only the line the parser stopped at.
    for (const char* name : {"broken", "shape"}) {
        try {
            JsonReader::ReadDataFromResource<CoinBuyCharacterData>(name);
            ADD_FAILURE() << name << ": no error";
        } catch (const engine::json::JsonError& e) {
            const std::string file = (dir / (std::string(name) + ".json")).string();
            EXPECT_EQ(std::string(e.what()).rfind(file + ": ", 0), 0u) << e.what();
        }
    }
    auto fine = JsonReader::ReadDataFromResource<CoinBuyCharacterData>("fine");
    ASSERT_EQ(fine.data.size(), 1u);
    EXPECT_EQ(fine.data[0].value, 10);
}

// ---- unit stats ----

struct StatsRow {
    float damage, hp;
};
const StatsRow kShort[8] = {{3, 20},   {7, 47},     {17, 113},   {40, 269},
                            {96, 642}, {229, 1530}, {546, 3643}, {1301, 8675}};
const StatsRow kLong[8] = {{4, 8},     {9, 19},    {22, 45},    {53, 107},
                           {128, 257}, {306, 612}, {728, 1457}, {1735, 3470}};

void ExpectGeneratedStats(const DataAllCharacterScriptTable& table) {
    ASSERT_EQ(table.data.size(), 16u);
    for (size_t i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        const DataCharacter& row = table.data[i];
        bool isShort = i < 8;
        const StatsRow& want = isShort ? kShort[i] : kLong[i - 8];
        EXPECT_EQ(row.typeCharacter, isShort ? CharacterRange::Short : CharacterRange::Long);
        EXPECT_EQ(row.characterInfo.level, static_cast<int>(i % 8) + 1);
        EXPECT_EQ(row.characterInfo.damage, want.damage);
        EXPECT_EQ(row.characterInfo.hp, want.hp);
        EXPECT_EQ(row.characterInfo.defense, isShort ? 2.2f : 2.5f);
    }
}

TEST(UnitStatsTest, TheGeneratorGivesTheDesignersTable) {
    DataAllCharacterScriptTable table;
    table.data.resize(3);
    table.GenerateData();
    ExpectGeneratedStats(table);
    EXPECT_EQ(table.data[0].nameCharacter, "");
    EXPECT_EQ(table.data[15].sprCharacterUnlock, "");
}

TEST(UnitStatsTest, ShippedTablesCarryTheGeneratedStatsWithNamesAndSprites) {
    for (GameTheme theme : {GameTheme::Halloween, GameTheme::Normal}) {
        SCOPED_TRACE(DataAllCharacterScriptTable::ResourcePath(theme));
        auto table = DataAllCharacterScriptTable::ForTheme(theme);
        ASSERT_TRUE(table);
        ExpectGeneratedStats(*table);
        for (const DataCharacter& row : table->data) {
            EXPECT_FALSE(row.nameCharacter.empty());
            EXPECT_FALSE(row.sprCharacterUnlock.empty());
            EXPECT_NE(row.sprCharacterLock, row.sprCharacterUnlock);
        }
        EXPECT_EQ(DataAllCharacterScriptTable::ForTheme(theme), table);  // read once
    }
    EXPECT_NE(DataAllCharacterScriptTable::ForTheme(GameTheme::Halloween)->data[0].nameCharacter,
              DataAllCharacterScriptTable::ForTheme(GameTheme::Normal)->data[0].nameCharacter);
    EXPECT_EQ(DataAllCharacterScriptTable::ForTheme(static_cast<GameTheme>(9)),
              DataAllCharacterScriptTable::ForTheme(GameTheme::Normal));
    EXPECT_EQ(DataAllCharacterScriptTable().At(0), nullptr);
}

TEST(UnitTemplatesTest, EightTemplatesOfEachKindPerTheme) {
    auto table = DataPrefabsScpiptTable::ForTheme(GameTheme::Halloween);
    ASSERT_EQ(table.dataCharacterShort.size(), 8u);
    ASSERT_EQ(table.dataCharacterLong.size(), 8u);
    EXPECT_EQ(table.dataCharacterShort[0], "HalloweenShortLevel1");
    EXPECT_EQ(table.dataCharacterLong[7], "HalloweenLongLevel8");
    EXPECT_EQ(DataPrefabsScpiptTable::ForTheme(GameTheme::Normal).dataCharacterShort[7],
              "NormalShortLevel8");
}

// ---- the economy ----

class CoinTablesTest : public ::testing::Test {
protected:
    LevelCoinData levels =
        JsonReader::ReadDataFromResource<LevelCoinData>("data_all_coin_for_each_level");
    CoinBuyCharacterData prices =
        JsonReader::ReadDataFromResource<CoinBuyCharacterData>("data_buy_monster");

    const LevelCoinAttribute& Level(int level) const {
        return levels.data.at(static_cast<size_t>(level - 1));
    }
    // The price rule of the shop: the base price times the level's coin rate; past the 32nd
    // purchase the base grows by 130 per purchase.
    int64_t Price(int purchase, int level) const {
        int base = purchase <= 32 ? prices.data.at(static_cast<size_t>(purchase - 1)).value
                                  : prices.data.at(31).value + 130 * purchase - 4160;
        return int64_t{base} * Level(level).coinRate;
    }
};

TEST_F(CoinTablesTest, RowsCoverEveryLevelAndPurchaseInOrder) {
    ASSERT_GE(levels.data.size(), 121u);  // the row at index LEVEL exists for level 120 too
    for (size_t i = 0; i < levels.data.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(levels.data[i].level, static_cast<int>(i) + 1);
        EXPECT_GE(levels.data[i].coinRate, 1);
        // Hard levels pay more than the next one; every level pays something.
        EXPECT_GE(levels.data[i].value, 1);
        if (i > 0) {
            EXPECT_GE(levels.data[i].coinRate, levels.data[i - 1].coinRate);
        }
    }
    ASSERT_EQ(prices.data.size(), 32u);
    for (size_t i = 0; i < prices.data.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(prices.data[i].num, static_cast<int>(i) + 1);
        if (i > 0) {
            EXPECT_GT(prices.data[i].value, prices.data[i - 1].value);
        }
    }
    // The tutorial buys one unit of each kind before the first coin is earned.
    EXPECT_EQ(Price(1, 1), 0);
    // Prices past the table go on rising from its last row.
    EXPECT_GT(Price(33, 1), Price(32, 1));
}

// Every level that can be reached has its coin row, found by level and at list position LEVEL:
// the level files 1 to N, and N + 1, reached by winning the last one.
TEST_F(CoinTablesTest, RowsCoverEveryLevelTheLevelFilesReach) {
    int lastLevelFile = 0;
    while (engine::Resources::Exists(engine::Format("lvl_{0}", lastLevelFile + 1))) ++lastLevelFile;
    ASSERT_GT(lastLevelFile, 0);
    const int reachable = lastLevelFile + 1;
    ASSERT_EQ(levels.data.size(), static_cast<size_t>(reachable));
    for (int level = 1; level <= reachable; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(Level(level).level, level);
    }
    // The flying reward character's row, at list position LEVEL, for the last level file.
    EXPECT_EQ(levels.data.at(static_cast<size_t>(lastLevelFile)).level, reachable);
}

// A player who wins every match at the first try, takes every x10 bonus and every flying offer
// (three times the row's value) and never spends: its balance, and the price of far more
// purchases than a board can hold, stay exact in a double (the coin text) and far from the top
// of 64 bits all the way to the last level.
TEST_F(CoinTablesTest, NoBalanceOrPriceOverflowsOnTheWayToTheLastLevel) {
    constexpr int64_t kExactInDouble = int64_t{1} << 53;
    int64_t coins = 0;
    int bonusLevel = 10;
    const int last = static_cast<int>(levels.data.size());
    for (int level = 1; level <= last; ++level) {
        SCOPED_TRACE(level);
        int64_t earned = Level(level).value;
        if (level == bonusLevel) {
            earned *= 10;
            bonusLevel += 2;
        }
        ASSERT_LT(earned, kExactInDouble / 4);
        coins += earned + 3 * Level(level).value;
        ASSERT_LT(coins, kExactInDouble);
    }
    // A whole board of level-8 units is 1,920 purchases; ten thousand of one kind cost less
    // than the top too.
    EXPECT_LT(Price(10000, last), kExactInDouble);
    EXPECT_GT(Price(10000, last), Price(9999, last));
}

// ---- the level files ----

int LastLevelFile() {
    int last = 0;
    while (engine::Resources::Exists(engine::Format("lvl_{0}", last + 1))) ++last;
    return last;
}

// The shipped levels and coin rows are the generator's output: a hand edit, or a change to the
// generator without its files, fails here.
TEST(LevelFilesTest, ShippedFilesAreWhatTheGeneratorMakes) {
    tl::test::TempDir dir;
    const std::string cmd = std::string("python3 '") + TL_SOURCE_DIR +
                            "/tools/levelgen.py' --check 2>'" + (dir / "err.txt").string() + "'";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << tl::test::ReadFile(dir / "err.txt");
}

// Long play has levels to go through, and every enemy stands on its own four rows.
TEST(LevelFilesTest, FiveHundredLevelsAndMoreWithEnemiesOnRowsZeroToThree) {
    const int last = LastLevelFile();
    EXPECT_GE(last, 500);
    for (int level = 1; level <= last; ++level) {
        SCOPED_TRACE(level);
        const auto board = engine::Resources::Load<DBBoard>(engine::Format("lvl_{0}", level));
        ASSERT_TRUE(board);
        int enemies = 0;
        for (const DBBlock& cell : board->data) {
            if (!cell.StandsForUnit()) continue;
            ++enemies;
            EXPECT_GE(cell.row, 0);
            EXPECT_LE(cell.row, 3);
            EXPECT_GE(cell.column, 0);
            EXPECT_LE(cell.column, 4);
        }
        EXPECT_GT(enemies, 0);
    }
}

}  // namespace
