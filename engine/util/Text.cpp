#include "engine/util/Text.h"

namespace engine {

size_t Utf16Length(std::string_view s) {
    size_t units = 0;
    size_t i = 0;
    const size_t n = s.size();
    auto cont = [&](size_t k) { return k < n && (static_cast<unsigned char>(s[k]) & 0xC0) == 0x80; };
    while (i < n) {
        const auto b = static_cast<unsigned char>(s[i]);
        size_t len = 1;
        size_t count = 1;
        if (b >= 0xC2 && b <= 0xDF && cont(i + 1)) {
            len = 2;
        } else if (b >= 0xE0 && b <= 0xEF && cont(i + 1) && cont(i + 2)) {
            const auto b1 = static_cast<unsigned char>(s[i + 1]);
            // Overlong forms and surrogate halves are not valid sequences.
            if (!((b == 0xE0 && b1 < 0xA0) || (b == 0xED && b1 >= 0xA0))) len = 3;
        } else if (b >= 0xF0 && b <= 0xF4 && cont(i + 1) && cont(i + 2) && cont(i + 3)) {
            const auto b1 = static_cast<unsigned char>(s[i + 1]);
            if (!((b == 0xF0 && b1 < 0x90) || (b == 0xF4 && b1 >= 0x90))) {
                len = 4;
                count = 2;
            }
        }
        units += count;
        i += len;
    }
    return units;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    if (from.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (true) {
        const size_t hit = text.find(from, pos);
        if (hit == std::string_view::npos) break;
        out.append(text, pos, hit - pos);
        out.append(to);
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
