// A match's result is saved whole when it is decided, on the real game scene driven through the
// pointer: a quit between the decision and the result popup (the next run on the same device)
// keeps the level, the fail and bonus flags, the bonus marker and the bonus coins together, and
// the popup then only shows what was saved; the lucky spin on it pays the offer taken.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/io/MemoryStore.h"
#include "engine/ui/Text.h"
#include "game/ui/CoinFormatter.h"
#include "game/ui/FailPopup.h"
#include "game/ui/MinigamePopup.h"
#include "game/ui/WinPopup.h"
#include "tests/support/GameSceneWorld.h"

namespace tl::test {
namespace {

constexpr int kShort = 0;

// A save at level 10, the bonus level, armed, with no gift due.
void AtTheBonusLevel(GameSceneWorld& w) {
    w.db().LEVEL(10);
    w.db().LEVEL_RECEIVED_BONUS(10);
    w.db().IS_GET_BONUS(true);
    w.db().LEVEL_TAKE_CHAR(1000);
    w.db().COIN(0);
    w.db().TOTAL_COIN(0);
}

// The player presses play; the battle runs until it is decided, the result not yet shown.
bool PlayToDecision(GameSceneWorld& w) {
    if (w.StepUntil([&] { return w.OpenControl("BtnClose") != nullptr; }, 3.0f))
        w.Click(*w.OpenControl("BtnClose"), 80);
    w.Click(*w.ui().BtnPlay());
    return w.StepUntil([&] { return w.game().IsMatchOver(); }, 90.0f);
}

// A launch, then the armed bonus level won by a strong army, up to its decision.
bool DecideABonusWin(GameSceneWorld& w) {
    if (!w.Launch()) return false;
    AtTheBonusLevel(w);
    w.StartWithBoard(GameSceneWorld::FrontRow(8));
    return PlayToDecision(w);
}

template <class Popup>
bool Shown(Popup* popup) {
    return popup && popup->Main() && popup->Main()->localScale().x > 0.5f;
}

struct Saved {
    int level, marker;
    bool getBonus, failed;
    int64_t coin, totalCoin;
    bool operator==(const Saved&) const = default;
};

Saved Read(const engine::MemoryStore& s) {
    return {s.Get("LEVEL", 0),
            s.Get("LEVEL_RECEIVED_BONUS", 0),
            s.Get("IS_GET_BONUS", false),
            s.Get("IS_FAIL_CUR_LEVEL", false),
            s.Get("COIN", int64_t{0}),
            s.Get("TOTAL_COIN", int64_t{0})};
}

std::ostream& operator<<(std::ostream& os, const Saved& s) {
    return os << "level " << s.level << " marker " << s.marker << " getBonus " << s.getBonus
              << " failed " << s.failed << " coin " << s.coin << " total " << s.totalCoin;
}

TEST(MatchResultSavedTest, ABonusWinIsSavedWholeAtTheDecisionAndSurvivesAQuitBeforeItsPopup) {
    auto store = std::make_shared<engine::MemoryStore>();
    Saved atDecision{};
    {
        GameSceneWorld w(nullptr, store);
        ASSERT_TRUE(DecideABonusWin(w));
        const int64_t earned = w.game().CoinEarned;
        ASSERT_GT(earned, 0);
        atDecision = Read(*store);
        EXPECT_EQ(atDecision, (Saved{11, 12, true, false, 10 * earned, 10 * earned}));
        EXPECT_FALSE(Shown(engine::FindObjectOfType<WinPopup>(true)));
        // The player quits here, during the win animation.
    }
    GameSceneWorld w(nullptr, store);
    ASSERT_TRUE(w.Launch());
    EXPECT_EQ(Read(*store), atDecision);
    EXPECT_EQ(w.db().LEVEL(), 11);
    EXPECT_EQ(w.db().LEVEL_RECEIVED_BONUS(), 12);
    EXPECT_EQ(w.db().COIN(), atDecision.coin);
}

TEST(MatchResultSavedTest, TheWinPopupShowsTheSavedBonusAndChangesNothing) {
    auto store = std::make_shared<engine::MemoryStore>();
    GameSceneWorld w(nullptr, store);
    ASSERT_TRUE(DecideABonusWin(w));
    const int64_t earned = w.game().CoinEarned;
    const Saved atDecision = Read(*store);
    auto* win = engine::FindObjectOfType<WinPopup>(true);
    ASSERT_TRUE(w.StepUntil([&] { return Shown(win); }, 6.0f));
    EXPECT_EQ(win->EarnedCoins(), 9 * earned);
    EXPECT_EQ(win->TxtEarnedCoins()->text, "+" + CoinFormatter::FormatCoin(9 * earned));
    EXPECT_TRUE(win->LevelBonusBadge()->activeSelf());
    EXPECT_EQ(Read(*store), atDecision);
}

TEST(MatchResultSavedTest, ALossQuitBeforeItsPopupStillDisarmsTheBonusOfTheRetry) {
    auto store = std::make_shared<engine::MemoryStore>();
    {
        GameSceneWorld w(nullptr, store);
        ASSERT_TRUE(w.Launch());
        AtTheBonusLevel(w);
        w.StartWithBoard({{6, 2, 1, kShort}});
        ASSERT_TRUE(PlayToDecision(w));
        const Saved s = Read(*store);
        EXPECT_TRUE(s.failed);
        EXPECT_FALSE(s.getBonus);
        EXPECT_EQ(s.level, 10);
        EXPECT_FALSE(Shown(engine::FindObjectOfType<FailPopup>(true)));
    }
    GameSceneWorld w(nullptr, store);
    ASSERT_TRUE(w.Launch());
    const int64_t before = w.db().COIN();
    w.StartWithBoard(GameSceneWorld::FrontRow(8));
    ASSERT_TRUE(PlayToDecision(w));
    const int64_t earned = w.game().CoinEarned;
    const Saved s = Read(*store);
    // The retry of the bonus level pays only its hits, and the marker still moves on.
    EXPECT_EQ(s, (Saved{11, 12, true, false, before + earned, s.totalCoin}));
    auto* win = engine::FindObjectOfType<WinPopup>(true);
    ASSERT_TRUE(w.StepUntil([&] { return Shown(win); }, 6.0f));
    EXPECT_EQ(win->EarnedCoins(), earned);
    EXPECT_FALSE(win->LevelBonusBadge()->activeSelf());
}

// The player presses the claim on the win's wheel; the rewarded ad plays two seconds before its
// reward: the wheel has stood still and the amount shown at the press is paid.
TEST(MatchResultSavedTest, TheSpinOnTheWinPaysTheAmountShownAtThePress) {
    GameSceneWorld w;
    ASSERT_TRUE(w.Launch());
    w.FillAds();
    w.StartWithBoard(GameSceneWorld::FrontRow(8));
    ASSERT_TRUE(PlayToDecision(w));
    auto* win = engine::FindObjectOfType<WinPopup>(true);
    ASSERT_TRUE(w.StepUntil([&] { return Shown(win) && w.OpenControl("BtnClaimByReward"); }, 8.0f));
    MinigamePopup* wheel = w.ui().MinigamePopup();
    ASSERT_NE(wheel, nullptr);
    w.StepSeconds(0.7f);
    ASSERT_TRUE(wheel->IsSpinning());
    const int64_t before = w.db().COIN();
    w.Click(*w.OpenControl("BtnClaimByReward"), 1);
    const int64_t offer = wheel->CurrentCoins();
    const std::string shown = wheel->TxtCoinsClaim()->text;
    w.StepSeconds(2.0f);
    EXPECT_EQ(wheel->TxtCoinsClaim()->text, shown);
    EXPECT_EQ(wheel->CurrentCoins(), offer);
    ASSERT_TRUE(w.ads->GrantReward(content::kRewardedAdUnit));
    w.ads->Hide(content::kRewardedAdUnit);
    EXPECT_EQ(w.db().COIN(), before + offer);
}

}  // namespace
}  // namespace tl::test
