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

    // Reads both tables the first time in a run; a missing or unreadable table is logged and
    // left empty, and is not tried again.
    static void LoadCoinTables();
    // The first row of that level, or null.
    static const LevelCoinAttribute* FindLevel(int level);
};

class CurrencyController : public engine::Component {
public:
    // Beyond the price table every purchase costs this much more than the one before it.
    static constexpr int kPriceStepBeyondTable = 130;
    static constexpr int kLastTablePurchase = 32;

    void Start() override;

    // The price of purchase number `numOfBuy` at the current LEVEL: the purchase's base price ×
    // the level's coin rate, in 64 bits. 0 without a row for the level or the purchase (beyond
    // the table the row of the last purchase is needed); never negative.
    int64_t GetCoinToBuyCharacter(int numOfBuy) const;
    // The same for a given level.
    static int64_t PriceOf(int numOfBuy, int level);

    // The coins one hit earns: the level's coin value × damage ÷ maxHp, truncated toward zero.
    // Nothing without a row for the current level, with a maxHp not above 0, or for a result that
    // is not finite or below 0; a result beyond the range of int64 saturates.
    int64_t GetCurrencyFromDamage(float damage, float maxHp) const;
};
