/*
 * Checks the analytics and attribution services, the event file they write to, and the delivery of
 * remote config values. SendAll drives one fixed series of calls through the local services, which
 * write to a file, and through the fakes, which write to a timeline in memory; both must yield
 * kWantLines. Further tests start the event file on damaged, full or linked files, and tick the
 * remote config through its delay by hand. The last one connects ad revenue to analytics.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "platform/AdImpressionForwarding.h"
#include "platform/EventFile.h"
#include "platform/ads/FakeAdMediation.h"
#include "platform/analytics/FakeAnalytics.h"
#include "platform/analytics/LocalAnalytics.h"
#include "platform/attribution/FakeAttribution.h"
#include "platform/attribution/LocalAttribution.h"
#include "tests/support/TempDir.h"

using namespace platform::analytics;
using platform::EventFile;
using platform::attribution::AdRevenue;
using testing::ElementsAre;
using testing::IsEmpty;
using tl::test::TempDir;

namespace {

// A power of two is exact in binary floating point, so many ticks add up without drift and a test
// can stop exactly one tick before a deadline.
constexpr float kStep = 1.0f / 64;

// The placement is left unset on purpose of the expected line, which must still carry the key with
// an empty string.
AdRevenue BannerRevenue() {
    AdRevenue r;
    r.mediationPlatform = "mediation";
    r.currency = "USD";
    r.revenue = 0.0125;
    r.adUnitId = "ban";
    r.adType = "BANNER";
    r.revenuePrecision = "estimated";
    r.mediationNetwork = "House Ads";
    return r;
}

// Sends one of each call; both services under test see the same sequence.
void SendAll(IAnalytics& analytics, platform::attribution::IAttribution& attribution) {
    analytics.Initialize();
    analytics.SetManualSessions(false);
    analytics.RecordProgression(ProgressionStatus::Start, {"LEVEL3"});
    // The score is written only when one is passed: this line ends in "score":120, while the call
    // before it yields no score key at all.
    analytics.RecordProgression(ProgressionStatus::Complete, {"a", "b", "c"}, 120);
    analytics.RecordDesignEvent("FINISH_LEVEL_3");
    // A float must be written in its own short form, 0.1. Widened to double first, it would come
    // out as 0.10000000149011612.
    analytics.RecordDesignEvent("x", 0.1f);
    // The fields cover a fraction, an integer, text, a 64-bit integer and a flag. 1 << 40 is
    // 1099511627776, too large for 32 bits, so a narrowing on the way to the file would change the
    // line.
    analytics.RecordDesignEvent("LEVEL_LENGTH",
                                {{"LEVEL_LENGTH", 12.5},
                                 {"LEVEL", 3},
                                 {"LEVEL_STATUS", "FINISH"},
                                 {"MONEY_TOTAL", std::int64_t{1} << 40},
                                 {"flag", true}},
                                false);
    // An empty field set is still written, as "fields":{}, which keeps it distinct from the plain
    // event that has a name only.
    analytics.RecordDesignEvent("is_first_open", CustomFields{}, false);
    attribution.LogEvent("WATCH_3_ADS");
    attribution.LogAdRevenue(BannerRevenue());
    analytics.RecordResourceEvent(ResourceFlow::Source, "coin", 10, "reward", "spin");
    // This impression comes before the subscription and must leave no line. The same one sent
    // again after ListenToAdImpressions is written, so the 14 calls yield 13 lines.
    analytics.OnAdImpression({"inter", "Interstitial", "House Ads", "", 0.02, "estimated"});
    analytics.ListenToAdImpressions();
    analytics.OnAdImpression({"inter", "Interstitial", "House Ads", "", 0.02, "estimated"});
}

// Compared as exact text, so key order and number style count as well: the amount 10 is expected
// as 10.0, but the score 120 without a fraction.
const std::vector<std::string> kWantLines = {
    R"({"source":"analytics","type":"initialize"})",
    R"({"source":"analytics","type":"manual_session_handling","enabled":false})",
    R"({"source":"analytics","type":"progression","status":"Start","parts":["LEVEL3"]})",
    R"({"source":"analytics","type":"progression","status":"Complete","parts":["a","b","c"],"score":120})",
    R"({"source":"analytics","type":"design","name":"FINISH_LEVEL_3"})",
    R"({"source":"analytics","type":"design","name":"x","value":0.1})",
    R"({"source":"analytics","type":"design","name":"LEVEL_LENGTH","fields":{"LEVEL_LENGTH":12.5,"LEVEL":3,"LEVEL_STATUS":"FINISH","MONEY_TOTAL":1099511627776,"flag":true}})",
    R"({"source":"analytics","type":"design","name":"is_first_open","fields":{}})",
    R"({"source":"attribution","type":"event","name":"WATCH_3_ADS"})",
    R"({"source":"attribution","type":"ad_revenue","mediation_platform":"mediation","currency":"USD","revenue":0.0125,"ad_unit_id":"ban","ad_type":"BANNER","precision":"estimated","network":"House Ads","placement":""})",
    R"({"source":"analytics","type":"resource","flow":"Source","currency":"coin","amount":10.0,"item_type":"reward","item_id":"spin"})",
    R"({"source":"analytics","type":"subscribe_ad_impressions"})",
    R"({"source":"analytics","type":"ad_impression","ad_unit_id":"inter","ad_format":"Interstitial","network":"House Ads","placement":"","revenue":0.02,"precision":"estimated"})",
};

}  // namespace

// Both services hold the same EventFile, which is what puts their lines into one file in the order
// of the calls.
TEST(PlatformLocalAnalytics, WritesOneExactJsonLinePerCallSharedWithAttribution) {
    TempDir dir;
    auto events = EventFile::InDataDir(dir.Path() / "sub");  // the directory is made on demand
    LocalAnalytics analytics(events, dir.Path() / "remote_config.json");
    platform::attribution::LocalAttribution attribution(events);
    SendAll(analytics, attribution);
    EXPECT_THAT(TempDir::LinesOf(events->Path()), testing::ElementsAreArray(kWantLines));
}

// The next launch after a write cut short: every line still holds one whole record.
TEST(PlatformEventFile, ATornLastLineIsEndedOrCutBeforeTheNextRecord) {
    const std::string whole = R"({"source":"analytics","type":"initialize"})";
    const std::string next = R"({"n":2})";
    // The text before is what an earlier run left in the file; after lists the lines expected once
    // a single record has been appended.
    struct Case {
        const char* name;
        std::string before;
        std::vector<std::string> after;
    };
    // A tail of more than 10,000 bytes without a newline, so the end of the last whole line lies
    // far back from the end of the file.
    const std::string longTorn = R"({"name":")" + std::string(10000, 'x');
    for (const Case& c : {
             // The tail after the last newline decides the outcome. A broken one is cut away, but
             // one that is a complete record only gets its newline back, so that case ends with
             // three lines. Where the file holds nothing but a broken record, only the new one
             // remains.
             Case{"torn", whole + "\n" + R"({"source":"anal)", {whole, next}},
             Case{"only its newline lost", whole + "\n" + whole, {whole, whole, next}},
             Case{"one torn record", R"({"sou)", {next}},
             Case{"torn across chunks", whole + "\n" + longTorn, {whole, next}},
             Case{"whole", whole + "\n", {whole, next}},
         }) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        dir.Write("events.jsonl", c.before);
        // Created after the bytes are on disk, so it meets the damaged tail just as a newly
        // started process would.
        EventFile file(dir / "events.jsonl");
        ASSERT_TRUE(file.Append(nlohmann::ordered_json::parse(next)));
        EXPECT_THAT(dir.Lines("events.jsonl"), testing::ElementsAreArray(c.after));
    }
}

namespace {

// The process may write files no larger than a limit: a disk that fills, then frees space.
class FileSizeLimit {
public:
    FileSizeLimit() : previous_(SIG_DFL) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        // A write past the limit fails with EFBIG instead of ending the process.
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    // The limit has to go first: with the default signal action back in place while the limit
    // still held, a write past it would end the test process.
    ~FileSizeLimit() {
        Lift();
        std::signal(SIGXFSZ, previous_);
    }
    // Lowers only the soft limit. The hard limit keeps its saved value, because a process without
    // privileges could not raise it again and Lift would fail. The limit holds for every file the
    // process writes, so it should be in force only briefly.
    void Set(rlim_t bytes) {
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Puts back the limits read in the constructor, so calling it by hand and again from the
    // destructor does no harm.
    void Lift() { ::setrlimit(RLIMIT_FSIZE, &saved_); }

private:
    rlimit saved_{};
    void (*previous_)(int);
};

}  // namespace

TEST(PlatformEventFile, AFullDiskDropsWholeRecordsLogsOnceAndWritingResumesWhenSpaceReturns) {
    TempDir dir;
    const std::string first = R"({"n":1})";
    const std::string last = R"({"n":4})";
    EventFile file(dir / "events.jsonl");
    ASSERT_TRUE(file.Append(nlohmann::ordered_json::parse(first)));
    // Begins after the successful append, so the single error counted at the end belongs to the
    // failing writes.
    engine::LogCapture log;
    {
        FileSizeLimit disk;
        // Room for a few bytes of the next record only: its write is cut short.
        disk.Set(std::filesystem::file_size(dir / "events.jsonl") + 5);
        // The file holds 8 bytes and the limit is 13. This record needs 52 bytes with its newline,
        // so at most 5 of them can reach the disk before the write fails.
        EXPECT_FALSE(file.Append({{"name", std::string(40, 'x')}}));
        // Even this short record needs 8 bytes, more than the 5 that are free, so it is the second
        // one dropped.
        EXPECT_FALSE(file.Append({{"n", 3}}));
        // Reads the raw bytes, so any part of the cut-off record left behind would show up here.
        EXPECT_EQ(tl::test::ReadFile(dir / "events.jsonl"), first + "\n");
        disk.Lift();
        EXPECT_TRUE(file.Append(nlohmann::ordered_json::parse(last)));
    }
    EXPECT_THAT(dir.Lines("events.jsonl"), ElementsAre(first, last));
    // Two failed appends in a row share one error, so a disk that stays full does not flood the
    // log; the number of lost records is reported as well.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("2 records were dropped"));
}

TEST(PlatformEventFile, ALinkPlantedInPlaceOfTheFileIsNotFollowed) {
    TempDir dir;
    dir.Write("outside.txt", "");
    // The target exists and could be written, so an append that went through the link would
    // succeed and show up in outside.txt.
    std::filesystem::create_symlink(dir / "outside.txt", dir / "events.jsonl");
    engine::LogCapture log;
    EventFile file(dir / "events.jsonl");
    EXPECT_FALSE(file.Append({{"n", 1}}));
    EXPECT_FALSE(file.Append({{"n", 2}}));
    EXPECT_EQ(tl::test::ReadFile(dir / "outside.txt"), "");
    // As with a full disk, the second failure adds no further error.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.HasError("events.jsonl"));
}

TEST(PlatformLocalAnalytics, ProgressionNeedsOneToThreeParts) {
    TempDir dir;
    engine::LogCapture log;
    auto events = EventFile::InDataDir(dir.Path());
    LocalAnalytics analytics(events, dir.Path() / "none.json");
    // No parts and four parts lie just outside the permitted one to three. Each call is refused
    // with its own error and writes nothing.
    analytics.RecordProgression(ProgressionStatus::Start, {});
    analytics.RecordProgression(ProgressionStatus::Fail, {"1", "2", "3", "4"});
    EXPECT_THAT(TempDir::LinesOf(events->Path()), IsEmpty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
}

// Expects the same text from the fakes as from the file writers, so a test that uses the fakes
// checks the lines a real run would store.
TEST(PlatformFakeAnalytics, RecordsOnTheTimelineSharedWithAttribution) {
    auto timeline = std::make_shared<platform::EventTimeline>();
    FakeAnalytics analytics(timeline);
    platform::attribution::FakeAttribution attribution(timeline);
    SendAll(analytics, attribution);
    EXPECT_THAT(timeline->Lines(), testing::ElementsAreArray(kWantLines));
    EXPECT_TRUE(analytics.IsInitialized());
}

// Gives each test a directory of its own and a counter of update callbacks. The directory is
// declared before the service so that it is destroyed after it, and the service never outlives its
// files.
class PlatformRemoteConfig : public testing::Test {
protected:
    // Replaces any earlier service along with its listener, but leaves updates alone; a test that
    // calls it repeatedly must reset the counter itself.
    void Make() {
        analytics = std::make_unique<LocalAnalytics>(EventFile::InDataDir(dir.Path()),
                                                     dir.Path() / "remote_config.json");
        analytics->onRemoteConfigUpdated.Add([this] { ++updates; });
    }
    // Turns seconds into whole ticks, with 0.5 added to round to the nearest: Run(1) is 64 ticks.
    // Time passes only through these calls, so nothing depends on the real clock.
    void Run(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds / kStep + 0.5f); i < n; ++i)
            analytics->Tick(kStep);
    }

    TempDir dir;
    std::unique_ptr<LocalAnalytics> analytics;
    int updates = 0;
};

TEST_F(PlatformRemoteConfig, DeliversTheFileOnceShortlyAfterInitialisation) {
    dir.Write(
        "remote_config.json",
        R"({"focus_ad":"true","c_fly_ads":7,"turn_on_ads":true,"ratio":0.5,"theme_game":" 1"})");
    Make();
    Run(1);  // nothing before initialisation
    EXPECT_EQ(updates, 0);
    analytics->Initialize();
    // Stops one tick short of the delay. The single Tick further down reaches it, which pins the
    // delivery to that exact step.
    Run(LocalAnalytics::kRemoteConfigDelaySeconds - kStep);
    EXPECT_EQ(updates, 0);
    EXPECT_FALSE(analytics->HasRemoteValues());
    // Until delivery the caller's default comes back, even though the file already holds another
    // value for this key.
    EXPECT_EQ(analytics->RemoteValue("focus_ad", "false"), "false");
    analytics->Tick(kStep);
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(analytics->HasRemoteValues());
    EXPECT_EQ(analytics->RemoteValue("focus_ad", "false"), "true");
    // Numbers and flags are handed out as text, so 7 becomes "7" and 0.5 becomes "0.5".
    EXPECT_EQ(analytics->RemoteValue("c_fly_ads", "5"), "7");
    EXPECT_EQ(analytics->RemoteValue("turn_on_ads", "false"), "true");
    EXPECT_EQ(analytics->RemoteValue("ratio", ""), "0.5");
    EXPECT_EQ(analytics->RemoteValue("theme_game", "0"), " 1");  // text as written
    // A key the file does not have gives the default, after delivery too.
    EXPECT_EQ(analytics->RemoteValue("show_review", "5"), "5");
    // Another 640 ticks must not deliver the file a second time.
    Run(10);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(
        dir.Lines("events.jsonl").back(),
        R"({"source":"analytics","type":"remote_config","values":{"focus_ad":"true","c_fly_ads":"7","turn_on_ads":"true","ratio":"0.5","theme_game":" 1"}})");
}

TEST_F(PlatformRemoteConfig, BadOrMissingFileGivesNoUpdate) {
    // A missing file is a normal state and logs nothing, whereas a file that is there but holds no
    // JSON object is an error. Neither leads to an update.
    struct Case {
        const char* name;
        const char* text;  // null: no file
        bool error;
    };
    const std::vector<Case> cases = {
        {"missing", nullptr, false},
        {"not json", R"({"focus_ad": tru)", true},
        {"empty", "", true},
        {"not an object", R"(["focus_ad","true"])", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        // The cases share one directory, so the file of the previous case must go first. Removing
        // a file that does not exist is not an error, which covers the first pass.
        std::filesystem::remove(dir.Path() / "remote_config.json");
        // Null and empty text differ: null leaves no file at all, while "" creates a file of zero
        // bytes.
        if (c.text) dir.Write("remote_config.json", c.text);
        updates = 0;
        Make();
        analytics->Initialize();
        Run(1);
        EXPECT_EQ(updates, 0);
        EXPECT_FALSE(analytics->HasRemoteValues());
        EXPECT_EQ(analytics->RemoteValue("focus_ad", "false"), "false");
        EXPECT_EQ(log.HasError("remote_config.json"), c.error);
    }
}

TEST_F(PlatformRemoteConfig, MembersOfOtherKindsAreSkippedAndTheRestDelivered) {
    engine::LogCapture log;
    dir.Write("remote_config.json", R"({"a":null,"b":[1],"c":{"d":1},"e":"ok"})");
    Make();
    analytics->Initialize();
    Run(1);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(analytics->RemoteValue("a", "da"), "da");
    EXPECT_EQ(analytics->RemoteValue("e", ""), "ok");
    // One error for each skipped member: the null, the array and the object.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3u);
}

TEST(PlatformFakeAnalytics, RemoteValuesShowOnlyWithAPushedUpdate) {
    FakeAnalytics analytics;
    std::vector<std::string> seen;
    analytics.onRemoteConfigUpdated.Add(
        [&] { seen.push_back(analytics.RemoteValue("inter_end_1", "3")); });
    std::vector<TrackingAuthorization> answers;
    analytics.onTrackingAuthorization.Add([&](TrackingAuthorization a) { answers.push_back(a); });

    // A set value is only staged. RemoteValue keeps returning the default until
    // PushRemoteConfigUpdate publishes it and calls the listeners.
    analytics.SetRemoteValue("inter_end_1", "4");
    EXPECT_EQ(analytics.RemoteValue("inter_end_1", "3"), "3");
    analytics.PushRemoteConfigUpdate();
    // Clearing is staged in the same way, so the second push publishes an empty set and the
    // listener sees its default, "3". HasRemoteValues stays true after that, as it tells that an
    // update has arrived and not that values exist.
    analytics.ClearRemoteValues();
    analytics.PushRemoteConfigUpdate();
    EXPECT_THAT(seen, ElementsAre("4", "3"));
    EXPECT_TRUE(analytics.HasRemoteValues());

    analytics.AnswerTrackingPermission(TrackingAuthorization::Denied);
    EXPECT_THAT(answers, ElementsAre(TrackingAuthorization::Denied));
}

TEST(PlatformAdImpressions, ReachAnalyticsOnlyAfterTheSubscription) {
    platform::ads::FakeAdMediation ads;
    FakeAnalytics analytics;
    platform::ConnectAdImpressions(ads, analytics);
    ads.LoadRewardedAd("rew");
    // Paid before analytics has subscribed, so this revenue is not reported, and it is not made up
    // for later either.
    ads.PayRevenue("rew");
    analytics.ListenToAdImpressions();
    // The placement given here is the one that the impression line must carry.
    ads.ShowRewardedAd("rew", "spin");
    ads.PayRevenue("rew");
    EXPECT_THAT(
        analytics.Timeline().Lines(),
        ElementsAre(
            R"({"source":"analytics","type":"subscribe_ad_impressions"})",
            R"({"source":"analytics","type":"ad_impression","ad_unit_id":"rew","ad_format":"Rewarded","network":"FakeNetwork","placement":"spin","revenue":0.01,"precision":"exact"})"));
}
