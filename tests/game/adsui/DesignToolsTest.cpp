/*
 * Exercises the level design tools in a running match: the spawner panels that place player units,
 * the design panel that loads or resets teams, and the switch that picks the scene after loading.
 * The fixture starts a match, empties the player's team, then builds, injects and starts the
 * panels. Tests press real buttons and read the result from the board, the team lists and the
 * saved board. A Step after a press lets the frame's work finish before teams are compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes/DesignScene.h"
#include "content/scenes/LoadingScene.h"
#include "content/tools/SpawnerPanels.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/PersistGameobject.h"
#include "game/gameplay/BoardDataUtils.h"
#include "game/tools/CharacterSpawnerButton.h"
#include "game/tools/DesignCanvas.h"
#include "game/tools/DesignerChecker.h"
#include "game/tools/LongCharacterSpawnerCheatPanel.h"
#include "game/tools/PelmTest.h"
#include "game/tools/ShortCharacterSpawnerCheatPanel.h"
#include "tests/support/BattleWorld.h"

namespace {

using tl::test::BattleWorld;

BattleWorld::Options WithBoard() {
    BattleWorld::Options options;
    options.withBoard = true;
    options.shippedLevels = true;
    return options;
}

// The match controller's scene with both spawner panels and the design panel on a canvas.
class DesignToolsTest : public ::testing::Test {
protected:
    DesignToolsTest() {
        world.Step();  // the match starts: level 1's enemies and the player's free unit
        // The player's team must be empty from here on, because the tests count units and expect
        // the first one placed in column 0.
        world.gamePlay().ResetPlayerTeam();
        world.Step();
        engine::GameObject& canvas = engine::ui::CreateElement("Canvas");
        canvas.AddComponent<engine::Canvas>();
        shortPanel = &content::tools::BuildShortSpawnerPanel(canvas);
        longPanel = &content::tools::BuildLongSpawnerPanel(canvas);
        design = &content::BuildDesignCanvas(canvas);
        // Injection comes before the Step in which the panels start, so their dependencies are in
        // place by then.
        for (engine::Component* c : std::vector<engine::Component*>{shortPanel, longPanel, design})
            world.container().Inject(*c);
        world.Step();
    }

    // Levels count from 1 and the button list from 0, so level 3 is entry 2. A level outside the
    // list throws from at() instead of reading past the end.
    engine::Button& ButtonOf(CharacterSpawnerCheatPanel& panel, int level) {
        return *panel.Btns().at(size_t(level - 1))->Btn();
    }
    // The saved board is a flat list of rows with five cells each: row 4, column 2 is entry 2 + 4
    // * 5 = 22.
    const DBBlock& Saved(int row, int col) {
        return world.db().DATA_BOARD()->data.at(size_t(col + row * 5));
    }
    CharacterBase* UnitOn(int row, int col) {
        return world.board()->GetBlock(row, col)->CharacterBase();
    }
    // The list can still hold handles to destroyed units, so dead ones are passed over. The raw
    // pointers serve to compare identity and are not to be followed after a later load.
    std::vector<CharacterBase*> Enemies() {
        std::vector<CharacterBase*> out;
        for (auto& h : world.gamePlay().LstCharacterEnemy())
            if (h.alive()) out.push_back(h.get());
        return out;
    }
    // Counts the occupied cells in the level's own data, so the expected team size follows the
    // level file instead of a number fixed here.
    static size_t UnitsIn(const std::string& level) {
        size_t n = 0;
        for (const DBBlock& b : BoardDataUtils::LoadJsonResource<DBBoard>(level).data)
            n += b.StandsForUnit();
        return n;
    }
    // Finds field and button by their scene names and presses the button, so the wiring of the
    // panel is tested along with the load.
    void TypeAndLoad(const std::string& text) {
        engine::GameObject::Find(content::kDesignLevelFieldName)
            ->GetComponent<engine::InputField>()
            ->SetText(text);
        engine::GameObject::Find(content::kDesignLoadButtonName)
            ->GetComponent<engine::Button>()
            ->Click();
        world.Step();
    }

    BattleWorld world{WithBoard()};
    ShortCharacterSpawnerCheatPanel* shortPanel = nullptr;
    LongCharacterSpawnerCheatPanel* longPanel = nullptr;
    DesignCanvas* design = nullptr;
};

TEST_F(DesignToolsTest, PanelsLabelTheirEightButtonsByLevel) {
    for (CharacterSpawnerCheatPanel* panel :
         std::vector<CharacterSpawnerCheatPanel*>{shortPanel, longPanel}) {
        ASSERT_EQ(panel->Btns().size(), 8u);
        for (int level = 1; level <= 8; ++level) {
            const std::string label = "Level " + std::to_string(level);
            EXPECT_EQ(panel->Btns()[size_t(level - 1)]->Label()->text, label);
            // The panel also renames the button's object, not only its label.
            EXPECT_EQ(ButtonOf(*panel, level).gameObject().name(), label);
        }
    }
}

TEST_F(DesignToolsTest, EachButtonPlacesOneUnitOfItsLevelAndKindAndSavesTheCell) {
    // The expected cells below hold only if both rows start empty: the click number then equals
    // the column.
    ASSERT_TRUE(world.gamePlay().LstCharacterPlayer().empty());
    // Short-range units fill from row 4, long-range ones from row 6, each row from column 0.
    for (int level = 1; level <= 5; ++level) ButtonOf(*shortPanel, level).Click();
    for (int level = 4; level <= 8; ++level) ButtonOf(*longPanel, level).Click();
    world.Step();
    for (int col = 0; col < 5; ++col) {
        ASSERT_NE(UnitOn(4, col), nullptr);
        EXPECT_EQ(UnitOn(4, col)->GetLevel(), col + 1);
        EXPECT_EQ(UnitOn(4, col)->GetTypeCharacter(), 0);
        EXPECT_EQ(UnitOn(4, col)->GetTeam(), Team::TeamB);
        // A saved cell reads row, column, level, type. Column 2 of the short-range row holds level
        // 3, hence {4, 2, 3, 0}.
        EXPECT_EQ(Saved(4, col), (DBBlock{4, col, col + 1, 0}));
        ASSERT_NE(UnitOn(6, col), nullptr);
        EXPECT_EQ(UnitOn(6, col)->GetLevel(), col + 4);
        EXPECT_EQ(UnitOn(6, col)->GetTypeCharacter(), 1);
        // The long-range clicks began at level 4, so column 2 holds level 6 and the cell is {6, 2,
        // 6, 1}.
        EXPECT_EQ(Saved(6, col), (DBBlock{6, col, col + 4, 1}));
    }
    EXPECT_EQ(world.gamePlay().LstCharacterPlayer().size(), 10u);
}

TEST_F(DesignToolsTest, PressingWithThePlayersRowsFullPlacesNothing) {
    // Fifteen units fill three rows of five. The level runs from 1 to 8 and starts over, so the
    // ninth press uses level 1 again.
    for (int i = 0; i < 15; ++i) ButtonOf(*shortPanel, 1 + i % 8).Click();
    ASSERT_EQ(world.gamePlay().LstCharacterPlayer().size(), 15u);
    ButtonOf(*shortPanel, 2).Click();
    // The other panel is pressed too, because both kinds share the same cells and neither may find
    // room.
    ButtonOf(*longPanel, 2).Click();
    EXPECT_EQ(world.gamePlay().LstCharacterPlayer().size(), 15u);
}

TEST_F(DesignToolsTest, ASecondInitDoesNotMakeOnePressSpawnTwice) {
    // The panel was already set up when it started, so a second click handler added here would
    // place two units.
    shortPanel->Init();
    ButtonOf(*shortPanel, 3).Click();
    EXPECT_EQ(world.gamePlay().LstCharacterPlayer().size(), 1u);
}

TEST(CharacterSpawnerPanel, ButtonsBeyondTheLastLevelAreHidden) {
    BattleWorld world(WithBoard());
    world.Step();
    engine::GameObject& panelObj = engine::GameObject::Create("Panel");
    std::vector<CharacterSpawnerButton*> buttons;
    // Two buttons more than there are levels: entries 8 and 9 would stand for levels 9 and 10.
    for (int i = 0; i < 10; ++i) {
        engine::GameObject& b = engine::ui::CreateElement("B", &panelObj);
        auto& spawner = b.AddComponent<CharacterSpawnerButton>();
        spawner.ConfigureScene(&b.AddComponent<engine::Button>(), &b.AddComponent<engine::Text>());
        buttons.push_back(&spawner);
    }
    auto& panel = panelObj.AddComponent<ShortCharacterSpawnerCheatPanel>();
    // Buttons and injected services must be in place before the Step, in which the panel starts
    // and labels or hides them.
    panel.ConfigureScene(buttons);
    world.container().Inject(panel);
    engine::LogCapture log;
    world.Step();
    EXPECT_EQ(buttons[7]->Label()->text, "Level 8");
    EXPECT_FALSE(buttons[8]->gameObject().activeSelf());
    EXPECT_FALSE(buttons[9]->gameObject().activeSelf());
    EXPECT_TRUE(buttons[7]->gameObject().activeSelf());
}

TEST_F(DesignToolsTest, LoadTakesTheTypedLevelsEnemyTeam) {
    TypeAndLoad(" 12  ");
    EXPECT_EQ(Enemies().size(), UnitsIn("lvl_12"));
    TypeAndLoad("+3");
    // Loading level 3 twice in a row must leave one team of it; a load that only added units would
    // leave twice the number.
    TypeAndLoad("3");
    EXPECT_EQ(Enemies().size(), UnitsIn("lvl_3")) << "the first team is gone";
    for (CharacterBase* unit : Enemies()) EXPECT_EQ(unit->GetTeam(), Team::TeamA);
}

TEST_F(DesignToolsTest, LoadIgnoresTextThatIsNotAWholeNumber) {
    const std::vector<CharacterBase*> before = Enemies();
    ASSERT_FALSE(before.empty());
    for (const char* text : {"", "   ", "abc", "1.5", "12a", "+-3", "- 3", "99999999999"}) {
        TypeAndLoad(text);
        // Comparing the units themselves, not their number, also catches a reload of the same
        // level, which would bring new units in equal number.
        EXPECT_EQ(Enemies(), before) << '"' << text << '"';
    }
}

TEST_F(DesignToolsTest, LoadOfALevelWithoutAFileKeepsTheCurrentEnemies) {
    const std::vector<CharacterBase*> before = Enemies();
    engine::LogCapture log;
    // This is a valid number, so it passes the parser and fails at the missing file. The enemies
    // stay, so the old team may be cleared only once the new data is there.
    TypeAndLoad("99999");
    EXPECT_EQ(Enemies(), before);
    EXPECT_TRUE(log.HasError());
}

TEST_F(DesignToolsTest, ResetClearsThePlayersTeamButNotTheSavedBoard) {
    for (int level = 1; level <= 3; ++level) ButtonOf(*shortPanel, level).Click();
    world.Step();
    // A copy by value, since the pointer leads to the live board and would follow any change the
    // reset made.
    const DBBoard saved = *world.db().DATA_BOARD();
    auto& reset =
        *engine::GameObject::Find(content::kDesignResetButtonName)->GetComponent<engine::Button>();
    reset.Click();
    world.Step();
    EXPECT_TRUE(world.gamePlay().LstCharacterPlayer().empty());
    for (int col = 0; col < 3; ++col) EXPECT_FALSE(world.board()->GetBlock(4, col)->IsFill());
    EXPECT_EQ(*world.db().DATA_BOARD(), saved);
    EXPECT_FALSE(Enemies().empty());
    // Resetting an empty team must be harmless as well.
    reset.Click();
    world.Step();
    EXPECT_TRUE(world.gamePlay().LstCharacterPlayer().empty());
}

// Spaces and tabs around the number and one leading sign are accepted, and digits are read as
// decimal, so "007" is 7. Anything left over or outside the range of int gives no level. The
// smallest int is written as -2147483647 - 1 because 2147483648 by itself does not fit an int.
TEST(DesignCanvas, ParseLevelReadsWholeNumbersOnly) {
    struct Case {
        const char* text;
        std::optional<int> level;
    };
    for (const Case& c : std::vector<Case>{{"12", 12},
                                           {" \t12 ", 12},
                                           {"-4", -4},
                                           {"+7", 7},
                                           {"007", 7},
                                           {"", std::nullopt},
                                           {"+", std::nullopt},
                                           {"1 2", std::nullopt},
                                           {"0x10", std::nullopt},
                                           {"2147483648", std::nullopt},
                                           {"-2147483648", -2147483647 - 1}})
        EXPECT_EQ(DesignCanvas::ParseLevel(c.text), c.level) << '"' << c.text << '"';
}

TEST(DesignCanvas, HidesThePersistentObjectWhenItStarts) {
    tl::test::World world;
    engine::GameObject& persist = engine::GameObject::Create("Persist");
    persist.AddComponent<Vex::Utils::PersistGameobject>();
    // The canvas gets no reference and no injection here, so it has to find the persistent object
    // by itself when it starts.
    engine::GameObject::Create("Design").AddComponent<DesignCanvas>();
    world.Step();
    EXPECT_FALSE(persist.activeSelf());
}

class DesignerSwitchTest : public ::testing::TestWithParam<bool> {};

TEST_P(DesignerSwitchTest, TheLoadingSceneOpensTheDesignSceneWhenTheSwitchIsOn) {
    tl::test::GameWorld world;
    std::string opened;
    world.runtime().RegisterScene("Start", [] {});
    world.runtime().RegisterScene(content::kGameScene, [&] { opened = content::kGameScene; });
    world.runtime().RegisterScene(content::kDesignScene, [&] { opened = content::kDesignScene; });
    // The loading scene receives the function and not its value, so the switch can be created
    // after the scenes are registered.
    content::RegisterLoadingScene(world.runtime(), &DesignerChecker::IsDesignerOn);
    world.runtime().LoadSceneNow("Start");
    // The switch is built while Start is the current scene, so it must survive the change to the
    // loading scene to have any effect.
    content::BuildDesignerChecker(GetParam());
    world.runtime().LoadScene(content::kLoadingScene);
    // Three seconds let the loading scene run through and open the next one, whose stub records
    // its name.
    world.StepSeconds(3);
    EXPECT_EQ(opened, GetParam() ? content::kDesignScene : content::kGameScene);
    ASSERT_NE(DesignerChecker::Instance(), nullptr) << "the switch outlives the scenes";
}

INSTANTIATE_TEST_SUITE_P(DesignTools, DesignerSwitchTest, ::testing::Bool());

TEST(DesignerChecker, IsOffWithoutAnInstance) {
    tl::test::World world;
    // The loading scene can ask before any switch exists, and a missing one has to count as off.
    EXPECT_FALSE(DesignerChecker::IsDesignerOn());
}

TEST(PelmTest, LogsTheFirstCellAndItsJson) {
    tl::test::World world;
    engine::LogCapture log;
    auto& pelm = engine::GameObject::Create("Pelm").AddComponent<PelmTest>();
    // The cells are set before the Step because the component logs when it starts. Only the first
    // cell is expected in the log, once as plain numbers and once as JSON with its keys in this
    // order.
    pelm.board.data = {{4, 2, 3, 1}, {0, 0, -1, -1}};
    world.Step();
    EXPECT_TRUE(log.Contains("4 2 3 1"));
    EXPECT_TRUE(log.Contains("json {\"row\":4,\"column\":2,\"level\":3,\"type\":1}"));
}

}  // namespace
