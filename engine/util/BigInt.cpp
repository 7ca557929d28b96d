#include "engine/util/BigInt.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace engine {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// The constructor and ToInt64 cast between int64_t and long; with a 32-bit long those casts would
// lose the high half.
static_assert(sizeof(long) == sizeof(int64_t), "GMP's si functions must take 64-bit values");

}  // namespace

BigInt::BigInt(int64_t value) { mpz_init_set_si(v_, static_cast<long>(value)); }

std::optional<BigInt> BigInt::TryParse(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && IsBlank(text[b])) ++b;
    while (e > b && IsBlank(text[e - 1])) --e;
    text = text.substr(b, e - b);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    // Counted after blanks and sign are gone, so "-" with 4096 digits passes and 4097 digits fail.
    // Leading zeros count too. A second sign, as in "+-5", fails the digit loop below.
    if (text.empty() || text.size() > kMaxDigits) return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    // GMP wants a terminated string and would skip blanks inside; we checked it has none.
    std::string digits(text);
    BigInt out;
    if (mpz_set_str(out.v_, digits.c_str(), 10) != 0) return std::nullopt;
    if (negative) mpz_neg(out.v_, out.v_);
    return out;
}

BigInt BigInt::Parse(std::string_view text) {
    auto v = TryParse(text);
    if (!v) {
        std::string shown(text.substr(0, 40));
        if (text.size() > 40) shown += "...";
        throw BigIntParseError("not a decimal integer: \"" + shown + "\"");
    }
    return std::move(*v);
}

BigInt BigInt::FromDouble(double value) {
    BigInt out;
    // Without a finite value there is nothing to truncate, and out keeps the 0 it was made with.
    if (std::isfinite(value)) mpz_set_d(out.v_, value);  // truncates toward zero
    return out;
}

BigInt BigInt::Pow10(unsigned exponent) {
    BigInt out;
    mpz_ui_pow_ui(out.v_, 10, exponent);
    return out;
}

std::string BigInt::ToString() const {
    // Two extra bytes hold a minus sign and the terminator. The digit estimate may be one too
    // high, so the string is then cut at the terminator mpz_get_str wrote.
    std::string s(mpz_sizeinbase(v_, 10) + 2, '\0');
    mpz_get_str(s.data(), 10, v_);
    s.resize(std::char_traits<char>::length(s.c_str()));
    return s;
}

size_t BigInt::DigitCount() const {
    // mpz_sizeinbase may be one too large for base 10; count exactly.
    const std::string s = ToString();
    return s.size() - (s[0] == '-' ? 1 : 0);
}

double BigInt::ToDouble() const {
    // mpz_get_d truncates; strtod rounds to nearest.
    const std::string s = ToString();
    return std::strtod(s.c_str(), nullptr);
}

bool BigInt::FitsInt64() const { return mpz_fits_slong_p(v_) != 0; }

int64_t BigInt::ToInt64() const {
    if (FitsInt64()) return static_cast<int64_t>(mpz_get_si(v_));
    return Sign() < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
}

BigInt BigInt::operator-() const {
    BigInt out;
    mpz_neg(out.v_, v_);
    return out;
}

BigInt& BigInt::operator+=(const BigInt& rhs) {
    mpz_add(v_, v_, rhs.v_);
    return *this;
}

BigInt& BigInt::operator-=(const BigInt& rhs) {
    mpz_sub(v_, v_, rhs.v_);
    return *this;
}

BigInt& BigInt::operator*=(const BigInt& rhs) {
    mpz_mul(v_, v_, rhs.v_);
    return *this;
}

BigInt& BigInt::operator/=(const BigInt& rhs) {
    if (rhs.IsZero()) throw std::domain_error("BigInt division by zero");
    // Rounds toward zero, matching mpz_tdiv_r in %=: -7 / 2 gives -3 and -7 % 2 gives -1, so
    // quotient * divisor + remainder restores the dividend.
    mpz_tdiv_q(v_, v_, rhs.v_);
    return *this;
}

BigInt& BigInt::operator%=(const BigInt& rhs) {
    if (rhs.IsZero()) throw std::domain_error("BigInt division by zero");
    mpz_tdiv_r(v_, v_, rhs.v_);
    return *this;
}

BigInt BigInt::DivPow10(unsigned exponent) const {
    BigInt out = *this;
    out /= Pow10(exponent);
    return out;
}

}  // namespace engine
