// The shipped game played by its bot from a fresh save, headless, with house ads that always
// fill and ads switched on remotely: every match ends and the next one starts, past level 20.
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "tests/support/TempDir.h"

namespace tl::test {
namespace {

// Game time for 20 levels with room to spare: a match the bot plays takes about 25 s.
constexpr int kSeconds = 640;
constexpr int kLevels = 20;
// A match longer than this is the bot stuck in the setup.
constexpr int kLongestMatchSeconds = 120;

TEST(BotRunTest, FromAFreshSaveEveryMatchEndsAndTheNextStartsPastLevelTwenty) {
    TempDir dir;
    dir.Write("remote.json", R"({"turn_on_ads": "true"})");
    const std::string cmd =
        std::string("'") + TL_GAME_EXE + "' --headless --bot --ad-fill 1 --seed 11 --seconds " +
        std::to_string(kSeconds) + " --remote-config '" + (dir / "remote.json").string() +
        "' --data-dir '" + (dir / "data").string() + "' 2>'" + (dir / "stderr.txt").string() + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << ReadFile(dir / "stderr.txt");

    // The progression events in order: each start is ended by a completion or a failure of the
    // same level, and the next start is that level again (a retry) or the one after.
    int level = 0;
    bool open = false;
    int completed = 0;
    for (const std::string& line : TempDir::LinesOf(dir / "data" / "events.jsonl")) {
        const auto record = nlohmann::json::parse(line, nullptr, false);
        ASSERT_FALSE(record.is_discarded()) << line;
        if (record.value("type", "") == "design" && record.value("name", "") == "LEVEL_LENGTH") {
            const int seconds = std::atoi(record["fields"].value("LEVEL_LENGTH", "0").c_str());
            EXPECT_LT(seconds, kLongestMatchSeconds) << line;
        }
        if (record.value("type", "") != "progression") continue;
        const std::string status = record.value("status", "");
        const std::string part = record["parts"].at(0).get<std::string>();
        ASSERT_EQ(part.rfind("LEVEL", 0), 0u) << line;
        const int n = std::atoi(part.c_str() + 5);
        if (status == "Start") {
            ASSERT_FALSE(open) << "a match started before the last one ended: " << line;
            ASSERT_TRUE(n == level || n == level + 1) << line;
            level = n;
            open = true;
        } else {
            ASSERT_TRUE(open) << line;
            ASSERT_EQ(n, level) << line;
            open = false;
            if (status == "Complete") ++completed;
        }
    }
    EXPECT_GT(level, kLevels);
    EXPECT_GE(completed, kLevels);
}

}  // namespace
}  // namespace tl::test
