/*
 * Checks the vibration and network services, each in its local form and as a recording fake. The
 * local vibrator runs on a clock moved by Tick, so the end of a shake can be computed exactly. The
 * local reachability reads a route table as text and lets an override take precedence over it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/reachability/FakeReachability.h"
#include "platform/reachability/LocalReachability.h"
#include "platform/vibrator/FakeVibrator.h"
#include "platform/vibrator/LocalVibrator.h"
#include "tests/support/TempDir.h"

using namespace platform::vibrator;
using namespace platform::reachability;
using testing::ElementsAre;

TEST(PlatformVibrator, LocalShakesForTheVibrationsLength) {
    LocalVibrator v;
    // Moves the clock to 2 seconds, so a vibration of 100 ms must end at 2.1. The tick of 0.125
    // further down passes that end, at 2.125.
    v.Tick(2);
    v.Vibrate(100);
    EXPECT_TRUE(v.IsShaking());
    EXPECT_DOUBLE_EQ(v.ShakeUntil(), 2.1);
    ASSERT_TRUE(v.LastVibration());
    EXPECT_THAT(v.LastVibration()->pattern, ElementsAre(100));
    v.Tick(0.125f);
    EXPECT_FALSE(v.IsShaking());

    v.Vibrate(1000);
    v.Vibrate(100);  // a new vibration replaces the running one
    EXPECT_NEAR(v.ShakeUntil(), v.Now() + 0.1, 1e-9);
    v.Cancel();
    EXPECT_FALSE(v.IsShaking());

    // The pattern alternates pause and buzz, starting with a pause, and -1 means no repeat. The
    // shake ends after 0 + 50 + 100 + 200 = 350 ms; the last 300 is a pause and does not count.
    v.Vibrate({0, 50, 100, 200, 300}, -1);  // ends with the last buzz, not the trailing pause
    EXPECT_NEAR(v.ShakeUntil(), v.Now() + 0.35, 1e-9);
    // A repeat index of 0 loops the pattern from its start, so there is no end time until Cancel
    // is called.
    v.Vibrate({0, 50}, 0);
    EXPECT_TRUE(std::isinf(v.ShakeUntil()));
    v.Cancel();
    // A negative length starts no shake.
    v.Vibrate(-5);
    EXPECT_FALSE(v.IsShaking());
    v.Vibrate();
    EXPECT_NEAR(v.ShakeUntil(), v.Now() + LocalVibrator::kDefaultMilliseconds / 1000.0, 1e-9);
}

TEST(PlatformVibrator, FakeRecordsEachCall) {
    FakeVibrator v;
    v.Vibrate(100);
    v.Vibrate();
    v.Vibrate({0, 100, 50}, -1);
    v.Cancel();
    EXPECT_THAT(v.Calls(),
                ElementsAre("Vibrate(100)", "Vibrate()", "Vibrate([0, 100, 50], -1)", "Cancel()"));
}

TEST(PlatformReachability, DefaultRouteMeansReachable) {
    const std::string header =
        "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
    struct Case {
        const char* name;
        std::string text;
        bool want;
    };
    // Only a destination of 00000000 marks a default route. The local route has zeros as its
    // gateway instead, so a search for zeros anywhere in the row would give the wrong answer. The
    // first line is skipped whatever it holds.
    const std::vector<Case> cases = {
        {"default route",
         header + "eth0\t00000000\t0102A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n"
                  "eth0\t0002A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n",
         true},
        {"local routes only",
         header + "eth0\t0002A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n", false},
        {"header only", header, false},
        {"empty", "", false},
        {"the first line is the header", "x 00000000\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LocalReachability::HasDefaultRoute(c.text), c.want);
    }
}

TEST(PlatformReachability, OverrideWinsOverTheRouteTable) {
    tl::test::TempDir dir;
    dir.Write("route", "Iface\tDestination\neth0\t00000000\n");
    struct Case {
        std::filesystem::path table;
        ReachabilityOverride over;
        bool want;
    };
    // Without an override the table decides, and a table that cannot be found counts as offline.
    // Offline and Online each win against a table that says the opposite.
    const std::vector<Case> cases = {
        {dir.Path() / "route", ReachabilityOverride::None, true},
        {dir.Path() / "route", ReachabilityOverride::Offline, false},
        {dir.Path() / "missing", ReachabilityOverride::None, false},
        {dir.Path() / "missing", ReachabilityOverride::Online, true},
    };
    for (const Case& c : cases) {
        LocalReachability r(c.table);
        r.SetOverride(c.over);
        EXPECT_EQ(r.IsInternetReachable(), c.want) << c.table << " " << static_cast<int>(c.over);
    }

    FakeReachability fake(false);
    EXPECT_FALSE(fake.IsInternetReachable());
    fake.SetReachable(true);
    EXPECT_TRUE(fake.IsInternetReachable());
    // Counts the two questions asked; SetReachable does not add to it.
    EXPECT_EQ(fake.Queries(), 2);
}
