#pragma once
#include <cstdint>

namespace engine {

// One seedable generator for the whole game so a seeded run replays exactly.
class Random {
public:
    static void InitState(std::uint64_t seed);
    // [min, maxExclusive); returns min when the range is empty.
    static int Range(int min, int maxExclusive);
    // [min, max] inclusive.
    static float Range(float min, float max);
    static float value();  // [0, 1]
    static std::uint64_t NextBits();
};

}  // namespace engine
