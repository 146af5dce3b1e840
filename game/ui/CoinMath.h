#pragma once
// Coin sums and products that stop at the top of the range instead of wrapping: amounts come
// from saves and multipliers, and a wrapped balance would turn negative.
#include <cstdint>
#include <limits>

namespace CoinMath {

inline int64_t Add(int64_t a, int64_t b) {
    int64_t out = 0;
    if (!__builtin_add_overflow(a, b, &out)) return out;
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

inline int64_t Multiply(int64_t a, int64_t b) {
    int64_t out = 0;
    if (!__builtin_mul_overflow(a, b, &out)) return out;
    return (a < 0) == (b < 0) ? std::numeric_limits<int64_t>::max()
                              : std::numeric_limits<int64_t>::min();
}

}  // namespace CoinMath
