#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/units/CharacterWeapon.h"
#include "tests/support/BattleWorld.h"

namespace {

using tl::test::BattleWorld;

struct Placement {
    CharacterRange kind;
    int level;
    int row, col;
};

constexpr CharacterRange S = CharacterRange::Short;
constexpr CharacterRange L = CharacterRange::Long;

// A small army of the first levels against the enemy team of an early level file.
const std::vector<Placement> kArmy = {
    {S, 2, 4, 1}, {S, 2, 4, 2}, {S, 1, 4, 3}, {L, 2, 5, 1}, {L, 1, 5, 3}, {L, 2, 6, 2},
};
const std::vector<Placement> kEnemies = {
    {S, 1, 3, 0}, {S, 2, 3, 2}, {S, 1, 3, 4}, {L, 1, 2, 1}, {L, 2, 1, 2}, {L, 1, 2, 3},
};

struct Outcome {
    bool playerWon = false;
    int deadPlayers = 0;
    int deadEnemies = 0;
    int64_t decidedAtFrame = -1;
    int64_t coinEarned = 0;
    int64_t coin = 0;
    int64_t totalCoin = 0;
    int64_t storedCoin = 0;
    std::vector<float> hpLeft;
    bool operator==(const Outcome&) const = default;
};

Outcome Fight(std::uint64_t seed) {
    engine::Random::InitState(seed);
    BattleWorld::Options options;
    options.stats = DataAllCharacterScriptTable::ForTheme(GameTheme::Normal);
    options.levelCoinValue = 160;
    options.withBoard = true;
    BattleWorld w(options);
    std::vector<engine::Handle<CharacterBase>> units;
    for (const Placement& p : kArmy)
        units.push_back(w.SpawnOnCell(p.kind, p.level, Team::TeamB, p.row, p.col));
    for (const Placement& p : kEnemies)
        units.push_back(w.SpawnOnCell(p.kind, p.level, Team::TeamA, p.row, p.col));
    w.StepSeconds(1.0f);  // the camera's move to the battle view
    w.CaptureMaxHp();
    w.gamePlay().StartAttacks();

    Outcome out;
    const int64_t limit = engine::Time::frameCount + 64 * 120;
    while (!w.gamePlay().IsMatchOver() && engine::Time::frameCount < limit) w.Step();
    out.decidedAtFrame = w.gamePlay().IsMatchOver() ? engine::Time::frameCount : -1;
    w.StepSeconds(2.0f);  // blows and shots still on their way change nothing
    GamePlayController& game = w.gamePlay();
    out.deadPlayers = game.DeadPlayerCount();
    out.deadEnemies = game.DeadEnemyCount();
    out.playerWon = out.deadEnemies >= static_cast<int>(game.LstCharacterEnemy().size());
    out.coinEarned = game.CoinEarned;
    out.coin = w.db().COIN();
    out.totalCoin = w.db().TOTAL_COIN();
    out.storedCoin = w.store().Get("COIN", int64_t(-1));
    for (auto& u : units) out.hpLeft.push_back(u ? u->GetHp() : -1.0f);
    EXPECT_TRUE(w.runtime().FindObjectsOfType<CharacterWeapon>().empty());
    return out;
}

TEST(BattleTest, AFixedBattleEndsTheSameWayOnEveryRun) {
    const Outcome first = Fight(1234);
    ASSERT_GT(first.decidedAtFrame, 0) << "the battle never ended";
    EXPECT_TRUE(first.playerWon);
    EXPECT_EQ(first.deadEnemies, static_cast<int>(kEnemies.size()));
    EXPECT_LT(first.deadPlayers, static_cast<int>(kArmy.size()));
    // Every coin of the match went to the balance and the lifetime total, and was saved.
    EXPECT_GT(first.coinEarned, 0);
    EXPECT_EQ(first.coin, first.coinEarned);
    EXPECT_EQ(first.totalCoin, first.coinEarned);
    EXPECT_EQ(first.storedCoin, first.coinEarned);
    // Wiping out the enemy team pays about the level's coin value: truncation drops a little,
    // killing blows pay for their whole damage.
    EXPECT_GT(first.coinEarned, 160 / 2);
    EXPECT_LT(first.coinEarned, 160 * 2);
    EXPECT_EQ(Fight(1234), first);
    EXPECT_EQ(Fight(99), first);
}

}  // namespace
