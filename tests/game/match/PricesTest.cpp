/*
 * Checks what a character costs and how the buy button presents it. The price tests replace the
 * static coin tables with a few chosen rows, so expected prices can be worked out by hand. The
 * button test runs in a full match scene instead and asks PriceOf for the price, then varies the
 * balance and the free cells and reads the sprite, label and button after each update.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/di/Resolver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "game/gameplay/ButtonBuyCharacterHandler.h"
#include "game/ui/CoinFormatter.h"
#include "tests/support/MatchWorld.h"

namespace {

using tl::test::MatchWorld;

// A run whose coin tables are these, taken as already read.
class PricesTest : public ::testing::Test {
protected:
    PricesTest() {
        CoinTables::isLoaded = true;
        // A row starts with its level and ends with the factor applied to prices: 2 at level 1, a
        // million at level 2.
        CoinTables::levelCoinData.data = {{1, 300, 2}, {2, 300, 1000000}};
        // Each row is a purchase number and its base price. Purchase 32 appears twice on purpose:
        // the first row, 500, must win over the 7.
        CoinTables::coinBuyCharacterData.data = {{1, 0}, {5, 40}, {32, 500}, {32, 7}};
    }
    tl::test::GameWorld world;
};

TEST_F(PricesTest, PricesFollowTheTableThenRiseBy130PerPurchase) {
    struct Case {
        int num, level;
        int64_t price;
    };
    // Past purchase 32 the base is 500 + 130 * (num - 32). Purchase 40 gives 500 + 1040 = 1540,
    // times 2 is 3080. In the last case 4160 is 130 * 32, and the result, about 2.8e17, needs
    // 64-bit arithmetic throughout.
    for (const Case c :
         {Case{1, 1, 0}, Case{5, 1, 80}, Case{32, 1, 1000}, Case{33, 1, 1260}, Case{40, 1, 3080},
          Case{2, 1, 0},         // no row for that purchase
          Case{5, 3, 40000000},  // past the level table: its last row
          Case{40, 2, int64_t(1540) * 1000000}, Case{-3, 1, 0},
          Case{std::numeric_limits<int>::max(), 2,
               (500 + 130 * int64_t(std::numeric_limits<int>::max()) - 4160) * 1000000}})
        EXPECT_EQ(CurrencyController::PriceOf(c.num, c.level), c.price) << c.num << " " << c.level;
}

TEST_F(PricesTest, LookupsPastTheLevelTableUseItsLastRowAndLogOnce) {
    engine::LogCapture log;
    // A level below the first row has no row to fall back on, and this lookup must not use up the
    // single warning.
    EXPECT_EQ(CoinTables::FindLevel(0), nullptr);  // before the first row
    for (int level : {3, 151, std::numeric_limits<int>::max()}) {
        const LevelCoinAttribute* row = CoinTables::FindLevel(level);
        ASSERT_NE(row, nullptr) << level;
        EXPECT_EQ(row->level, 2) << level;
    }
    // Positions count from 0, unlike levels: position 0 is level 1 and position 1 is level 2.
    // Positions 2 and 150 are past the end and get the last row.
    for (int position : {0, 1, 2, 150}) {
        const LevelCoinAttribute* row = CoinTables::RowAt(position);
        ASSERT_NE(row, nullptr) << position;
        EXPECT_EQ(row->level, position == 0 ? 1 : 2) << position;
    }
    EXPECT_EQ(CoinTables::RowAt(-1), nullptr);
    // Five lookups ran past the end, three by level and two by position, yet just the first one,
    // for level 3, is logged.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("no coin row for 3"));
}

TEST(BuyButtonTest, TheButtonOffersCoinsOrTheAdByBalanceAndRoom) {
    MatchWorld w;
    w.Open();
    w.db().STAGE_TUTORIAL(10);
    w.SaveBoard({});
    w.Step();
    auto& go = engine::GameObject::Create("Buy");
    auto& image = go.AddComponent<engine::Image>();
    auto& button = go.AddComponent<engine::Button>();
    auto& label = engine::GameObject::Create("Price").AddComponent<engine::Text>();
    auto coinSprite = engine::Sprite::Solid("coin", 2, 2, 255, 200, 0);
    auto adSprite = engine::Sprite::Solid("ad", 2, 2, 0, 200, 255);
    auto& handler = go.AddComponent<ButtonBuyCharacterHandler>();
    handler.ConfigureScene(&image, &button, coinSprite, adSprite, &label, BuyCharacterType::Long);
    engine::di::Resolver resolver(*dynamic_cast<engine::di::Container*>(w.runtime().injector()));
    // The handler is created after the scene was installed, so it is injected by hand from that
    // scene's container.
    handler.Inject(resolver);
    // Four long units bought makes the next one the fifth, hence PriceOf(5, 1). The count for
    // short units differs, so that using the wrong counter would show up as a wrong price.
    w.db().NUM_LONG_CHAR_LVL1_BUY(4);
    w.db().NUM_SHORT_CHAR_LVL1_BUY(9);
    const int64_t price = CurrencyController::PriceOf(5, 1);
    // A price of zero would make the balance of price - 1 below negative and the comparison
    // meaningless.
    ASSERT_GT(price, 0);

    // A balance equal to the price is already enough.
    w.db().COIN(price);
    handler.UpdateUI();
    EXPECT_EQ(image.sprite, coinSprite);
    EXPECT_TRUE(label.gameObject().activeSelf());
    EXPECT_EQ(label.text, CoinFormatter::FormatCoin(price));
    EXPECT_TRUE(button.interactable);

    w.db().COIN(price - 1);
    // One coin short, the button turns to the ad. It can be pressed with two cells free but not
    // with one, so the ad needs more room than a single cell.
    for (int free : {2, 1}) {
        while (w.game().NumBlockNonFill() > free)
            w.game().OnCheatSpawnCharacterShortOnBoardClick(1);
        handler.UpdateUI();
        EXPECT_EQ(image.sprite, adSprite);
        EXPECT_FALSE(label.gameObject().activeSelf());
        EXPECT_EQ(button.interactable, free == 2) << free;
    }

    // Plenty of coins but no free cell: the balance still picks the coin sprite, while the full
    // board hides the price and disables the button.
    w.db().COIN(price * 100);
    while (w.game().NumBlockNonFill() > 0) w.game().OnCheatSpawnCharacterShortOnBoardClick(1);
    handler.UpdateUI();
    EXPECT_EQ(image.sprite, coinSprite);
    EXPECT_FALSE(label.gameObject().activeSelf());
    EXPECT_FALSE(button.interactable);
}

}  // namespace
