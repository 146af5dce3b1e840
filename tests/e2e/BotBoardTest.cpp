// How the bot keeps its board alive: once level-8 units (which never merge) take cells for good,
// a unit that merges nothing goes to the side with more of them only, and a buy button's
// rewarded pair, like a purchase, never takes the cells kept free for merges. A bot that builds
// two ladders of merges at once, or lets an ad's units fill the last cells, ends with fifteen
// units nothing can join and an army that never grows again.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/Bot.h"
#include "content/overlays/ServiceOverlays.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "tests/support/GameSceneWorld.h"

namespace tl::test {
namespace {

using Unit = GameSceneWorld::Unit;
using RewardedAds = app::Bot::RewardedAds;

// Declared before the world so the stand-in outlives the runtime, as the app keeps it.
struct LocalAds {
    LocalAds()
        : local(std::make_shared<platform::ads::LocalAdMediation>(
              platform::ads::LocalAdOptions{.fillRate = 1.0, .seed = 7})) {}
    std::shared_ptr<platform::ads::LocalAdMediation> local;
};

class BotBoardTest : public LocalAds, public ::testing::Test {
protected:
    BotBoardTest() {
        engine::Random::InitState(20240611);
        Services::Install({local, w.analytics, w.attribution, w.review, nullptr, w.reachability});
        w.runtime().AddSystem(engine::Phase::Services,
                              [ads = local.get()] { ads->Tick(engine::Time::unscaledDeltaTime); });
        content::InstallServiceOverlays(w.runtime(), local.get(), nullptr, nullptr);
    }

    // The bot, started on a level-6 match with this board and these coins, ads on and nothing
    // else to wait for, plays its setup until it presses the battle button.
    void Setup(RewardedAds mode, const std::vector<Unit>& units, int64_t coins) {
        ASSERT_TRUE(w.Launch());
        w.PushRemote({{"turn_on_ads", "true"},
                      {"fly_ads", "false"},
                      {"inter_end_1", "0"},
                      {"inter_end_2", "0"},
                      {"show_review", "0"}});
        w.StartWithBoard(units);
        w.db().LEVEL(6);
        w.db().COIN(coins);
        w.db().LEVEL_TAKE_CHAR(1000000);     // no free unit to place
        w.db().NUM_SHORT_CHAR_LVL1_BUY(10);  // and no purchase for nothing
        w.db().NUM_LONG_CHAR_LVL1_BUY(10);
        w.Reload();
        bot.emplace(w.runtime(), mode);
        ASSERT_TRUE(w.StepUntil([&] { return bot->stats().plays > 0; }, 200.0f))
            << "the bot never started the battle";
    }

    // The player's units of a kind (0 melee, 1 ranged) by level, as the match holds them.
    std::vector<int> Levels(CharacterRange kind) {
        std::vector<int> levels;
        for (const auto& h : w.game().LstCharacterPlayer())
            if (CharacterBase* u = h.get(); u && u->Range() == kind)
                levels.push_back(u->GetLevel());
        std::sort(levels.begin(), levels.end());
        return levels;
    }

    GameSceneWorld w;
    std::optional<app::Bot> bot;
};

struct GrowCase {
    const char* name;
    int kept;  // the side with more level-8 units: 0 melee, 1 ranged
};

class BotBoardGrowTest : public BotBoardTest, public ::testing::WithParamInterface<GrowCase> {};

TEST_P(BotBoardGrowTest, WithLevel8UnitsOnTheBoardOnlyTheirSideGrows) {
    const int kept = GetParam().kept;
    // Two level-8 units of the kept side, one level-2 unit of the other: a purchase of either
    // merges nothing.
    Setup(RewardedAds::Never, {{4, 0, 8, kept}, {4, 1, 8, kept}, {6, 2, 2, 1 - kept}}, 60000);
    EXPECT_GE(bot->stats().buys, 3);
    const CharacterRange other = kept == 0 ? CharacterRange::Long : CharacterRange::Short;
    EXPECT_EQ(Levels(other), std::vector<int>{2}) << "a unit of the other side was bought";
}

INSTANTIATE_TEST_SUITE_P(Sides, BotBoardGrowTest,
                         ::testing::Values(GrowCase{"Melee", 0}, GrowCase{"Ranged", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BotBoardTest, ARewardedPairThatWouldTakeTheKeptCellsIsLeft) {
    // Thirteen units, no coins: either side's pair of level-1 units would leave one level-2
    // unit more and a single free cell.
    const std::vector<std::pair<int, int>> army = {{1, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0},
                                                   {7, 0}, {8, 0}, {3, 1}, {4, 1}, {5, 1},
                                                   {6, 1}, {7, 1}, {8, 1}};  // level, kind
    std::vector<Unit> units;
    for (size_t i = 0; i < army.size(); ++i)
        units.push_back({4 + int(i) / 5, int(i) % 5, army[i].first, army[i].second});
    Setup(RewardedAds::Watch, units, 0);
    EXPECT_EQ(bot->stats().Taken(app::Bot::Offer::RewardedUnit), 0);
    EXPECT_EQ(w.game().LstCharacterPlayer().size(), 13u);
}

}  // namespace
}  // namespace tl::test
