/*
 * Decodes, encodes, measures and rewrites UTF-8 text. Utf8SequenceLength is the one judge of
 * validity: Utf16Length and Quote walk a text by its result and step a single byte where it gives
 * 0, so malformed input still moves them forward. The replace helpers and the ASCII filters work
 * on plain bytes without validating them.
 */
#include "engine/util/Text.h"

namespace engine {

size_t Utf8SequenceLength(std::string_view s, size_t i) {
    const size_t n = s.size();
    // The bounds test comes first, so a sequence cut off by the end of the text fails here instead
    // of reading past it.
    auto cont = [&](size_t k) { return k < n && (static_cast<unsigned char>(s[k]) & 0xC0) == 0x80; };
    // Reads s[i] unchecked, so callers must pass an index below the size.
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) return 1;
    // Lead bytes C0 and C1 could only encode values below U+0080, which one byte already holds, so
    // the range starts at C2.
    if (b >= 0xC2 && b <= 0xDF && cont(i + 1)) return 2;
    if (b >= 0xE0 && b <= 0xEF && cont(i + 1) && cont(i + 2)) {
        const auto b1 = static_cast<unsigned char>(s[i + 1]);
        // Overlong forms and surrogate halves are not valid sequences.
        return (b == 0xE0 && b1 < 0xA0) || (b == 0xED && b1 >= 0xA0) ? 0 : 3;
    }
    if (b >= 0xF0 && b <= 0xF4 && cont(i + 1) && cont(i + 2) && cont(i + 3)) {
        const auto b1 = static_cast<unsigned char>(s[i + 1]);
        // After F0, a second byte below 90 would be an overlong form of a value under U+10000;
        // after F4, one from 90 up would pass U+10FFFF.
        return (b == 0xF0 && b1 < 0x90) || (b == 0xF4 && b1 >= 0x90) ? 0 : 4;
    }
    return 0;
}

void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // For example, U+3000 gives E3 here, then 80 and 80 for its two groups of six zero bits.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

size_t Utf16Length(std::string_view s) {
    size_t units = 0;
    for (size_t i = 0; i < s.size();) {
        const size_t len = Utf8SequenceLength(s, i);
        units += len == 4 ? 2 : 1;
        i += len == 0 ? 1 : len;
    }
    return units;
}

std::string Quote(std::string_view s) {
    static const char* digits = "0123456789abcdef";
    std::string out = "\"";
    auto escaped = [&](const char* prefix, unsigned char b) {
        out += prefix;
        out += digits[b >> 4];
        out += digits[b & 15];
    };
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const size_t len = Utf8SequenceLength(s, i);
        if (len == 0) {
            escaped("\\x", b);
        } else if (b == '"' || b == '\\') {
            out += '\\';
            out += static_cast<char>(b);
        } else if (b == '\n') {
            out += "\\n";
        } else if (b == '\t') {
            out += "\\t";
        } else if (b == '\r') {
            out += "\\r";
        } else if (b < 0x20 || b == 0x7F) {
            escaped("\\x", b);
        } else if (b == 0xC2 && static_cast<unsigned char>(s[i + 1]) < 0xA0) {
            escaped("\\u00", static_cast<unsigned char>(s[i + 1]));  // U+0080 to U+009F
        } else {
            out.append(s, i, len);
        }
        i += len == 0 ? 1 : len;
    }
    out += '"';
    return out;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty pattern would match at every position without moving `pos`, and the loop would
    // never end.
    if (from.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (true) {
        const size_t hit = text.find(from, pos);
        if (hit == std::string_view::npos) break;
        out.append(text, pos, hit - pos);
        out.append(to);
        // Continues after the match in the source, so inserted text is not searched: "aaa" with
        // "aa" to "b" gives "ba".
        pos = hit + from.size();
    }
    out.append(text, pos);
    return out;
}

std::string ReplaceBackslashN(std::string_view text) { return ReplaceAll(text, "\\n", "\n"); }

std::string ReplaceBackslashU3000(std::string_view text) { return ReplaceAll(text, "\\u3000", "\u3000"); }

std::string ToLowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string DigitsOf(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c >= '0' && c <= '9') out.push_back(c);
    return out;
}

}  // namespace engine
