#pragma once
// The font atlas: the CJK font baked at a few pixel sizes with the glyphs of
// every text the game can show (ASCII, and the set the build collects from the
// tables, the scenes and the code). Without the font file the atlas holds the
// built-in ASCII font and Chinese texts show as boxes.
#include <filesystem>
#include <string>
#include <vector>

#include <imgui.h>

namespace secondgear::window {

// Debian's fonts-wqy-microhei: simplified and traditional Chinese in one face.
inline constexpr const char* kDefaultFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

class Fonts {
public:
    // Adds the fonts to `atlas` (which must not be built yet). `glyphs` is UTF-8
    // text whose characters need glyphs. False with a message when the font file
    // cannot be used; the built-in font stands in then.
    bool Build(ImFontAtlas& atlas, const std::filesystem::path& fontFile, const std::string& glyphs, std::string& error);

    // A face for a text of `pixels` and the size to draw it at: the baked size
    // at or just below it (glyphs stay whole), or `pixels` itself past the largest.
    struct Face {
        ImFont* font;
        float size;
    };
    Face Pick(float pixels) const;
    ImFont* For(float pixels) const { return Pick(pixels).font; }
    bool HasCjk() const { return cjk_; }

private:
    std::vector<std::pair<float, ImFont*>> faces_;
    ImVector<ImWchar> ranges_;
    bool cjk_ = false;
};

// The glyph set the build wrote under the resource root ("Fonts/glyphs.txt");
// empty (with a message) when it is missing.
std::string ReadGlyphSet(const std::filesystem::path& resourceRoot, std::string& error);

}  // namespace secondgear::window
