/*
 * Checks the text helpers: Format with its indexed items, UTF-16 length, quoting for display, and
 * small replace and search functions. Format never fails on a bad item but leaves it in the output
 * as written, so much of the code compares malformed input with itself. Non-ASCII samples show
 * where characters are counted and not bytes.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/util/Format.h"
#include "engine/util/Text.h"

namespace {

using engine::Format;

TEST(Format, ItemsAlignmentAndFormatParts) {
    EXPECT_EQ(Format("{0}/{1} 的 {2} 没有空位", "A", "B", 3), "A/B 的 3 没有空位");
    EXPECT_EQ(Format("+{0} (+{1})", 12.5f, int64_t{7}), "+12.5 (+7)");
    // Argument 1 is first formatted to \"3.14\", then padded on the left to a width of 8; a
    // negative width pads on the right.
    EXPECT_EQ(Format("[{1,8:0.00}]", 0, 3.14159), "[    3.14]");
    EXPECT_EQ(Format("[{0,-5}]", "ab"), "[ab   ]");
    // Width counts characters: these three fill a width of 3, though they take nine bytes in
    // UTF-8.
    EXPECT_EQ(Format("[{0,3}]", "长文本"), "[长文本]");
    EXPECT_EQ(Format("[{0,4}]", "长"), "[   长]");
    EXPECT_EQ(Format("{0}{0}{1}", true, false), "TrueTrueFalse");
    EXPECT_EQ(Format("{0:D2}:{1:00}", 5, 7), "05:07");
    // Doubled braces become single ones and do not form an item, so the argument goes only to the
    // last {0}.
    EXPECT_EQ(Format("{{0}} is {0}", 1), "{0} is 1");
    EXPECT_EQ(Format("{0:F2}", 0.1 + 0.2), "0.30");
    // The sum is 0.30000000000000004 as a double; the default text drops that tail.
    EXPECT_EQ(Format("{0}", 0.1 + 0.2), "0.3");
    EXPECT_EQ(Format("{0}", 'x'), "x");
    // This is above the int32_t range and would turn negative if it passed through a signed 32-bit
    // value.
    EXPECT_EQ(Format("{0}", unsigned{4000000000u}), "4000000000");
}

TEST(Format, BadFormatTextIsCopiedAsWritten) {
    const struct {
        const char* format;
        const char* text;
    } cases[] = {
        {"{0}", "{0}"},                  // no argument for the index
        {"a {{b}} {1}", "a {b} {1}"},    // doubled braces still collapse
        {"{0", "{0"},                    // unclosed
        {"x}y", "x}y"},                  // lone closing brace
        {"{a}", "{a}"},                  // index not a number
        {"{}", "{}"},
        {"{0,x}", "{0,x}"},              // bad alignment
        {"{0,99999}", "{0,99999}"},      // alignment too wide
        {"{0 {1}", "{0 {1}"},
        {"{-1}", "{-1}"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Format(c.format), c.text) << c.format;
    // A bad item does not stop the others: the first {0} is filled in, the missing index and the
    // unclosed brace stay.
    EXPECT_EQ(Format("{0} {1} {0", "a"), "a {1} {0");
    EXPECT_EQ(Format("{0;x}", 1), "{0;x}");
}

TEST(Format, RuntimeAndBoxedArguments) {
    std::vector<engine::FormatArg> args;
    args.push_back(std::string("车"));
    args.push_back(engine::FormatArg::FromAny(std::any(42)));
    args.push_back(engine::FormatArg::FromAny(std::any(2.5)));
    args.push_back(engine::FormatArg::FromAny(std::any(std::string("s"))));
    // An argument of unknown type still counts as present, so {4} gives empty text and is not
    // copied as written.
    args.push_back(engine::FormatArg::FromAny(std::any(std::vector<int>{})));  // unknown: empty text
    EXPECT_EQ(engine::FormatArgs("{0}{1}{2}{3}[{4}]", args), "车422.5s[]");
}

TEST(Text, Utf16LengthCountsSurrogatePairsTwice) {
    EXPECT_EQ(engine::Utf16Length(""), 0u);
    EXPECT_EQ(engine::Utf16Length("abc"), 3u);
    EXPECT_EQ(engine::Utf16Length("引导文字"), 4u);
    EXPECT_EQ(engine::Utf16Length("a\u00e9\U0001F600"), 4u);  // 1 + 1 + 2
    // 15 for the opening tag, 1 for the character and 8 for the closing tag: markup counts like
    // other text.
    EXPECT_EQ(engine::Utf16Length("<color=#FF0000>红</color>"), 24u);
    EXPECT_EQ(engine::Utf16Length("\xff\xe4\xb8"), 3u);  // broken bytes count one each
}

TEST(Text, QuoteKeepsAnOutsideValueOnOneHarmlessLine) {
    struct Case {
        std::string text, quoted;
    };
    for (const Case& c : std::vector<Case>{
             {"", R"("")"},
             {"data/my save", R"("data/my save")"},
             {"say \"hi\" \\o/", R"("say \"hi\" \\o/")"},
             {"a\nb\tc\rd", R"("a\nb\tc\rd")"},
             {"\x1b[31mred\x07", R"("\x1b[31mred\x07")"},
             {std::string("nul\0x", 5), R"("nul\x00x")"},
             {"del\x7f", R"("del\x7f")"},
             {"二手车 é \U0001F600", "\"二手车 é \U0001F600\""},
             {"\xc2\x9b" "31m \xc2\x85", R"("\u009b31m \u0085")"},              // C1 controls
             {"\xff \xc0\xaf \xe4\xba \xed\xa0\x80", R"("\xff \xc0\xaf \xe4\xba \xed\xa0\x80")"},  // not UTF-8
         }) {
        EXPECT_EQ(engine::Quote(c.text), c.quoted);
    }
}

TEST(Text, Helpers) {
    // A backslash in front does not protect the pair: of the two before the last n, the first
    // stays and the second becomes part of the line break.
    EXPECT_EQ(engine::ReplaceBackslashN("a\\nb\\\\n"), "a\nb\\\n");
    // The last escape lacks a digit and is left alone.
    EXPECT_EQ(engine::ReplaceBackslashU3000("\\u3000\\u3000x\\u300"), "\u3000\u3000x\\u300");
    // Matches are taken from the left without overlap: the first two letters become b, the third
    // remains.
    EXPECT_EQ(engine::ReplaceAll("aaa", "aa", "b"), "ba");
    EXPECT_TRUE(engine::StartsWith("引导_1", "引导"));
    EXPECT_FALSE(engine::StartsWith("引", "引导"));
    EXPECT_EQ(engine::ToLowerAscii("Shadow_LIGHT 灯"), "shadow_light 灯");
    // Digits are gathered from the whole text, 86 and then 1, not just from its end.
    EXPECT_EQ(engine::DigitsOf("CarAE86(Clone)1"), "861");
    EXPECT_EQ(engine::DigitsOf("Customer"), "");
}

}  // namespace
