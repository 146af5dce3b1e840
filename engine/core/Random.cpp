/*
 * Holds one global generator state that every draw advances, so the order of calls decides the
 * values as much as the seed does.
 */
#include "engine/core/Random.h"

namespace engine {

namespace {
// splitmix64 seeding a xoshiro256** state: fast, small and identical on every platform.
std::uint64_t state[4];

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// k must stay within 1 to 63; a shift by 64 is undefined.
std::uint64_t Rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

// Gives a fixed starting state to runs that never call InitState.
struct Init {
    Init() { Random::InitState(0x5eed); }
} init;
}  // namespace

void Random::InitState(std::uint64_t seed) {
    for (auto& s : state) s = SplitMix(seed);
}

std::uint64_t Random::NextBits() {
    const std::uint64_t result = Rotl(state[1] * 5, 7) * 9;
    const std::uint64_t t = state[1] << 17;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = Rotl(state[3], 45);
    return result;
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened to 64 bits because the span can exceed int. Range(3, 8) has span 5 and yields 3 to
    // 7.
    std::uint64_t span = std::uint64_t(std::int64_t(maxExclusive) - min);
    return int(std::int64_t(min) + std::int64_t(NextBits() % span));
}

float Random::Range(float min, float max) {
    return min + (max - min) * value();
}

float Random::value() {
    // Keeps the top 24 bits, which a float holds exactly; dividing by 16777215 makes 1 reachable.
    return float(NextBits() >> 40) / float((1u << 24) - 1);
}

}  // namespace engine
