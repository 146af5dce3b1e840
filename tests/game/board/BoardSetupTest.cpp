/*
 * Checks the built board of 7 rows by 5 columns: index mapping, cell geometry, outlines and
 * colliders, highlight looks, the reset event and where units land in the world. Cells are reached
 * through GetBlock or GetBlockByIndex, and the tests read back their transforms, colours and
 * layers. Rows 4 to 6 belong to the player; their cells are active and listen on the event bus.
 * Rows 0 to 3 are inactive, yet can still be looked up and painted directly, and several tests
 * depend on that difference.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>
#include <ostream>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/fx/LineRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/ShapeRenderer.h"
#include "game/gameplay/BoardSetup.h"
#include "game/gameplay/EventBus.h"
#include "tests/support/BoardWorld.h"

namespace {

using content::board::BoardLayout;
using glm::vec3;

// Each of the three components must differ by less than 1e-4, which absorbs the rounding that
// builds up in multiples of 1.1.
bool Near(vec3 a, vec3 b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-4f));
}

TEST(BoardIndexTest, RowAndColumnMapToTheSavedListPosition) {
    tl::test::BoardWorld world;
    BoardSetup& board = world.Board();
    struct Case {
        int row, col, index;
    };
    // For example, row 4, column 3 is 4 * 5 + 3 = 23, and the last cell is 6 * 5 + 4 = 34.
    for (Case c : {Case{0, 0, 0}, Case{4, 3, 23}, Case{6, 4, 34}, Case{2, 3, 13}}) {
        EXPECT_EQ(board.SwitchRowColumnToIndex(c.row, c.col), c.index);
        Block* cell = board.GetBlockByIndex(c.index);
        ASSERT_NE(cell, nullptr) << c.index;
        EXPECT_EQ(cell->Row(), c.row);
        EXPECT_EQ(cell->Col(), c.col);
        // The overload that takes a cell has to agree with the one that takes numbers, which
        // closes the round trip.
        EXPECT_EQ(board.SwitchRowColumnToIndex(*cell), c.index);
    }
}

TEST(BoardIndexTest, LookupsOutsideTheGridFindNothing) {
    tl::test::BoardWorld world;
    BoardSetup& board = world.Board();
    // The column needs a check of its own: row 0, column 5 would work out as index 5, which is the
    // valid cell [1, 0]. Row 6, column 5 gives 35, one past the end.
    for (auto [row, col] : {std::pair{-1, 0}, {0, -1}, {7, 0}, {0, 5}, {6, 5}, {100, 100}})
        EXPECT_EQ(board.GetBlock(row, col), nullptr) << row << "," << col;
    for (int index : {-1, 35, 1000}) EXPECT_EQ(board.GetBlockByIndex(index), nullptr) << index;
}

// One pair of reference points with the cell size expected from it: the distance in x divided by 5
// columns, and the distance in z divided by 7 rows.
struct GeometryCase {
    const char* name;
    vec3 point1, point2;
    float width, height;
    const char* log;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the
// struct's raw bytes.
void PrintTo(const GeometryCase& c, std::ostream* os) {
    *os << c.name;
}

class BoardGeometryTest : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(BoardGeometryTest, CellsFollowTheReferencePoints) {
    const GeometryCase& c = GetParam();
    tl::test::BoardWorld world;
    // The capture has to begin before the board is asked for, because the size line is logged
    // while the board is being built.
    engine::LogCapture log;
    BoardSetup& board = world.Board(BoardLayout{vec3(0.0f), c.point1, c.point2});

    EXPECT_NEAR(board.CellWidth(), c.width, 1e-5f);
    EXPECT_NEAR(board.CellHeight(), c.height, 1e-5f);
    EXPECT_TRUE(log.Contains(c.log));
    // The counts are asserted, not just expected, because the loops below index into these rows.
    ASSERT_EQ(board.ArrBlockOnBoard().size(), 7u);
    for (int r = 0; r < 7; ++r) {
        ASSERT_EQ(board.ArrBlockOnBoard()[size_t(r)].size(), 5u);
        for (int col = 0; col < 5; ++col) {
            Block* cell = board.GetBlock(r, col);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->Row(), r);
            EXPECT_EQ(cell->Col(), col);
            // Row 0 lies farthest along +z, row 6 nearest to the reference origin.
            EXPECT_TRUE(Near(cell->transform().localPosition(),
                             {c.width * float(col), 0, c.height * float(7 - r)}))
                << r << "," << col;
        }
    }
}

// Swapped and OtherCorners show that any two opposite corners will do, as the size comes from
// absolute differences. Stretched starts away from the origin: (11 - 1) / 5 = 2 and (16 - 2) / 7 =
// 2, with cell positions not shifted by that start. Flat gives cells of size zero, all on one
// spot, and must still build.
INSTANTIATE_TEST_SUITE_P(
    ReferencePoints, BoardGeometryTest,
    ::testing::Values(
        GeometryCase{"Unit", {0, 0, 0}, {5, 0, 7}, 1, 1, "Width: 1, Height: 1"},
        GeometryCase{"Swapped", {5, 0, 7}, {0, 0, 0}, 1, 1, "Width: 1, Height: 1"},
        GeometryCase{"OtherCorners", {0, 0, 7}, {5, 0, 0}, 1, 1, "Width: 1, Height: 1"},
        GeometryCase{
            "GameBoard", {0, 0, 0}, {5.5f, 0, 7.7f}, 1.1f, 1.1f, "Width: 1.1, Height: 1.1"},
        GeometryCase{"Stretched", {1, 0, 2}, {11, 0, 16}, 2, 2, "Width: 2, Height: 2"},
        GeometryCase{"Flat", {0, 0, 0}, {0, 0, 0}, 0, 0, "Width: 0, Height: 0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BoardGeometryTest, NamedCellsOfTheUnitBoard) {
    tl::test::BoardWorld world;
    BoardSetup& board = world.Board(BoardLayout{vec3(0.0f), {0, 0, 0}, {5, 0, 7}});
    // Rows count down towards the origin, so row 6 is at z = 7 - 6 = 1 and row 0 at z = 7. Column
    // 4 is at x = 4.
    EXPECT_TRUE(Near(board.GetBlock(6, 0)->transform().localPosition(), {0, 0, 1}));
    EXPECT_TRUE(Near(board.GetBlock(0, 4)->transform().localPosition(), {4, 0, 7}));
}

TEST(BlockTest, CornersOutlineAndColliderSpanTheCell) {
    tl::test::BoardWorld world;
    BoardSetup& board = world.Board();
    Block& cell = *board.GetBlock(5, 2);
    const float w = 1.1f, h = 1.1f;
    // The corners are in the cell's own space, whose origin is one of its corners and not its
    // middle. They run round the rim in order, so the line through them does not cross itself.
    const vec3 corners[4] = {{w, 0, 0}, {0, 0, 0}, {0, 0, h}, {w, 0, h}};
    ASSERT_EQ(cell.LstTransPoint().size(), 4u);
    ASSERT_NE(cell.LrdLineBlock(), nullptr);
    ASSERT_EQ(cell.LrdLineBlock()->positionCount(), 4);
    // The outline's points are local, so it follows the cell's transform. In world space these
    // same numbers would draw each outline at the world origin.
    EXPECT_FALSE(cell.LrdLineBlock()->useWorldSpace);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(Near(cell.LstTransPoint()[size_t(i)]->localPosition(), corners[i])) << i;
        EXPECT_TRUE(Near(cell.LrdLineBlock()->GetPosition(i), corners[i])) << i;
    }
    // The input finds the cell by a ray straight down onto its middle.
    const vec3 centre = cell.transform().position() + vec3(w / 2, 0, h / 2);
    engine::RaycastHit hit;
    // The ray takes a mask with one bit per layer, hence the shift of the layer number. It starts
    // one unit above the cell and points down.
    ASSERT_TRUE(engine::Physics::Raycast({centre + vec3(0, 1, 0), {0, -1, 0}}, 100.0f,
                                         1 << content::board::BlockLayer(), hit));
    EXPECT_EQ(hit.collider->GetComponent<Block>(), &cell);
}

TEST(BlockTest, TemplateWithoutFourCornersIsRefused) {
    tl::test::BoardWorld world;
    engine::LogCapture log;
    engine::GameObject& go = engine::GameObject::Create("Cell");
    auto& line = go.AddComponent<engine::LineRenderer>();
    auto& block = go.AddComponent<Block>();
    // The template gets one corner point instead of four.
    block.ConfigureTemplate({&engine::GameObject::Create("P", &go).transform()}, &line);
    block.SetUpBlock(1, 1, 4, 2);
    EXPECT_TRUE(log.HasError("four corner points"));
    // The outline stays without points, but the row is stored all the same: the first two
    // arguments of SetUpBlock are the size, the last two the row and column.
    EXPECT_EQ(line.positionCount(), 0);
    EXPECT_EQ(block.Row(), 4);
}

// One look and what it should leave on the cell. The action is a plain function pointer, so the
// lambdas in the table cannot capture anything.
struct Look {
    const char* name;
    void (*apply)(Block&);
    const char* layer;
    engine::Color color;
    bool marked;  // the whole cell filled in the outline's hue, the outline wider
};

TEST(BlockTest, HighlightLooks) {
    tl::test::BoardWorld world;
    Block& cell = *world.Board().GetBlock(4, 0);
    // The resting colour and width are read before any look is applied, as later checks compare
    // against them.
    const engine::Color restingFloor = cell.GetComponent<engine::ShapeRenderer>()->color;
    const float restingWidth = cell.LrdLineBlock()->startWidth;
    // The order matters, since one cell goes through all four looks. The last entry shows that a
    // marked cell returns fully to rest, and that passing 42 gives the same look as passing
    // nothing.
    const Look looks[] = {
        {"Normal", [](Block& b) { b.NormalLight(); }, "NormalLight", {1, 1, 1, 1}, false},
        {"High", [](Block& b) { b.HightLightBlock(); }, "HightLight", {0, 1, 0, 1}, true},
        {"Debug", [](Block& b) { b.DebugDataLight(); }, "HightLight", {1, 0, 0, 1}, true},
        {"NormalAgain", [](Block& b) { b.NormalLight(42); }, "NormalLight", {1, 1, 1, 1}, false},
    };
    for (const Look& look : looks) {
        look.apply(cell);
        const engine::LineRenderer& line = *cell.LrdLineBlock();
        EXPECT_EQ(line.sortingLayerName, look.layer) << look.name;
        EXPECT_EQ(line.startColor, look.color) << look.name;
        EXPECT_EQ(line.endColor, look.color) << look.name;
        const engine::Color floor = cell.GetComponent<engine::ShapeRenderer>()->color;
        if (look.marked) {
            EXPECT_GE(floor.a, 0.75f) << look.name;
            // Only the hue is compared, not the exact floor colour. For the green outline g > r
            // holds, so the floor must have more green than red; for the red one it must not.
            EXPECT_EQ(floor.g > floor.r, look.color.g > look.color.r) << look.name;
            EXPECT_FLOAT_EQ(line.startWidth, 2 * restingWidth) << look.name;
        } else {
            EXPECT_EQ(floor, restingFloor) << look.name;
            EXPECT_FLOAT_EQ(line.startWidth, restingWidth) << look.name;
        }
    }
}

TEST(BoardSetupTest, OnlyThePlayersRowsAreActiveAndHearTheReset) {
    tl::test::BoardWorld world;
    BoardSetup& board = world.Board();
    int active = 0;
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 5; ++c) {
            Block& cell = *board.GetBlock(r, c);
            EXPECT_EQ(cell.gameObject().activeSelf(), r >= 4) << r << "," << c;
            active += cell.gameObject().activeSelf() ? 1 : 0;
            // Every cell is turned green first, so that the event below leaves a visible
            // difference between those that hear it and those that don't.
            cell.HightLightBlock();
        }
    EXPECT_EQ(active, 15);
    // Three rows of five active cells make 15 listeners.
    EXPECT_EQ(EventBus::ListenerCount(GameEvent::NormalLight), 15);

    // Inactive cells are not subscribed, so rows 0 to 3 keep their green outline.
    EventBus::Push(GameEvent::NormalLight);
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(board.GetBlock(r, c)->LrdLineBlock()->startColor,
                      r >= 4 ? engine::Color(1, 1, 1, 1) : engine::Color(0, 1, 0, 1))
                << r << "," << c;

    // The public reset reaches every cell, active or not.
    board.GetBlock(0, 0)->HightLightBlock();
    board.NormalLightAllBoard();
    EXPECT_EQ(board.GetBlock(0, 0)->LrdLineBlock()->startColor, engine::Color(1, 1, 1, 1));
}

TEST(BoardSetupTest, DisabledCellsStopListening) {
    tl::test::BoardWorld world;
    BoardSetup& board = world.Board();
    Block& cell = *board.GetBlock(6, 1);
    cell.gameObject().SetActive(false);
    // One of the 15 listeners left when its object was switched off.
    EXPECT_EQ(EventBus::ListenerCount(GameEvent::NormalLight), 14);
    // Painting by a direct call still works on an inactive cell; only the event no longer reaches
    // it, so the green stays.
    cell.HightLightBlock();
    EventBus::Push(GameEvent::NormalLight);
    EXPECT_EQ(cell.LrdLineBlock()->startColor, engine::Color(0, 1, 0, 1));
}

TEST(BoardSetupTest, DebugDataBlockPaintsTheSavedUnitsRed) {
    tl::test::BoardWorld world;
    BoardSetup& board = world.Board();
    auto saved = world.db().DATA_BOARD();
    saved->data[0].level = 2;   // an enemy-side row: its inactive cell is painted all the same
    // Index 23 is cell [4, 3]. Setting a level other than -1 is enough for the record to count as
    // a unit.
    saved->data[23].level = 5;  // the start board's unit at 32 stays too
    world.db().DATA_BOARD(saved);
    // Cell [5, 0] has no saved unit, so this green must be gone afterwards: the repaint also
    // resets the cells it does not turn red.
    board.GetBlock(5, 0)->HightLightBlock();

    board.DebugDataBlock();
    for (int i = 0; i < 35; ++i) {
        const bool red = i == 0 || i == 23 || i == 32;
        EXPECT_EQ(board.GetBlockByIndex(i)->LrdLineBlock()->startColor,
                  red ? engine::Color(1, 0, 0, 1) : engine::Color(1, 1, 1, 1))
            << i;
    }
}

TEST(BoardSetupTest, DebugDataBlockSkipsRecordsBeyondTheGrid) {
    tl::test::BoardWorld world;
    BoardSetup& board = world.Board();
    auto saved = world.db().DATA_BOARD();
    // Row 7 would be index 35, for which there is no cell. The record has to be passed over
    // without stopping the valid ones, such as 32, from being painted.
    saved->data.push_back({7, 0, 3, 0});
    world.db().DATA_BOARD(saved);
    board.DebugDataBlock();
    EXPECT_EQ(board.GetBlockByIndex(32)->LrdLineBlock()->startColor, engine::Color(1, 0, 0, 1));
}

// Where the match controller puts a unit: the cell's position plus its side's offset; the unit's
// body sits kUnitBodyBack behind that, along its own facing.
TEST(BoardContentTest, SideOffsetsPutUnitBodiesOnCellCentres) {
    tl::test::BoardWorld world;
    BoardSetup& board = world.Board();
    // The match controller's offsets for the two sides.
    const vec3 playerOffset{0.55f, 0, 0.6f}, enemyOffset{0.55f, 0, 0.5f};
    const float half = content::board::kCellSize / 2;
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 5; ++c) {
            Block& cell = *board.GetBlock(r, c);
            const vec3 centre = cell.transform().TransformPoint({half, 0, half});
            const bool player = r >= 4;
            const vec3 placed = cell.transform().position() + (player ? playerOffset : enemyOffset);
            const vec3 facing = player ? vec3(0, 0, 1) : vec3(0, 0, -1);
            // The two sides face opposite ways, so the same shift corrects both offsets. The
            // player's z of 0.6 comes back to the cell's middle at 0.55, and the enemy's 0.5 goes
            // forward to it.
            const vec3 body = placed - facing * content::board::kUnitBodyBack;
            EXPECT_TRUE(Near(body, centre)) << r << "," << c;
            // Without the body's shift a unit is still well inside its own cell.
            EXPECT_LT(glm::length(placed - centre), 0.06f);
        }
}

TEST(BoardContentTest, BoardIsCentredOnTheWorldOrigin) {
    tl::test::BoardWorld world;
    BoardSetup& board = world.Board();
    const vec3 nearLeft = board.GetBlock(6, 0)->transform().position();
    // A cell's position is its near left corner, so the far corner of the board needs one more
    // cell size of 1.1 in x and z.
    const vec3 farRight = board.GetBlock(0, 4)->transform().TransformPoint({1.1f, 0, 1.1f});
    // Two opposite corners that add up to zero have their midpoint at the origin.
    EXPECT_TRUE(Near(nearLeft + farRight, vec3(0.0f)));
}

}  // namespace
