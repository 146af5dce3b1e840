/*
 * Drives the end of a match without fighting it: CheckWinFail is called once for each unit of the
 * losing side, and UpdateAdsAndReview once per result. The cadence tests follow the SessionStats
 * counters that decide when an interstitial or the review comes. The bonus tests read the store
 * after a win or a loss and expect the outcome in a single commit. Levels, markers and flags go
 * into the save before the Step that starts the match, and commits are counted only from after it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Log.h"
#include "game/gameplay/SessionStats.h"
#include "game/services/GameAnalyticController.h"
#include "tests/support/MatchWorld.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using tl::test::MatchWorld;

// Counts the calls the fake ads recorded. rfind with position 0 matches only at the start of the
// string, so it works as a prefix test.
int Interstitials(MatchWorld& w) {
    int n = 0;
    for (const std::string& call : w.ads->Calls())
        if (call.rfind("ShowInterstitial(", 0) == 0) ++n;
    return n;
}

// Runs `results` result openings; returns the 1-based results that asked for an interstitial
// and for the review.
struct Cadence {
    std::vector<int> interstitials, reviews;
};
Cadence RunResults(MatchWorld& w, int results) {
    Cadence out;
    for (int i = 1; i <= results; ++i) {
        // Both values are read before the call, because a request shows only as a change:
        // IS_REVIEW turning true, or the interstitial count falling back to 0.
        const bool reviewed = w.db().IS_REVIEW();
        const int before = SessionStats::matchesSinceInterstitial;
        w.game().UpdateAdsAndReview();
        if (!reviewed && w.db().IS_REVIEW()) out.reviews.push_back(i);
        // A count of 0 after the call means an interstitial was asked for. The second condition
        // leaves out a count that came to 0 from -1 by plain counting.
        if (SessionStats::matchesSinceInterstitial == 0 && before + 1 != 0) {
            out.interstitials.push_back(i);
            w.ads->CompleteLoad(MatchWorld::kInter);  // ready for the next one
        }
    }
    return out;
}

class CadenceTest : public ::testing::Test {
protected:
    // The value is set before the update is pushed, so whoever handles the update already finds
    // the new one.
    void Remote(const std::string& key, const std::string& value) {
        analytics().SetRemoteValue(key, value);
        analytics().PushRemoteConfigUpdate();
    }
    platform::analytics::FakeAnalytics& analytics() { return *w.analytics; }
    // The analytics controller is spawned and given a Step before a test pushes remote values.
    void SetUp() override {
        w.Start();
        w.Spawn<Vex::Analytic::GameAnalyticController>("Analytics");
        w.Step();
    }
    MatchWorld w;
};

// With the default interval of three, ten results give 3, 6 and 9. The review comes at 5 and not
// again at 10, because IS_REVIEW is set by then.
TEST_F(CadenceTest, DefaultsAskForAnInterstitialEveryThirdResultAndTheReviewOnceAtTheFifth) {
    Cadence c = RunResults(w, 10);
    EXPECT_THAT(c.interstitials, ElementsAre(3, 6, 9));
    EXPECT_THAT(c.reviews, ElementsAre(5));
    // Checks the results worked out from the counter against the calls the ads really received.
    EXPECT_EQ(Interstitials(w), 3);
    // IS_REVIEW is set at once, but the request itself goes out only with the next Step.
    EXPECT_THAT(w.review->Calls(), IsEmpty());
    w.Step();
    EXPECT_THAT(w.review->Calls(), ElementsAre("AskForReview()"));
}

// The first interstitial after a reward waits five results, then the usual three apply again: 5,
// then 5 + 3 = 8. IS_REVIEW starts true, so the review that would fall on result 5 stays out of
// this test.
TEST_F(CadenceTest, AfterARewardTheLongerIntervalHoldsOnce) {
    SessionStats::rewardedJustWatched = true;
    SessionStats::matchesSinceInterstitial = 0;
    w.db().IS_REVIEW(true);
    Cadence c = RunResults(w, 8);
    EXPECT_THAT(c.interstitials, ElementsAre(5, 8));
    EXPECT_FALSE(SessionStats::rewardedJustWatched);
}

// Zero means off, not "at every result". The match counters keep running all the same, so both
// stand at 12.
TEST_F(CadenceTest, RemoteValuesOfZeroSwitchEachOff) {
    Remote("inter_end_1", "0");
    Remote("show_review", "0");
    Cadence c = RunResults(w, 12);
    EXPECT_THAT(c.interstitials, IsEmpty());
    EXPECT_THAT(c.reviews, IsEmpty());
    EXPECT_EQ(SessionStats::matchesPlayed, 12);
    EXPECT_EQ(SessionStats::matchesSinceFlyAd, 12);
}

// Six results hold two multiples of three, yet the review comes only at the first, since it is
// asked for once.
TEST_F(CadenceTest, RemoteIntervalsAreUsedAsGiven) {
    Remote("inter_end_1", "2");
    Remote("show_review", "3");
    Cadence c = RunResults(w, 6);
    EXPECT_THAT(c.reviews, ElementsAre(3));
    EXPECT_THAT(c.interstitials, ElementsAre(2, 4, 6));
}

// The win of `level` with `earned` coins, the bonus marker at `marker`, after a loss or not.
struct Bonus {
    const char* name;
    int level;
    int marker;
    bool lostBefore;
    int64_t earned;
    // Coins paid on top of the earned ones: ten times 120 is 1200, of which 120 are already in the
    // wallet, so the gain is 1080.
    int64_t coinGain;
    int nextMarker;
};

// The bonus needs a level that the marker reaches and no earlier loss on it. The marker moves past
// the level either way: after a loss, level 10 pays nothing but still leads to 12. Level 44 with a
// marker of 10 counts as a bonus level, since both are even, and leads to 46.
TEST(WinBonusTest, EverySecondLevelFromTenPaysTenTimesWhenWonAtTheFirstTry) {
    const std::vector<Bonus> cases = {
        {"BonusLevel", 10, 10, false, 120, 1080, 12},
        {"BonusLevelAfterALoss", 10, 10, true, 120, 0, 12},
        {"NotABonusLevel", 11, 12, false, 120, 0, 12},
        {"NoCoinsEarned", 12, 12, false, 0, 0, 14},
        // Saves whose marker was left behind by a win saved without its bonus step: the marker
        // catches up instead of never matching again.
        {"MarkerOneBehind", 11, 10, false, 120, 0, 12},
        {"MarkerFarBehindOnABonusLevel", 44, 10, false, 100, 900, 46},
        {"MarkerFarBehindBetween", 45, 10, false, 100, 0, 46},
    };
    for (const Bonus& c : cases) {
        MatchWorld w;
        w.Open();
        w.db().LEVEL(c.level);
        // Puts the next free unit far beyond the tested levels, so the gift stays out of these
        // matches.
        w.db().LEVEL_TAKE_CHAR(1000);
        w.db().LEVEL_RECEIVED_BONUS(c.marker);
        w.db().IS_GET_BONUS(!c.lostBefore);
        w.db().IS_FAIL_CUR_LEVEL(c.lostBefore);
        w.Step();
        // The wallet and the total get the same amount as CoinEarned, as if the match had already
        // paid it. What is added later is the bonus alone.
        w.game().CoinEarned = c.earned;
        w.db().COIN(c.earned);
        w.db().TOTAL_COIN(c.earned);
        engine::LogCapture log;
        // Read after the start, so commits made by Open or the Step do not count.
        const size_t commits = w.memory()->CommitCount();
        for (size_t i = 0; i < w.game().LstCharacterEnemy().size(); ++i)
            w.game().CheckWinFail(Team::TeamA);
        // Everything the win changes is in the store after one commit, before any popup.
        const engine::MemoryStore& store = *w.memory();
        EXPECT_EQ(store.CommitCount(), commits + 1) << c.name;
        EXPECT_EQ(store.Get("LEVEL", 0), c.level + 1) << c.name;
        EXPECT_EQ(store.Get("LEVEL_RECEIVED_BONUS", 0), c.nextMarker) << c.name;
        EXPECT_EQ(store.Get("COIN", int64_t{0}), c.earned + c.coinGain) << c.name;
        EXPECT_EQ(store.Get("TOTAL_COIN", int64_t{0}), c.earned + c.coinGain) << c.name;
        // A win arms the bonus again and clears the fail flag, even when the level had been lost
        // before.
        EXPECT_TRUE(store.Get("IS_GET_BONUS", false)) << c.name;
        EXPECT_FALSE(store.Get("IS_FAIL_CUR_LEVEL", true)) << c.name;
        // The result's opening pays and moves nothing more.
        w.StepSeconds(3.1f);
        EXPECT_TRUE(log.Contains(engine::Format("=====================> {0}", c.earned)));
        EXPECT_EQ(w.db().COIN(), c.earned + c.coinGain) << c.name;
        EXPECT_EQ(w.db().LEVEL_RECEIVED_BONUS(), c.nextMarker) << c.name;
    }
}

// The marker comes first, the level second. The answer is the first number not below either of
// them that has the marker's parity: 11 and 44 give 45. From 0 and the largest int, which is odd,
// the next even number would overflow, so the result stays at the top.
TEST(WinBonusTest, TheBonusLevelsFollowTheMarkersParityFromTheLevelOn) {
    EXPECT_EQ(GamePlayController::BonusLevelFrom(12, 11), 12);
    EXPECT_EQ(GamePlayController::BonusLevelFrom(10, 10), 10);
    EXPECT_EQ(GamePlayController::BonusLevelFrom(10, 11), 12);
    EXPECT_EQ(GamePlayController::BonusLevelFrom(10, 44), 44);
    EXPECT_EQ(GamePlayController::BonusLevelFrom(11, 44), 45);
    EXPECT_EQ(GamePlayController::BonusLevelFrom(0, std::numeric_limits<int>::max()),
              std::numeric_limits<int>::max());
}

// A loss saves the fail flag and the disarmed bonus together, at the decision.
TEST(WinBonusTest, ALossDisarmsTheBonusInTheDecisionsCommit) {
    MatchWorld w;
    w.Open();
    w.db().LEVEL(10);
    // Armed beforehand, so the false found in the store below must come from the loss.
    w.db().IS_GET_BONUS(true);
    w.Step();
    const size_t commits = w.memory()->CommitCount();
    // TeamB's calls are counted by the player's units, the mirror image of a win. The level stays
    // at 10.
    for (size_t i = 0; i < w.game().LstCharacterPlayer().size(); ++i)
        w.game().CheckWinFail(Team::TeamB);
    EXPECT_EQ(w.memory()->CommitCount(), commits + 1);
    EXPECT_TRUE(w.memory()->Get("IS_FAIL_CUR_LEVEL", false));
    EXPECT_FALSE(w.memory()->Get("IS_GET_BONUS", true));
    EXPECT_EQ(w.memory()->Get("LEVEL", 0), 10);
}

// Counters at the top of int (a hand-edited save, or a very long career): the gift, the win and
// the bonus bookkeeping stop at the top instead of wrapping.
TEST(WinBonusTest, AWinAtTheTopOfIntNeitherWrapsNorAborts) {
    constexpr int top = std::numeric_limits<int>::max();
    MatchWorld w;
    w.Open();
    w.db().LEVEL(top);
    w.db().LEVEL_TAKE_CHAR(1);
    w.db().LEVEL_RECEIVED_BONUS(top - 1);
    w.Step();
    w.StepSeconds(1.5f);
    // The next multiple of five above this level no longer fits an int, so the gift marker stops
    // at the top.
    EXPECT_EQ(w.db().LEVEL_TAKE_CHAR(), top);
    for (size_t i = 0; i < w.game().LstCharacterEnemy().size(); ++i)
        w.game().CheckWinFail(Team::TeamA);
    w.StepSeconds(3.1f);
    EXPECT_EQ(w.db().LEVEL(), top);
    EXPECT_EQ(w.db().LEVEL_RECEIVED_BONUS(), top);
}

// Level 74 is a milestone and 75 is not, so the two matches differ only in the FINISH_LEVEL pair.
// ElementsAre also fixes the order: level length first, then attribution, then analytics.
TEST(MilestoneTest, ChosenLevelsSendTheirMilestoneToAttributionThenAnalytics) {
    for (int level : {1, 3, 5, 10, 20, 30, 50, 74})
        EXPECT_TRUE(GamePlayController::IsMilestoneLevel(level));
    for (int level : {2, 4, 75, 100}) EXPECT_FALSE(GamePlayController::IsMilestoneLevel(level));
    for (int level : {74, 75}) {
        MatchWorld w;
        w.Open();
        w.db().LEVEL(level);
        w.Step();
        for (size_t i = 0; i < w.game().LstCharacterEnemy().size(); ++i)
            w.game().CheckWinFail(Team::TeamA);
        std::vector<std::string> timeline;
        // The timeline holds other records too; only events and design events are kept, in the
        // order they were sent.
        for (const auto& r : w.timeline->Records())
            if (r.value("type", "") == "event" || r.value("type", "") == "design")
                timeline.push_back(r.value("source", "") + ":" + r.value("name", ""));
        if (level == 74)
            EXPECT_THAT(timeline,
                        ElementsAre("analytics:LEVEL_LENGTH", "attribution:FINISH_LEVEL_74",
                                    "analytics:FINISH_LEVEL_74"));
        else
            EXPECT_THAT(timeline, ElementsAre("analytics:LEVEL_LENGTH"));
        EXPECT_EQ(w.db().LEVEL(), level + 1);
    }
}

}  // namespace
