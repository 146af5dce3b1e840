// The free-unit, new-unit and new-environment popups: the theme's table, the rows shown, the
// card unlock and save, and the collection events sent to the install-attribution service.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <ostream>
#include <string>
#include <vector>

#include "content/ui/Environments.h"
#include "content/ui/Popups.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/FreeCharacterPopup.h"
#include "game/ui/NewCharacterPopup.h"
#include "game/ui/NewEnvPopup.h"
#include "game/ui/SpriteCatalog.h"
#include "game/ui/StatText.h"
#include "game/ui/UIController.h"
#include "tests/game/units/FakeUnit.h"
#include "tests/support/PopupWorld.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using tl::test::FakeUnit;
using tl::test::PopupWorld;

// In the tables used here the short units take rows 0 to 7 and the long ones rows 8 to 15. A short
// unit of level L is at L - 1 and a long one at L + 7, so long level 4 is row 11.
const DataCharacter& Row(GameTheme theme, size_t index) {
    return DataAllCharacterScriptTable::ForTheme(theme)->data.at(index);
}

TEST(StatTextTest, ShowsTheFloatInItsPlainGeneralForm) {
    // The large value matters: printed with the default six significant digits, 1234567 would come
    // out as 1.23457e+06. Trailing zeros must go too, so 120 is not "120.000000".
    const std::vector<std::pair<float, std::string>> cases{
        {120.0f, "120"}, {12.5f, "12.5"},         {0.0f, "0"},  {8675.0f, "8675"},
        {0.25f, "0.25"}, {1234567.0f, "1234567"}, {-3.0f, "-3"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(StatText(value), text) << value;
}

class UnitPopupsTest : public ::testing::Test {
protected:
    UnitPopupsTest() {
        freePopup = &content::ui::BuildFreeCharacterPopup(*world.canvas);
        newPopup = &content::ui::BuildNewCharacterPopup(*world.canvas);
        world.Wire(*freePopup);
        world.Wire(*newPopup);
    }
    void OpenNew(CharacterRange kind, int level) {
        // The data travels as std::any, and any_cast matches the exact type. Without the cast to
        // CharacterBase* the any would hold the type of the fake's own pointer and the popup would
        // throw.
        newPopup->Open(static_cast<CharacterBase*>(&FakeUnit::Make(kind, level, 1)),
                       IPopup::kDuration, IPopup::kOpenEase, {});
    }
    bool Unlocked(CharacterRange kind, int level) {
        auto cards =
            kind == CharacterRange::Long ? world.db->LONG_CARDS() : world.db->SHORT_CARDS();
        return cards->data.at(size_t(level - 1)).isUnlock;
    }
    // What the store holds, read back as a fresh run would.
    bool SavedUnlocked(const std::string& key, int level) {
        // Reads the stored entry by its key instead of the collection held in memory, so an unlock
        // that was never saved shows up as locked. An empty result counts as locked too.
        auto cards = world.db->LoadDataByKey<CardDBs>(key);
        return cards && cards->data.at(size_t(level - 1)).isUnlock;
    }
    void Unlock(CharacterRange kind, int level) {
        auto cards =
            kind == CharacterRange::Long ? world.db->LONG_CARDS() : world.db->SHORT_CARDS();
        // Edits the object the getter hands out and does not call the setter, so it relies on the
        // getter sharing its collection rather than returning a copy.
        cards->data.at(size_t(level - 1)).isUnlock = true;
    }

    PopupWorld world;
    FreeCharacterPopup* freePopup = nullptr;
    NewCharacterPopup* newPopup = nullptr;
};

// theme is the number given to SetTheme, table the theme whose rows the popup must then use. The
// number 4 has no table of its own here and expects the normal one.
struct FreeCase {
    int theme;
    CharacterRange kind;
    GameTheme table;
    size_t row;
};

void PrintTo(const FreeCase& c, std::ostream* os) {
    *os << "theme " << c.theme << ", kind " << static_cast<int>(c.kind);
}

class FreeCharacterPopupTest : public UnitPopupsTest,
                               public ::testing::WithParamInterface<FreeCase> {};

TEST_P(FreeCharacterPopupTest, ShowsTheLevelOneUnitOfTheKindFromTheThemesTable) {
    const FreeCase& k = GetParam();
    world.SetTheme(k.theme);
    freePopup->Open(k.kind, IPopup::kDuration, IPopup::kOpenEase, {});
    const DataCharacter& row = Row(k.table, k.row);
    EXPECT_EQ(freePopup->ThemeGame(), k.table);
    EXPECT_EQ(freePopup->TxtName()->text, row.nameCharacter);
    EXPECT_EQ(freePopup->TxtHp()->text, StatText(row.characterInfo.hp));
    EXPECT_EQ(freePopup->TxtAttack()->text, StatText(row.characterInfo.damage));
    ASSERT_NE(freePopup->ImgAvt()->sprite, nullptr);
    EXPECT_EQ(freePopup->ImgAvt()->sprite, SpriteCatalog::Find(row.sprCharacterUnlock));
    world.Settle();
    EXPECT_FLOAT_EQ(PopupWorld::PanelScale(*freePopup), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FreeCharacterPopupTest,
    ::testing::Values(FreeCase{0, CharacterRange::Short, GameTheme::Halloween, 0},
                      FreeCase{0, CharacterRange::Long, GameTheme::Halloween, 8},
                      FreeCase{1, CharacterRange::Short, GameTheme::Normal, 0},
                      FreeCase{1, CharacterRange::Long, GameTheme::Normal, 8},
                      // Any theme number but Halloween's is the normal theme.
                      FreeCase{4, CharacterRange::Long, GameTheme::Normal, 8}),
    [](const auto& info) {
        return "Theme" + std::to_string(info.param.theme) +
               (info.param.kind == CharacterRange::Short ? "Short" : "Long");
    });

TEST_F(UnitPopupsTest, DataOfTheWrongKindIsAnErrorAndThePopupStaysAtRest) {
    EXPECT_THROW(freePopup->Open(std::string("Long"), 1, IPopup::kOpenEase, {}), std::bad_any_cast);
    // A CharacterRange is valid data for the free-unit popup but not for this one, which takes a
    // unit. In both popups the cast fails before the scale or the sound is touched, as the checks
    // below show.
    EXPECT_THROW(newPopup->Open(CharacterRange::Long, 1, IPopup::kOpenEase, {}), std::bad_any_cast);
    world.Settle();
    EXPECT_FLOAT_EQ(PopupWorld::PanelScale(*freePopup), 0.0f);
    EXPECT_FLOAT_EQ(PopupWorld::PanelScale(*newPopup), 0.0f);
    EXPECT_EQ(world.Plays("Popup"), 0u);
}

struct NewCase {
    int theme;
    CharacterRange kind;
    int level;
    GameTheme table;
    size_t row;
};

void PrintTo(const NewCase& c, std::ostream* os) {
    *os << "theme " << c.theme << ", kind " << static_cast<int>(c.kind) << ", level " << c.level;
}

class NewCharacterPopupTest : public UnitPopupsTest,
                              public ::testing::WithParamInterface<NewCase> {};

TEST_P(NewCharacterPopupTest, TheFirstMergeIntoALevelUnlocksItsCardShowsItsRowAndOpens) {
    const NewCase& k = GetParam();
    world.SetTheme(k.theme);
    // The card must start locked, since an unlocked one opens nothing and the text checks below
    // would have no row to see.
    ASSERT_FALSE(Unlocked(k.kind, k.level));
    OpenNew(k.kind, k.level);
    const std::string key = k.kind == CharacterRange::Long ? "LONG_CARDS" : "SHORT_CARDS";
    EXPECT_TRUE(Unlocked(k.kind, k.level));
    EXPECT_TRUE(SavedUnlocked(key, k.level));
    EXPECT_EQ(newPopup->TxtName()->text, Row(k.table, k.row).nameCharacter);
    EXPECT_EQ(newPopup->TxtHp()->text, StatText(Row(k.table, k.row).characterInfo.hp));
    world.Settle();
    EXPECT_FLOAT_EQ(PopupWorld::PanelScale(*newPopup), 1.0f);
    EXPECT_EQ(world.Plays("Popup"), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Merges, NewCharacterPopupTest,
    ::testing::Values(NewCase{0, CharacterRange::Short, 4, GameTheme::Halloween, 3},
                      NewCase{0, CharacterRange::Long, 4, GameTheme::Halloween, 11},
                      NewCase{1, CharacterRange::Short, 2, GameTheme::Normal, 1},
                      NewCase{1, CharacterRange::Long, 8, GameTheme::Normal, 15}),
    [](const auto& info) {
        return "Theme" + std::to_string(info.param.theme) +
               (info.param.kind == CharacterRange::Short ? "Short" : "Long") +
               std::to_string(info.param.level);
    });

TEST_F(UnitPopupsTest, AnAlreadyUnlockedCardOpensNothingButIsStillSaved) {
    Unlock(CharacterRange::Short, 3);
    // Taken after the card is unlocked, so the one extra write found below comes from OpenNew
    // alone.
    const size_t writes = world.memory()->WriteCount();
    OpenNew(CharacterRange::Short, 3);
    EXPECT_EQ(world.memory()->WriteCount(), writes + 1);
    EXPECT_TRUE(SavedUnlocked("SHORT_CARDS", 3));
    // The name is still empty because no row is filled in for a card that was already unlocked.
    EXPECT_EQ(newPopup->TxtName()->text, "");
    world.Settle();
    EXPECT_FLOAT_EQ(PopupWorld::PanelScale(*newPopup), 0.0f);
    EXPECT_EQ(world.Plays("Popup"), 0u);
    EXPECT_THAT(world.AttributionEvents(), IsEmpty());
}

// Sending depends on the level and the state of the collection, not on whether the card was new. A
// merge into level 8 reports its own range, and the whole collection is reported once the level-8
// cards of both ranges are unlocked. The lower cards do not matter: levels 3 to 6 stay locked
// here.
TEST_F(UnitPopupsTest, CollectionEventsAreSentAtEveryQualifyingMerge) {
    struct Step {
        CharacterRange kind;
        int level;
        std::vector<std::string> events;
    };
    const std::vector<Step> steps{
        {CharacterRange::Short, 7, {}},
        {CharacterRange::Long, 8, {"UNLOCK_ALL_LONG_RANGE"}},
        // Sent again although the card is already unlocked.
        {CharacterRange::Long, 8, {"UNLOCK_ALL_LONG_RANGE"}},
        {CharacterRange::Short, 8, {"UNLOCK_ALL_CLOSE_RANGE", "UNLOCK_ALL"}},
        // With both level-8 cards unlocked every merge reports the whole collection.
        {CharacterRange::Short, 2, {"UNLOCK_ALL"}},
        {CharacterRange::Long, 8, {"UNLOCK_ALL_LONG_RANGE", "UNLOCK_ALL"}},
    };
    size_t seen = 0;
    for (const Step& step : steps) {
        OpenNew(step.kind, step.level);
        const std::vector<std::string> all = world.AttributionEvents();
        // The event log grows over the whole test, so the part past seen belongs to this step.
        // After the fourth step it holds 4 events, and the fifth compares only what follows them.
        const std::vector<std::string> fresh(all.begin() + long(seen), all.end());
        EXPECT_EQ(fresh, step.events) << "level " << step.level;
        seen = all.size();
    }
}

TEST_F(UnitPopupsTest, ACollectionSavedWithTooFewCardsIsReportedNotIndexed) {
    auto cards = world.db->LONG_CARDS();
    // Level 8 needs index 7, but the collection now ends at index 2. The popup logs an error,
    // stays closed and does not grow the collection.
    cards->data.resize(3);
    world.db->LONG_CARDS(cards);
    engine::LogCapture log;
    OpenNew(CharacterRange::Long, 8);
    EXPECT_TRUE(log.HasError("no card of level 8"));
    EXPECT_EQ(world.db->LONG_CARDS()->data.size(), 3u);
    world.Settle();
    EXPECT_FLOAT_EQ(PopupWorld::PanelScale(*newPopup), 0.0f);
}

TEST_F(UnitPopupsTest, TwoQuickMergesThroughTheHubOpenOnlyForTheLockedCard) {
    auto& uiObject = engine::GameObject::Create("UIController");
    auto& ui = uiObject.AddComponent<UIController>();
    ui.EditScene().newCharacterPopup = engine::Handle<NewCharacterPopup>(newPopup);
    Unlock(CharacterRange::Long, 2);
    // The two calls come with no frame between them. The level 2 card is already unlocked and
    // opens nothing, and it must not swallow the request for level 3 that follows.
    ui.OpenUnlockNewCharacter(&FakeUnit::Make(CharacterRange::Long, 2, 1));
    ui.OpenUnlockNewCharacter(&FakeUnit::Make(CharacterRange::Long, 3, 1));
    // The hub delays the opening: level 3 is still locked after 0.1 seconds and unlocked by 0.3
    // seconds in total.
    world.StepSeconds(0.1f);
    EXPECT_FALSE(Unlocked(CharacterRange::Long, 3));
    world.StepSeconds(0.2f);
    EXPECT_TRUE(Unlocked(CharacterRange::Long, 3));
    // No theme was set, so the default one, Halloween, supplies the row; long level 3 is 8 + 3 - 1
    // = 10.
    EXPECT_EQ(newPopup->TxtName()->text, Row(GameTheme::Halloween, 10).nameCharacter);
    world.Settle();
    EXPECT_FLOAT_EQ(PopupWorld::PanelScale(*newPopup), 1.0f);
    EXPECT_EQ(world.Plays("Popup"), 1u);
}

TEST_F(UnitPopupsTest, TheNewEnvironmentPopupShowsThePictureOfTheSavedEnvironment) {
    NewEnvPopup& envPopup = content::ui::BuildNewEnvPopup(*world.canvas);
    world.Wire(envPopup);
    world.db->ENV_UNLOCKED_ID(2);
    envPopup.Open({}, IPopup::kDuration, IPopup::kOpenEase, {});
    // The saved id is used directly as a zero-based index, so id 2 is the third picture.
    EXPECT_EQ(envPopup.ImgAvatarEnv()->sprite, content::ui::EnvironmentSprites()[2]);
    world.Settle();
    EXPECT_FLOAT_EQ(PopupWorld::PanelScale(envPopup), 1.0f);
    // Its OK button closes it.
    ASSERT_TRUE(PopupWorld::ButtonNamed(envPopup.gameObject(), "BtnClose")->Click());
    world.Settle();
    EXPECT_FLOAT_EQ(PopupWorld::PanelScale(envPopup), 0.0f);
    EXPECT_FALSE(envPopup.Cover()->activeSelf());

    // A saved index with no picture is an error once the opening has started.
    world.db->ENV_UNLOCKED_ID(7);
    // The exception comes out of Open itself, so the caller has to deal with it when the id is
    // past the last picture.
    EXPECT_THROW(envPopup.Open({}, IPopup::kDuration, IPopup::kOpenEase, {}), std::out_of_range);
}

}  // namespace
