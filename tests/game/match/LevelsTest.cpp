#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/core/Time.h"
#include "game/data/DataAllCharacterScriptTable.h"
#include "game/gameplay/BoardDataUtils.h"
#include "tests/support/MatchWorld.h"

namespace {

using tl::test::MatchWorld;

// The level files run from lvl_1 to the last one without a gap.
int ShippedLevels() {
    int last = 0;
    while (engine::Resources::Exists(engine::Format("lvl_{0}", last + 1))) ++last;
    return last;
}
const int kShippedLevels = ShippedLevels();

struct Unit {
    int type;
    int level;
    bool operator<(const Unit& o) const {
        return std::tie(type, level) < std::tie(o.type, o.level);
    }
    bool operator==(const Unit&) const = default;
};

DBBoard LevelFile(int level) {
    return BoardDataUtils::LoadJsonResource<DBBoard>(engine::Format("lvl_{0}", level));
}

std::vector<Unit> UnitsOf(const DBBoard& board) {
    std::vector<Unit> units;
    for (const DBBlock& b : board.data)
        if (b.StandsForUnit()) units.push_back({b.type, b.level});
    return units;
}

// Two groups that fight each other down: strength grows with the square of the summed
// sqrt(hp × damage) of their units.
double Strength(const std::vector<Unit>& units) {
    static const auto table = DataAllCharacterScriptTable::ForTheme(GameTheme::Normal);
    double sum = 0;
    for (const Unit& u : units)
        for (const DataCharacter& row : table->data)
            if (static_cast<int>(row.typeCharacter) == u.type && row.characterInfo.level == u.level)
                sum += std::sqrt(double(row.characterInfo.hp) * row.characterInfo.damage);
    return sum * sum;
}

void MergeAll(std::vector<Unit>& army) {
    for (bool merged = true; merged;) {
        merged = false;
        for (int level = 1; level < 8 && !merged; ++level)
            for (int type : {0, 1}) {
                if (std::count(army.begin(), army.end(), Unit{type, level}) < 2) continue;
                for (int n = 0; n < 2; ++n)
                    army.erase(std::find(army.begin(), army.end(), Unit{type, level}));
                army.push_back({type, level + 1});
                merged = true;
                break;
            }
    }
    std::sort(army.begin(), army.end());
}

// The army at the start of each level of a player who wins every match, pays the shipped prices
// for the cheaper unit whenever the coins reach it, merges every equal pair and takes the free
// unit every fifth level; the match pays the level's coin value, ten times on a bonus level.
std::map<int, std::vector<Unit>> AffordableArmies(int levels) {
    CoinTables::LoadCoinTables();
    std::vector<Unit> army = {{0, 1}, {0, 1}, {1, 1}};  // the start board and the tutorial's buys
    int bought[2] = {1, 1};
    MergeAll(army);
    int64_t wallet = 0;
    std::map<int, std::vector<Unit>> out;
    for (int level = 1; level <= levels; ++level) {
        if (level % 5 == 0 && army.size() < 15) army.push_back({level / 5 % 2, 1});
        while (army.size() < 15) {
            const int64_t cost[2] = {CurrencyController::PriceOf(bought[0] + 1, level),
                                     CurrencyController::PriceOf(bought[1] + 1, level)};
            const int type = cost[0] <= cost[1] ? 0 : 1;
            if (wallet < cost[type]) break;
            wallet -= cost[type];
            ++bought[type];
            army.push_back({type, 1});
            MergeAll(army);
        }
        MergeAll(army);
        out[level] = army;
        const LevelCoinAttribute* row = CoinTables::FindLevel(level);
        int64_t earned = row ? row->value : 0;
        if (level >= 10 && level % 2 == 0) earned *= 10;
        wallet += earned;
    }
    return out;
}

TEST(LevelsTest, EveryShippedLevelIsAnEnemyBoardThatGetsStrongerLevelByLevel) {
    std::vector<double> recent(10, 0.0);
    for (int level = 1; level <= kShippedLevels; ++level) {
        const DBBoard board = LevelFile(level);
        ASSERT_EQ(board.data.size(), 35u) << level;
        for (size_t i = 0; i < board.data.size(); ++i) {
            const DBBlock& b = board.data[i];
            EXPECT_EQ(b.row * 5 + b.column, static_cast<int>(i)) << level;
            if (b.StandsForUnit())
                EXPECT_LE(b.row, 3) << level;
            else
                EXPECT_EQ(b, (DBBlock{b.row, b.column, -1, -1})) << level;
        }
        // Hard levels stand out; no level is weaker than every one of the ten before it.
        const double strength = Strength(UnitsOf(board));
        if (level > 10) {
            EXPECT_GE(strength, *std::min_element(recent.begin(), recent.end()))
                << "level " << level << " is weaker than the ten before it";
        }
        recent[static_cast<size_t>(level % 10)] = strength;
    }
    EXPECT_GE(kShippedLevels, 500);
}

// Hard levels, made to be lost now and then at the first try and won with what the lost try pays,
// come up to about 1.7 times it; none goes far past it (this player is thriftier than the bot: it
// buys the cheaper kind and counts neither the overshoot of the last blows nor a lost try's coins).
TEST(LevelsTest, NoLevelGoesFarPastTheArmyAPlayerCanAffordByThen) {
    MatchWorld w;  // the tables, read as the game reads them
    const auto armies = AffordableArmies(kShippedLevels);
    for (int level = 1; level <= kShippedLevels; ++level)
        EXPECT_LT(Strength(UnitsOf(LevelFile(level))), 2.0 * Strength(armies.at(level)))
            << "level " << level;
}

// The affordable army, melee in front and ranged behind, plays the level to the end.
bool Wins(int level, const std::vector<Unit>& army) {
    MatchWorld w;
    w.Open();
    std::vector<DBBlock> cells;
    int front = 20, back = 34;
    for (const Unit& u : army) {
        const int index = u.type == 0 ? front++ : back--;
        cells.push_back({index / 5, index % 5, u.level, u.type});
    }
    w.SaveBoard(cells);
    w.db().LEVEL(level);
    w.db().LEVEL_TAKE_CHAR(1000000);
    w.db().STAGE_TUTORIAL(10);
    w.Step();
    w.game().PlayBattle();
    const int64_t limit = engine::Time::frameCount + 64 * 240;
    while (!w.game().IsMatchOver() && engine::Time::frameCount < limit) w.Step();
    return w.game().IsMatchOver() && w.db().LEVEL() == level + 1;
}

TEST(LevelsTest, ASampleOfLevelsIsWonWithTheArmyAPlayerCanAffordByThen) {
    std::map<int, std::vector<Unit>> armies;
    {
        MatchWorld w;
        armies = AffordableArmies(kShippedLevels);
    }
    // Level 7 is the first hard one, which a player may lose at the first try.
    std::vector<int> sample;
    for (int level = 1; level <= 10; ++level)
        if (level != 7) sample.push_back(level);
    for (int level = 20; level <= kShippedLevels; level += 10) sample.push_back(level);
    for (int level : sample) EXPECT_TRUE(Wins(level, armies.at(level))) << "level " << level;
}

}  // namespace
