/*
 * Puts units into a BattleWorld and checks what a drop on a cell and a hit in combat leave behind.
 * The drop tests look at the unit's position, the cell's occupant, the saved board entry and the
 * log; the hit tests look for floating coin texts. Each test builds its own world, and steps it
 * once after spawning so the unit has had a frame before it is dropped or hit.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/gameplay/Block.h"
#include "game/units/EffectTextMoveUp.h"
#include "tests/support/BattleWorld.h"

namespace {

using tl::test::BattleWorld;

// Effects stay off unless asked for; the tests that look for EffectTextMoveUp objects must pass
// true, or an empty result would prove nothing.
BattleWorld::Options WithBoard(bool effects = false) {
    BattleWorld::Options o;
    o.withBoard = true;
    o.withEffects = effects;
    return o;
}

TEST(UnitOnBoardTest, ADroppedUnitSettlesOnItsCellAndIsSaved) {
    struct Case {
        CharacterRange kind;
        int level;
        int row, col;
    };
    for (const Case c :
         {Case{CharacterRange::Short, 3, 5, 2}, Case{CharacterRange::Long, 6, 4, 0}}) {
        BattleWorld w(WithBoard(true));
        CharacterBase& unit = w.Spawn(c.kind, c.level, Team::TeamB, {9, 0, 9});
        w.Step();
        ASSERT_NE(w.board(), nullptr);
        Block* cell = w.board()->GetBlock(c.row, c.col);
        ASSERT_NE(cell, nullptr);
        unit.MoveByUpdate({8, 0, 8}, 1);
        unit.DropCharacter(*cell);
        EXPECT_EQ(unit.transform().position(),
                  cell->transform().position() + w.gamePlay().OffsetCharacter());
        EXPECT_EQ(cell->CharacterBase(), &unit);
        EXPECT_EQ(unit.State(), CharacterState::Idle);
        EXPECT_FALSE(BattleWorld::AnimOf(unit)->Animtor()->GetBool("isDraging"));
        // Board data is one flat list, five columns to a row: row 5, column 2 is entry 27 and row
        // 4, column 0 is entry 20. A list that is too short makes at() throw, which fails the
        // test.
        const DBBlock& saved = w.db().DATA_BOARD()->data.at(static_cast<size_t>(c.col + c.row * 5));
        EXPECT_EQ(saved.level, c.level);
        EXPECT_EQ(saved.type, static_cast<int>(c.kind));
        // Written through to the device at once.
        EXPECT_NE(w.store()
                      .Get("DATA_BOARD", std::string())
                      .find(engine::Format("\"level\":{0}", c.level)),
                  std::string::npos);
    }
}

TEST(UnitOnBoardTest, ARangedUnitLogsWhetherItsBoardIsMissing) {
    for (bool withBoard : {true, false}) {
        BattleWorld w(withBoard ? WithBoard() : BattleWorld::Options());
        // The match controller needs a board; the unit made after it is gone finds none.
        if (!withBoard) {
            engine::Destroy(engine::FindObjectOfType<BoardSetup>()->gameObject());
            w.Step();
        }
        CharacterBase& archer = w.Spawn(CharacterRange::Long, 1, Team::TeamB, {0, 0, 0});
        w.Step();
        // With no board there is no GetBlock to ask, so a bare Block on a new object takes the
        // cell's place. Both kinds are then moved to the same point, which lets one position check
        // serve both passes.
        Block* cell = withBoard ? w.board()->GetBlock(6, 1)
                                : &engine::GameObject::Create("Cell").AddComponent<Block>();
        cell->transform().SetPosition({1, 0, 1});
        // Capturing starts only after the world, the spawn and the step are done, so front() below
        // is a line of the drop and not of the setup.
        engine::LogCapture log;
        archer.DropCharacter(*cell);
        // The drop's first line, and its only one of that kind, is the answer to "is the board
        // missing?", logged as information.
        const auto& lines = log.Lines();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front().text, withBoard ? "False" : "True");
        EXPECT_EQ(lines.front().level, engine::LogLevel::Info);
        EXPECT_EQ(
            std::count_if(lines.begin(), lines.end(),
                          [](const auto& l) { return l.text == "True" || l.text == "False"; }),
            1);
        EXPECT_EQ(archer.transform().position(),
                  glm::vec3(1, 0, 1) + w.gamePlay().OffsetCharacter());
    }
}

TEST(UnitOnBoardTest, AHitOnAnEnemyShowsItsCoinsOverIt) {
    BattleWorld w(WithBoard(true));
    CharacterBase& enemy = w.Spawn(CharacterRange::Short, 8, Team::TeamA, {0, 0, 2});
    w.Step();
    // The hits are shown against this total: 50 gives "$15", and a hit of 0 still makes a text of
    // its own, "$0".
    w.gamePlay().SetEnemyTotalMaxHp(1000);
    enemy.ReceiveDamage(50);
    enemy.ReceiveDamage(0);
    auto texts = w.runtime().FindObjectsOfType<EffectTextMoveUp>();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->TxtContent()->text, "$15");
    EXPECT_EQ(texts[1]->TxtContent()->text, "$0");
    // Both texts must have removed themselves by 1.1 seconds after the hits.
    w.StepSeconds(1.1f);
    EXPECT_TRUE(w.runtime().FindObjectsOfType<EffectTextMoveUp>().empty());
}

TEST(UnitOnBoardTest, HitsOnPlayerUnitsShowNothing) {
    // Effects are on here, so the empty list comes from the unit being on TeamB and not from
    // effects being switched off.
    BattleWorld w(WithBoard(true));
    CharacterBase& player = w.Spawn(CharacterRange::Short, 1, Team::TeamB, {0, 0, 0});
    w.Step();
    player.ReceiveDamage(5);
    EXPECT_TRUE(w.runtime().FindObjectsOfType<EffectTextMoveUp>().empty());
}

}  // namespace
