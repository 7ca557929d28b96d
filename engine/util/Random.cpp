#include "engine/util/Random.h"

#include "engine/util/RunContext.h"

namespace engine {
namespace {

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

void Random::Seed(uint64_t seed) {
    for (auto& s : s_) s = SplitMix(seed);
}

// xoshiro256**
uint64_t Random::NextU64() {
    const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

int Random::IntInclusive(int a, int b) {
    if (b < a) return a;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a) + 1;
    // Rejection keeps the draw unbiased. The limit is above UINT64_MAX - span, so
    // a draw below that is taken without working out the limit's division.
    uint64_t r = NextU64();
    if (r > UINT64_MAX - span) {
        const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
        while (r >= limit) r = NextU64();
    }
    return static_cast<int>(a + static_cast<int64_t>(r % span));
}

int Random::IntExclusive(int a, int b) {
    if (b <= a) return a;
    return IntInclusive(a, b - 1);
}

double Random::NextDouble() { return static_cast<double>(NextU64() >> 11) * 0x1.0p-53; }

float Random::FloatInclusive(float a, float b) {
    if (b < a) return a;
    // 24 bits over [0, 2^24] so both ends can come out.
    const uint64_t r = NextU64() % ((1ULL << 24) + 1);
    const float t = static_cast<float>(r) / static_cast<float>(1 << 24);
    const float v = a + (b - a) * t;
    return v > b ? b : v;
}

Random& Random::Shared() { return Bound<Random>(); }

}  // namespace engine
