/*
 * Checks the conversions between numbers and text in both directions. Output is tested for default
 * digits, format strings and rounding; input for which spellings are accepted and what happens at
 * the edges of a type. The parsers return an optional, so bad text gives an empty result and not a
 * zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/util/Numeric.h"
#include "engine/util/NumberText.h"

namespace {

using engine::DoubleToText;
using engine::FloatToText;
using engine::FormatNumber;

TEST(NumberText, FloatKeepsSevenSignificantDigitsWithoutTrailingZeros) {
    // Seven significant digits are kept: 123.456789f ends in 4568 after rounding. Plain notation
    // reaches from 0.0001 up to seven whole digits; 0.00001 and 10000000 switch to an exponent.
    // Negative zero loses its sign.
    const struct {
        float v;
        const char* text;
    } cases[] = {
        {12.34f, "12.34"},      {1.2f, "1.2"},          {10.0f, "10"},         {0.0f, "0"},
        {-0.0f, "0"},           {-3.5f, "-3.5"},        {0.1f + 0.2f, "0.3"},  {1234567.0f, "1234567"},
        {123.456789f, "123.4568"}, {9999999.0f, "9999999"}, {10000000.0f, "1E+07"}, {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},    {1.5e-7f, "1.5E-07"},   {1.0f / 3.0f, "0.3333333"},
    };
    for (const auto& c : cases) EXPECT_EQ(FloatToText(c.v), c.text) << c.text;
    EXPECT_EQ(FloatToText(std::numeric_limits<float>::quiet_NaN()), "NaN");
    EXPECT_EQ(FloatToText(-std::numeric_limits<float>::infinity()), "-Infinity");
}

TEST(NumberText, DoubleKeepsFifteenSignificantDigits) {
    // Fifteen digits hide the binary tail of 0.1 + 0.2. The exponent starts at 1e15, the first
    // value with sixteen whole digits.
    const struct {
        double v;
        const char* text;
    } cases[] = {
        {engine::Round3(0.033) * 100, "3.3"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {2.5, "2.5"},
        {-1e-6, "-1E-06"},
        {100.0, "100"},
    };
    for (const auto& c : cases) EXPECT_EQ(DoubleToText(c.v), c.text) << c.text;
}

TEST(NumberText, FormatsRoundHalvesAwayFromZero) {
    // Halves are judged on the decimal digits, not on the stored binary value: 2.675 is held
    // slightly below that, yet gives 2.68. A result that rounds to zero drops its minus sign. A
    // percent sign multiplies by 100, so 0.256 becomes 26%. Text without digit places is printed
    // as it is, while an empty or unusable format falls back to the default text.
    const struct {
        double v;
        const char* format;
        const char* text;
    } cases[] = {
        {0.5, "0", "1"},           {1.5, "0", "2"},          {2.5, "0", "3"},         {-0.5, "0", "-1"},
        {1000.4, "0", "1000"},     {999.5, "0", "1000"},     {12.5, "0.00", "12.50"}, {999.999, "0.00", "1000.00"},
        {2.675, "0.00", "2.68"},   {1.005, "F2", "1.01"},    {3.14159, "F2", "3.14"}, {0.05, "F1", "0.1"},
        {-0.001, "F2", "0.00"},    {-1.25, "F1", "-1.3"},    {7.0, "F0", "7"},        {1234567.891, "N2", "1,234,567.89"},
        {5.0, "00", "05"},         {0.5, "#.00", ".50"},     {1234.5, "#,##0.#", "1,234.5"},
        {0.125, "0.##", "0.13"},   {2.0, "0.##", "2"},       {0.256, "0%", "26%"},    {12.0, "0' km'", "12 km"},
        {1234.0, "00:00", "12:34"}, {3.0, "abc", "abc"},     {1.25, "", "1.25"},      {2.5, "Q9", "2.5"},
        {2.5, "D2", "2.5"},        {123.456, "G4", "123.5"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.v, c.format), c.text) << c.v << " " << c.format;
    // A float is taken at 7 digits first: 0.125f is exact, 1.005f reads 1.005.
    EXPECT_EQ(FormatNumber(1.005f, "0.00"), "1.01");
    EXPECT_EQ(engine::FixedText(2.345f, 2), "2.35");
}

TEST(NumberText, IntegerFormats) {
    EXPECT_EQ(FormatNumber(5, "D2"), "05");
    // The D width counts digits only, so the sign comes on top; it is a minimum, and 123 is not
    // shortened by D2.
    EXPECT_EQ(FormatNumber(-5, "D3"), "-005");
    EXPECT_EQ(FormatNumber(123, "D2"), "123");
    EXPECT_EQ(FormatNumber(255, "X"), "FF");
    EXPECT_EQ(FormatNumber(255, "x4"), "00ff");
    // A negative int prints as its 32-bit two's complement pattern.
    EXPECT_EQ(FormatNumber(-1, "X"), "FFFFFFFF");
    EXPECT_EQ(FormatNumber(int64_t{1234567}, "N0"), "1,234,567");
    EXPECT_EQ(FormatNumber(12, "0.00"), "12.00");
    EXPECT_EQ(engine::TwoDigits(5), "05");
    EXPECT_EQ(engine::TwoDigits(59), "59");
    EXPECT_EQ(engine::TwoDigits(123), "123");
    // The lowest int64_t has no positive counterpart, so negating it before printing would
    // overflow.
    EXPECT_EQ(engine::IntToText(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
}

TEST(NumberText, ParseIntFailsOnBadText) {
    // Comparing an optional with a number also demands that it holds one: an empty result equals
    // no number.
    EXPECT_EQ(engine::ParseInt("42"), 42);
    EXPECT_EQ(engine::ParseInt(" -17 "), -17);
    EXPECT_EQ(engine::ParseInt("+3"), 3);
    EXPECT_EQ(engine::ParseInt("2147483647"), 2147483647);
    EXPECT_EQ(engine::ParseInt("-2147483648"), std::numeric_limits<int32_t>::min());
    // Overflow counts as bad text too: 2147483648 is one above the int32_t maximum and gives no
    // value, not a clamped one.
    for (const char* bad : {"", " ", "-", "12a", "1.0", "2147483648", "0x10", "1 2", "１"})
        EXPECT_FALSE(engine::ParseInt(bad).has_value()) << bad;
    EXPECT_EQ(engine::ParseInt64("10000000000"), 10000000000LL);
    EXPECT_FALSE(engine::ParseInt64("99999999999999999999").has_value());
}

TEST(NumberText, ParseFloatIsInvariantAndToleratesCarriageReturn) {
    EXPECT_EQ(engine::ParseFloat("1.5\r"), 1.5f);
    EXPECT_EQ(engine::ParseFloat(" -0.25 "), -0.25f);
    EXPECT_EQ(engine::ParseFloat("+2"), 2.0f);
    EXPECT_EQ(engine::ParseFloat("1e3"), 1000.0f);
    EXPECT_EQ(engine::ParseFloat(".5"), 0.5f);
    EXPECT_EQ(engine::ParseDouble("0.1"), 0.1);
    // Unlike the integer parsers, these accept numbers that are out of range: too large gives
    // infinity, too small gives 0. The dereference relies on a value being present.
    EXPECT_TRUE(std::isinf(*engine::ParseFloat("1e50")));
    EXPECT_TRUE(std::isinf(*engine::ParseDouble("1e999")));
    EXPECT_EQ(engine::ParseDouble("1e-999"), 0.0);
    EXPECT_TRUE(std::isnan(*engine::ParseFloat("NaN")));
    // The word \"inf\" is refused although \"NaN\" is read and overflow can yield infinity. A
    // comma is no decimal point here.
    for (const char* bad : {"", "1,5", "abc", "1.5x", "inf", "0x1p3", "--1", "."})
        EXPECT_FALSE(engine::ParseFloat(bad).has_value()) << bad;
}

TEST(NumberText, ParseBoolAndHex) {
    EXPECT_EQ(engine::ParseBool("True"), true);
    // An empty optional<bool> does not equal false, so this passes only if the text was really
    // read.
    EXPECT_EQ(engine::ParseBool("false\r"), false);
    EXPECT_EQ(engine::ParseBool("TRUE"), true);
    EXPECT_FALSE(engine::ParseBool("1").has_value());
    EXPECT_FALSE(engine::ParseBool("yes").has_value());
    // One to eight digits without a prefix are read as one number; with six the top byte stays 0.
    EXPECT_EQ(engine::ParseHex32("00C763"), 0x00C763u);
    EXPECT_EQ(engine::ParseHex32("00c76380"), 0x00C76380u);
    EXPECT_EQ(engine::ParseHex32("FFFFFFFF"), 0xFFFFFFFFu);
    for (const char* bad : {"", "#00C763", "0x10", "123456789", "G1"})
        EXPECT_FALSE(engine::ParseHex32(bad).has_value()) << bad;
}

}  // namespace
