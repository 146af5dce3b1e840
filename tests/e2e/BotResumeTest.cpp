// A seeded bot run stopped at a level and resumed from its save plays on exactly as the unbroken
// run does: the level tools measure the curve one level at a time on that promise.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "tests/support/TempDir.h"

namespace tl::test {
namespace {

constexpr int kLevels = 12;  // past two free units, which are drawn at random
constexpr int kSeconds = 600;

int RunBot(const TempDir& dir, const std::string& data, const std::string& extra) {
    // The flying reward character draws its delay in every match, so a generator that ran on
    // from the match before would draw the next free unit differently.
    dir.Write("remote.json", R"({"turn_on_ads": "true", "fly_ads": "true"})");
    const std::string cmd = std::string("'") + TL_GAME_EXE +
                            "' --headless --bot-no-rewarded-ads --ad-fill 1 --seed 7 " + extra +
                            " --remote-config '" + (dir / "remote.json").string() +
                            "' --data-dir '" + (dir / data).string() + "' 2>>'" +
                            (dir / "stderr.txt").string() + "'";
    return std::system(cmd.c_str());
}

// What decides the curve: each match's start and end, each purchase, and the lifetime coins at
// every decision.
std::vector<std::string> Play(const std::vector<std::string>& lines, int lastLevel) {
    std::vector<std::string> out;
    for (const std::string& line : lines) {
        const auto e = nlohmann::json::parse(line, nullptr, false);
        if (e.is_discarded()) continue;
        const std::string type = e.value("type", ""), name = e.value("name", "");
        if (type == "progression") {
            const int level = std::atoi(e["parts"].at(0).get<std::string>().c_str() + 5);
            if (level > lastLevel) break;
            out.push_back(e.value("status", "") + " " + std::to_string(level));
        } else if (type == "design" && name == "CHAR_LEVEL_1") {
            out.push_back("buy " + e["fields"].value("TYPE", ""));
        } else if (type == "design" && name == "LEVEL_LENGTH") {
            out.push_back("total " + e["fields"].value("MONEY_TOTAL", ""));
        }
    }
    return out;
}

TEST(BotResumeTest, ARunResumedFromItsSaveAtEachLevelPlaysAsTheUnbrokenRun) {
    TempDir dir;
    ASSERT_EQ(RunBot(dir, "whole", "--seconds " + std::to_string(kSeconds)), 0)
        << ReadFile(dir / "stderr.txt");
    for (int level = 2; level <= kLevels + 1; ++level)
        ASSERT_EQ(RunBot(dir, "parts",
                         "--seconds " + std::to_string(kSeconds) + " --stop-at-level " +
                             std::to_string(level)),
                  0)
            << ReadFile(dir / "stderr.txt");
    const auto whole = Play(TempDir::LinesOf(dir / "whole" / "events.jsonl"), kLevels);
    const auto parts = Play(TempDir::LinesOf(dir / "parts" / "events.jsonl"), kLevels);
    ASSERT_GT(whole.size(), size_t(3 * kLevels));
    EXPECT_EQ(parts, whole);
}

TEST(BotResumeTest, StopAtLevelEndsTheRunAtThatLevelsStart) {
    TempDir dir;
    ASSERT_EQ(RunBot(dir, "data", "--seconds 600 --stop-at-level 3"), 0)
        << ReadFile(dir / "stderr.txt");
    const auto play = Play(TempDir::LinesOf(dir / "data" / "events.jsonl"), 100);
    ASSERT_FALSE(play.empty());
    // Level 2 won, level 3 never begun.
    EXPECT_NE(std::find(play.begin(), play.end(), "Complete 2"), play.end());
    EXPECT_EQ(std::find(play.begin(), play.end(), "Start 3"), play.end());
}

}  // namespace
}  // namespace tl::test
