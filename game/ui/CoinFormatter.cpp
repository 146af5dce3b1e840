/*
 * Picks the suffix from the count of characters in the decimal text, then cuts the text to match.
 */
#include "game/ui/CoinFormatter.h"

#include <algorithm>
#include <array>

std::string CoinFormatter::FormatCoin(int64_t value) {
    static constexpr std::array<const char*, 4> kSuffix = {"", "K", "M", "B"};
    const std::string text = std::to_string(value);
    const int length = static_cast<int>(text.size());
    int k = std::clamp((length - 1) / 3, 0, 3);
    int keep = length - 3 * k;
    // A lone leading digit steps back one suffix to keep more detail: 1234 stays 1234, and 1234567
    // shows as 1234K.
    if (keep <= 1 && length > 1) {
        --k;
        keep = length - 3 * k;
    }
    std::string shown = text.substr(0, static_cast<size_t>(std::clamp(keep, 0, length)));
    shown.append(kSuffix[static_cast<size_t>(std::clamp(k, 0, 3))]);
    return shown;
}
