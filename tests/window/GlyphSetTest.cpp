// The font atlas gets a glyph for every character the game's texts hold.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The non-ASCII characters of a UTF-8 text, each as its bytes.
std::set<std::string> Characters(const std::string& s) {
    std::set<std::string> out;
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const size_t len = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
        if (len > 1) out.insert(s.substr(i, len));
        i += len;
    }
    return out;
}

TEST(GlyphSet, HoldsEveryCharacterOfTheTablesTheTemplatesAndTheScreensTexts) {
    const std::set<std::string> glyphs = Characters(Read(fs::path(SG_BINARY_DIR) / "resources/Fonts/glyphs.txt"));
    ASSERT_GT(glyphs.size(), 500u);
    std::vector<fs::path> sources = {fs::path(SG_SOURCE_DIR) / "app/window/ShownTexts.txt"};
    for (const auto& e : fs::directory_iterator(fs::path(SG_SOURCE_DIR) / "content/config"))
        if (e.path().extension() == ".csv") sources.push_back(e.path());
    // The screen templates' own labels (a pop-up's title).
    for (const auto& e : fs::recursive_directory_iterator(fs::path(SG_SOURCE_DIR) / "content/resources"))
        if (e.path().extension() == ".tpl") sources.push_back(e.path());
    for (const auto& file : sources)
        for (const std::string& c : Characters(Read(file)))
            EXPECT_TRUE(glyphs.count(c)) << "\"" << c << "\" of " << file.filename().string();
    // Characters of both Chinese scripts.
    for (const char* c : {"车", "車", "厂", "廠", "该", "请"}) EXPECT_TRUE(glyphs.count(c)) << c;
}

}  // namespace
