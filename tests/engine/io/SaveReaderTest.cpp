/*
 * Holds the streaming save reader to the behaviour of the JSON library, which serves as the
 * reference. One helper skips through a text to judge its syntax, another reads it value by value
 * into a library document, and the tests compare verdicts, dumps and number bits. Hand-picked
 * cases cover the grammar, seeded random damage covers what nobody listed, and very deep nesting
 * checks that skipping does not depend on the call stack.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "engine/io/SaveCodec.h"

using engine::SaveReader;
using engine::SaveSyntaxError;
using Json = nlohmann::ordered_json;

namespace {

// Skips the single top-level value and then requires the end of the text. Only syntax errors count
// as a refusal; another exception would escape and fail the test.
bool ReaderAccepts(std::string_view text) {
    try {
        SaveReader r(text);
        r.SkipByteOrderMark();
        r.Skip();
        r.Finish();
        return true;
    } catch (const SaveSyntaxError&) {
        return false;
    }
}

// With exceptions turned off, the library returns a discarded value for bad text.
bool LibraryAccepts(std::string_view text) { return !Json::parse(text, nullptr, false).is_discarded(); }

// What the reader hands out, as a document of the JSON library, to compare.
Json ReadAny(SaveReader& r) {
    switch (r.Peek()) {
        case SaveReader::Kind::Null: r.ReadNull(); return nullptr;
        case SaveReader::Kind::Bool: return r.ReadBool();
        case SaveReader::Kind::String: return std::string(r.ReadString());
        case SaveReader::Kind::Number: {
            const auto n = r.ReadNumber();
            const char* b = n.text.data();
            const char* e = b + n.text.size();
            int64_t i = 0;
            uint64_t u = 0;
            // Follows the library's choice of number type: signed for a minus, unsigned otherwise,
            // and double when the integer does not fit. So 18446744073709551615 stays an integer,
            // while 99999999999999999999 overflows and becomes a double.
            if (n.integer && *b == '-' && std::from_chars(b, e, i).ec == std::errc{}) return i;
            if (n.integer && *b != '-' && std::from_chars(b, e, u).ec == std::errc{}) return u;
            return engine::save_detail::ToDouble(n);
        }
        case SaveReader::Kind::Array: {
            Json a = Json::array();
            // BeginArray is false for an empty array, so the body runs only when there is an item
            // to read, and MoreItems decides after each one.
            if (r.BeginArray()) do a.push_back(ReadAny(r));
                while (r.MoreItems());
            return a;
        }
        case SaveReader::Kind::Object: {
            Json o = Json::object();
            if (r.BeginObject()) do {
                    std::string key(r.ReadKey());
                    // A repeated key keeps its first position and takes the last value.
                    o[key] = ReadAny(r);
                } while (r.MoreMembers());
            return o;
        }
    }
    return nullptr;
}

// A plain == would let 0.0 pass for -0.0.
bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(SaveReader, AcceptsExactlyStrictJson) {
    struct Case {
        const char* text;
        bool ok;
    };
    // Numbers too large for a double are refused, while those too small become zero. Escaped
    // surrogates must come in pairs, and raw text must be valid UTF-8, so overlong, cut and
    // out-of-range sequences fail.
    const Case cases[] = {
        {R"({"a":[1,-0,0.5e-3,1E+2,-12.25e0,true,false,null,{},[]]})", true},
        {" \t\r\n{ \"a\" : [ ] } \n", true},
        {"\xEF\xBB\xBF{}", true},
        {R"("\u00e9\ud83d\ude00\"\\\/\b\f\n\r\t")", true},
        {"\"\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80\"", true},
        {"1e-400", true},                  // below the smallest double: zero
        {"123456789012345678901234567890", true},
        {"1.7976931348623157e308", true},
        {"01", false}, {"1.", false}, {".5", false}, {"-", false}, {"1e", false}, {"1e+", false},
        {"+1", false}, {"0x10", false}, {"1e400", false}, {"-1e400", false}, {"1.8e308", false},
        {"[1,]", false}, {R"({"a":1,})", false}, {R"({"a" 1})", false}, {"[1 2]", false},
        {R"({1:2})", false}, {"[", false}, {"{", false}, {R"({"a":1}})", false}, {"", false}, {"  ", false},
        {"tru", false}, {"nul", false}, {"True", false}, {"NaN", false}, {"[1]x", false},
        {R"("\ud800")", false}, {R"("\udc00")", false}, {R"("\ud800\u0041")", false}, {R"("\q")", false},
        {R"("\u12g4")", false}, {R"("\u12)", false}, {"\"a\x01\"", false}, {"\"\xFF\"", false},
        {"\"\xC0\x80\"", false}, {"\"\xED\xA0\x80\"", false}, {"\"\xF4\x90\x80\x80\"", false},
        {"\"\xE4\xB8\"", false}, {"\"abc", false}, {"[\"a\" \"b\"]", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReaderAccepts(c.text), c.ok) << c.text;
        EXPECT_EQ(LibraryAccepts(c.text), c.ok) << "the JSON library disagrees on " << c.text;
    }
    // The one difference: the library takes a NUL byte between tokens for the end.
    EXPECT_FALSE(ReaderAccepts(std::string_view("{}\0{", 4)));
}

TEST(SaveReader, DamagedDocumentsAreJudgedAndReadAsTheJsonLibraryDoes) {
    const std::string sample =
        R"({"isInit":true,"coinNum":"1000","list":[1,-2,3.5,-0.0,1e-5,18446744073709551615,-9223372036854775808,)"
        R"(99999999999999999999],"m":{"7":{"1":[2,3]},"x":null},"s":"caf\u00e9 \ud83d\ude00 \"q\"\n",)"
        "\"u\":\"\xE4\xB8\xAD\",\"f\":[0.1,1.0,-1.5E+10,2.2250738585072014e-308,5e-324],\"b\":[true,false,null]}";
    ASSERT_TRUE(ReaderAccepts(sample));
    // The fixed seed and plain remainders make each run damage the sample in the same way, so a
    // failure can be repeated.
    std::mt19937 rng(20240305);
    // Mostly characters that matter to the grammar, so edits often land near valid JSON. It has no
    // NUL byte, on which the two parsers differ.
    const std::string alphabet = "{}[]\",:.-+eE0123456789 \\u\xC3\xA9\x01tfnrl";
    int accepted = 0;
    for (int round = 0; round < 20000; ++round) {
        std::string text = sample;
        const int edits = 1 + static_cast<int>(rng() % 3);
        for (int k = 0; k < edits; ++k) {
            // The text cannot run empty: three edits remove at most 12 bytes from a much longer
            // sample.
            const size_t at = rng() % text.size();
            const char c = alphabet[rng() % alphabet.size()];
            switch (rng() % 3) {
                case 0: text[at] = c; break;
                case 1: text.insert(text.begin() + static_cast<std::ptrdiff_t>(at), c); break;
                default: text.erase(at, 1 + rng() % 4); break;
            }
        }
        const bool library = LibraryAccepts(text);
        ASSERT_EQ(ReaderAccepts(text), library) << text;
        // Contents are compared only where both accept; for the rest the matching refusal is the
        // whole result.
        if (!library) continue;
        ++accepted;
        SaveReader r(text);
        ASSERT_EQ(ReadAny(r).dump(), Json::parse(text).dump()) << text;  // doubles print to the bit
    }
    EXPECT_GT(accepted, 500);  // the edits must leave enough documents that read
}

TEST(SaveReader, NumbersConvertAsTheJsonLibraryConvertsThem) {
    // Includes rounding edges: 9007199254740993 lies halfway between two doubles and goes to
    // 9007199254740992, and 2.5e-324 rounds up to the smallest subnormal. The library takes -0 as
    // an integer, giving +0.0, while -0.0 keeps its sign.
    for (const char* text : {"0", "-0", "-0.0", "1e-400", "-1e-400", "0.1", "2.5e-324", "4.9e-324", "3e-324",
                             "1.7976931348623157e308", "9007199254740993", "-9223372036854775809",
                             "18446744073709551616", "123456789012345678901234567890", "0.30000000000000004",
                             "1E2", "1e+2", "12.5e-1"}) {
        SaveReader r(text);
        const double ours = engine::save_detail::ToDouble(r.ReadNumber());
        EXPECT_TRUE(SameBits(ours, Json::parse(text).get<double>())) << text << " read as " << ours;
    }
}

TEST(SaveReader, SkipsDeepNestingWithoutRecursion) {
    // A reader that called itself for each bracket would need 200000 nested calls here.
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    EXPECT_TRUE(ReaderAccepts(deep));
    EXPECT_FALSE(ReaderAccepts(std::string(200000, '[') + std::string(199999, ']')));
    // The innermost brace is met by a square bracket, so the kind of each open container must be
    // remembered, even at this depth.
    EXPECT_FALSE(ReaderAccepts(std::string(100000, '[') + "{]" + std::string(99999, ']')));
}

}  // namespace
