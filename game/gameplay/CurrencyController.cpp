/*
 * Turns damage into coins and purchase numbers into prices, using two tables that are loaded on
 * the first lookup and shared through the run state. A price combines a base value, found by
 * purchase number, with the coin rate of the level's row; a reward uses the value of the same row.
 * Missing data leads to 0, and results too large for int64 are held at its maximum.
 */
#include "game/gameplay/CurrencyController.h"

#include <cmath>
#include <exception>
#include <limits>

#include "engine/core/Log.h"
#include "game/data/DBController.h"
#include "game/data/JsonReader.h"

namespace {

template <class T>
void ReadTable(T& table, const char* path) {
    try {
        // The assignment happens only after the read has succeeded, so a throwing read leaves the
        // table as it was.
        table = Vex::Utils::JsonReader::ReadDataFromResource<T>(path);
    } catch (const std::exception& e) {
        engine::Log::Error("{0}", e.what());
    }
}

}  // namespace

void CoinTables::LoadCoinTables() {
    if (isLoaded) return;
    // Set before reading, so a failed read is not repeated, and logged again, on each lookup.
    isLoaded = true;
    pastEndLogged = false;
    ReadTable(levelCoinData, "data_all_coin_for_each_level");
    ReadTable(coinBuyCharacterData, "data_buy_monster");
}

const LevelCoinAttribute* CoinTables::LastRowFor(int asked) {
    if (levelCoinData.data.empty()) return nullptr;
    const LevelCoinAttribute& last = levelCoinData.data.back();
    // Past the last designed level the game goes on, and its economy with it.
    if (!pastEndLogged) {
        pastEndLogged = true;
        engine::Log::Warning("CoinTables: no coin row for {0}; the row of level {1} is used", asked,
                             last.level);
    }
    return &last;
}

const LevelCoinAttribute* CoinTables::FindLevel(int level) {
    LoadCoinTables();
    for (const LevelCoinAttribute& row : levelCoinData.data)
        if (row.level == level) return &row;
    // A gap inside the table gives null, not the nearest row: with levels 1, 2 and 5, level 3
    // finds nothing while level 9 gets the row of level 5. This relies on the last row having the
    // highest level.
    if (levelCoinData.data.empty() || level <= levelCoinData.data.back().level) return nullptr;
    return LastRowFor(level);
}

const LevelCoinAttribute* CoinTables::RowAt(int index) {
    LoadCoinTables();
    if (index < 0) return nullptr;
    if (static_cast<size_t>(index) < levelCoinData.data.size())
        return &levelCoinData.data[static_cast<size_t>(index)];
    return LastRowFor(index);
}

const CoinBuyCharacterAttribute* CoinTables::FindPurchase(int num) {
    LoadCoinTables();
    for (const CoinBuyCharacterAttribute& entry : coinBuyCharacterData.data)
        if (entry.num == num) return &entry;
    return nullptr;
}

int64_t CurrencyController::GetCurrencyFromDamage(float damage, float maxHp) const {
    DBController* db = DBController::Instance();
    const LevelCoinAttribute* row = db ? CoinTables::FindLevel(db->LEVEL()) : nullptr;
    // Written as a negated comparison so that a NaN maxHp is refused as well.
    if (!row || !(maxHp > 0.0f)) return 0;
    // A row value of 100 with 25 damage on 200 maxHp gives 12.5, paid as 12 coins.
    const float coins = static_cast<float>(row->value) * damage / maxHp;
    // A hit never takes coins away: the lifetime total is never lowered.
    if (!std::isfinite(coins) || !(coins > 0.0f)) return 0;
    // 2^63 is exact in a float; anything at or beyond it saturates.
    constexpr float kLimit = 9223372036854775808.0f;
    if (coins >= kLimit) return std::numeric_limits<int64_t>::max();
    return static_cast<int64_t>(coins);
}

int64_t CurrencyController::PriceOf(int numOfBuy, int level) {
    const LevelCoinAttribute* row = CoinTables::FindLevel(level);
    if (!row) return 0;
    // Later purchases start from the row of purchase 32 and add the fixed step: number 35 costs
    // that base plus 3 × 130 = 390, before the level's rate.
    const int lookup = numOfBuy <= kLastTablePurchase ? numOfBuy : kLastTablePurchase;
    const CoinBuyCharacterAttribute* base = CoinTables::FindPurchase(lookup);
    if (!base) return 0;
    // In 64 bits: a purchase number far beyond the table would overflow the 32-bit base.
    int64_t value = base->value;
    if (numOfBuy > kLastTablePurchase)
        value += int64_t(kPriceStepBeyondTable) * numOfBuy -
                 int64_t(kPriceStepBeyondTable) * kLastTablePurchase;
    if (value <= 0 || row->coinRate <= 0) return 0;
    // Tested by division, since the product itself could overflow; the line above has ruled out a
    // zero rate.
    if (value > std::numeric_limits<int64_t>::max() / row->coinRate)
        return std::numeric_limits<int64_t>::max();
    return value * row->coinRate;
}

int64_t CurrencyController::GetCoinToBuyCharacter(int numOfBuy) const {
    DBController* db = DBController::Instance();
    return db ? PriceOf(numOfBuy, db->LEVEL()) : 0;
}
