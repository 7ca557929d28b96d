#pragma once
// A pull reader over JSON text: the caller asks for the value it expects next,
// so records are filled in one pass without a document in between.
//
// It accepts exactly strict JSON (RFC 8259): strings must be valid UTF-8 with no
// raw control characters and no lone surrogate escapes, numbers follow the JSON
// grammar, and a number too large for a double is an error. Anything else
// throws SaveSyntaxError with the byte offset. Skip() checks a whole value of
// any depth without recursion.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// The text is not JSON.
class SaveSyntaxError : public std::runtime_error {
public:
    SaveSyntaxError(size_t offset, const std::string& what)
        : std::runtime_error(what + " at byte " + std::to_string(offset)), offset_(offset) {}
    size_t offset() const { return offset_; }

private:
    size_t offset_;
};

class SaveReader {
public:
    enum class Kind : uint8_t { Null, Bool, Number, String, Array, Object };

    // A number as written; `integer` when it has neither fraction nor exponent.
    struct Number {
        std::string_view text;
        bool integer = false;
    };

    explicit SaveReader(std::string_view text) : begin_(text.data()), p_(text.data()), end_(text.data() + text.size()) {}

    // The kind of the next value (skips white space first).
    Kind Peek() {
        SkipSpace();
        if (p_ == end_) Fail("unexpected end of text");
        switch (*p_) {
            case 'n': return Kind::Null;
            case 't': case 'f': return Kind::Bool;
            case '"': return Kind::String;
            case '[': return Kind::Array;
            case '{': return Kind::Object;
            default:
                if (*p_ == '-' || (*p_ >= '0' && *p_ <= '9')) return Kind::Number;
                Fail("unexpected character");
        }
    }
    static const char* KindName(Kind k);

    // An integer of at most 18 digits without fraction or exponent, the common
    // case, read in one go; false (nothing read) for any other next value.
    bool TryReadSmallInteger(int64_t& out) {
        SkipSpace();
        const char* q = p_;
        const bool negative = q != end_ && *q == '-';
        if (negative) ++q;
        if (q == end_ || *q < '0' || *q > '9') return false;
        const char* digits = q;
        int64_t v = 0;
        if (*q == '0') ++q;
        else
            for (; q != end_ && *q >= '0' && *q <= '9' && q - digits < 18; ++q) v = v * 10 + (*q - '0');
        if (q != end_ && ((*q >= '0' && *q <= '9') || *q == '.' || *q == 'e' || *q == 'E')) return false;
        out = negative ? -v : v;
        p_ = q;
        return true;
    }
    void ReadNull();
    bool ReadBool();
    Number ReadNumber();
    // The text of a string: a view into the input, or, when it holds escapes,
    // into the reader's own buffer, valid until the next string is read.
    std::string_view ReadString();

    // if (BeginArray()) do { ...one value... } while (MoreItems());
    bool BeginArray() { return Open('[', ']'); }
    bool MoreItems() { return More(']'); }
    // if (BeginObject()) do { key = ReadKey(); ...one value... } while (MoreMembers());
    bool BeginObject() { return Open('{', '}'); }
    bool MoreMembers() { return More('}'); }
    // A member name and its colon.
    std::string_view ReadKey();

    // Passes over one value, checking it.
    void Skip();
    // Skips a UTF-8 byte order mark at the very start.
    void SkipByteOrderMark();
    // Only white space is left.
    void Finish();

    size_t Offset() const { return static_cast<size_t>(p_ - begin_); }
    const char* Position() const { return p_; }

    [[noreturn]] void Fail(const char* what) const;

private:
    void SkipSpace() {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }
    bool Open(char open, char close) {
        SkipSpace();
        if (p_ == end_ || *p_ != open) Fail(open == '[' ? "expected '['" : "expected '{'");
        ++p_;
        SkipSpace();
        if (p_ != end_ && *p_ == close) {
            ++p_;
            return false;
        }
        return true;
    }
    bool More(char close) {
        SkipSpace();
        if (p_ != end_) {
            if (*p_ == ',') {
                ++p_;
                return true;
            }
            if (*p_ == close) {
                ++p_;
                return false;
            }
        }
        Fail(close == ']' ? "expected ',' or ']'" : "expected ',' or '}'");
    }
    std::string_view StringSlow(const char* start);
    void Literal(std::string_view word);

    const char* begin_;
    const char* p_;
    const char* end_;
    std::string scratch_;
};

}  // namespace engine
