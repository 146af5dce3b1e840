// Drag, drop and merge on the real game scene, driven through the pointer.
#include <gtest/gtest.h>

#include "engine/fx/LineRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/GameEvent.h"
#include "game/ui/IPopup.h"
#include "tests/support/GameSceneWorld.h"

namespace tl::test {
namespace {

// Judges a cell by the start colour of its outline, with some slack around pure green. A cell
// without an outline counts as not green.
bool IsGreen(Block& b) {
    const engine::LineRenderer* line = b.LrdLineBlock();
    return line && line->startColor.r < 0.1f && line->startColor.g > 0.9f;
}

const DBBlock& Saved(GameSceneWorld& w, int row, int col) {
    for (const DBBlock& b : w.db().DATA_BOARD()->data)
        if (b.row == row && b.column == col) return b;
    // Static, so the returned reference outlives the call. Its level and type are -1, as in an
    // empty cell, so a cell missing from the save reads as empty.
    static DBBlock none{-1, -1, -1, -1};
    return none;
}

class InputHandlerTest : public ::testing::Test {
protected:
    // Saves the given board and loads a fresh scene. Tests call it themselves, some once per loop
    // pass, because each needs its own units. Pointers to cells or units taken before a call must
    // not be used after it. Each unit is row, column, level, type.
    void Start(const std::vector<GameSceneWorld::Unit>& units) {
        w.StartWithBoard(units);
        // Dragging is tested in the setup state, so a scene that opens in another state is
        // reported here and not as a failed drag.
        ASSERT_EQ(w.game().State(), GameState::Setup);
    }
    GameSceneWorld w;
};

TEST_F(InputHandlerTest, MergesTwoEqualUnitsIntoTheNextLevelOnTheTarget) {
    // Both units have level 2 and type 0, so dropping one on the other leaves a single level 3
    // unit on the target and an empty source cell.
    Start({{4, 0, 2, 0}, {4, 1, 2, 0}});
    w.Drag(w.OnUnitAt(4, 0), w.OverCell(4, 1));
    Block& target = w.cell(4, 1);
    ASSERT_NE(target.CharacterBase(), nullptr);
    EXPECT_EQ(target.CharacterBase()->GetLevel(), 3);
    EXPECT_EQ(w.cell(4, 0).CharacterBase(), nullptr);
    // The save is checked as well as the scene, since a merge has to write both the target and the
    // emptied source.
    EXPECT_EQ(Saved(w, 4, 1).level, 3);
    EXPECT_EQ(Saved(w, 4, 0).type, -1);
    EXPECT_FALSE(w.input().IsDragging());
}

TEST_F(InputHandlerTest, MovesToAnEmptyCellAndSavesBothCells) {
    // The unit is of type 1, so the saved type shows that the kind moved along with the level.
    Start({{4, 0, 1, 1}});
    w.Drag(w.OnUnitAt(4, 0), w.OverCell(5, 2));
    ASSERT_NE(w.cell(5, 2).CharacterBase(), nullptr);
    EXPECT_EQ(w.cell(4, 0).CharacterBase(), nullptr);
    EXPECT_EQ(Saved(w, 5, 2).level, 1);
    EXPECT_EQ(Saved(w, 5, 2).type, 1);
    EXPECT_EQ(Saved(w, 4, 0).type, -1);
}

TEST_F(InputHandlerTest, DifferentUnitsStayWhereTheyWere) {
    // The levels match but the types differ, which is enough to refuse the merge.
    Start({{4, 0, 2, 0}, {4, 1, 2, 1}});
    // The pointers are kept so the checks can tell that the very same units stayed, not just equal
    // ones.
    CharacterBase* dragged = w.cell(4, 0).CharacterBase();
    CharacterBase* other = w.cell(4, 1).CharacterBase();
    w.Drag(w.OnUnitAt(4, 0), w.OverCell(4, 1));
    EXPECT_EQ(w.cell(4, 0).CharacterBase(), dragged);
    EXPECT_EQ(w.cell(4, 1).CharacterBase(), other);
    EXPECT_EQ(Saved(w, 4, 0).level, 2);
    EXPECT_EQ(Saved(w, 4, 1).type, 1);
}

TEST_F(InputHandlerTest, ReleasedOffTheBoardOrOverItsOwnCellGoesHome) {
    Start({{5, 2, 1, 0}});
    // A copy by value, so the final comparison is against the board as it was and not against the
    // object the game may have changed since.
    const DBBoard before = *w.db().DATA_BOARD();
    CharacterBase* unit = w.cell(5, 2).CharacterBase();
    // Far past the player's side: no cell under the unit.
    w.Drag(w.OnUnitAt(5, 2), {270.0f, 950.0f});
    EXPECT_EQ(w.cell(5, 2).CharacterBase(), unit);
    // This drag can only start if the first one brought the unit back, as it picks the unit up
    // from the same cell.
    w.Drag(w.OnUnitAt(5, 2), w.OverCell(5, 2));
    EXPECT_EQ(w.cell(5, 2).CharacterBase(), unit);
    EXPECT_EQ(*w.db().DATA_BOARD(), before);
}

// Under the tilted camera the cell below the floating unit is not the one under the finger; the
// finger's cell is the one that counts, and the unit floats right above it.
TEST_F(InputHandlerTest, TheCellUnderTheFingerIsTheTargetAndTheUnitFloatsAboveIt) {
    Start({{6, 2, 1, 0}});
    // The same pointer is followed through every round, because a move carries the unit over and
    // does not make a new one.
    CharacterBase* unit = w.cell(6, 2).CharacterBase();
    for (auto [row, col] : {std::pair{4, 0}, {5, 3}, {6, 4}, {6, 2}}) {
        SCOPED_TRACE(testing::Message() << "cell " << row << "," << col);
        w.Press(w.OnUnitAt(6, 2));
        // Held longer than the default 64 frames, since the unit follows the finger over time and
        // its position is then compared to within 0.02.
        w.MoveAndHold(w.OnUnitAt(6, 2), w.OverCell(row, col), 120);
        EXPECT_EQ(w.input().TargetBlock(), &w.cell(row, col));
        // Where the unit would stand if dropped. While held it matches this point in x and z, but
        // its y is the drag height.
        const glm::vec3 stand =
            w.cell(row, col).transform().position() + w.game().OffsetCharacter();
        const glm::vec3 at = unit->transform().position();
        EXPECT_NEAR(at.x, stand.x, 0.02f);
        EXPECT_NEAR(at.z, stand.z, 0.02f);
        EXPECT_NEAR(at.y, InputHandler::kDragHeight, 0.02f);
        const auto& line = w.input().LrdChoseCharacter()->positions;
        ASSERT_EQ(line.size(), 2u);
        // The line's second end is at the standing point on the cell, not at the floating unit.
        EXPECT_NEAR(glm::distance(line[1], stand), 0.0f, 1e-3f);
        w.Release(w.OverCell(row, col));
        w.Step(2);
        EXPECT_EQ(w.cell(row, col).CharacterBase(), unit);
        EXPECT_EQ(Saved(w, row, col).level, 1);
        // Next round starts from the new cell.
        if (row != 6 || col != 2) {
            // Every round picks the unit up at row 6, column 2, so it is brought back there. The
            // last target is that cell itself and needs no return.
            w.Drag(w.OnUnitAt(row, col), w.OverCell(6, 2));
            ASSERT_EQ(w.cell(6, 2).CharacterBase(), unit);
        }
    }
}

TEST_F(InputHandlerTest, HighlightsEmptyAndMergeableCellsOnlyWhileHovering) {
    struct Case {
        int level, type;
        bool green;
    };
    // The dragged unit has level 2 and type 0. Only the first case matches both; the second
    // differs in type and the third in level, so neither may light up.
    for (const Case& c : {Case{2, 0, true}, Case{2, 1, false}, Case{3, 0, false}}) {
        SCOPED_TRACE(testing::Message() << "under: level " << c.level << " type " << c.type);
        Start({{4, 0, 2, 0}, {4, 1, c.level, c.type}});
        w.Press(w.OnUnitAt(4, 0));
        w.MoveAndHold(w.OnUnitAt(4, 0), w.OverCell(4, 1));
        // The cell under the finger is the target even when it refuses the unit; only the green
        // outline depends on whether the drop is allowed.
        EXPECT_EQ(w.input().TargetBlock(), &w.cell(4, 1));
        EXPECT_EQ(IsGreen(w.cell(4, 1)), c.green);
        EXPECT_TRUE(w.input().LrdChoseCharacter()->enabled());
        // Moving on to an empty cell must light that one and also clear the one left behind.
        w.MoveAndHold(w.OverCell(4, 1), w.OverCell(6, 4));
        EXPECT_TRUE(IsGreen(w.cell(6, 4)));
        EXPECT_FALSE(IsGreen(w.cell(4, 1)));
        w.Release(w.OverCell(6, 4));
        EXPECT_FALSE(w.input().LrdChoseCharacter()->enabled());
        EXPECT_FALSE(IsGreen(w.cell(6, 4)));
    }
}

TEST_F(InputHandlerTest, VibratesOncePerNewCellOnlyWhenVibrationIsOn) {
    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "vibration on" : "vibration off");
        Start({{4, 0, 1, 0}});
        w.db().IS_VIBRATE_ON(on);
        // Cleared after the scene has started, so only vibrations from the drag are counted.
        w.vibrator->ClearCalls();
        w.Press(w.OnUnitAt(4, 0));
        w.MoveAndHold(w.OnUnitAt(4, 0), w.OverCell(4, 0), 30);  // its own cell
        // The unit's own cell is the first one entered, so with vibration on this is already 1.
        const int pick = w.Vibrations(100);
        w.MoveAndHold(w.OverCell(4, 0), w.OverCell(4, 0), 30);  // the same cell: nothing new
        EXPECT_EQ(w.Vibrations(100), pick);
        w.MoveAndHold(w.OverCell(4, 0), w.OverCell(5, 3), 40);
        w.Release(w.OverCell(5, 3));
        if (on) {
            EXPECT_EQ(pick, 1);
            // A lower bound, because the finger may cross other cells on its way to row 5, column
            // 3: one for the pick and at least one more for the move.
            EXPECT_GE(w.Vibrations(100), 2);
        } else {
            // Checks the whole record, so a vibration of any length fails, not just the 100 ms
            // one.
            EXPECT_TRUE(w.vibrator->Calls().empty());
        }
    }
}

TEST_F(InputHandlerTest, AnEnemyUnitIsNeverPicked) {
    Start({{4, 0, 1, 0}});
    CharacterBase* enemy = nullptr;
    // The enemies come from the level and not from the board given to Start. Empty handles are
    // skipped, and any live unit will do.
    for (const auto& h : w.game().LstCharacterEnemy())
        if (h) enemy = h.get();
    ASSERT_NE(enemy, nullptr);
    const glm::vec3 before = enemy->transform().position();
    // Aims a little above the unit's base, with the same 0.3 offset that OnUnitAt uses for the
    // player's units.
    const glm::vec2 at = GameSceneWorld::Screen(before + glm::vec3(0, 0.3f, 0));
    w.Press(at);
    w.MoveAndHold(at, w.OverCell(5, 2));
    w.Release(w.OverCell(5, 2));
    EXPECT_FALSE(w.input().IsDragging());
    // Compared exactly: even a slight lift would mean that the press had picked the enemy up.
    EXPECT_EQ(enemy->transform().position(), before);
    EXPECT_EQ(w.cell(5, 2).CharacterBase(), nullptr);
}

TEST_F(InputHandlerTest, APressOnTheInterfaceDoesNotPickTheUnitBehindIt) {
    Start({{5, 2, 1, 0}});
    const glm::vec2 at = w.OnUnitAt(5, 2);
    auto& canvas = engine::ui::CreateElement("TestCanvas");
    canvas.AddComponent<engine::Canvas>();
    auto& cover = engine::ui::CreateElement("TestButtonOverUnit", &canvas);
    cover.AddComponent<engine::Image>();
    auto* rt = cover.GetComponent<engine::RectTransform>();
    // The cover is 200 by 200 and placed at the press point, so the finger meets the interface
    // before the unit.
    rt->sizeDelta = {200, 200};
    rt->SetScreenPosition(at);
    // One frame passes with the cover in place before the finger comes down.
    w.Step();
    w.Press(at);
    w.MoveAndHold(at, w.OverCell(6, 0));
    w.Release(w.OverCell(6, 0));
    EXPECT_NE(w.cell(5, 2).CharacterBase(), nullptr);
    EXPECT_EQ(w.cell(6, 0).CharacterBase(), nullptr);
}

TEST_F(InputHandlerTest, TheBlackCoverBlocksEveryTouch) {
    Start({{5, 2, 1, 0}});
    w.ui().ImgBlack()->gameObject().SetActive(true);
    w.Drag(w.OnUnitAt(5, 2), w.OverCell(6, 0));
    EXPECT_NE(w.cell(5, 2).CharacterBase(), nullptr);
    EXPECT_EQ(w.cell(6, 0).CharacterBase(), nullptr);
    EXPECT_FALSE(w.input().IsDragging());
}

TEST_F(InputHandlerTest, ADragCutShortByAPopupPutsTheUnitBack) {
    Start({{5, 2, 1, 0}});
    CharacterBase* unit = w.cell(5, 2).CharacterBase();
    w.Press(w.OnUnitAt(5, 2));
    w.MoveAndHold(w.OnUnitAt(5, 2), w.OverCell(6, 0), 20);
    // The drag has to be under way first, or the checks below would pass without testing an
    // interruption.
    ASSERT_TRUE(w.input().IsDragging());
    w.game().State(GameState::Popup);
    // A frame must run in the popup state so that the handler meets it while the unit is still
    // held. The release then comes before setup returns.
    w.Step();
    w.Release(w.OverCell(6, 0));  // lost behind the popup
    w.game().State(GameState::Setup);
    w.Step(2);
    EXPECT_FALSE(w.input().IsDragging());
    EXPECT_EQ(w.cell(5, 2).CharacterBase(), unit);
    EXPECT_EQ(Saved(w, 5, 2).level, 1);
    // The cell keeping its unit is not enough: the unit must also be standing on it again, not
    // left floating where the drag was cut off.
    const glm::vec3 home = w.cell(5, 2).transform().position() + w.game().OffsetCharacter();
    EXPECT_NEAR(unit->transform().position().x, home.x, 1e-3f);
    EXPECT_NEAR(unit->transform().position().z, home.z, 1e-3f);
}

TEST_F(InputHandlerTest, ADragAtTutorialStageThreeRunsTheNextStep) {
    Start({{4, 0, 1, 0}});
    // Start marks the tutorial as over, so first play is switched back on after it.
    w.db().IS_FIRST_PLAY(true);
    for (int stage : {3, 2}) {
        SCOPED_TRACE(stage);
        w.db().STAGE_TUTORIAL(stage);
        // Dropped on its own cell, so the board stays the same and the second pass can pick the
        // unit up from the same place.
        w.Drag(w.OnUnitAt(4, 0), w.OverCell(4, 0));
        // Stage 3 moves on to 4, while stage 2 stays at 2: only a drag made at stage 3 advances
        // the tutorial.
        EXPECT_EQ(w.db().STAGE_TUTORIAL(), stage == 3 ? 4 : 2);
    }
}

}  // namespace
}  // namespace tl::test
