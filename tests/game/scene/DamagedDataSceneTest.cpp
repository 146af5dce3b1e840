// Damaged shipped data on the assembled game: what is skipped or unreadable names itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "tests/support/GameSceneWorld.h"
#include "tests/support/TempDir.h"

namespace tl::test {
namespace {

// A copy of the shipped tables and levels, one of them replaced.
class DamagedDataSceneTest : public ::testing::Test {
protected:
    // Copies the .json files at the top of the current resource root into the temporary directory,
    // then points the root at that copy. The copy comes first, so Root() is read before the
    // override is in place.
    DamagedDataSceneTest() {
        namespace fs = std::filesystem;
        for (const fs::directory_entry& e : fs::directory_iterator(engine::Resources::Root()))
            if (e.path().extension() == ".json")
                fs::copy_file(e.path(), resources / e.path().filename().string());
        root.emplace(resources.Path().string());
    }

    // Members are destroyed in reverse order, so the override is lifted before its directory goes
    // away.
    TempDir resources;
    std::optional<engine::Resources::RootOverride> root;
};

TEST_F(DamagedDataSceneTest, EnemyRecordsOutsideTheUnitRangesAreLoggedWhenSkipped) {
    // Four records break a range in level or type, one is a valid level 1 unit and one is an empty
    // cell. That leaves four messages and a single enemy.
    resources.Write("lvl_1.json", R"({"data":[
        {"row":0,"column":0,"level":9,"type":0},
        {"row":0,"column":1,"level":0,"type":1},
        {"row":0,"column":2,"level":2,"type":2},
        {"row":0,"column":3,"level":3,"type":-1},
        {"row":1,"column":0,"level":1,"type":0},
        {"row":1,"column":1,"level":-1,"type":-1}]})");
    GameSceneWorld w;
    engine::LogCapture log;
    w.StartWithBoard({{6, 2, 1, 0}});
    for (const char* said :
         {"level 9 and type 0", "level 0 and type 1", "level 2 and type 2", "level 3 and type -1"})
        EXPECT_TRUE(log.HasError(said)) << said;
    EXPECT_FALSE(log.Contains("level -1 and type -1")) << "an empty cell is no fault";
    EXPECT_EQ(w.game().LstCharacterEnemy().size(), 1u);
}

TEST_F(DamagedDataSceneTest, AMalformedCoinOrPriceTableNamesItsFile) {
    for (const char* table : {"data_all_coin_for_each_level", "data_buy_monster"}) {
        SCOPED_TRACE(table);
        const std::string file = std::string(table) + ".json";
        // The shipped text is kept and written back after the check, so the second pass runs with
        // only its own table damaged.
        const std::string shipped = ReadFile(resources / file);
        resources.Write(file, "{\"data\": [\n  {\"num\": 1,, }\n]}");
        // The capture is declared outside the inner block, so it covers the world from
        // construction to destruction and can still be read afterwards.
        engine::LogCapture log;
        {
            GameSceneWorld w;
            w.StartWithBoard({{6, 2, 1, 0}});
        }
        EXPECT_TRUE(log.HasError((resources / file).string() + ": malformed JSON"));
        resources.Write(file, shipped);
    }
}

}  // namespace
}  // namespace tl::test
