/*
 * Expands composite format text in one pass from left to right. FormatArgs copies plain
 * characters, folds doubled braces and parses each item into an index, an alignment and a format
 * part; FormatArg::Text then turns the chosen argument into text, which is padded to the width. An
 * item with a fault is copied whole and the scan goes on behind it. FromAny is the way in for
 * boxed values.
 */
#include "engine/util/Format.h"

#include "engine/util/NumberText.h"
#include "engine/util/Text.h"

namespace engine {
namespace {

// Wider than any text a screen shows; a larger width is a mistake in the data
// and would pad the result with that many blanks.
constexpr int kMaxAlignment = 10000;

// Tries the types in the order given. any_cast matches the stored type exactly and converts
// nothing, so a type missing from the list is not found even if a wider one is there; the result
// is then the empty text.
template <class... Ts>
FormatArg FirstOf(const std::any& v, bool& found) {
    FormatArg out{std::string()};
    found = false;
    auto try_one = [&]<class T>() {
        if (found) return;
        if (const T* p = std::any_cast<T>(&v)) {
            out = FormatArg(*p);
            found = true;
        }
    };
    (try_one.template operator()<Ts>(), ...);
    return out;
}

}  // namespace

FormatArg FormatArg::FromAny(const std::any& value) {
    bool found = false;
    // int64_t is long on some platforms and long long on others, so both spellings are listed;
    // once a type has matched, a repeat is skipped. A char becomes a one-letter text, while signed
    // char and unsigned char become numbers.
    FormatArg arg = FirstOf<int, int64_t, long long, unsigned, uint64_t, unsigned long long, short, unsigned short,
                            signed char, unsigned char, float, double, bool, char, std::string, std::string_view,
                            const char*>(value, found);
    return arg;
}

std::string FormatArg::Text(std::string_view format) const {
    return std::visit(
        [&](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>) return v;
            else if constexpr (std::is_same_v<T, bool>) return BoolToText(v);
            else if constexpr (std::is_same_v<T, float>) return format.empty() ? FloatToText(v) : FormatNumber(v, format);
            else if constexpr (std::is_same_v<T, double>) return format.empty() ? DoubleToText(v) : FormatNumber(v, format);
            else if constexpr (std::is_same_v<T, uint64_t>) return format.empty() ? UIntToText(v) : FormatNumber(v, format);
            else return format.empty() ? IntToText(v) : FormatNumber(v, format);
        },
        value_);
}

std::string FormatArgs(std::string_view f, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(f.size() + 16);
    size_t i = 0;
    const size_t n = f.size();
    while (i < n) {
        const char c = f[i];
        if (c == '}') {
            out.push_back('}');
            // A doubled brace and a lone one both give a single "}"; they differ only in how much
            // input is used up.
            i += (i + 1 < n && f[i + 1] == '}') ? 2 : 1;
            continue;
        }
        if (c != '{') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 < n && f[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }
        // A format item from i; on any fault it is copied as it stands.
        const size_t start = i;
        size_t close = f.find('}', i + 1);
        size_t nextOpen = f.find('{', i + 1);
        // In "{a {0}" the second brace comes before the close, so "{a " is copied and the scan
        // resumes at "{0}". The search began at i + 1, so i moves forward every time.
        if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close)) {
            // Unclosed: copy up to the next brace that could start something else.
            const size_t stop = nextOpen == std::string_view::npos ? n : nextOpen;
            out.append(f, start, stop - start);
            i = stop;
            continue;
        }
        const std::string_view item = f.substr(i + 1, close - i - 1);
        i = close + 1;
        auto literal = [&] { out.append(f, start, close + 1 - start); };

        size_t p = 0;
        size_t index = 0;
        bool digits = false;
        while (p < item.size() && item[p] >= '0' && item[p] <= '9') {
            index = index * 10 + static_cast<size_t>(item[p] - '0');
            // Keeps index from overflowing. p stays on the digit, which is neither a comma nor a
            // colon, so the test for the format part rejects the item.
            if (index > 1000000) break;
            digits = true;
            ++p;
        }
        while (p < item.size() && item[p] == ' ') ++p;
        int align = 0;
        bool ok = digits;
        if (ok && p < item.size() && item[p] == ',') {
            ++p;
            while (p < item.size() && item[p] == ' ') ++p;
            bool neg = false;
            if (p < item.size() && item[p] == '-') {
                neg = true;
                ++p;
            }
            bool any = false;
            while (p < item.size() && item[p] >= '0' && item[p] <= '9') {
                align = align * 10 + (item[p] - '0');
                any = true;
                ++p;
                // Stops at the first value above the limit, so align reaches at most 100009 and
                // cannot overflow however many digits follow.
                if (align > kMaxAlignment) break;
            }
            while (p < item.size() && item[p] == ' ') ++p;
            // At least one digit is required: "{0,}" and "{0,-}" are copied as written.
            ok = any && align <= kMaxAlignment;
            if (neg) align = -align;
        }
        std::string_view fmt;
        if (ok && p < item.size()) {
            // All that follows the first colon belongs to the format part, later colons included.
            // Anything else left over here, as in "{0x}", makes the item malformed.
            if (item[p] == ':') fmt = item.substr(p + 1);
            else ok = false;
        }
        if (!ok || index >= args.size()) {
            literal();
            continue;
        }
        std::string text = args[index].Text(fmt);
        // For "{0,6:0.00}" align is 6 and fmt is "0.00"; an argument text of "1.50" has length 4,
        // so two blanks go in front. With -6 they would follow it. A text longer than the width is
        // never cut.
        const size_t width = static_cast<size_t>(align < 0 ? -align : align);
        const size_t len = Utf16Length(text);
        if (len < width) {
            if (align > 0) out.append(width - len, ' ');
            out += text;
            if (align < 0) out.append(width - len, ' ');
        } else {
            out += text;
        }
    }
    return out;
}

}  // namespace engine
