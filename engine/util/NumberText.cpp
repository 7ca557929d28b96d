/*
 * Turns numbers into text by way of a decimal digit string, and text back into numbers with
 * hand-written grammar checks. A value is first reduced to a Decimal at its type's precision;
 * rounding, padding and grouping then work on characters, so binary fractions add no noise.
 * FormatDecimal picks the general form, a standard letter format or a custom pattern, and the
 * public functions are thin wrappers that supply precision and handle non-finite values
 * beforehand. Parsing strips blanks and one sign, validates the rest and returns nothing on a
 * mismatch.
 */
#include "engine/util/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace engine {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;

// A decimal magnitude: digits d0 d1 d2 ... with d0 at the 10^exp place. Zero is
// the single digit "0" at exp 0. Trailing zeros are never kept.
struct Decimal {
    // 12.34 is digits "1234" with exp 1; 1200 is "12" with exp 3, and 0.05 is "5" with exp -2. The
    // helpers below rely on this trimmed form.
    bool negative = false;
    std::string digits = "0";
    int exp = 0;

    bool IsZero() const { return digits == "0"; }
};

// Restores the Decimal rules after digits were produced or rounded. Dropping trailing zeros leaves
// exp alone because exp belongs to the first digit, while each dropped leading zero lowers it by
// one: "0050" at exp 3 becomes "5" at exp 1. Zero also loses its sign, so -0.0 prints as "0".
void Trim(Decimal& d) {
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    size_t lead = 0;
    while (lead + 1 < d.digits.size() && d.digits[lead] == '0') ++lead;
    if (lead) {
        d.digits.erase(0, lead);
        d.exp -= static_cast<int>(lead);
    }
    if (d.digits == "0") {
        d.exp = 0;
        d.negative = false;
    }
}

// A finite double rounded (to nearest) to `precision` significant digits.
Decimal FromDouble(double value, int precision) {
    char buf[64];
    // Scientific precision counts the digits after the point, hence one less than the significant
    // digits wanted. 2.675 at 15 digits gives "2.67500000000000e+00", which ends up as digits
    // "2675" with exp 0.
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, precision - 1);
    std::string_view s(buf, static_cast<size_t>(res.ptr - buf));
    Decimal d;
    d.negative = !s.empty() && s.front() == '-';
    if (d.negative) s.remove_prefix(1);
    const auto e = s.find('e');
    d.digits.clear();
    for (char c : s.substr(0, e))
        if (c != '.') d.digits.push_back(c);
    int exp = 0;
    // from_chars rejects a leading '+', so it has to be stepped over; a '-' is left for it to
    // read.
    std::from_chars(s.data() + e + 1 + (s[e + 1] == '+' ? 1 : 0), s.data() + s.size(), exp);
    d.exp = exp;
    Trim(d);
    return d;
}

Decimal FromUnsigned(uint64_t value, bool negative) {
    Decimal d;
    d.digits = std::to_string(value);
    // The exponent is taken from the full length before Trim shortens the digits: 1200 has four
    // digits, so exp is 3, and stays 3 once the digits are "12".
    d.exp = static_cast<int>(d.digits.size()) - 1;
    d.negative = negative;
    Trim(d);
    return d;
}

Decimal FromInt(int64_t value) {
    // Negating in unsigned arithmetic gives the lowest int64_t its true magnitude,
    // 9223372036854775808, where a signed negation would overflow.
    const uint64_t mag = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    return FromUnsigned(mag, value < 0);
}

// Keeps `decimals` places after the point, halves away from zero.
void RoundAt(Decimal& d, int decimals) {
    if (d.IsZero()) return;
    // For 2.675 at 2 decimals this is 0 + 1 + 2 = 3: the fourth digit, '5', decides, and "267"
    // becomes "268". A negative `decimals` rounds left of the point, which the G format uses.
    const int keep = d.exp + 1 + decimals;  // digits that stay
    if (keep >= static_cast<int>(d.digits.size())) return;
    // The first digit lies at least two places past the last kept one, so the value is under a
    // tenth of a unit there and rounds to zero.
    if (keep < 0) {
        d = Decimal{};
        return;
    }
    const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
    d.digits.resize(static_cast<size_t>(keep));
    if (up) {
        // The carry runs leftward through nines. 9.996 at 2 decimals keeps "999", which turns to
        // "000", gains a leading '1' and raises exp to 1, giving 10. With keep at 0 the loop is
        // skipped and the same insertion turns 0.5 into 1.
        int i = keep - 1;
        for (; i >= 0; --i) {
            if (d.digits[static_cast<size_t>(i)] == '9') {
                d.digits[static_cast<size_t>(i)] = '0';
            } else {
                ++d.digits[static_cast<size_t>(i)];
                break;
            }
        }
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exp;
        }
    }
    // Nothing was kept and nothing carried, as for 0.4 at 0 decimals; the fresh Decimal also drops
    // the sign.
    if (d.digits.empty()) {
        d = Decimal{};
        return;
    }
    const bool neg = d.negative;
    Trim(d);
    if (!d.IsZero()) d.negative = neg;
}

// Integer digits of d (no sign, "" when below 1).
std::string IntegerDigits(const Decimal& d) {
    if (d.IsZero() || d.exp < 0) return {};
    std::string out;
    for (int p = 0; p <= d.exp; ++p)
        out.push_back(p < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(p)] : '0');
    return out;
}

// The fraction digits of d, exactly `count` of them (zero-padded).
std::string FractionDigits(const Decimal& d, int count) {
    std::string out;
    for (int k = 1; k <= count; ++k) {
        // A negative index is a zero between the point and the first digit: for 0.05 (exp -2) the
        // first place has index -1 and gives '0', the second has index 0 and gives '5'.
        const int idx = d.exp + k;  // place 10^-k
        out.push_back(!d.IsZero() && idx >= 0 && idx < static_cast<int>(d.digits.size())
                          ? d.digits[static_cast<size_t>(idx)]
                          : '0');
    }
    return out;
}

// Counts the stored digits right of the point: "1234" at exp 1 has 4 - 1 - 1 = 2. For 1200 the sum
// is negative, so it is held at 0.
int FractionLength(const Decimal& d) {
    if (d.IsZero()) return 0;
    return std::max(0, static_cast<int>(d.digits.size()) - 1 - d.exp);
}

std::string Group(const std::string& intDigits) {
    std::string out;
    const size_t n = intDigits.size();
    for (size_t i = 0; i < n; ++i) {
        // A comma goes before a digit when a multiple of three digits remains, except at the very
        // start: 1234567 gets them at i = 1 and i = 4.
        if (i && (n - i) % 3 == 0) out.push_back(',');
        out.push_back(intDigits[i]);
    }
    return out;
}

std::string NonFinite(double v) {
    if (std::isnan(v)) return "NaN";
    return v < 0 ? "-Infinity" : "Infinity";
}

// The general form of a value already rounded to `precision` digits.
std::string General(const Decimal& d, int precision) {
    std::string out = d.negative ? "-" : "";
    // Plain notation covers exponents from -4 up to precision - 1. At precision 7, 0.0001 stays
    // plain and 0.00001 becomes "1E-05"; 1.234568E+08 keeps its exponent because 8 is not below 7.
    // The exponent is padded to two digits.
    if (d.exp < -4 || d.exp >= precision) {
        out.push_back(d.digits[0]);
        if (d.digits.size() > 1) {
            out.push_back('.');
            out.append(d.digits, 1);
        }
        const int e = std::abs(d.exp);
        out += d.exp < 0 ? "E-" : "E+";
        if (e < 10) out.push_back('0');
        out += std::to_string(e);
        return out;
    }
    std::string ip = IntegerDigits(d);
    out += ip.empty() ? "0" : ip;
    const int frac = FractionLength(d);
    if (frac > 0) {
        out.push_back('.');
        out += FractionDigits(d, frac);
    }
    return out;
}

// Takes the Decimal by value because it rounds it. The sign is read after rounding, so -0.001 at 2
// decimals gives "0.00" without a minus.
std::string Fixed(Decimal d, int decimals, bool group) {
    RoundAt(d, decimals);
    std::string ip = IntegerDigits(d);
    if (ip.empty()) ip = "0";
    std::string out = d.negative ? "-" : "";
    out += group ? Group(ip) : ip;
    if (decimals > 0) {
        out.push_back('.');
        out += FractionDigits(d, decimals);
    }
    return out;
}

// A standard format: one letter and up to two digits of precision.
struct Standard {
    char kind = 0;  // upper case
    // -1 means no precision was written, which lets F and N tell "F" (2 decimals) from "F0".
    int precision = -1;
};

// Returns nothing for text of another shape, which FormatDecimal then treats as a custom pattern.
// Any ASCII letter is accepted here; whether it is a known format is settled in the switch there.
std::optional<Standard> ParseStandard(std::string_view f) {
    if (f.empty() || f.size() > 3) return std::nullopt;
    const char c = f[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return std::nullopt;
    Standard s;
    // Clearing bit 0x20 turns an ASCII lower-case letter into upper case; it is valid only because
    // the test above admits letters alone.
    s.kind = static_cast<char>(c & ~0x20);
    if (f.size() > 1) {
        int p = 0;
        for (char ch : f.substr(1)) {
            if (ch < '0' || ch > '9') return std::nullopt;
            p = p * 10 + (ch - '0');
        }
        s.precision = p;
    }
    return s;
}

// A custom pattern: literal text, digit places and one point.
struct Token {
    enum Kind { Literal, Zero, Hash, Point, Comma } kind;
    std::string text;
};

// Splits a pattern into tokens, joining neighbouring literals into one. Only the first '.' is the
// point; later ones are literal text. `percent` is only ever set, so the caller must start it at
// false, and a quoted or escaped '%' leaves it untouched.
std::vector<Token> Tokenize(std::string_view f, bool& percent) {
    std::vector<Token> out;
    auto lit = [&](std::string_view s) {
        if (!out.empty() && out.back().kind == Token::Literal) out.back().text += s;
        else out.push_back({Token::Literal, std::string(s)});
    };
    bool seenPoint = false;
    for (size_t i = 0; i < f.size(); ++i) {
        const char c = f[i];
        if (c == '0') out.push_back({Token::Zero, {}});
        else if (c == '#') out.push_back({Token::Hash, {}});
        else if (c == '.' && !seenPoint) {
            seenPoint = true;
            out.push_back({Token::Point, {}});
        } else if (c == ',') out.push_back({Token::Comma, {}});
        else if (c == '%') {
            percent = true;
            lit("%");
        } else if (c == '\\' && i + 1 < f.size()) {
            lit(f.substr(++i, 1));
        } else if (c == '\'' || c == '"') {
            const size_t end = f.find(c, i + 1);
            // An unclosed quote takes the rest of the pattern as literal text. Setting i to the
            // closing quote lets the loop's increment step past it.
            const size_t stop = end == std::string_view::npos ? f.size() : end;
            lit(f.substr(i + 1, stop - i - 1));
            i = stop;
        } else {
            lit(f.substr(i, 1));
        }
    }
    return out;
}

bool IsPlace(const Token& t) { return t.kind == Token::Zero || t.kind == Token::Hash; }

// Applies a pattern in passes: tokenize, locate the places and the point, count required and
// optional digits, round, spread the integer digits over their places, then write out the tokens
// in order. The sign goes before everything, leading literals included: -5 with "$0" gives "-$5".
std::string Custom(Decimal d, std::string_view f) {
    bool percent = false;
    std::vector<Token> toks = Tokenize(f, percent);
    // Raising exp by two multiplies by 100 exactly, before any rounding: 0.256 with "0.0%" gives
    // "25.6%".
    if (percent && !d.IsZero()) d.exp += 2;

    // The token count serves as "not found". With no point in the pattern, `point` therefore lies
    // past the end and every place counts as an integer place.
    size_t firstPlace = toks.size(), lastPlace = toks.size(), point = toks.size();
    for (size_t i = 0; i < toks.size(); ++i) {
        if (IsPlace(toks[i])) {
            if (firstPlace == toks.size()) firstPlace = i;
            lastPlace = i;
        }
        if (toks[i].kind == Token::Point) point = i;
    }
    if (firstPlace == toks.size()) {
        // No digit place at all: the pattern is plain text.
        std::string out;
        for (const auto& t : toks) out += t.kind == Token::Literal ? t.text : t.kind == Token::Point ? "." : ",";
        return out;
    }

    // Integer places, the leftmost '0' among them, grouping, fraction places.
    int intPlaces = 0, minInt = 0, minFrac = 0, maxFrac = 0;
    bool group = false, seenZero = false;
    for (size_t i = 0; i < toks.size(); ++i) {
        const auto& t = toks[i];
        if (i < point) {
            if (IsPlace(t)) {
                ++intPlaces;
                if (t.kind == Token::Zero) seenZero = true;
                // From the leftmost '0' on, each integer place demands a digit, even a '#': "0##"
                // needs three, "#,##0" needs one.
                if (seenZero) ++minInt;
            } else if (t.kind == Token::Comma && i > firstPlace && i < std::min(point, lastPlace + 1)) {
                group = true;
            }
        } else if (IsPlace(t)) {
            ++maxFrac;
            // Fraction digits are required up to the last '0', so "0.0#0" needs three and "0.00#"
            // needs two with a third optional.
            if (t.kind == Token::Zero) minFrac = maxFrac;
        }
    }

    // Rounding has to precede the digit split, since a carry may lengthen the integer part: 9.99
    // with "0.0" becomes "10.0".
    RoundAt(d, maxFrac);
    std::string ip = IntegerDigits(d);
    while (static_cast<int>(ip.size()) < minInt) ip.insert(ip.begin(), '0');
    // All allowed places are produced first, then optional trailing zeros are cut: 1.5 with
    // "0.00#" goes from "500" to "50".
    std::string fp = FractionDigits(d, maxFrac);
    while (static_cast<int>(fp.size()) > minFrac && fp.back() == '0') fp.pop_back();

    // Integer digits are dealt right to left onto the places; the leftmost place
    // takes whatever is left. Literals between places keep their position.
    std::vector<std::string> intOut(toks.size());
    if (group) {
        for (size_t i = 0; i < std::min(point, toks.size()); ++i)
            if (IsPlace(toks[i])) {
                // With grouping the whole number is written at the first place and the other
                // integer places stay empty, so a literal among them comes out after the number.
                // Padding zeros are grouped as well: 5 with "0,000" gives "0,005".
                intOut[i] = i == firstPlace ? Group(ip) : "";
            }
    } else {
        size_t remaining = ip.size();
        for (size_t i = std::min(point, toks.size()); i-- > 0;) {
            if (!IsPlace(toks[i])) continue;
            if (i == firstPlace) {
                // 12345 with "00-00" deals 5, 4 and 3 to the right-hand places and leaves "12" for
                // the first, giving "123-45".
                intOut[i] = ip.substr(0, remaining);
                remaining = 0;
            } else if (remaining) {
                intOut[i] = ip.substr(--remaining, 1);
            }
        }
    }

    std::string out = d.negative ? "-" : "";
    size_t fracIdx = 0;
    for (size_t i = 0; i < toks.size(); ++i) {
        const auto& t = toks[i];
        if (t.kind == Token::Literal) {
            out += t.text;
        } else if (t.kind == Token::Point) {
            // The point disappears with the last fraction digit: 2 with "0.##" is "2".
            if (!fp.empty()) out.push_back('.');
        } else if (t.kind == Token::Comma) {
            if (i < firstPlace || i > lastPlace) out.push_back(',');
        } else if (i < point) {
            out += intOut[i];
        } else {
            if (fracIdx < fp.size()) out.push_back(fp[fracIdx]);
            ++fracIdx;
        }
    }
    return out;
}

// `naturalPrecision` is the digit count at which the value's type needs no exponent or further
// rounding, and `hexBits` matters only when `isInteger` is set. An unknown letter, or D or X on a
// non-integer, leaves the switch and gets the general text.
std::string FormatDecimal(const Decimal& exact, std::string_view format, int naturalPrecision, bool isInteger,
                          uint64_t hexBits) {
    if (format.empty()) return General(exact, naturalPrecision);
    if (auto st = ParseStandard(format)) {
        switch (st->kind) {
        case 'F': return Fixed(exact, st->precision < 0 ? 2 : st->precision, false);
        case 'N': return Fixed(exact, st->precision < 0 ? 2 : st->precision, true);
        case 'G': {
            if (st->precision <= 0 || st->precision >= naturalPrecision) return General(exact, naturalPrecision);
            Decimal d = exact;
            // Converts significant digits into decimals for RoundAt. 1234.5 with "G3" has exp 3,
            // so decimals is -1, "123" is kept, and General writes "1.23E+03".
            RoundAt(d, st->precision - 1 - d.exp);
            return General(d, st->precision);
        }
        case 'D': {
            if (!isInteger) break;
            std::string ip = IntegerDigits(exact);
            if (ip.empty()) ip = "0";
            while (static_cast<int>(ip.size()) < st->precision) ip.insert(ip.begin(), '0');
            return (exact.negative ? "-" : "") + ip;
        }
        case 'X': {
            if (!isInteger) break;
            static constexpr char kUpper[] = "0123456789ABCDEF";
            static constexpr char kLower[] = "0123456789abcdef";
            const char* digits = format[0] == 'x' ? kLower : kUpper;
            std::string out;
            uint64_t v = hexBits;
            // The body runs at least once so that zero yields "0".
            do {
                out.insert(out.begin(), digits[v & 15]);
                v >>= 4;
            } while (v);
            while (static_cast<int>(out.size()) < st->precision) out.insert(out.begin(), '0');
            return out;
        }
        default: break;
        }
        return General(exact, naturalPrecision);
    }
    return Custom(exact, format);
}

constexpr bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Strip(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Folds ASCII letters by hand, which keeps the result independent of the locale.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x + 32);
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y + 32);
        if (x != y) return false;
    }
    return true;
}

// Drops a leading '+' or '-' and tells whether it was '-'.
bool TakeSign(std::string_view& s) {
    if (s.empty() || (s.front() != '+' && s.front() != '-')) return false;
    const bool neg = s.front() == '-';
    s.remove_prefix(1);
    return neg;
}

template <class T>
std::optional<T> ParseIntegral(std::string_view text) {
    std::string_view s = Strip(text);
    const bool neg = TakeSign(s);
    if (s.empty()) return std::nullopt;
    uint64_t mag = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        // Checked before multiplying, so mag * 10 + 9 cannot wrap. The bound turns away a few
        // values that would still fit uint64_t, but they are far above any signed 64-bit result.
        if (mag > (std::numeric_limits<uint64_t>::max() - 9) / 10) return std::nullopt;
        mag = mag * 10 + static_cast<uint64_t>(c - '0');
    }
    constexpr uint64_t maxPos = static_cast<uint64_t>(std::numeric_limits<T>::max());
    if (!neg) {
        if (mag > maxPos) return std::nullopt;
        return static_cast<T>(mag);
    }
    if (mag > maxPos + 1) return std::nullopt;
    // The minimum has a magnitude one above the maximum, such as 2147483648 for int32_t, and
    // cannot be made by negating a T, so it is returned directly.
    if (mag == maxPos + 1) return std::numeric_limits<T>::min();
    return static_cast<T>(-static_cast<T>(mag));
}

template <class F>
std::optional<F> ParseFloating(std::string_view text) {
    std::string_view s = Strip(text);
    const bool neg = TakeSign(s);
    if (s.empty()) return std::nullopt;
    if (EqualsNoCase(s, "Infinity")) return neg ? -std::numeric_limits<F>::infinity() : std::numeric_limits<F>::infinity();
    if (EqualsNoCase(s, "NaN")) return std::numeric_limits<F>::quiet_NaN();
    // digits [. digits] [e [sign] digits]: from_chars alone would take "inf" or hex.
    size_t i = 0, mant = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++mant;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++mant;
    }
    // Digits on either side of the point are enough: ".5" and "5." pass, "." does not.
    if (mant == 0) return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        size_t ed = 0;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++ed;
        if (ed == 0) return std::nullopt;
    }
    if (i != s.size()) return std::nullopt;
    F value{};
    // The sign was removed earlier because from_chars takes no '+'; it is put back at the end, so
    // "-0" gives negative zero.
    auto res = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    if (res.ptr != s.data() + s.size()) return std::nullopt;
    if (res.ec == std::errc::result_out_of_range) {
        // Overflow reads as infinity and underflow as zero, as the platform does.
        long double wide = 0;
        // An out-of-range result leaves `value` unset, so the text is read again in the wider type
        // to tell too large from too small.
        auto r2 = std::from_chars(s.data(), s.data() + s.size(), wide, std::chars_format::general);
        if (r2.ec == std::errc::result_out_of_range) {
            // Beyond even long double: decide by the exponent's sign.
            const auto e = s.find_first_of("eE");
            wide = e != std::string_view::npos && e + 1 < s.size() && s[e + 1] == '-'
                       ? 0.0L
                       : std::numeric_limits<long double>::infinity();
        }
        value = static_cast<F>(wide);
    } else if (res.ec != std::errc{}) {
        return std::nullopt;
    }
    return neg ? -value : value;
}

}  // namespace

std::string FloatToText(float value) {
    if (!std::isfinite(value)) return NonFinite(value);
    // Widening to double is exact but exposes the float's error, 0.1f being about 0.10000000149;
    // seven digits cut that back to "0.1".
    return General(FromDouble(value, kFloatDigits), kFloatDigits);
}

std::string DoubleToText(double value) {
    if (!std::isfinite(value)) return NonFinite(value);
    return General(FromDouble(value, kDoubleDigits), kDoubleDigits);
}

std::string IntToText(int64_t value) { return std::to_string(value); }
std::string UIntToText(uint64_t value) { return std::to_string(value); }
std::string BoolToText(bool value) { return value ? "True" : "False"; }

std::string FixedText(double value, int decimals) {
    if (!std::isfinite(value)) return NonFinite(value);
    // Digits beyond the type's precision come out as zeros, and a negative `decimals` counts as 0.
    return Fixed(FromDouble(value, kDoubleDigits), std::max(0, decimals), false);
}

std::string FixedText(float value, int decimals) {
    if (!std::isfinite(value)) return NonFinite(value);
    return Fixed(FromDouble(value, kFloatDigits), std::max(0, decimals), false);
}

// The width counts digits only, not the minus sign. Going through FromInt makes the lowest int64_t
// work too.
std::string PaddedInt(int64_t value, int digits) {
    const Decimal d = FromInt(value);
    std::string ip = IntegerDigits(d);
    if (ip.empty()) ip = "0";
    while (static_cast<int>(ip.size()) < digits) ip.insert(ip.begin(), '0');
    return (d.negative ? "-" : "") + ip;
}

std::string FormatNumber(int32_t value, std::string_view format) {
    // Casting to uint32_t first keeps the hex form at 32 bits: -1 with "X" gives "FFFFFFFF", not
    // sixteen digits. 19 digits hold any int64_t, so the general text never needs an exponent.
    return FormatDecimal(FromInt(value), format, 19, true, static_cast<uint32_t>(value));
}

std::string FormatNumber(int64_t value, std::string_view format) {
    return FormatDecimal(FromInt(value), format, 19, true, static_cast<uint64_t>(value));
}

std::string FormatNumber(uint64_t value, std::string_view format) {
    // The largest uint64_t has 20 digits, one more than the signed limit.
    return FormatDecimal(FromUnsigned(value, false), format, 20, true, value);
}

std::string FormatNumber(double value, std::string_view format) {
    if (!std::isfinite(value)) return NonFinite(value);
    return FormatDecimal(FromDouble(value, kDoubleDigits), format, kDoubleDigits, false, 0);
}

std::string FormatNumber(float value, std::string_view format) {
    if (!std::isfinite(value)) return NonFinite(value);
    return FormatDecimal(FromDouble(value, kFloatDigits), format, kFloatDigits, false, 0);
}

std::optional<int32_t> ParseInt(std::string_view text) { return ParseIntegral<int32_t>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return ParseIntegral<int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseFloating<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseFloating<double>(text); }

std::optional<bool> ParseBool(std::string_view text) {
    const std::string_view s = Strip(text);
    if (EqualsNoCase(s, "true")) return true;
    if (EqualsNoCase(s, "false")) return false;
    return std::nullopt;
}

std::optional<uint32_t> ParseHex32(std::string_view text) {
    const std::string_view s = Strip(text);
    // Eight digits fill exactly 32 bits, so the shift below loses nothing. Leading zeros count
    // towards the limit.
    if (s.empty() || s.size() > 8) return std::nullopt;
    uint32_t v = 0;
    for (char c : s) {
        uint32_t n;
        if (c >= '0' && c <= '9') n = static_cast<uint32_t>(c - '0');
        else if (c >= 'a' && c <= 'f') n = static_cast<uint32_t>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F') n = static_cast<uint32_t>(c - 'A' + 10);
        else return std::nullopt;
        v = (v << 4) | n;
    }
    return v;
}

}  // namespace engine
