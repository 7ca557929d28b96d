#pragma once
// Numbers to text and text to numbers, the same on every machine: the decimal
// separator is always ".", whatever the locale, and nothing here reads it.
//
// Float and double texts follow the general form of the game's platform: a float
// keeps at most 7 significant digits, a double at most 15, trailing zeros and a
// trailing point are dropped (12.34f -> "12.34", 1.2f -> "1.2", 10.0f -> "10",
// 0.033 rounded to 3 decimals times 100 -> "3.3", never "3.3000000000000003").
// Exponents appear from 1E+07 (float) / 1E+15 (double) up and from 1E-05 down.
//
// Formats ("0", "0.00", "F2", "D2", "N0", "X8", ...) first take the value's
// decimal digits at that same precision (7 for float, 15 for double) and then
// round the digits half away from zero: 2.675 with "0.00" gives "2.68", 0.5 with
// "0" gives "1", -0.5 gives "-1". A result that rounds to zero carries no sign.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Shortest general text: at most 7 significant digits for float, 15 for double.
std::string FloatToText(float value);
std::string DoubleToText(double value);
std::string IntToText(int64_t value);
std::string UIntToText(uint64_t value);
// "True" / "False".
std::string BoolToText(bool value);

// Fixed point with exactly `decimals` decimals (as "F2", "0.00"), halves away from zero.
std::string FixedText(double value, int decimals);
std::string FixedText(float value, int decimals);
// An integer written with at least `digits` digits ("D2": 5 -> "05", -5 -> "-05").
std::string PaddedInt(int64_t value, int digits);
// Two-digit field of a clock text: 5 -> "05", 12 -> "12", 123 -> "123".
inline std::string TwoDigits(int64_t value) { return PaddedInt(value, 2); }

// A numeric format as in a composite format item: the standard ones F/f, D/d,
// N/n (thousands groups with ","), X/x (hexadecimal of the two's complement, integers only), G/g, each
// with an optional precision; or a custom pattern of "0" and "#" digit places,
// one "." and "," thousands groups ("0", "00", "0.00", "#,##0.##"), with literal
// text before and after the digit places ('...' quotes and \ escapes allowed).
// An empty format gives the general text. A format that fits none of these, or a
// D/X format of a non-integer, gives the general text too (never an error).
std::string FormatNumber(int32_t value, std::string_view format);
std::string FormatNumber(int64_t value, std::string_view format);
std::string FormatNumber(uint64_t value, std::string_view format);
std::string FormatNumber(double value, std::string_view format);
std::string FormatNumber(float value, std::string_view format);

// Decimal integer: optional surrounding blanks (space, tab, CR, LF, VT, FF), an
// optional sign, then digits only. Anything else, or a value out of range, is none.
std::optional<int32_t> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
// Invariant decimal number ("." separator, optional exponent, "Infinity", "NaN"),
// surrounding blanks allowed, so a line ending in "\r" reads fine. Else none.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
// "True" / "False" in any letter case, surrounding blanks allowed. Else none.
std::optional<bool> ParseBool(std::string_view text);
// 1 to 8 hexadecimal digits, either case, no prefix, surrounding blanks allowed.
std::optional<uint32_t> ParseHex32(std::string_view text);

}  // namespace engine
