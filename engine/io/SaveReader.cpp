/*
 * Walks JSON text once with a single cursor, p_, checking the grammar as the caller asks for each
 * value. Numbers and plain strings come back as views into the input, and only a string with an
 * escape is rebuilt in scratch_, which the next such string overwrites. A method consumes just its
 * own value, so what may follow is checked by the next call, and by Finish at the end of the text.
 * Errors go through Fail, which throws with the cursor's offset, so where p_ stands at that moment
 * decides the position reported.
 */
#include "engine/io/SaveReader.h"

#include <charconv>
#include <vector>

#include "engine/util/Text.h"

namespace engine {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

const char* SaveReader::KindName(Kind k) {
    switch (k) {
        case Kind::Null: return "null";
        case Kind::Bool: return "boolean";
        case Kind::Number: return "number";
        case Kind::String: return "string";
        case Kind::Array: return "array";
        case Kind::Object: return "object";
    }
    return "value";
}

void SaveReader::Fail(const char* what) const { throw SaveSyntaxError(Offset(), what); }

// Matches the word alone: in nullx the x stays unread, and the next call refuses it.
void SaveReader::Literal(std::string_view word) {
    if (static_cast<size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word)
        Fail("unexpected word");
    p_ += word.size();
}

void SaveReader::ReadNull() {
    SkipSpace();
    Literal("null");
}

bool SaveReader::ReadBool() {
    SkipSpace();
    if (p_ != end_ && *p_ == 't') {
        Literal("true");
        return true;
    }
    Literal("false");
    return false;
}

// Checks the grammar and returns the text as written, leaving conversion to the caller. After a
// leading zero no further digit is taken, so 01 reads as 0 and the 1 is left to fail as the next
// token.
SaveReader::Number SaveReader::ReadNumber() {
    SkipSpace();
    const char* start = p_;
    if (p_ != end_ && *p_ == '-') ++p_;
    if (p_ == end_ || !IsDigit(*p_)) Fail("bad number");
    const char* digits = p_;
    bool zero = *p_ == '0';
    if (zero) ++p_;
    else
        while (p_ != end_ && IsDigit(*p_)) ++p_;
    // Order of magnitude of the first non-zero digit, to tell a number that
    // overflows a double from one that merely has many digits.
    int64_t magnitude = zero ? 0 : (p_ - digits) - 1;
    // Stays true while only zeros have been seen, because a zero such as 0e999 fits a double
    // whatever its exponent.
    bool allZero = zero;
    bool integer = true;
    if (p_ != end_ && *p_ == '.') {
        integer = false;
        ++p_;
        if (p_ == end_ || !IsDigit(*p_)) Fail("bad number");
        int64_t place = -1;
        for (; p_ != end_ && IsDigit(*p_); ++p_, --place)
            if (allZero && *p_ != '0') {
                // The first non-zero digit fixes the magnitude: in 0.05 the 5 stands at place -2.
                allZero = false;
                magnitude = place;
            }
    }
    if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
        integer = false;
        ++p_;
        bool negative = false;
        if (p_ != end_ && (*p_ == '+' || *p_ == '-')) negative = *p_++ == '-';
        if (p_ == end_ || !IsDigit(*p_)) Fail("bad number");
        int64_t e = 0;
        // Digits past the cap are still consumed but no longer counted, so e stays below ten
        // million and cannot overflow.
        for (; p_ != end_ && IsDigit(*p_); ++p_)
            if (e < 1000000) e = e * 10 + (*p_ - '0');
        // 123.4e5 starts with magnitude 2 and ends with 7.
        magnitude += negative ? -e : e;
    }
    // Doubles reach about 1.8e308, so smaller magnitudes need no check. The converter gives the
    // same error code for numbers too small for a double, and this test keeps 1e-400 from being
    // refused as too large.
    if (!allZero && magnitude > 300) {
        // Near or past the largest double: ask the converter.
        double v = 0;
        auto [q, ec] = std::from_chars(start, p_, v);
        if (ec == std::errc::result_out_of_range) {
            // Puts the cursor back so that the error names the start of the number.
            p_ = start;
            Fail("number too large");
        }
    }
    return {std::string_view(start, static_cast<size_t>(p_ - start)), integer};
}

std::string_view SaveReader::ReadString() {
    SkipSpace();
    if (p_ == end_ || *p_ != '"') Fail("expected a string");
    const char* start = ++p_;
    while (p_ != end_) {
        const unsigned char c = static_cast<unsigned char>(*p_);
        if (c == '"') {
            std::string_view out(start, static_cast<size_t>(p_ - start));
            ++p_;
            return out;
        }
        // The view cannot stand for escaped text, so the slow path takes over here, with start
        // marking what has already been checked.
        if (c == '\\') return StringSlow(start);
        if (c < 0x20) Fail("control character in a string");
        if (c < 0x80) {
            ++p_;
            continue;
        }
        const size_t n = Utf8SequenceLength(std::string_view(p_, static_cast<size_t>(end_ - p_)), 0);
        if (n == 0) Fail("invalid UTF-8 in a string");
        p_ += n;
    }
    Fail("unterminated string");
}

// Copies the checked part from start up to the first backslash, then goes on decoding into
// scratch_. The result is a view of that buffer, so a caller that needs it longer must copy it
// before reading another string.
std::string_view SaveReader::StringSlow(const char* start) {
    std::string& out = scratch_;
    out.assign(start, p_);
    while (p_ != end_) {
        const unsigned char c = static_cast<unsigned char>(*p_);
        if (c == '"') {
            ++p_;
            return out;
        }
        if (c < 0x20) Fail("control character in a string");
        if (c >= 0x80) {
            const size_t n = Utf8SequenceLength(std::string_view(p_, static_cast<size_t>(end_ - p_)), 0);
            if (n == 0) Fail("invalid UTF-8 in a string");
            out.append(p_, n);
            p_ += n;
            continue;
        }
        if (c != '\\') {
            out += static_cast<char>(c);
            ++p_;
            continue;
        }
        // A backslash as the last byte leaves the outer loop and ends as an unterminated string.
        if (++p_ == end_) break;
        switch (*p_) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                // Enters with p_ on the u and leaves it on the last hex digit, since the step
                // after the switch moves past that one. Hence five bytes are needed: the u and
                // four digits.
                auto hex4 = [&]() -> uint32_t {
                    if (end_ - p_ < 5) Fail("bad \\u escape");
                    uint32_t v = 0;
                    for (int k = 1; k <= 4; ++k) {
                        const int h = HexValue(p_[k]);
                        if (h < 0) Fail("bad \\u escape");
                        v = v * 16 + static_cast<uint32_t>(h);
                    }
                    p_ += 4;
                    return v;
                };
                uint32_t cp = hex4();
                if (cp >= 0xDC00 && cp <= 0xDFFF) Fail("lone low surrogate");
                if (cp >= 0xD800 && cp <= 0xDBFF) {
                    if (end_ - p_ < 3 || p_[1] != '\\' || p_[2] != 'u') Fail("lone high surrogate");
                    p_ += 2;
                    const uint32_t low = hex4();
                    if (low < 0xDC00 || low > 0xDFFF) Fail("lone high surrogate");
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                }
                AppendUtf8(out, cp);
                break;
            }
            default: Fail("bad escape");
        }
        ++p_;
    }
    Fail("unterminated string");
}

// The key may lie in scratch_, so compare or copy it before reading a string value.
std::string_view SaveReader::ReadKey() {
    const std::string_view key = ReadString();
    SkipSpace();
    if (p_ == end_ || *p_ != ':') Fail("expected ':'");
    ++p_;
    return key;
}

// Keeps the closing bracket of each open container on a heap stack, so deep nesting cannot exhaust
// the call stack. For [1,{"a":2}] the stack grows to ] and }, and after the 2 both are popped in
// turn.
void SaveReader::Skip() {
    std::vector<char> open;  // the containers we are inside, innermost last
    for (;;) {
        switch (Peek()) {
            case Kind::Null: ReadNull(); break;
            case Kind::Bool: ReadBool(); break;
            case Kind::Number:
                // A failed try consumes nothing, so ReadNumber starts at the same place.
                if (int64_t v = 0; !TryReadSmallInteger(v)) ReadNumber();
                break;
            case Kind::String: ReadString(); break;
            case Kind::Array:
                if (BeginArray()) {
                    open.push_back(']');
                    // A non-empty container has a first value to read before anything can be
                    // closed.
                    continue;
                }
                break;
            case Kind::Object:
                if (BeginObject()) {
                    open.push_back('}');
                    ReadKey();
                    continue;
                }
                break;
        }
        // A value ended: close what it ended, or go on to the next value.
        for (;;) {
            if (open.empty()) return;
            if (open.back() == ']') {
                if (MoreItems()) break;
            } else if (MoreMembers()) {
                ReadKey();
                break;
            }
            open.pop_back();
        }
    }
}

void SaveReader::SkipByteOrderMark() {
    if (end_ - p_ >= 3 && std::string_view(p_, 3) == "\xEF\xBB\xBF") p_ += 3;
}

void SaveReader::Finish() {
    SkipSpace();
    if (p_ != end_) Fail("text after the value");
}

}  // namespace engine
