/*
 * Checks the rules that turn a hit into damage: the damage formula and stat table of
 * ManagementCharacterInfo, and the tutorial's softened hits. The units are FakeUnits with fixed
 * stats, so no fight has to run; the formula is read from its return value and the tutorial rule
 * from the hits the target recorded. The table tests build a fresh table for each test and look
 * rows up by a unit's level and kind.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "engine/core/Log.h"
#include "game/gameplay/GameConfig.h"
#include "game/units/ManagementCharacterInfo.h"
#include "game/units/TutorialHitRule.h"
#include "tests/game/units/FakeUnit.h"
#include "tests/support/World.h"

using tl::test::FakeUnit;

namespace {

constexpr CharacterRange S = CharacterRange::Short;
constexpr CharacterRange L = CharacterRange::Long;

// Builds one table row; the order of the numbers is level, hp, damage, defense, as in
// CharacterInfoAttribute.
DataCharacter Row(CharacterRange kind, int level, float hp, float damage, float defense) {
    DataCharacter row;
    row.typeCharacter = kind;
    row.characterInfo = {level, hp, damage, defense};
    return row;
}

class DamageRuleTest : public ::testing::Test {
protected:
    // Makes a rule object in the test's world with the given rows. With no rows it still computes
    // damage, because the formula takes its numbers from the two units.
    ManagementCharacterInfo& Rule(std::vector<DataCharacter> rows = {}) {
        auto table = std::make_shared<DataAllCharacterScriptTable>();
        table->data = std::move(rows);
        auto& info = engine::GameObject::Create("Info").AddComponent<ManagementCharacterInfo>();
        info.SetDataAllCharacters(table);
        return info;
    }
    tl::test::World world;
};

TEST_F(DamageRuleTest, DamageTable) {
    struct Case {
        CharacterRange attackerKind;
        int attackerLevel;
        float attackerDamage;
        CharacterRange targetKind;
        int targetLevel;
        float targetDamage;
        float targetDefense;
        float expected;
    };
    // For the same kind, level 3 with damage 30 against level 2 with damage 20 and defense 2 gives
    // (30 - 20) / 2 = 5. With the levels swapped nothing is subtracted, so it is 30 / 2 = 15.
    // Damage 20 against 30 would give -5, which is held at 0.
    const Case cases[] = {
        // Another kind: the attacker's own damage, whatever the levels and the defense.
        {S, 1, 3, L, 8, 1735, 2.5f, 3},
        {L, 8, 1735, S, 1, 3, 2.2f, 1735},
        // Same kind: equal levels divide by the defense.
        {S, 2, 30, S, 2, 20, 2, 15},
        // A higher level loses the target's damage first; a lower level does not.
        {S, 3, 30, S, 2, 20, 2, 5},
        {S, 2, 30, S, 3, 20, 2, 15},
        {L, 5, 9, L, 1, 4, 2.5f, 2},
        // A higher level whose damage the target's cancels out deals nothing, never a heal.
        {S, 3, 20, S, 2, 20, 2, 0},
        {S, 3, 20, S, 2, 30, 2, 0},
    };
    ManagementCharacterInfo& rule = Rule();
    for (const Case& c : cases) {
        FakeUnit& attacker = FakeUnit::Make(c.attackerKind, c.attackerLevel, c.attackerDamage);
        FakeUnit& target =
            FakeUnit::Make(c.targetKind, c.targetLevel, c.targetDamage, c.targetDefense);
        EXPECT_FLOAT_EQ(rule.CalculateDamage(attacker, target), c.expected)
            << "attacker level " << c.attackerLevel << " damage " << c.attackerDamage
            << ", target level " << c.targetLevel;
    }
}

TEST_F(DamageRuleTest, CrossKindHitLogsTheAttackersDamage) {
    engine::LogCapture log;
    ManagementCharacterInfo& rule = Rule();
    FakeUnit& melee = FakeUnit::Make(S, 1, 3);
    // These stats differ from the attacker's 3, so a log of the wrong unit's damage, or of a
    // divided value, would show.
    FakeUnit& ranged = FakeUnit::Make(L, 8, 1735, 2.5f);
    rule.CalculateDamage(melee, ranged);
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_EQ(log.Lines().back().text, "3");
}

TEST_F(DamageRuleTest, LookupTakesTheFirstRowOfThatLevelAndKind) {
    // The first row matches the level but not the kind, so it must be skipped. Of the two rows for
    // short range level 2, the one with hp 47 comes first and wins over the one with 99.
    ManagementCharacterInfo& rule = Rule({Row(L, 2, 1, 1, 1), Row(S, 2, 47, 7, 2.2f),
                                          Row(S, 2, 99, 99, 9), Row(S, 3, 113, 17, 2.2f)});
    FakeUnit& unit = FakeUnit::Make(S, 2, 0);
    const CharacterInfoAttribute* row = rule.GetCharacterInfoFromPoolData(unit);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->hp, 47);
    // Level 3 exists for the short range kind alone, so a match on level without kind would
    // wrongly find a row here.
    EXPECT_EQ(rule.GetCharacterInfoFromPoolData(FakeUnit::Make(L, 3, 0)), nullptr);
}

TEST_F(DamageRuleTest, RowsThatWouldBreakTheRuleAreRefusedWithAnError) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    engine::LogCapture log;
    // The first five rows each hold one bad number: a NaN hp, an infinite damage, then a zero, a
    // negative and a NaN defense. Defense is a divisor, so zero must not get through. The sixth
    // row is valid and shows that a refused row does not stop the rest from loading.
    ManagementCharacterInfo& rule =
        Rule({Row(S, 1, nan, 3, 2.2f), Row(S, 2, 47, inf, 2.2f), Row(S, 3, 113, 17, 0),
              Row(S, 4, 269, 40, -1), Row(S, 5, 642, 96, nan), Row(S, 6, 1530, 229, 2.2f)});
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 5u);
    for (int level = 1; level <= 5; ++level)
        EXPECT_EQ(rule.GetCharacterInfoFromPoolData(FakeUnit::Make(S, level, 0)), nullptr) << level;
    EXPECT_NE(rule.GetCharacterInfoFromPoolData(FakeUnit::Make(S, 6, 0)), nullptr);
}

TEST(TutorialHitRuleTest, OnlyTheFirstThreeEnemyHitsAtStageFourAreHarmless) {
    tl::test::World world;
    FakeUnit& enemy = FakeUnit::Make(S, 1, 3);
    enemy.SetTeamOnly(Team::TeamA);
    FakeUnit& player = FakeUnit::Make(S, 1, 3);
    player.SetTeamOnly(Team::TeamB);
    FakeUnit& target = FakeUnit::Make(S, 1, 3);
    struct Case {
        FakeUnit* attacker;
        int stage;
        int counter;
        float dealt;
        int counterAfter;
    };
    // At stage 4 an enemy hit with the counter at 2 deals 0 and moves it to 3; the next one finds
    // 3, deals the full 10 and leaves the counter alone. Other stages and the player's hits never
    // touch it.
    const Case cases[] = {
        {&enemy, 4, 0, 0, 1},  {&enemy, 4, 2, 0, 3},  {&enemy, 4, 3, 10, 3},
        {&enemy, 3, 0, 10, 0}, {&enemy, 5, 0, 10, 0}, {&player, 4, 0, 10, 0},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so a message from an earlier case cannot satisfy or spoil
        // the check below.
        engine::LogCapture log;
        target.received.clear();
        int counter = c.counter;
        TutorialHitRule::Apply(*c.attacker, target, 10, counter, c.stage, "hit {0}");
        // A harmless hit still reaches the target, as one call with damage 0.
        ASSERT_EQ(target.received.size(), 1u);
        EXPECT_EQ(target.received[0], c.dealt) << "stage " << c.stage << " counter " << c.counter;
        EXPECT_EQ(counter, c.counterAfter);
        // The message is logged for harmless hits alone and carries the counter after the
        // increment, so the first one reads "hit 1".
        EXPECT_EQ(log.Contains(engine::Format("hit {0}", c.counterAfter)), c.dealt == 0);
    }
}

}  // namespace
