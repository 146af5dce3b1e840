// The buy buttons of the real game scene say what they offer: the coin before the price, or a
// play-an-ad sign, on the button's own picture, which the price decides.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/gameplay/ButtonBuyCharacterHandler.h"
#include "tests/support/GameSceneWorld.h"

namespace {

struct Look {
    int gold = 0;   // coin-coloured pixels
    int white = 0;  // near-white opaque pixels
};

// The lower half of a face, where the price row is.
Look LowerHalf(const engine::Sprite& s) {
    Look look;
    const auto& px = s.pixels();
    for (int y = s.height() / 2; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) {
            const std::uint8_t* p = &px[(size_t(y) * size_t(s.width()) + size_t(x)) * 4];
            if (p[3] < 250) continue;
            look.gold += p[0] > 200 && p[1] > 140 && p[2] < 90;
            look.white += p[0] > 240 && p[1] > 240 && p[2] > 240;
        }
    return look;
}

}  // namespace

TEST(BuyButtonFace, TheCoinGoesWithThePriceAndAnAdSignTakesItsPlace) {
    tl::test::GameSceneWorld w;
    w.Load();
    const auto buttons = w.runtime().FindObjectsOfType<ButtonBuyCharacterHandler>(true);
    ASSERT_EQ(buttons.size(), 2u);
    for (ButtonBuyCharacterHandler* b : buttons) {
        ASSERT_TRUE(b->SprCoinStatus() && b->SprWatchAdStatus());
        const Look coin = LowerHalf(*b->SprCoinStatus());
        const Look ad = LowerHalf(*b->SprWatchAdStatus());
        EXPECT_GT(coin.gold, 100);  // the coin is on the face itself
        EXPECT_LT(ad.gold, 10);     // and gone from the ad face,
        EXPECT_GT(ad.white, 300);   // which shows its sign instead

        // Out of coins for a unit that costs something: the ad face, and no coin drawn by any
        // other element of the button.
        w.db().COIN(0);
        w.db().NUM_SHORT_CHAR_LVL1_BUY(5);
        w.db().NUM_LONG_CHAR_LVL1_BUY(5);
        b->UpdateUI();
        ASSERT_GT(b->ShownPrice(), 0);
        ASSERT_NE(b->ImgSelfBtn(), nullptr);
        EXPECT_EQ(b->ImgSelfBtn()->sprite, b->SprWatchAdStatus());
        const auto coinIcon = content::art::ArtLibrary::Sprite("Coin");
        for (engine::Image* image : b->gameObject().GetComponentsInChildren<engine::Image>(true))
            EXPECT_NE(image->sprite, coinIcon) << image->gameObject().name();
    }
}
