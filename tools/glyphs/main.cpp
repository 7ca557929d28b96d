// glyphset OUT INPUT...: every character beyond ASCII that the inputs hold, once
// each, in code point order, written to OUT as UTF-8. The window builds its font
// atlas from this set, so any text the game can show has its glyphs.
// An input is a file or a folder (walked, text files only). Invalid UTF-8 is
// skipped.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

namespace fs = std::filesystem;

namespace {

// The extension is compared exactly, dot and case included, so "a.txt" is taken and "a.TXT" is
// not. Only the folder walk asks this; a file named on the command line is read whatever its
// extension.
bool IsText(const fs::path& p) {
    static const std::set<std::string> kinds = {".csv", ".txt", ".scene", ".tpl", ".prefab", ".json", ".h", ".cpp", ".md"};
    return kinds.count(p.extension().string()) > 0;
}

// Rejected input moves on by one byte, not by the length its lead byte announced, so a character
// that starts inside a broken sequence is still found.
void Collect(std::string_view s, std::set<char32_t>& out) {
    size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        const int len = b >= 0xF0 && b < 0xF5 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 && b < 0xE0 ? 2 : 0;
        if (len == 0 || i + len > s.size()) {
            ++i;
            continue;
        }
        // The mask keeps the payload bits of the lead byte: 4 bits for length 3. E4 B8 AD gives 4,
        // then 0x138, then 0x4E2D.
        char32_t cp = b & (0x7F >> len);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (c & 0x3F);
        }
        // Two-byte forms need no such test: lead bytes C0 and C1, which could only spell ASCII the
        // long way, are refused above.
        const bool overlong = (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000);
        if (!ok || overlong || (cp >= 0xD800 && cp < 0xE000) || cp > 0x10FFFF) {
            ++i;
            continue;
        }
        out.insert(cp);
        i += len;
    }
}

// Needs a code point of 0x80 or more, since even the shortest branch writes two bytes. Collect
// never stores ASCII, so main meets this.
void Append(std::string& s, char32_t cp) {
    if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    }
    s += static_cast<char>(0x80 | (cp & 0x3F));
}

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: glyphset OUT INPUT...\n");
        return 2;
    }
    // The ordered set does both jobs of the output: it drops repeats across inputs and yields code
    // points in ascending order.
    std::set<char32_t> set;
    for (int a = 2; a < argc; ++a) {
        const fs::path input = argv[a];
        std::error_code ec;
        if (fs::is_directory(input, ec)) {
            for (const auto& e : fs::recursive_directory_iterator(input, ec))
                if (e.is_regular_file() && IsText(e.path())) Collect(Read(e.path()), set);
        } else if (fs::is_regular_file(input, ec)) {
            Collect(Read(input), set);
        } else {
            std::fprintf(stderr, "glyphset: no file or folder %s\n", argv[a]);
            return 1;
        }
    }
    std::string text;
    for (char32_t cp : set) Append(text, cp);
    const fs::path out = argv[1];
    fs::create_directories(out.parent_path());
    std::ofstream o(out, std::ios::binary | std::ios::trunc);
    o << text;
    if (!o) {
        std::fprintf(stderr, "glyphset: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
