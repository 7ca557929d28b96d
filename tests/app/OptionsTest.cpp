/*
 * Checks how ParseOptions reads the command line: which texts it takes as numbers, which ranges it
 * holds them to and what a refusal says. The tests go through Headless, which fills up a valid
 * command line around one flag under test, or through Refusal, which turns the UsageError of such
 * a line into its text. Accepted values are read from the returned Options, refused ones are
 * judged by the message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"

namespace {

using secondgear::Options;
using secondgear::ParseOptions;
using secondgear::UsageError;

// Adds "--seconds 1" unless that is the flag under test, so the pair under test appears once:
// "--seed", "0" is parsed as --headless --seconds 1 --seed 0.
Options Headless(const std::string& flag, const std::string& value) {
    std::vector<std::string> args = {"--headless"};
    if (flag != "--seconds") args.insert(args.end(), {"--seconds", "1"});
    args.insert(args.end(), {flag, value});
    return ParseOptions(args);
}

// The message of a refused command line; empty when it was accepted.
std::string Refusal(const std::string& flag, const std::string& value) {
    // Only UsageError is caught; another exception type escapes and fails the calling test.
    try {
        Headless(flag, value);
        return "";
    } catch (const UsageError& e) {
        return e.what();
    }
}

TEST(OptionsTest, NumbersArePlainDecimals) {
    struct Case {
        const char* flag;
        const char* text;
        double value;
    };
    for (const Case& c : std::vector<Case>{{"--seconds", "1", 1},
                                           {"--seconds", "0.5", 0.5},
                                           {"--seconds", ".5", 0.5},
                                           {"--seconds", "5.", 5},
                                           {"--seconds", "007", 7},
                                           {"--seconds", "1e3", 1000},
                                           {"--seconds", "2.5E-2", 0.025},
                                           {"--seconds", "1e+12", 1e12},
                                           {"--speed", "0.001", 0.001},
                                           {"--speed", "1e-3", 0.001},
                                           {"--speed", "1000000", 1e6},
                                           {"--speed", "60", 60}}) {
        SCOPED_TRACE(std::string(c.flag) + " " + c.text);
        const Options o = Headless(c.flag, c.text);
        // The comparison has no tolerance, so "1e-3" must give the same double as the literal
        // 0.001.
        EXPECT_EQ(std::string(c.flag) == "--seconds" ? o.seconds : *o.speed, c.value);
    }
    EXPECT_EQ(*Headless("--seed", "0").seed, 0u);
    // Leading zeros do not mean octal: 0042 is 42, not 34.
    EXPECT_EQ(*Headless("--seed", "0042").seed, 42u);
    // The largest value of 64 unsigned bits, 2^64 - 1; a detour through double would round it.
    EXPECT_EQ(*Headless("--seed", "18446744073709551615").seed, 18446744073709551615u);
    EXPECT_EQ(*Headless("--start-time", "0").startTime, 0);
    EXPECT_EQ(*Headless("--start-time", "1798761600").startTime, 1798761600);
    EXPECT_EQ(*Headless("--start-time", "253402300799").startTime, 253402300799);
}

TEST(OptionsTest, AnythingElseIsRefusedNamingTheText) {
    // Empty text, surrounding blanks, signs, hexadecimal, cut-off exponents and a full-width digit
    // are refused, and so is 1e400, which is beyond the range of a double.
    const std::vector<std::string> notNumbers = {
        "",    " 1",  "1 ",   "\t1",  "1\n", "+1",  "-1",  "0x10", "0x1p3", "inf",  "Infinity",
        "nan", "1e",  "1e+",  ".",    "e3",  "1..2", "1,5", "1_000", "１",    "1e400"};
    for (const char* flag : {"--seconds", "--speed"})
        for (const std::string& text : notNumbers) {
            SCOPED_TRACE(std::string(flag) + " [" + text + "]");
            EXPECT_NE(Refusal(flag, text).find(flag), std::string::npos);
        }
    // The upper limit is inclusive: 1e12 passes in the test above, one more is refused. 1e-400 is
    // too small for a double.
    for (const char* text : {"0", "0.0", "1e-400", "1e13", "1000000000001"})
        EXPECT_NE(Refusal("--seconds", text), "") << text;
    for (const char* text : {"0", "0.0009", "1e-300", "1000000.1", "1e7"})
        EXPECT_NE(Refusal("--speed", text).find("0.001 to 1000000"), std::string::npos) << text;
    // Seeds take digits only, so even 1e3 and 1.0 are refused; 18446744073709551616 is 2^64, one
    // past the limit.
    for (const char* text : {"", " -5", "\t-5", "-5", "+5", "-0", " 5", "5 ", "0x10", "1e3", "1.0",
                                    "18446744073709551616", "99999999999999999999999"})
        EXPECT_NE(Refusal("--seed", text).find("0 to 18446744073709551615"), std::string::npos) << "[" << text << "]";
    for (const char* text : {"-1", "1.5", "1e9", " 5"})
        EXPECT_NE(Refusal("--start-time", text).find("--start-time"), std::string::npos) << "[" << text << "]";
    EXPECT_NE(Refusal("--start-time", "253402300800").find("0 to 253402300799"), std::string::npos);
    // The whole message is compared, with the text quoted untrimmed and in its own case.
    for (const char* text : {"", "on", "Auto", " auto", "auto "})
        EXPECT_EQ(Refusal("--guide", text), std::string("--guide needs auto or off, not \"") + text + "\"") << text;
}

TEST(OptionsTest, TheGuideIsPlayedOrLeftToThePlayer) {
    EXPECT_EQ(Headless("--guide", "auto").guide, "auto");
    EXPECT_EQ(Headless("--guide", "off").guide, "off");
    EXPECT_FALSE(ParseOptions({"--headless", "--seconds", "1"}).guide);  // each front end's default
}

TEST(OptionsTest, TheTreeDumpIsAHeadlessRunsAndNeedsAFile) {
    EXPECT_EQ(Headless("--dump-tree", "t.json").dumpTree, std::filesystem::path("t.json"));
    EXPECT_NE(Refusal("--dump-tree", "").find("--dump-tree needs a file"), std::string::npos);
    try {
        // Calls ParseOptions directly, because Headless would put in the very flag that has to be
        // absent.
        ParseOptions({"--window", "--dump-tree", "t.json"});
        ADD_FAILURE() << "accepted in the window";
    } catch (const UsageError& e) {
        EXPECT_STREQ(e.what(), "--dump-tree needs --headless");
    }
}

}  // namespace
