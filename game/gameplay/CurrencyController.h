#pragma once
// Coins of the economy: the two shipped coin tables, read once per run, and the coins a hit on an
// enemy unit earns.
#include <cstdint>

#include "engine/core/Component.h"
#include "game/data/CoinBuyCharacterData.h"
#include "game/data/LevelCoinData.h"

struct CoinTables {
    static inline LevelCoinData levelCoinData;
    static inline CoinBuyCharacterData coinBuyCharacterData;
    static inline bool isLoaded = false;

    // Reads both tables the first time in a run; a missing or unreadable table is logged and
    // left empty, and is not tried again.
    static void LoadCoinTables();
    // The first row of that level, or null.
    static const LevelCoinAttribute* FindLevel(int level);
};

class CurrencyController : public engine::Component {
public:
    void Start() override;

    // The coins one hit earns: the level's coin value × damage ÷ maxHp, truncated toward zero.
    // Nothing without a row for the current level, with a maxHp not above 0, or for a result that
    // is not finite or below 0; a result beyond the range of int64 saturates.
    int64_t GetCurrencyFromDamage(float damage, float maxHp) const;
};
