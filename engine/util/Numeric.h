#pragma once
// Number rules shared by the game: truncating casts and decimal rounding.
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

// Float to int toward zero; NaN gives 0, values beyond the range saturate.
template <class Int = int32_t, class F>
constexpr Int TruncToInt(F value) {
    if (value != value) return 0;
    constexpr F lo = static_cast<F>(std::numeric_limits<Int>::min());
    constexpr F hi = static_cast<F>(std::numeric_limits<Int>::max());
    if (value <= lo) return std::numeric_limits<Int>::min();
    if (value >= hi) return std::numeric_limits<Int>::max();
    return static_cast<Int>(value);
}

inline int64_t TruncToInt64(double value) { return TruncToInt<int64_t>(value); }

// Rounds to 3 decimals with halves going to the even neighbour (0.0625 -> 0.062).
inline double Round3(double value) { return std::nearbyint(value * 1000.0) / 1000.0; }

// Rounds to n decimals, halves to even.
inline double RoundHalfEven(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(value * scale) / scale;
}

// Rounds to n decimals, halves away from zero.
inline double RoundHalfAway(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

}  // namespace engine
