/*
 * Pins down how BigInt reads, prints, calculates and converts at the limits of the built-in types,
 * and how WallClock switches between a set time and the system's. Results are mostly compared as
 * decimal text, because the values of interest do not fit an int64_t.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/util/BigInt.h"
#include "engine/util/WallClock.h"

namespace {

using engine::BigInt;

TEST(BigInt, ParsesStrictlyAndPrintsDigits) {
    struct Case {
        const char* text;
        const char* printed;  // null: refused
    };
    const Case cases[] = {
        {"0", "0"},          {"-0", "0"},         {"+17", "17"},      {"007", "7"},
        {" 42\r\n", "42"},   {"-123", "-123"},    {"", nullptr},      {"-", nullptr},
        {"1 000", nullptr},  {"12a", nullptr},    {"0x10", nullptr},  {"1e5", nullptr},
        {"1.0", nullptr},    {"--1", nullptr},    {"\xef\xbc\x91", nullptr},
        {"123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123",
         "123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123"},
    };
    // Each refused text goes through both entry points: TryParse returns nothing where Parse
    // throws. Outer whitespace, a plus sign and leading zeros are accepted but do not survive
    // printing.
    for (const auto& c : cases) {
        auto v = BigInt::TryParse(c.text);
        if (!c.printed) {
            EXPECT_FALSE(v) << c.text;
            EXPECT_THROW(BigInt::Parse(c.text), engine::BigIntParseError) << c.text;
        } else {
            // ASSERT ends the test here, so the dereference below never sees an empty result.
            ASSERT_TRUE(v) << c.text;
            EXPECT_EQ(v->ToString(), c.printed);
        }
    }
    // A tampered, oversized text is refused before it reaches GMP.
    EXPECT_TRUE(BigInt::TryParse(std::string(BigInt::kMaxDigits, '9')));
    // The limit itself is still accepted, as the line above shows; one digit more is not.
    EXPECT_FALSE(BigInt::TryParse(std::string(BigInt::kMaxDigits + 1, '9')));
    EXPECT_FALSE(BigInt::TryParse(std::string(50'000'000, '9')));
}

TEST(BigInt, ArithmeticAndConversions) {
    const BigInt big = BigInt::Parse("100000000000000000000");  // 10^20
    EXPECT_EQ(big, BigInt::Pow10(20));
    // 10^20 is beyond int64_t, yet the small 5 comes back exactly after adding and subtracting it.
    EXPECT_EQ((big + 5 - big).ToString(), "5");
    EXPECT_EQ((BigInt(3) - 10).ToString(), "-7");
    EXPECT_EQ((big * 3).DigitCount(), 21u);
    // The sign is not counted, and zero has one digit.
    EXPECT_EQ(BigInt(-12345).DigitCount(), 5u);
    EXPECT_EQ(BigInt(0).DigitCount(), 1u);
    EXPECT_EQ(BigInt::Parse("123456789").DivPow10(6).ToString(), "123");
    EXPECT_EQ((BigInt(-7) / 2).ToString(), "-3");  // toward zero
    // The remainder takes the sign of the dividend, which fits the quotient: -3 * 2 + -1 = -7.
    EXPECT_EQ((BigInt(-7) % 2).ToString(), "-1");
    EXPECT_THROW(BigInt(1) / 0, std::domain_error);
    EXPECT_LT(BigInt(-1), BigInt(0));
    EXPECT_GT(big, BigInt(std::numeric_limits<int64_t>::max()));

    // Fractions are cut toward zero on both sides; NaN and infinity become 0 instead of failing.
    EXPECT_EQ(BigInt::FromDouble(12.99).ToString(), "12");
    EXPECT_EQ(BigInt::FromDouble(-12.99).ToString(), "-12");
    EXPECT_EQ(BigInt::FromDouble(1e20).ToString(), "100000000000000000000");
    EXPECT_EQ(BigInt::FromDouble(std::nan("")).ToString(), "0");
    EXPECT_EQ(BigInt::FromDouble(INFINITY).ToString(), "0");
    // Nearest double, not truncated: 2^53 + 1 rounds to even (2^53), 2^54 - 1 up to 2^54.
    EXPECT_EQ(BigInt::Parse("9007199254740993").ToDouble(), 9007199254740992.0);
    EXPECT_EQ(BigInt::Parse("18014398509481983").ToDouble(), 18014398509481984.0);
    // 10^400 is above the largest double, about 1.8 * 10^308.
    EXPECT_EQ(BigInt::Pow10(400).ToDouble(), INFINITY);
    EXPECT_EQ(BigInt(std::numeric_limits<int64_t>::min()).ToInt64(), std::numeric_limits<int64_t>::min());
    // Values out of range stop at the nearest int64_t limit instead of wrapping.
    EXPECT_EQ(big.ToInt64(), std::numeric_limits<int64_t>::max());
    EXPECT_EQ((-big).ToInt64(), std::numeric_limits<int64_t>::min());
}

TEST(WallClock, SetAdvanceAndRelease) {
    engine::WallClock clock;
    // A quarter of a second is exact in binary, so the times can be compared with EXPECT_EQ.
    clock.Set(1700000000.25);
    EXPECT_EQ(clock.Now(), 1700000000.25);
    clock.Advance(60);
    EXPECT_EQ(clock.Now(), 1700000060.25);
    clock.UseSystem();
    EXPECT_FALSE(clock.IsFixed());
    const double sys = clock.Now();
    // On the system clock Advance adds an offset, and time keeps running; hence GE and not EQ. The
    // second UseSystem drops the offset again.
    clock.Advance(3600);
    EXPECT_GE(clock.Now(), sys + 3600);
    clock.UseSystem();
    EXPECT_LT(clock.Now(), sys + 3600);
}

}  // namespace
