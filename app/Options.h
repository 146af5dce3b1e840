#pragma once
// The command line of the game.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/AdTypes.h"

namespace app {

struct Options {
    bool headless = false;
    std::optional<long long> frames;
    std::optional<double> seconds;
    std::optional<std::uint64_t> seed;
    std::string dataDir;         // empty: the default data directory
    std::string remoteConfig;    // empty: remote_config.json in the data directory
    std::optional<bool> online;  // --offline / --online; empty: ask the system
    std::string screenshot;
    bool bot = false;
    // With the bot: it never watches a rewarded ad (every offer is declined).
    bool botNoRewardedAds = false;
    // Headless: quit once the saved level reaches this one (a run measured level by level).
    std::optional<int> stopAtLevel;
    bool resetProgress = false;
    std::optional<double> adFill;  // 0..1
    bool adLoadFail = false;
    // What the local ad network reports about the consent dialog; empty: it does not apply.
    std::optional<platform::ads::ConsentRule> adConsent;
    std::string scene;  // empty: the first scene
    bool debugLog = false;
    bool help = false;

    // A headless run with no length given.
    static constexpr double kDefaultHeadlessSeconds = 10.0;
    static constexpr float kHeadlessStep = 1.0f / 64.0f;

    // Frames a headless run lasts: --frames, else --seconds on the fixed step, else the default.
    long long HeadlessFrames() const;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the line was understood
    bool ok() const { return error.empty(); }
};

extern const char* const kUsage;

// Options may be written as "--name value" or "--name=value".
ParseResult ParseOptions(const std::vector<std::string>& args);
ParseResult ParseOptions(int argc, char** argv);

}  // namespace app
