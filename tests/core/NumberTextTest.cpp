/*
 * Checks how amounts, durations, localized texts, rounded values, file names and hex colours are
 * turned into what the player sees or the game reads. Coin amounts and scene money follow
 * different cutting and rounding rules, so each has its own table. Duration texts fetch their unit
 * words by id through LanguageText, which the tests bind to fakes on a TestGame before formatting.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/Extension.h"
#include "core/LanguageText.h"
#include "core/VoNumber.h"
#include "engine/util/BigInt.h"
#include "tests/support/FakeTexts.h"
#include "tests/support/TestGame.h"

namespace {

using engine::BigInt;

// Unit words that show where each one went.
class WithTexts : public ::testing::Test {
protected:
    void SetUp() override {
        run_.game().Bind<LanguageText>(std::make_unique<testsupport::FakeTexts>(
            [](int id, std::span<const engine::FormatArg> params) -> std::optional<std::string> {
            switch (id) {
                case 260002: return "天";
                case 260003: return "时";
                case 260004: return "分";
                case 260005: return "秒";
                // Appends the first parameter, so a test can tell whether the arguments reached
                // the text lookup.
                case 7: return params.empty() ? "seven" : "seven " + params[0].Text();
                default: return std::nullopt;
            }
        }));
    }
    testsupport::TestGame run_;
};

// Amounts below 100000 print in full. Above that a three-digit lead is cut to a whole number, as
// 999999 gives 999K. A shorter lead keeps three decimals and is rounded to two with ties to even,
// then loses its trailing zeros: 1015000 is 1.015 and gives 1.02M, while 1225000 is 1.225 and
// gives 1.22M. The unit is chosen before rounding, so 99995000 becomes 100M. The unit index is the
// number of three-digit groups behind the lead: 90 digits give 30, the last name.
TEST(CoinText, FromBigIntegers) {
    const std::pair<const char*, const char*> cases[] = {
        {"0", "0"},
        {"12504", "12504"},
        {"99999", "99999"},
        {"100000", "100K"},
        {"100999", "100K"},
        {"999999", "999K"},
        {"1000000", "1M"},
        {"1005000", "1M"},  // 1.005 -> 1.00, ties to even
        {"1015000", "1.02M"},
        {"1234567", "1.23M"},
        {"1235000", "1.24M"},
        {"1225000", "1.22M"},
        {"1200000", "1.2M"},
        {"1234999", "1.23M"},  // later digits are cut, never rounded in
        {"9995000", "10M"},
        {"12345678", "12.34M"},
        {"12355000", "12.36M"},
        {"99995000", "100M"},
        {"123456789", "123M"},
        {"1000000000000000000000000", "1Sept"},        // 10^24
        {"100000000000000000000000000000", "100Oct"},  // 10^29
        {"123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123",
         "123ZZ"},  // 93 digits: the last name
        {"1234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234",
         "1.23" "31"},  // 94 digits: the unit index as a number
    };
    // The three entry points take a parsed number, digits, and digits through StringExtension;
    // they must agree on each row.
    for (const auto& [digits, text] : cases) {
        EXPECT_EQ(VoNumber::serializeNumber(BigInt::Parse(digits)), text) << digits;
        EXPECT_EQ(VoNumber::serializeNumber(std::string_view(digits)), text) << digits;
        EXPECT_EQ(StringExtension::GetCoinDanWei(digits), text) << digits;
    }
}

TEST(CoinText, ParsingRefusesWhatIsNotADecimalInteger) {
    // A leading minus is part of a valid integer; empty text, letters, a fraction or an exponent
    // is not.
    EXPECT_EQ(VoNumber::DeserializeNumber("-42").ToString(), "-42");
    for (const char* bad : {"", "abc", "1.5", "1e9"}) {
        EXPECT_THROW(VoNumber::DeserializeNumber(bad), engine::BigIntParseError) << bad;
        EXPECT_THROW(StringExtension::GetCoinDanWei(bad), engine::BigIntParseError) << bad;
    }
}

TEST(SceneMoneyText, Table) {
    const std::pair<double, const char*> cases[] = {
        {0, "0"},           {12, "12"},          {12.5, "12.50"},      {999, "999"},
        {999.5, "999.50"},  {999.999, "1000.00"}, {1000, "1K"},         {1000.4, "1K"},
        {1234, "1.23K"},    {12345, "12.34K"},   {123456, "123.45K"},  {999999, "999.99K"},
        {1239999, "1.23M"}, {1e24, "1Sept"},     {2.5e93, "2.5" "31"},
    };
    for (const auto& [m, text] : cases) EXPECT_EQ(Extension::MoneyFormat(m), text) << m;
    EXPECT_EQ(Extension::ToMoneyString(1234.0), "1.23K");
    EXPECT_EQ(Extension::ToMoneyString(int64_t{123456789}), "123.45M");
    EXPECT_EQ(Extension::ToMoneyString(int32_t{1500}), "1.5K");
    EXPECT_EQ(Extension::ToMoneyString(12.1f), "12.10");  // through its short text, not 12.100000381
    EXPECT_EQ(Extension::MoneyFormat(std::nan("")), "NaN");
}

// Hours appear only when they are not zero, and whole days are dropped: 90000 s is one day plus
// 3600 s and reads 01:00:00, while exactly one day reads 00:00.
TEST(ClockText, Table) {
    const std::pair<int, const char*> cases[] = {
        {0, "00:00"},      {5, "00:05"},         {59, "00:59"},     {125, "02:05"}, {3599, "59:59"},
        {3600, "01:00:00"}, {3725, "01:02:05"}, {86400, "00:00"}, {90000, "01:00:00"},
    };
    for (const auto& [s, text] : cases) EXPECT_EQ(VoNumber::GetTimeFormat2(s), text) << s;
}

TEST_F(WithTexts, DurationTextWithLocalizedWords) {
    // Parts that are zero are left out, so 0 s gives an empty text and 86460 s skips the hours.
    // 90061 is 86400 + 3600 + 60 + 1.
    const std::pair<int, const char*> cases[] = {
        {0, ""},
        {5, "5秒"},
        {60, "1分"},
        {125, "2分5秒"},
        {3600, "1时"},
        {3725, "1时2分5秒"},
        {86400, "1天"},
        {90061, "1天1时1分"},  // no seconds once days show
        {86460, "1天1分"},
    };
    for (const auto& [s, text] : cases) EXPECT_EQ(VoNumber::GetTimeFormatDayHanZi(s), text) << s;
    EXPECT_EQ(VoNumber::GetTimeFormatDayEng(90061), "1d1h 1m");
    // The blank belongs to the minutes, not to a gap between parts, so it stays in front even when
    // no hour precedes it.
    EXPECT_EQ(VoNumber::GetTimeFormatDayEng(125), " 2m 5s");
}

// The shipped unit words: Chinese runs its units together in both scripts,
// English keeps a blank before the minutes and the seconds.
TEST(DurationText, BlanksOnlyBetweenLatinUnitWords) {
    struct Language {
        const char* day;
        const char* hour;
        const char* minute;
        const char* second;
        const char* twoHours;  // 8225 s
        const char* twoMinutes;  // 125 s
        const char* aDay;  // 90061 s
    };
    // The three durations cover hours to seconds (8225 = 2*3600 + 17*60 + 5), a text that starts
    // with minutes, and one with days.
    for (const Language& l : {Language{"d", "h", "min", "s", "2h 17min 5s", " 2min 5s", "1d1h 1min"},
                              Language{"天", "小时", "分钟", "秒", "2小时17分钟5秒", "2分钟5秒", "1天1小时1分钟"},
                              Language{"天", "小時", "分鐘", "秒", "2小時17分鐘5秒", "2分鐘5秒", "1天1小時1分鐘"}}) {
        // A new run for each language, so the words bound for the previous one cannot be read
        // again.
        testsupport::TestGame run;
        run.game().Bind<LanguageText>(std::make_unique<testsupport::FakeTexts>(
            [&l](int id, std::span<const engine::FormatArg>) -> std::optional<std::string> {
                switch (id) {
                    case 260002: return l.day;
                    case 260003: return l.hour;
                    case 260004: return l.minute;
                    case 260005: return l.second;
                    default: return std::nullopt;
                }
            }));
        EXPECT_EQ(VoNumber::GetTimeFormatDayHanZi(8225), l.twoHours);
        EXPECT_EQ(VoNumber::GetTimeFormatDayHanZi(125), l.twoMinutes);
        EXPECT_EQ(VoNumber::GetTimeFormatDayHanZi(90061), l.aDay);
    }
}

TEST(DurationText, MissingWordsLeaveTheCounts) {
    testsupport::TestGame run;
    run.game().Bind<LanguageText>(std::make_unique<testsupport::FakeTexts>());
    // An id without a text adds nothing, and the blanks before minutes and seconds stay, so the
    // three counts remain apart.
    EXPECT_EQ(VoNumber::GetTimeFormatDayHanZi(3725), "1 2 5");
}

TEST(DurationText, UncalledForms) {
    // Once a larger unit shows, the smaller ones follow even at zero, unlike the localized form
    // above. The words are fixed, so no texts need to be bound.
    EXPECT_EQ(VoNumber::GetTimeFormat(3600), "1小时0分钟0秒");
    EXPECT_EQ(VoNumber::GetTimeFormat(61), "1分钟1秒");
    EXPECT_EQ(VoNumber::GetTimeFormat(90000), "25小时0分钟0秒");  // hours are not cut at a day
    EXPECT_EQ(VoNumber::GetTimeFormat(5), "5秒");
    // Same parts as GetTimeFormat but joined by colons and without padding, so 65 s reads 1:5 and
    // not 01:05.
    EXPECT_EQ(VoNumber::GetTimeFormat3(3661), "1:1:1");
    EXPECT_EQ(VoNumber::GetTimeFormat3(5), "5");
    EXPECT_EQ(VoNumber::GetTimeFormat3(65), "1:5");
}

TEST_F(WithTexts, LocalizedTextForms) {
    EXPECT_EQ(Extension::GetLanguage(7), "seven");
    EXPECT_EQ(Extension::GetLanguage(7, 12), "seven 12");
    EXPECT_EQ(Extension::GetLanguageById(7, "x"), "seven x");
    // The text in front is not used; the id alone decides the result.
    EXPECT_EQ(Extension::GetLanguage("ignored", 7), "seven");
    EXPECT_EQ(TextExtension::GetLanguage(7), "seven");
    EXPECT_EQ(Extension::GetLanguage(8), "");  // no text for the id
}

TEST(Extension, RoundAndNames) {
    EXPECT_EQ(Extension::Round(std::nullopt), 0);
    // The double nearest to 1.005 lies slightly below it, so rounding the stored binary value
    // would give 1.00.
    EXPECT_EQ(Extension::Round(1.005), 1.01);  // the decimal value, halves away from zero
    EXPECT_EQ(Extension::Round(-2.345), -2.35);
    EXPECT_EQ(Extension::Round(2.344), 2.34);
    EXPECT_EQ(Extension::GetNameWithoutPath("Prefab/uiprefabs/Main.prefab"), "Main");
    // Both kinds of slash separate folders, and only the last extension is taken off.
    EXPECT_EQ(Extension::GetNameWithoutPath("a\\b\\c.tar.gz"), "c.tar");
    EXPECT_EQ(Extension::GetNameWithoutPath("NoExt"), "NoExt");
}

}  // namespace

namespace {

// The digits are read as red, green, blue, alpha. Six digits get a full alpha added; shorter text
// is taken as the low end of the eight-digit number, so "FF" sets alpha alone and leaves the
// colour black. A leading # and the case of the letters make no difference.
TEST(Extension, ToColorFromHexText) {
    struct Case {
        const char* text;
        int r, g, b, a;
    };
    const Case cases[] = {
        {"00C763", 0x00, 0xC7, 0x63, 0xFF},    {"#00C763", 0x00, 0xC7, 0x63, 0xFF},
        {"#00C76380", 0x00, 0xC7, 0x63, 0x80}, {"8C8C8C", 0x8C, 0x8C, 0x8C, 0xFF},
        {"ff0000aa", 0xFF, 0x00, 0x00, 0xAA},  {"FF", 0, 0, 0, 0xFF},  // short text: high bytes 0
    };
    for (const auto& c : cases) {
        const engine::Color col = Extension::ToColor(c.text);
        EXPECT_EQ(col, engine::Color(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f)) << c.text;
    }
    // Text without digits, a letter outside hex, and more than eight digits are refused.
    for (const char* bad : {"", "#", "GG0000", "123456789"})
        EXPECT_THROW(Extension::ToColor(bad), std::invalid_argument) << bad;
}

}  // namespace
