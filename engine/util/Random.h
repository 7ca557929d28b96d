#pragma once
// The shared random generator of a run. Every draw of the game goes through it,
// so a seed reproduces a run. Its algorithm and range reduction are our own, so the
// numbers do not depend on the standard library's distributions.
#include <cstdint>

namespace engine {

class Random {
public:
    // A generator of its own (for code that needs a private stream).
    explicit Random(uint64_t seed = 0x5EC0DD6EA5ULL) { Seed(seed); }

    void Seed(uint64_t seed);
    uint64_t NextU64();

    // a..b, both ends included; returns a when b < a.
    int IntInclusive(int a, int b);
    // a..b-1; returns a when b <= a.
    int IntExclusive(int a, int b);
    // a..b, both ends included (float32 result); returns a when b < a.
    float FloatInclusive(float a, float b);
    // A double in [0, 1).
    double NextDouble();

    // The bound run's generator (each engine::Runtime owns one).
    static Random& Shared();

private:
    uint64_t s_[4];
};

}  // namespace engine
