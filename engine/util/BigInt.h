#pragma once
// Arbitrary-precision signed integers over GMP. Coins live here; they are kept
// as decimal text in the save, so parsing is strict and bounded: a text that is
// not an optionally signed decimal integer, or that is longer than kMaxDigits,
// never reaches GMP.
#include <gmp.h>

#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// Text that is not a decimal integer (or is too long to be one we wrote).
class BigIntParseError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

class BigInt {
public:
    // More digits than any amount the game can reach (about 94), far fewer than
    // would let a tampered text eat memory.
    static constexpr size_t kMaxDigits = 4096;

    BigInt() { mpz_init(v_); }
    BigInt(int64_t value);  // NOLINT: implicit, like any integer
    BigInt(const BigInt& other) { mpz_init_set(v_, other.v_); }
    BigInt(BigInt&& other) noexcept { mpz_init(v_); mpz_swap(v_, other.v_); }
    BigInt& operator=(const BigInt& other) {
        if (this != &other) mpz_set(v_, other.v_);
        return *this;
    }
    BigInt& operator=(BigInt&& other) noexcept {
        mpz_swap(v_, other.v_);
        return *this;
    }
    ~BigInt() { mpz_clear(v_); }

    // Optional blanks, an optional sign, at least one digit, optional blanks.
    static std::optional<BigInt> TryParse(std::string_view text);
    // The same; anything else throws BigIntParseError.
    static BigInt Parse(std::string_view text);
    // The fraction dropped toward zero; NaN and infinities give 0.
    static BigInt FromDouble(double value);
    static BigInt Pow10(unsigned exponent);

    std::string ToString() const;
    // Decimal digits of the magnitude; 0 has one.
    size_t DigitCount() const;
    int Sign() const { return mpz_sgn(v_); }
    bool IsZero() const { return Sign() == 0; }
    // The nearest double (infinity beyond the range).
    double ToDouble() const;
    bool FitsInt64() const;
    // Saturates outside the 64-bit range.
    int64_t ToInt64() const;

    BigInt operator-() const;
    BigInt& operator+=(const BigInt& rhs);
    BigInt& operator-=(const BigInt& rhs);
    BigInt& operator*=(const BigInt& rhs);
    // Truncating division and its remainder (sign of the dividend); a zero
    // divisor throws std::domain_error instead of stopping the program.
    BigInt& operator/=(const BigInt& rhs);
    BigInt& operator%=(const BigInt& rhs);
    // Integer division by 10^exponent, truncating toward zero.
    BigInt DivPow10(unsigned exponent) const;

    friend BigInt operator+(BigInt a, const BigInt& b) { return a += b; }
    friend BigInt operator-(BigInt a, const BigInt& b) { return a -= b; }
    friend BigInt operator*(BigInt a, const BigInt& b) { return a *= b; }
    friend BigInt operator/(BigInt a, const BigInt& b) { return a /= b; }
    friend BigInt operator%(BigInt a, const BigInt& b) { return a %= b; }

    friend bool operator==(const BigInt& a, const BigInt& b) { return mpz_cmp(a.v_, b.v_) == 0; }
    friend std::strong_ordering operator<=>(const BigInt& a, const BigInt& b) {
        const int c = mpz_cmp(a.v_, b.v_);
        return c < 0 ? std::strong_ordering::less
                     : (c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal);
    }

private:
    mpz_t v_;
};

}  // namespace engine
