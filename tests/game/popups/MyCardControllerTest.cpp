// The card collection: both pages built at the first opening from the theme's table, locked and
// unlocked cards, reuse of the views at later openings, and the tabs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ui/Popups.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/Card.h"
#include "game/ui/MyCardController.h"
#include "game/ui/SpriteCatalog.h"
#include "game/ui/StatText.h"
#include "tests/support/PopupWorld.h"

namespace {

using tl::test::PopupWorld;

// Members are initialized before the constructor body runs, so it can already use world. The popup
// pointer owns nothing; the popup is built on the world's canvas.
class MyCardControllerTest : public ::testing::Test {
protected:
    MyCardControllerTest() {
        popup = &content::ui::BuildMyCardPopup(*world.canvas);
        world.Wire(*popup);
    }
    void Open() { popup->Open({}, IPopup::kDuration, IPopup::kOpenEase, {}); }
    static const DataCharacter& Row(GameTheme theme, size_t index) {
        return DataAllCharacterScriptTable::ForTheme(theme)->data.at(index);
    }
    // Each card against its table row: shown when unlocked, "???" and the locked picture when not.
    void ExpectPage(CharacterRange kind, GameTheme theme, const std::vector<bool>& unlocked) {
        const std::vector<Card*> cards = popup->Cards(kind);
        // A failed ASSERT leaves this helper but not the calling test, so later pages are still
        // checked. Equal sizes also keep unlocked[i] in range below.
        ASSERT_EQ(cards.size(), unlocked.size());
        for (size_t i = 0; i < cards.size(); ++i) {
            SCOPED_TRACE(i);
            ASSERT_NE(cards[i], nullptr);
            // The table holds the short units in rows 0 to 7 and the long ones from row 8. Long
            // card 4, which is level 5, is therefore checked against row 12.
            const DataCharacter& row = Row(theme, i + (kind == CharacterRange::Long ? 8 : 0));
            EXPECT_EQ(cards[i]->IsUnlock(), unlocked[i]);
            EXPECT_EQ(cards[i]->Level(), int(i) + 1);
            EXPECT_EQ(cards[i]->TypeCharacter(), kind);
            EXPECT_EQ(cards[i]->TxtName()->text, row.nameCharacter);
            EXPECT_EQ(cards[i]->TxtHp()->text,
                      unlocked[i] ? StatText(row.characterInfo.hp) : "???");
            EXPECT_EQ(cards[i]->TxtAttack()->text,
                      unlocked[i] ? StatText(row.characterInfo.damage) : "???");
            // The locked picture comes from the same row as the unlocked one. The null check comes
            // before the comparison, since two missing sprites would compare equal.
            const engine::SpriteRef picture =
                SpriteCatalog::Find(unlocked[i] ? row.sprCharacterUnlock : row.sprCharacterLock);
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(cards[i]->ImgAvata()->sprite, picture);
        }
    }
    // Levels count from 1 and must stay within 1 to 8, the size of a page. {1, 5} sets indexes 0
    // and 4 and leaves the other six cards locked.
    static std::vector<bool> OnlyLevels(std::vector<int> levels) {
        std::vector<bool> out(8, false);
        for (int l : levels) out[size_t(l - 1)] = true;
        return out;
    }

    PopupWorld world;
    MyCardController* popup = nullptr;
};

TEST_F(MyCardControllerTest, TheFirstOpeningBuildsEightCardsPerKindWithOnlyLevelOneShown) {
    world.SetTheme(0);
    Open();
    EXPECT_TRUE(popup->IsCardsBuilt());
    ExpectPage(CharacterRange::Short, GameTheme::Halloween, OnlyLevels({1}));
    ExpectPage(CharacterRange::Long, GameTheme::Halloween, OnlyLevels({1}));
    world.Settle();
    EXPECT_FLOAT_EQ(PopupWorld::PanelScale(*popup), 1.0f);
}

TEST_F(MyCardControllerTest, ALaterUnlockShowsAtTheNextOpeningInTheSameView) {
    world.SetTheme(1);
    Open();
    // Keeps the card pointers so the second opening can be compared by identity: equal vectors
    // mean the same Card objects were refilled rather than built anew.
    const std::vector<Card*> before = popup->Cards(CharacterRange::Long);
    auto cards = world.db->LONG_CARDS();
    cards->data[4].isUnlock = true;
    // Index 4 is level 5. The edited collection goes back through the setter, and the cards pick
    // up the change when the popup opens again.
    world.db->LONG_CARDS(cards);
    popup->CloseMyCard();
    world.Settle();
    Open();
    EXPECT_EQ(popup->Cards(CharacterRange::Long), before);
    ExpectPage(CharacterRange::Long, GameTheme::Normal, OnlyLevels({1, 5}));
    ExpectPage(CharacterRange::Short, GameTheme::Normal, OnlyLevels({1}));
}

TEST_F(MyCardControllerTest, OpeningAlwaysShowsTheShortPageWithItsTabSelected) {
    Open();
    world.Settle();
    ASSERT_TRUE(popup->BtnLong()->Click());
    EXPECT_FALSE(popup->ShortPage()->activeSelf());
    EXPECT_TRUE(popup->LongPage()->activeSelf());
    // The selected tab is the one that cannot be clicked; the other stays clickable, so the two
    // flags swap when the page does.
    EXPECT_FALSE(popup->BtnLong()->interactable);
    EXPECT_TRUE(popup->BtnShort()->interactable);
    EXPECT_EQ(world.Plays("Click"), 1u);

    ASSERT_TRUE(PopupWorld::ButtonNamed(popup->gameObject(), "CloseButton")->Click());
    world.Settle();
    EXPECT_FALSE(popup->ShortPage()->activeSelf());
    EXPECT_FALSE(popup->LongPage()->activeSelf());
    EXPECT_FLOAT_EQ(PopupWorld::PanelScale(*popup), 0.0f);

    // Scrolled down before; the opening puts both pages back at the top.
    engine::Transform* content = popup->Cards(CharacterRange::Long)[0]->transform().parent();
    content->SetLocalPosition({content->localPosition().x, 400, content->localPosition().z});
    Open();
    world.Step();
    EXPECT_TRUE(popup->ShortPage()->activeSelf());
    EXPECT_FALSE(popup->LongPage()->activeSelf());
    EXPECT_FALSE(popup->BtnShort()->interactable);
    EXPECT_TRUE(popup->BtnLong()->interactable);
    EXPECT_FLOAT_EQ(content->localPosition().y, 0.0f);
}

TEST_F(MyCardControllerTest, AThemeWithNoTableFillsNothingUntilAKnownThemeComes) {
    world.SetTheme(3);
    Open();
    // The built flag is set even though no cards were made, so it does not mean that cards exist.
    // The next opening with theme 0 still has to create them.
    EXPECT_TRUE(popup->IsCardsBuilt());
    EXPECT_TRUE(popup->Cards(CharacterRange::Short).empty());
    world.SetTheme(0);
    Open();
    ExpectPage(CharacterRange::Short, GameTheme::Halloween, OnlyLevels({1}));
}

}  // namespace
