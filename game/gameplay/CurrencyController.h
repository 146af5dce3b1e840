#pragma once
// Coins of the economy: the two shipped coin tables, read once per run, the price of the next
// level-1 unit at the current level, and the coins a hit on an enemy unit earns.
#include <cstdint>

#include "engine/core/Component.h"
#include "game/data/CoinBuyCharacterData.h"
#include "game/data/LevelCoinData.h"
#include "game/gameplay/RunState.h"

struct CoinTables {
    static inline LevelCoinData& levelCoinData = runState.coins.levelCoinData;
    static inline CoinBuyCharacterData& coinBuyCharacterData = runState.coins.coinBuyCharacterData;
    static inline bool& isLoaded = runState.coins.isLoaded;
    static inline bool& pastEndLogged = runState.coins.pastEndLogged;

    // Reads both tables the first time in a run; a missing or unreadable table is logged and
    // left empty, and is not tried again. Every lookup below loads them first, so no price or
    // reward is ever asked of tables not yet read.
    static void LoadCoinTables();
    // The first row of that level; a level past the last row gets the last row (logged once).
    // Null for an empty table or a level before the first row.
    static const LevelCoinAttribute* FindLevel(int level);
    // The row at that list position; a position past the end gets the last row (logged once).
    // Null for an empty table or a negative position.
    static const LevelCoinAttribute* RowAt(int index);
    // The first price row of that purchase number, or null.
    static const CoinBuyCharacterAttribute* FindPurchase(int num);

private:
    static const LevelCoinAttribute* LastRowFor(int asked);
};

class CurrencyController : public engine::Component {
public:
    // Beyond the price table every purchase costs this much more than the one before it.
    static constexpr int kPriceStepBeyondTable = 130;
    static constexpr int kLastTablePurchase = 32;

    // The price of purchase number `numOfBuy` at the current LEVEL: the purchase's base price ×
    // the level's coin rate, in 64 bits. 0 without a row for the purchase (beyond the table the
    // row of the last purchase is needed) or an empty level table; never negative.
    int64_t GetCoinToBuyCharacter(int numOfBuy) const;
    // The same for a given level.
    static int64_t PriceOf(int numOfBuy, int level);

    // The coins one hit earns: the level's coin value × damage ÷ maxHp, truncated toward zero.
    // Nothing with an empty level table, a maxHp not above 0, or for a result that is not finite
    // or below 0; a result beyond the range of int64 saturates.
    int64_t GetCurrencyFromDamage(float damage, float maxHp) const;
};
