/*
 * Checks what a hit pays: the conversion from damage to coins, and its effect on the match, the
 * saved balance and the total. The conversion tests call CurrencyController directly. The others
 * go through ReceiveDamage on real units and compare five numbers read together from the match,
 * the database and the store behind it. The fixture fixes the enemy side's total hp at 1000, so
 * the expected coins can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

#include "game/units/CharacterHealBar.h"
#include "tests/support/BattleWorld.h"

namespace {

using tl::test::BattleWorld;

constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

TEST(CurrencyFromDamageTest, Table) {
    struct Case {
        int64_t levelValue;
        float damage;
        float maxHp;
        int64_t expected;
    };
    // The pay is level value × damage / max hp, so 300 × 50 / 1000 = 15, while 300 × 1 / 1000 =
    // 0.3 gives 0. A hp total that is zero, negative or not finite pays nothing, and so does
    // damage that is not finite.
    const Case cases[] = {
        {300, 50, 1000, 15},
        {300, 1, 1000, 0},  // truncated toward zero
        {300, 0, 1000, 0},
        {300, -50, 1000, 0},  // a hit never takes coins away
        {300, 50, 0, 0},
        {300, 50, -1000, 0},
        {300, 50, kNan, 0},
        {300, kNan, 1000, 0},
        {300, kInf, 1000, 0},
        {300, 50, kInf, 0},
        {9'000'000'000'000'000'000, 1e6f, 1, kMax},  // saturates rather than wrap
    };
    for (const Case& c : cases) {
        BattleWorld::Options options;
        options.levelCoinValue = c.levelValue;
        // The level value is an option of the world, so each case needs a world of its own.
        BattleWorld w(options);
        CurrencyController* coins = w.container().TryResolve<CurrencyController>();
        ASSERT_NE(coins, nullptr);
        EXPECT_EQ(coins->GetCurrencyFromDamage(c.damage, c.maxHp), c.expected)
            << "damage " << c.damage << " maxHp " << c.maxHp;
    }
}

// The table holds only level 1: a level past it is paid by its last row, one before it nothing.
TEST(CurrencyFromDamageTest, PastTheTableTheLastRowPays) {
    BattleWorld::Options options;
    options.levelCoinValue = 300;
    BattleWorld w(options);
    for (const auto& [level, coins] : {std::pair{2, 15}, std::pair{151, 15}, std::pair{0, 0}}) {
        // The level is changed in the live database, and the next call must already use it.
        w.db().LEVEL(level);
        EXPECT_EQ(w.container().Resolve<CurrencyController>().GetCurrencyFromDamage(50, 1000),
                  coins)
            << level;
    }
}

class HitRewardTest : public ::testing::Test {
protected:
    HitRewardTest() {
        enemy = w.Spawn(CharacterRange::Short, 1, Team::TeamA, {0, 0, 5});
        other = w.Spawn(CharacterRange::Short, 1, Team::TeamA, {2, 0, 5});
        player = w.Spawn(CharacterRange::Short, 1, Team::TeamB, {0, 0, 0});
        w.Step();  // the units start: stats from the table (hp 20)
        // With a level value of 300 and this total, a hit pays 0.3 coins per point of damage,
        // truncated for each hit.
        w.gamePlay().SetEnemyTotalMaxHp(1000);
    }
    struct Coins {
        int64_t earned, coin, total, storedCoin, storedTotal;
        bool operator==(const Coins&) const = default;
    };
    Coins Read() {
        // The default of -1 tells a key that was never stored from a stored zero.
        return {w.gamePlay().CoinEarned, w.db().COIN(), w.db().TOTAL_COIN(),
                w.store().Get("COIN", int64_t(-1)), w.store().Get("TOTAL_COIN", int64_t(-1))};
    }

    BattleWorld w;
    engine::Handle<CharacterBase> enemy, other, player;
};

TEST_F(HitRewardTest, AHitOnAnEnemyPaysTheMatchTheBalanceAndTheTotalAtOnce) {
    const size_t commits = w.memory()->CommitCount();
    enemy->ReceiveDamage(5);
    EXPECT_EQ(Read(), (Coins{1, 1, 1, 1, 1}));  // 300 × 5 / 1000 = 1.5
    // Balance and total in one commit: a kill of the game keeps both or neither.
    EXPECT_EQ(w.memory()->CommitCount(), commits + 1);
    // 300 × 10 / 1000 adds 3 coins to the 1 already paid.
    enemy->ReceiveDamage(10);
    EXPECT_EQ(Read(), (Coins{4, 4, 4, 4, 4}));
}

TEST_F(HitRewardTest, HitsOnPlayerUnitsPayNothing) {
    player->ReceiveDamage(10);
    // The stored values are 0 and not -1, so both keys exist in the store before a coin is earned.
    EXPECT_EQ(Read(), (Coins{0, 0, 0, 0, 0}));
    EXPECT_EQ(player->GetHp(), 10);
}

TEST_F(HitRewardTest, TheKillingBlowPaysForItsFullDamage) {
    enemy->ReceiveDamage(10);
    const Coins before = Read();
    // The pay counts the full 50, so 300 × 50 / 1000 = 15, although the hp stops at 0.
    enemy->ReceiveDamage(50);  // 10 hp were left
    EXPECT_EQ(enemy->GetHp(), 0);
    EXPECT_EQ(Read().earned - before.earned, 15);
}

TEST_F(HitRewardTest, BalancesSaturateInsteadOfWrapping) {
    // Only 5 below the limit, so adding 30 would overflow a signed 64-bit value.
    w.db().COIN(kMax - 5);
    w.db().TOTAL_COIN(kMax - 5);
    enemy->ReceiveDamage(100);  // 30 coins
    EXPECT_EQ(w.db().COIN(), kMax);
    EXPECT_EQ(w.db().TOTAL_COIN(), kMax);
}

TEST_F(HitRewardTest, DeathHappensExactlyOnce) {
    // 25 is more than the 20 hp, so this first hit kills. The two later hits must neither pay, nor
    // count a second death.
    enemy->ReceiveDamage(25);
    EXPECT_EQ(enemy->State(), CharacterState::Dead);
    EXPECT_EQ(w.gamePlay().DeadEnemyCount(), 1);
    ASSERT_NE(enemy->BarHp(), nullptr);
    EXPECT_FALSE(enemy->BarHp()->gameObject().activeSelf());
    const Coins paid = Read();
    enemy->ReceiveDamage(25);
    enemy->ReceiveDamage(25);
    EXPECT_EQ(Read(), paid);
    EXPECT_EQ(w.gamePlay().DeadEnemyCount(), 1);
    EXPECT_FALSE(w.gamePlay().IsMatchOver());  // the other enemy still lives
}

}  // namespace
