#pragma once
// The short display form of coin amounts: 12345 shows as 12K. Digits beyond the kept ones are
// cut off, never rounded.
#include <cstdint>
#include <string>

class CoinFormatter {
public:
    static std::string FormatCoin(int64_t value);
};
