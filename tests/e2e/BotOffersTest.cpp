// The bot's two modes on the assembled game with the local house ads drawn over it, as in a
// headless run: the ads mode takes every kind of rewarded offer (the claim on a win and on a
// loss, the flying reward character, a buy button's rewarded unit) through the pointer and
// watches its ad; with no ad to fill it leaves each offer and plays on; the ad-free mode takes
// none.
#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <string>

#include "app/Bot.h"
#include "content/overlays/ServiceOverlays.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "tests/support/GameSceneWorld.h"

namespace tl::test {
namespace {

using Offer = app::Bot::Offer;
using RewardedAds = app::Bot::RewardedAds;

// Declared before the world so the stand-in outlives the runtime, as the app keeps it.
struct LocalAds {
    explicit LocalAds(double fillRate)
        : local(std::make_shared<platform::ads::LocalAdMediation>(
              platform::ads::LocalAdOptions{.fillRate = fillRate, .seed = 7})) {}
    std::shared_ptr<platform::ads::LocalAdMediation> local;
};

struct Case {
    const char* name;
    RewardedAds mode;
    double fillRate;
};

class BotOffersTest : public LocalAds, public ::testing::TestWithParam<Case> {
protected:
    BotOffersTest() : LocalAds(GetParam().fillRate) {
        engine::Random::InitState(20240611);
        Services::Install({local, w.analytics, w.attribution, w.review, nullptr, w.reachability});
        w.runtime().AddSystem(engine::Phase::Services,
                              [ads = local.get()] { ads->Tick(engine::Time::unscaledDeltaTime); });
        content::InstallServiceOverlays(w.runtime(), local.get(), nullptr, nullptr);
    }

    // Ads on, the reward character flying in every match after the first and after each loss,
    // and no interstitial or review prompt to wait for.
    void Launch() {
        ASSERT_TRUE(w.Launch());
        w.PushRemote({{"turn_on_ads", "true"},
                      {"fly_ads", "true"},
                      {"c_fly_ads", "1"},
                      {"inter_end_1", "0"},
                      {"inter_end_2", "0"},
                      {"show_review", "0"}});
    }
    // A match of the save's level with these units and no coins, played by the bot until the
    // level has moved `levels` on or the time is up.
    void PlayFrom(int level, const std::vector<GameSceneWorld::Unit>& units, int levels,
                  float seconds) {
        w.StartWithBoard(units);
        w.db().LEVEL(level);
        w.db().COIN(0);
        w.Reload();
        w.StepUntil([&] { return w.db().LEVEL() >= level + levels; }, seconds);
    }
    int RewardsPaid() const {
        int n = 0;
        for (const auto& r : w.Records("attribution", "ad_revenue"))
            n += r.value("ad_type", "") == "REWARD";
        return n;
    }

    GameSceneWorld w;
};

// A level far past what one unit can win, then an early one that five level-5 units win.
constexpr int kHardLevel = 300;
constexpr int kEasyLevel = 6;

TEST_P(BotOffersTest, EachKindOfRewardedOfferIsTakenOnlyInTheAdsModeAndNoMissingAdHoldsItUp) {
    const Case& c = GetParam();
    app::Bot bot(w.runtime(), c.mode);
    Launch();
    // Lost at least once, and the retry's setup played with the reward character flying.
    PlayFrom(kHardLevel, {{4, 2, 1, 0}}, 1, 100.0f);
    EXPECT_EQ(w.db().LEVEL(), kHardLevel);
    // Won twice: the level moved on, whether or not an ad ever filled.
    PlayFrom(kEasyLevel, GameSceneWorld::FrontRow(5), 2, 150.0f);
    EXPECT_GE(w.db().LEVEL(), kEasyLevel + 2) << "the bot stopped playing";

    const app::Bot::Stats& s = bot.stats();
    const int watched = std::accumulate(s.adsWatched.begin(), s.adsWatched.end(), 0);
    EXPECT_EQ(RewardsPaid(), watched);
    for (Offer kind :
         {Offer::WinClaim, Offer::FailClaim, Offer::FlyingReward, Offer::RewardedUnit}) {
        SCOPED_TRACE(int(kind));
        if (c.mode == RewardedAds::Never) {
            EXPECT_EQ(s.Taken(kind), 0);
        } else if (c.fillRate > 0) {
            EXPECT_GE(s.Watched(kind), 1);
            EXPECT_EQ(s.Watched(kind), s.Taken(kind));
        } else {
            // Each offer is tried once per match, and then left.
            EXPECT_GE(s.Taken(kind), 1);
            EXPECT_EQ(s.Watched(kind), 0);
        }
    }
    if (c.mode == RewardedAds::Never) {
        EXPECT_EQ(s.flyingTaps, 0);
        EXPECT_EQ(RewardsPaid(), 0);
    } else {
        EXPECT_GE(s.flyingTaps, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, BotOffersTest,
                         ::testing::Values(Case{"Ads", RewardedAds::Watch, 1.0},
                                           Case{"AdsWithNoFill", RewardedAds::Watch, 0.0},
                                           Case{"AdFree", RewardedAds::Never, 1.0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tl::test
