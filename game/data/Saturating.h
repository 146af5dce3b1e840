#pragma once
// Integer sums and products that stop at the ends of the range instead of wrapping: the operands
// come from saves, tables and multipliers, and a wrapped balance or counter turns negative.
#include <concepts>
#include <limits>

namespace Saturating {

template <std::integral T>
T Add(T a, T b) {
    T out{};
    if (!__builtin_add_overflow(a, b, &out)) return out;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::integral T>
T Multiply(T a, T b) {
    T out{};
    if (!__builtin_mul_overflow(a, b, &out)) return out;
    return (a < 0) == (b < 0) ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

}  // namespace Saturating
