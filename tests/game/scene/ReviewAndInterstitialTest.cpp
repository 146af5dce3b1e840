// The review prompt and the interstitial on the same result, on the real game scene driven
// through the pointer: a rewarded ad in the first match puts the longer interstitial interval
// (5) on the review's result (5). That result asks for the review only; the interstitial is not
// shown over the review's prompt.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/gameplay/ButtonBuyCharacterHandler.h"
#include "game/gameplay/SessionStats.h"
#include "game/ui/WinPopup.h"
#include "tests/support/GameSceneWorld.h"

namespace tl::test {
namespace {

int Interstitials(const GameSceneWorld& w) {
    const auto& calls = w.ads->Calls();
    return int(std::count_if(calls.begin(), calls.end(), [](const std::string& c) {
        return c.rfind("ShowInterstitial(", 0) == 0;
    }));
}

TEST(ReviewAndInterstitialTest, AReviewOnAnInterstitialsResultAsksForTheReviewOnly) {
    GameSceneWorld w;
    ASSERT_TRUE(w.Launch([&] { w.PushRemote({{"turn_on_ads", "true"}}); }));
    w.FillAds();
    w.db().COIN(0);
    w.db().NUM_SHORT_CHAR_LVL1_BUY(3);
    w.StartWithBoard(GameSceneWorld::FrontRow(8));
    // Short of coins, the purchase is paid with a rewarded ad.
    w.Click(*w.ui().ShortBuyCharHandler()->BtnSelf());
    ASSERT_TRUE(w.ads->GrantReward(content::kRewardedAdUnit));
    w.ads->Hide(content::kRewardedAdUnit);
    w.Step();
    ASSERT_TRUE(SessionStats::rewardedJustWatched);
    ASSERT_EQ(SessionStats::matchesSinceInterstitial, 0);
    std::vector<int> interstitials, reviews;
    for (int result = 1; result <= 5; ++result) {
        const int shownBefore = Interstitials(w);
        const size_t reviewsBefore = w.review->Calls().size();
        if (w.StepUntil([&] { return w.OpenControl("BtnClose") != nullptr; }, 3.0f))
            w.Click(*w.OpenControl("BtnClose"), 80);
        w.Click(*w.ui().BtnPlay());
        ASSERT_TRUE(w.StepUntil([&] { return w.OpenControl("NoThanks") != nullptr; }, 60.0f))
            << result;
        if (Interstitials(w) > shownBefore) {
            interstitials.push_back(result);
            w.ads->Hide(content::kInterstitialAdUnit);
            w.ads->CompleteLoad(content::kInterstitialAdUnit);
        }
        if (w.review->Calls().size() > reviewsBefore) reviews.push_back(result);
        w.Click(*w.OpenControl("NoThanks"));
        ASSERT_TRUE(w.InSetup()) << result;
    }
    EXPECT_EQ(reviews, std::vector<int>{5});
    EXPECT_TRUE(interstitials.empty());
    EXPECT_TRUE(w.db().IS_REVIEW());
    // The skipped interstitial leaves its count running: the next comes five results on.
    EXPECT_EQ(SessionStats::matchesSinceInterstitial, 5);
    EXPECT_TRUE(SessionStats::rewardedJustWatched);
}

}  // namespace
}  // namespace tl::test
