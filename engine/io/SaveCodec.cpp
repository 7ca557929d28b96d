/*
 * Holds the non-template parts of the save codecs: text and floating output, number conversion and
 * the shared errors. The writers append to the caller's string, so a record builds up in one
 * buffer. The errors start with an empty path, which the codecs in the header extend as the
 * exception passes through them.
 */
#include "engine/io/SaveCodec.h"

#include "engine/util/Text.h"

namespace engine::save_detail {

void WriteString(std::string& out, std::string_view s) {
    static const char* hex = "0123456789abcdef";
    out += '"';
    size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            switch (c) {
                case '"': out += "\\\""; break;
                case '\\': out += "\\\\"; break;
                case '\n': out += "\\n"; break;
                case '\r': out += "\\r"; break;
                case '\t': out += "\\t"; break;
                case '\b': out += "\\b"; break;
                case '\f': out += "\\f"; break;
                default:
                    if (c < 0x20) {
                        out += "\\u00";
                        out += hex[c >> 4];
                        out += hex[c & 15];
                    } else {
                        out += static_cast<char>(c);
                    }
            }
            ++i;
            continue;
        }
        const size_t n = Utf8SequenceLength(s, i);
        if (n == 0) {
            out += "\xEF\xBF\xBD";  // U+FFFD for a byte that starts no valid sequence
            // Skipping only one byte lets a valid character right after the bad one survive.
            ++i;
        } else {
            out.append(s.substr(i, n));
            i += n;
        }
    }
    out += '"';
}

// Expects a finite value; the floating codec writes NaN and the infinities as texts before calling
// this.
void WriteDouble(std::string& out, double v) {
    char buf[32];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);  // shortest text that reads back exactly
    const std::string_view text(buf, static_cast<size_t>(p - buf));
    out += text;
    if (text.find_first_of(".e") == std::string_view::npos) out += ".0";  // stays a floating number
}

}  // namespace engine::save_detail

namespace engine::save_detail {

void Bad(const char* expected, SaveReader::Kind found) {
    throw SaveValueError({}, std::string("expected ") + expected + ", found " + SaveReader::KindName(found));
}

void OutOfRange(std::string_view integer) {
    throw SaveValueError({}, "integer " + std::string(integer) + " out of range");
}

double ToDouble(const SaveReader::Number& n) {
    const char* b = n.text.data();
    const char* e = b + n.text.size();
    // Integers beyond the 64-bit range fail here and fall through to the floating parse below.
    if (n.integer) {
        if (*b == '-') {
            int64_t s = 0;
            if (std::from_chars(b, e, s).ec == std::errc{}) return static_cast<double>(s);
        } else {
            uint64_t u = 0;
            if (std::from_chars(b, e, u).ec == std::errc{}) return static_cast<double>(u);
        }
    }
    double v = 0;
    // from_chars leaves v untouched on a range error, so the zero is chosen by sign: -1e-400 gives
    // -0.0.
    if (std::from_chars(b, e, v).ec == std::errc::result_out_of_range)
        return *b == '-' ? -0.0 : 0.0;  // the reader refuses the ones too large
    return v;
}

}  // namespace engine::save_detail
