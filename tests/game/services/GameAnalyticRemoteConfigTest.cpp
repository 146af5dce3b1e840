/*
 * Checks the path of a remote value from text to typed property and on to the ads controller. A
 * push makes the configuration convert its nine keys in a fixed order; after the last one it logs
 * the ad state and tells the ads controller. A value that cannot be converted ends the update at
 * that key, so earlier keys are new, later ones old, and the controller hears nothing. The
 * fixture's Push and ReadyAds set up both ends of that path.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>

#include "engine/core/Log.h"
#include "game/services/GameAnalyticRemoteConfig.h"
#include "tests/support/ServiceWorld.h"

using Vex::Ad::AdsController;
using Vex::Analytic::RemoteConfig::GameAnalyticRemoteConfig;
using Vex::Analytic::RemoteConfig::RemoteConfigEntry;

namespace {

// ---- conversions ----

struct CastCase {
    // Each text is tried as both types; std::nullopt means that the conversion to that type must
    // throw.
    const char* text;
    std::optional<int> asInt;
    std::optional<bool> asBool;
};

void PrintTo(const CastCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class RemoteCastTest : public ::testing::TestWithParam<CastCase> {};

// The text "1" shows why both halves are needed: it converts to the int 1 but must throw as a
// bool.
TEST_P(RemoteCastTest, ConvertsOrThrows) {
    const CastCase& c = GetParam();
    if (c.asInt)
        EXPECT_EQ(GameAnalyticRemoteConfig::CastVale<int>(c.text), *c.asInt);
    else
        EXPECT_ANY_THROW(GameAnalyticRemoteConfig::CastVale<int>(c.text));
    if (c.asBool)
        EXPECT_EQ(GameAnalyticRemoteConfig::CastVale<bool>(c.text), *c.asBool);
    else
        EXPECT_ANY_THROW(GameAnalyticRemoteConfig::CastVale<bool>(c.text));
}

// Surrounding whitespace and a single leading plus are accepted, so " +5 " gives 5, but "+-5" and
// "5.0" throw. The int limits are tested from both sides: 2147483647 passes and 2147483648 throws.
// The lower limit is written as -2147483647 - 1 because 2147483648 does not fit an int literal.
INSTANTIATE_TEST_SUITE_P(
    Texts, RemoteCastTest,
    ::testing::Values(CastCase{"5", 5, std::nullopt}, CastCase{" +5 ", 5, std::nullopt},
                      CastCase{"2147483648", std::nullopt, std::nullopt},
                      CastCase{"2147483647", 2147483647, std::nullopt},
                      CastCase{"-2147483648", -2147483647 - 1, std::nullopt},
                      CastCase{"99999999999999999999", std::nullopt, std::nullopt},
                      CastCase{"5.0", std::nullopt, std::nullopt},
                      CastCase{"TRUE", std::nullopt, true}, CastCase{"1", 1, std::nullopt},
                      CastCase{"\tfalse\n", std::nullopt, false},
                      CastCase{"", std::nullopt, std::nullopt},
                      CastCase{"+-5", std::nullopt, std::nullopt},
                      CastCase{"yes", std::nullopt, std::nullopt}));

// ---- updates ----

using Values = std::map<std::string, std::string>;

// The nine values keyed by their remote keys, read back through the properties.
Values Read(const GameAnalyticRemoteConfig& c) {
    // Lower-case words match the texts the tests push, so a map that was pushed can be compared
    // directly with the one read back.
    auto b = [](bool v) { return std::string(v ? "true" : "false"); };
    return {{"c_fly_ads", std::to_string(c.NumFlyAds())},
            {"inter_end_1", std::to_string(c.InterEnd1())},
            {"inter_end_2", std::to_string(c.InterEnd2())},
            {"inter_pause", std::to_string(c.NumToShowInterAtPause())},
            {"theme_game", std::to_string(c.ThemeGame())},
            {"fly_ads", b(c.IsCharAds())},
            {"focus_ad", b(c.FocusAd())},
            {"turn_on_ads", b(c.IsAdOn())},
            {"show_review", std::to_string(c.NumToShowReview())}};
}

// The order in which an update converts the keys.
const std::vector<std::string> kOrder = {"c_fly_ads",   "inter_end_1", "inter_end_2",
                                         "inter_pause", "theme_game",  "fly_ads",
                                         "focus_ad",    "turn_on_ads", "show_review"};

// These hold until the first update. An update with no values gives nearly the same map, but with
// c_fly_ads at 5.
const Values kDefaults = {{"c_fly_ads", "0"},    {"inter_end_1", "3"},     {"inter_end_2", "5"},
                          {"inter_pause", "3"},  {"theme_game", "0"},      {"fly_ads", "false"},
                          {"focus_ad", "false"}, {"turn_on_ads", "false"}, {"show_review", "5"}};

class RemoteConfigTest : public ::testing::Test {
protected:
    // Old values are cleared first, so a key left out of the map is truly missing and not a
    // leftover of the previous push. All values are set before the single update, which therefore
    // sees them together.
    void Push(const Values& values) {
        world.analytics->ClearRemoteValues();
        for (const auto& [k, v] : values) world.analytics->SetRemoteValue(k, v);
        world.analytics->PushRemoteConfigUpdate();
    }
    // The ad unit ids are filled in through the Spawn callback, and initialization is finished
    // before a test pushes anything. Banner checks can then depend on the update alone.
    AdsController& ReadyAds() {
        auto& ads = world.Spawn<AdsController>("Ads", [](AdsController& c) {
            c.bannerAdUnitId = "banner-1";
            c.interstitialAdUnitId = "inter-1";
        });
        world.ads->FinishInitialization();
        return ads;
    }

    // Members are built in this order and destroyed in reverse. The configuration listens to the
    // world's analytics service, so the world has to be there first and go last.
    tl::test::ServiceWorld world;
    GameAnalyticRemoteConfig config;
};

// IsAdOn is false here too, yet isNoAd stays false: the default by itself switches nothing off,
// only an update does.
TEST_F(RemoteConfigTest, WithoutAnUpdateTheConstructorDefaultsHold) {
    AdsController& ads = ReadyAds();
    EXPECT_EQ(Read(config), kDefaults);
    EXPECT_FALSE(ads.isNoAd());
    EXPECT_FALSE(ads.focusAdEnabled());
    EXPECT_FALSE(world.ads->IsAdViewVisible("banner-1"));
}

TEST_F(RemoteConfigTest, AnEmptyUpdateTakesTheKeyDefaultsAndTurnsAdsOff) {
    AdsController& ads = ReadyAds();
    engine::LogCapture log;
    // The missing turn_on_ads is read as false, and since this is a real update, that false
    // reaches the controller and sets isNoAd.
    Push({});
    Values expected = kDefaults;
    expected["c_fly_ads"] = "5";
    EXPECT_EQ(Read(config), expected);
    EXPECT_TRUE(ads.isNoAd());
    EXPECT_TRUE(log.Contains("Is Ad On False, focus ad: False"));
}

TEST_F(RemoteConfigTest, AdsOnInAnyCaseSetsTheFocusFlagAndShowsTheBanner) {
    AdsController& ads = ReadyAds();
    engine::LogCapture log;
    // Upper case and surrounding blanks must not matter for a bool. Both flags have to arrive at
    // the controller, and the banner becomes visible without a further call.
    Push({{"turn_on_ads", "TRUE"}, {"focus_ad", " true "}, {"theme_game", "1"}});
    EXPECT_TRUE(config.IsAdOn());
    EXPECT_EQ(config.ThemeGame(), 1);
    EXPECT_TRUE(ads.focusAdEnabled());
    EXPECT_FALSE(ads.isNoAd());
    EXPECT_TRUE(world.ads->IsAdViewVisible("banner-1"));
    EXPECT_TRUE(log.Contains("Is Ad On True, focus ad: True"));
}

// The first push sets isNoAd through the missing turn_on_ads. The flag then outlasts the second
// push, so the banner stays hidden even though ads are now on.
TEST_F(RemoteConfigTest, NoAdsIsNeverLiftedByALaterUpdate) {
    AdsController& ads = ReadyAds();
    Push({});
    Push({{"turn_on_ads", "true"}});
    EXPECT_TRUE(ads.isNoAd());
    EXPECT_FALSE(world.ads->IsAdViewVisible("banner-1"));
}

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class RemoteConfigBadValueTest : public RemoteConfigTest,
                                 public ::testing::WithParamInterface<std::string> {};

// With theme_game as the bad key, the four keys before it take the second values, such as
// c_fly_ads 8 and inter_pause 3. theme_game stays 1, and the keys after it stay as first pushed,
// such as show_review 9.
TEST_P(RemoteConfigBadValueTest, StopsTheUpdateAtTheBadKey) {
    const std::string badKey = GetParam();
    AdsController& ads = ReadyAds();
    // Each key differs between the two maps, so every property shows which update it came from.
    // Keep it that way when changing values.
    const Values first = {{"c_fly_ads", "7"},    {"inter_end_1", "4"},    {"inter_end_2", "6"},
                          {"inter_pause", "2"},  {"theme_game", "1"},     {"fly_ads", "true"},
                          {"focus_ad", "false"}, {"turn_on_ads", "true"}, {"show_review", "9"}};
    Push(first);
    ASSERT_EQ(Read(config), first);
    ads.SetFocusAd(false);

    Values second = {{"c_fly_ads", "8"},   {"inter_end_1", "5"},     {"inter_end_2", "7"},
                     {"inter_pause", "3"}, {"theme_game", "0"},      {"fly_ads", "false"},
                     {"focus_ad", "true"}, {"turn_on_ads", "false"}, {"show_review", "10"}};
    // "1" is a valid int, so the fly_ads case fails only if the key is really converted as a bool.
    // "5.0" fits neither type and serves for the others.
    second[badKey] = badKey == "fly_ads" ? "1" : "5.0";
    engine::LogCapture log;
    Push(second);

    Values expected;
    bool reached = false;
    // Once the bad key is met, reached stays true, so that key and the rest keep their first
    // values. The loop needs kOrder to match the real order of conversion.
    for (const std::string& key : kOrder) {
        reached = reached || key == badKey;
        expected[key] = reached ? first.at(key) : second.at(key);
    }
    EXPECT_EQ(Read(config), expected);
    // The same text is expected for the bool keys fly_ads and turn_on_ads.
    EXPECT_TRUE(log.HasError("Can not cast string to int \n Detail: "));
    EXPECT_FALSE(log.Contains("Is Ad On"));
    // The ads controller is not told anything by a broken update.
    EXPECT_FALSE(ads.isNoAd());
    // The second map asks for focus ads and for ads off, so either flag would have flipped if the
    // controller had been told.
    EXPECT_FALSE(ads.focusAdEnabled());
}

// The cases take the first and last keys and some between, of both types. With show_review all
// other keys are already converted, which proves that the controller is told after the whole pass.
// The keys serve as test names because they hold just letters and underscores.
INSTANTIATE_TEST_SUITE_P(Keys, RemoteConfigBadValueTest,
                         ::testing::Values("c_fly_ads", "theme_game", "fly_ads", "turn_on_ads",
                                           "show_review"),
                         [](const auto& info) { return info.param; });

TEST_F(RemoteConfigTest, AHugeBadValueIsQuotedByItsStartOnly) {
    ReadyAds();
    // One digit plus 1 << 20 letters makes 1048577 bytes, the size the message must state while
    // itself staying under 200 characters.
    const std::string huge = "9" + std::string(1 << 20, 'x');
    engine::LogCapture log;
    Push({{"c_fly_ads", huge}});
    ASSERT_TRUE(log.HasError("Can not cast string to int \n Detail: "));
    for (const engine::LogCapture::Line& line : log.Lines()) {
        if (line.level != engine::LogLevel::Error) continue;
        EXPECT_LT(line.text.size(), 200u);
        EXPECT_NE(line.text.find("\"9xxx"), std::string::npos) << line.text;
        EXPECT_NE(line.text.find("(1048577 bytes)"), std::string::npos) << line.text;
    }
}

// The listing has its own order, unlike the order of conversion. A negative count passes through
// unclamped as "-3".
TEST_F(RemoteConfigTest, ListsTheNinePropertiesInOrder) {
    Push({{"turn_on_ads", "true"}, {"c_fly_ads", "-3"}});
    std::vector<std::pair<std::string, std::string>> rows;
    for (const RemoteConfigEntry& e : config.UnitTest()) rows.emplace_back(e.name, e.value);
    EXPECT_THAT(rows,
                testing::ElementsAre(
                    testing::Pair("FocusAd", "False"), testing::Pair("NumToShowReview", "5"),
                    testing::Pair("IsAdOn", "True"), testing::Pair("NumToShowInterAtPause", "3"),
                    testing::Pair("InterEnd1", "3"), testing::Pair("InterEnd2", "5"),
                    testing::Pair("ThemeGame", "0"), testing::Pair("IsCharAds", "False"),
                    testing::Pair("NumFlyAds", "-3")));
}

TEST(RemoteConfigLifetimeTest, ADestroyedConfigurationStopsListening) {
    tl::test::ServiceWorld world;
    { GameAnalyticRemoteConfig config; }
    // Empty also requires that nothing else in a fresh world listens. The push that follows would
    // call into a dead object if the destructor had left its handler behind.
    EXPECT_TRUE(world.analytics->onRemoteConfigUpdated.Empty());
    world.analytics->PushRemoteConfigUpdate();
}

}  // namespace
