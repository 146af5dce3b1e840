/*
 * Checks the command-line parser through the options, ok flag and error text it returns, and the
 * usage text through a search. Options that may be left unset are optionals, so a test can tell
 * "not given" from a given false or zero. Tables of lines run through one loop that prints part of
 * the failing line.
 */
#include <gtest/gtest.h>

#include "app/Options.h"

using app::Options;
using app::ParseOptions;

// Values come both as the next word and after an equals sign, as in --seed=42. --seconds is absent
// because a line that gives it together with --frames is rejected.
TEST(Options, ParsesEveryFlag) {
    auto r = ParseOptions(
        {"--headless",       "--frames",     "30",        "--seed=42",       "--data-dir", "/tmp/d",
         "--remote-config",  "rc.json",      "--offline", "--screenshot",    "s.png",      "--bot",
         "--reset-progress", "--ad-fill",    "0.25",      "--ad-load-fail",  "--scene",    "Demo",
         "--debug-log",      "--ad-consent", "applies",   "--stop-at-level", "12"});
    ASSERT_TRUE(r.ok()) << r.error;
    const Options& o = r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 30);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.remoteConfig, "rc.json");
    // --offline stores false, which differs from the empty value left when neither network flag is
    // given.
    EXPECT_EQ(o.online, false);
    EXPECT_EQ(o.screenshot, "s.png");
    EXPECT_TRUE(o.bot);
    EXPECT_TRUE(o.resetProgress);
    EXPECT_EQ(o.adFill, 0.25);
    EXPECT_TRUE(o.adLoadFail);
    EXPECT_EQ(o.scene, "Demo");
    EXPECT_TRUE(o.debugLog);
    EXPECT_EQ(o.adConsent, platform::ads::ConsentRule::Applies);
    EXPECT_EQ(o.stopAtLevel, 12);
    EXPECT_FALSE(o.help);
}

TEST(Options, DefaultsLeaveChoicesToTheGame) {
    auto r = ParseOptions(std::vector<std::string>{});
    ASSERT_TRUE(r.ok());
    EXPECT_FALSE(r.options.headless);
    EXPECT_FALSE(r.options.online.has_value());
    EXPECT_FALSE(r.options.seed.has_value());
    EXPECT_FALSE(r.options.stopAtLevel.has_value());
    EXPECT_FALSE(r.options.adFill.has_value());
    EXPECT_FALSE(r.options.adConsent.has_value());
    EXPECT_TRUE(r.options.scene.empty());
    // value_or(false) makes an unset option fail here just as a false one does.
    EXPECT_TRUE(ParseOptions({"--online"}).options.online.value_or(false));
    EXPECT_TRUE(ParseOptions({"--help"}).options.help);
}

// The flag switches the bot on by itself, with no --bot beside it. It is a plain switch, so giving
// it a value is an error.
TEST(Options, TheAdFreeBotIsTheBotThatNeverWatchesARewardedAd) {
    EXPECT_FALSE(ParseOptions({"--bot"}).options.botNoRewardedAds);
    const Options o = ParseOptions({"--bot-no-rewarded-ads"}).options;
    EXPECT_TRUE(o.bot);
    EXPECT_TRUE(o.botNoRewardedAds);
    EXPECT_FALSE(ParseOptions({"--bot-no-rewarded-ads=1"}).ok());
}

// The counts follow 64 steps a second: 0.5 seconds is 32 frames, and 0.01 seconds is 0.64 of a
// frame, raised to 1. With neither flag the run is 640 frames, or ten seconds.
TEST(Options, HeadlessLengthFollowsTheFixedStep) {
    struct Case {
        std::vector<std::string> args;
        long long frames;
    } cases[] = {
        {{"--frames", "7"}, 7},
        {{"--seconds", "1"}, 64},
        {{"--seconds", "0.5"}, 32},
        {{"--seconds", "0.01"}, 1},  // any positive length runs at least a frame
        {{}, 640},
    };
    for (const auto& c : cases) {
        auto r = ParseOptions(c.args);
        ASSERT_TRUE(r.ok()) << r.error;
        EXPECT_EQ(r.options.HeadlessFrames(), c.frames) << (c.args.empty() ? "" : c.args.back());
    }
}

TEST(Options, RejectsBadLinesWithAReason) {
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"},
        {"--frames", "0"},
        {"--frames", "-3"},
        {"--frames", "12x"},
        {"--seconds", "nan"},
        {"--seconds", "-1"},
        {"--seed", "abc"},
        {"--ad-fill", "1.5"},
        {"--ad-fill", "-0.1"},
        {"--scene", ""},
        {"--headless=yes"},
        {"--frames", "5", "--seconds", "2"},
        {"--colour"},
        {"stray"},
        {"--ad-consent"},
        {"--ad-consent", "yes"},
        {"--stop-at-level", "0"},
        {"--stop-at-level", "9x"},
    };
    for (const auto& args : bad) {
        auto r = ParseOptions(args);
        // front() needs at least one word, so an empty line cannot join the table.
        EXPECT_FALSE(r.ok()) << args.front();
        EXPECT_FALSE(r.error.empty());
    }
}

// The list is kept by hand: a new flag is checked against the usage text once it is added here.
TEST(Options, UsageNamesEveryFlag) {
    for (const char* flag :
         {"--headless", "--frames", "--seconds", "--seed", "--data-dir", "--remote-config",
          "--offline", "--online", "--screenshot", "--bot", "--reset-progress", "--ad-fill",
          "--ad-load-fail", "--ad-consent", "--scene", "--debug-log", "--help",
          "--bot-no-rewarded-ads", "--stop-at-level"})
        EXPECT_NE(std::string(app::kUsage).find(flag), std::string::npos) << flag;
}
