#pragma once
// Coin sums and products that stop at the top of the range instead of wrapping: amounts come
// from saves and multipliers, and a wrapped balance would turn negative.
#include <cstdint>

#include "game/data/Saturating.h"

namespace CoinMath {

inline int64_t Add(int64_t a, int64_t b) {
    return Saturating::Add(a, b);
}

inline int64_t Multiply(int64_t a, int64_t b) {
    return Saturating::Multiply(a, b);
}

}  // namespace CoinMath
