/*
 * Plays out four attacks in a fresh battle for each table row and compares the target's remaining
 * hp, the hit counters and the log with the expected number of harmless hits. Only hits by TeamA
 * at stage 4 are expected to be absorbed, and melee and ranged hits are counted apart.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/gameplay/GameConfig.h"
#include "tests/support/BattleWorld.h"

namespace {

using tl::test::BattleWorld;

constexpr float kHp = 100000;
constexpr float kDamage = 10;
// Enough frames for four blows or shots: the first starts at once, then one a second.
constexpr int kFourAttacks = 64 * 3 + 48;

TEST(TutorialBattleTest, TheFirstThreeEnemyHitsOfEachKindAreHarmlessAtStageFour) {
    struct Case {
        CharacterRange kind;
        int stage;
        Team attackerSide;
        int harmless;
    };
    const Case cases[] = {
        {CharacterRange::Short, 4, Team::TeamA, 3}, {CharacterRange::Long, 4, Team::TeamA, 3},
        {CharacterRange::Short, 3, Team::TeamA, 0}, {CharacterRange::Long, 3, Team::TeamA, 0},
        {CharacterRange::Short, 5, Team::TeamA, 0}, {CharacterRange::Long, 5, Team::TeamA, 0},
        {CharacterRange::Short, 4, Team::TeamB, 0}, {CharacterRange::Long, 4, Team::TeamB, 0},
    };
    for (const Case& c : cases) {
        BattleWorld::Options o;
        o.stats = tl::test::FlatStats(kHp, kDamage);
        BattleWorld w(o);
        w.db().STAGE_TUTORIAL(c.stage);
        const Team other = c.attackerSide == Team::TeamA ? Team::TeamB : Team::TeamA;
        CharacterBase& attacker = w.Spawn(c.kind, 1, c.attackerSide, {0, 0, 0});
        CharacterBase& target = w.Spawn(CharacterRange::Short, 1, other, {0, 0, 0.5f});
        w.Step();
        engine::LogCapture log;
        attacker.Attack(&target);
        // 240 frames at 64 a second are 3.75 s: attacks start at 0, 1, 2 and 3 s, the last has 48
        // frames to land, and a fifth would be due only at 4 s.
        w.Step(kFourAttacks);
        const bool melee = c.kind == CharacterRange::Short;
        // With three harmless hits one of the four counts, 100000 - 10 * 1 = 99990; with none,
        // 99960.
        EXPECT_EQ(target.GetHp(), kHp - kDamage * static_cast<float>(4 - c.harmless))
            << "kind " << static_cast<int>(c.kind) << " stage " << c.stage << " side "
            << static_cast<int>(c.attackerSide);
        // The counters are not held by `w`, so a count left over from the row before would fail
        // here.
        EXPECT_EQ(melee ? GameConfig::TutorialShortHitCount : GameConfig::TutorialLongHitCount,
                  c.harmless);
        EXPECT_EQ(melee ? GameConfig::TutorialLongHitCount : GameConfig::TutorialShortHitCount, 0);
        if (c.harmless > 0) {
            EXPECT_TRUE(
                log.Contains(melee ? "=========== Hit short: 3" : "=========== Hit long: 3"));
        }
    }
}

}  // namespace
