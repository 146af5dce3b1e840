// The shipped game played by its bot from a fresh save, headless, with ads and the flying reward
// character switched on remotely: every match ends and the next one starts, past level 20, and
// the first five levels, which teach, are never lost, with rewarded ads or without, and whether
// the house ads fill or never do.
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "tests/support/TempDir.h"

namespace tl::test {
namespace {

// Game time for 20 levels with room to spare: a match the ad-free bot plays takes about 25 s, one
// of the ads mode about 40 s, most of it in rewarded ads.
constexpr int kSeconds = 640;
constexpr int kAdsSeconds = 1100;
constexpr int kLevels = 20;
// A match longer than this is the bot stuck in the setup.
constexpr int kLongestMatchSeconds = 120;

constexpr int kTeachingLevels = 5;

// Runs the game headless with the bot flag for `seconds` of game time; returns the event lines.
std::vector<std::string> PlayFromAFreshSave(const TempDir& dir, const std::string& botFlag,
                                            int seconds, const std::string& adFill = "1") {
    dir.Write("remote.json", R"({"turn_on_ads": "true", "fly_ads": "true", "c_fly_ads": "2"})");
    const std::string cmd = std::string("'") + TL_GAME_EXE + "' --headless " + botFlag +
                            " --ad-fill " + adFill + " --seed 11 --seconds " +
                            std::to_string(seconds) + " --remote-config '" +
                            (dir / "remote.json").string() + "' --data-dir '" +
                            (dir / "data").string() + "' 2>'" + (dir / "stderr.txt").string() + "'";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << ReadFile(dir / "stderr.txt");
    return TempDir::LinesOf(dir / "data" / "events.jsonl");
}

// The levels of the failures among the progression events.
std::vector<int> LostLevels(const std::vector<std::string>& lines) {
    std::vector<int> lost;
    for (const std::string& line : lines) {
        const auto record = nlohmann::json::parse(line, nullptr, false);
        if (record.is_discarded() || record.value("type", "") != "progression") continue;
        if (record.value("status", "") == "Fail")
            lost.push_back(std::atoi(record["parts"].at(0).get<std::string>().c_str() + 5));
    }
    return lost;
}

// Full-screen ads shown, by format.
int Impressions(const std::vector<std::string>& lines, const std::string& format) {
    int n = 0;
    for (const std::string& line : lines) {
        const auto record = nlohmann::json::parse(line, nullptr, false);
        n += !record.is_discarded() && record.value("type", "") == "ad_impression" &&
             record.value("ad_format", "") == format;
    }
    return n;
}

struct AdsRun {
    const char* name;
    const char* adFill;
    int seconds;
};

class BotRunTest : public ::testing::TestWithParam<AdsRun> {};

// The ads mode watches rewarded ads when they fill; when none ever does, each offer it presses
// brings nothing and it plays on.
TEST_P(BotRunTest, FromAFreshSaveEveryMatchEndsAndTheNextStartsPastLevelTwenty) {
    TempDir dir;
    const std::vector<std::string> lines =
        PlayFromAFreshSave(dir, "--bot", GetParam().seconds, GetParam().adFill);
    if (std::string(GetParam().adFill) == "0")
        EXPECT_EQ(Impressions(lines, "Rewarded"), 0);
    else
        EXPECT_GT(Impressions(lines, "Rewarded"), kLevels);
    for (int level : LostLevels(lines)) EXPECT_GT(level, kTeachingLevels) << "lost level " << level;

    // The progression events in order: each start is ended by a completion or a failure of the
    // same level, and the next start is that level again (a retry) or the one after.
    int level = 0;
    bool open = false;
    int completed = 0;
    for (const std::string& line : lines) {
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

INSTANTIATE_TEST_SUITE_P(AdFill, BotRunTest,
                         ::testing::Values(AdsRun{"Always", "1", kAdsSeconds},
                                           AdsRun{"Never", "0", kSeconds}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BotRunTestAdFree, WithoutRewardedAdsTheTeachingLevelsAreWonAtTheFirstTry) {
    TempDir dir;
    // Game time for the first levels and the start of the one after them.
    const std::vector<std::string> lines =
        PlayFromAFreshSave(dir, "--bot-no-rewarded-ads", kTeachingLevels * 30 + 20);
    int completed = 0;
    for (const std::string& line : lines) {
        // No rewarded ad is ever shown.
        EXPECT_EQ(line.find("\"Rewarded\""), std::string::npos) << line;
        completed += line.find("\"Complete\"") != std::string::npos;
    }
    EXPECT_GE(completed, kTeachingLevels);
    for (int level : LostLevels(lines)) EXPECT_GT(level, kTeachingLevels) << "lost level " << level;
}

}  // namespace
}  // namespace tl::test
