/*
 * Calls the two static reporting functions and compares what the fake services recorded on a
 * shared timeline. Building a ServiceWorld comes first, since the functions take no service
 * argument and find their receivers through the global registry. The lines are compared as whole
 * strings, so field order and number format count too.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

#include "game/services/AdAnalytics.h"
#include "tests/support/ServiceWorld.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct MilestoneCase {
    int count;
    // The same name is expected from both receivers.
    const char* event;  // null: nothing sent
};

void PrintTo(const MilestoneCase& c, std::ostream* os) {
    *os << c.count << " ads watched";
}

class AdAnalyticsMilestoneTest : public ::testing::TestWithParam<MilestoneCase> {};

TEST_P(AdAnalyticsMilestoneTest, SendsOnlyTheMilestoneCounts) {
    const MilestoneCase& c = GetParam();
    tl::test::ServiceWorld world;
    Vex::Ad::AdAnalytics::SendWatchAdsMilestone(c.count);
    // Between milestones neither receiver may get a record, so the whole timeline has to be empty.
    if (!c.event) {
        EXPECT_THAT(world.timeline->Records(), IsEmpty());
        return;
    }
    // Analytics first, then attribution, under the same name.
    EXPECT_THAT(
        world.timeline->Lines(),
        ElementsAre(
            R"({"source":"analytics","type":"design","name":")" + std::string(c.event) + R"("})",
            R"({"source":"attribution","type":"event","name":")" + std::string(c.event) + R"("})"));
}

// The neighbours 2, 4, 49 and 51 show that a count must match exactly; passing a milestone is not
// enough.
INSTANTIATE_TEST_SUITE_P(
    Counts, AdAnalyticsMilestoneTest,
    ::testing::Values(MilestoneCase{2, nullptr}, MilestoneCase{3, "WATCH_3_ADS"},
                      MilestoneCase{4, nullptr}, MilestoneCase{5, "WATCH_5_ADS"},
                      MilestoneCase{10, "WATCH_10_ADS"}, MilestoneCase{20, "WATCH_20_ADS"},
                      MilestoneCase{30, "WATCH_30_ADS"}, MilestoneCase{49, nullptr},
                      MilestoneCase{50, "WATCH_50_ADS"}, MilestoneCase{51, nullptr}),
    [](const auto& info) { return std::to_string(info.param.count); });

TEST(AdAnalyticsTest, ReportsRevenueWithTheAdsNetworkAsMediationNetwork) {
    tl::test::ServiceWorld world;
    // The network passed here lands in "network", while "mediation_platform" and the currency are
    // filled in by the function.
    Vex::Ad::AdAnalytics::TrackAdRevenue(0.0125, "banner-1", "BANNER", "estimated", "House Ads",
                                         "home");
    EXPECT_THAT(
        world.timeline->Lines(),
        ElementsAre(
            R"({"source":"attribution","type":"ad_revenue","mediation_platform":"ad_mediation","currency":"USD","revenue":0.0125,"ad_unit_id":"banner-1","ad_type":"BANNER","precision":"estimated","network":"House Ads","placement":"home"})"));
}

TEST(AdAnalyticsTest, WithoutServicesNothingIsSentAndNothingBreaks) {
    tl::test::ServiceWorld world;
    Services::Reset();  // the fakes live on, but the game no longer reaches them
    engine::LogCapture log;
    Vex::Ad::AdAnalytics::SendWatchAdsMilestone(3);
    // Empty strings are passed as well, so missing details must not raise an error either.
    Vex::Ad::AdAnalytics::TrackAdRevenue(1, "a", "MREC", "", "", "");
    EXPECT_THAT(world.timeline->Records(), IsEmpty());
    EXPECT_FALSE(log.HasError());
}

}  // namespace
