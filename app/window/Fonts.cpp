#include "Fonts.h"

#include <stb_truetype.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace secondgear::window {

namespace {

// Texts are drawn from a few baked sizes, scaled down from the next one above,
// so they stay sharp from small labels to titles.
constexpr float kSizes[] = {14.0f, 22.0f, 34.0f, 52.0f};

}  // namespace

std::string ReadGlyphSet(const std::filesystem::path& resourceRoot, std::string& error) {
    const auto file = resourceRoot / "Fonts" / "glyphs.txt";
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "the glyph set " + file.string() + " is missing: only ASCII texts can be shown";
        return {};
    }
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool Fonts::Build(ImFontAtlas& atlas, const std::filesystem::path& fontFile, const std::string& glyphs,
                  std::string& error) {
    faces_.clear();
    cjk_ = false;
    error.clear();
    std::string data;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(fontFile, ec)) {
        error = "the font " + fontFile.string() + " is missing (Debian package fonts-wqy-microhei)";
    } else {
        std::ifstream in(fontFile, std::ios::binary);
        data.assign(std::istreambuf_iterator<char>(in), {});
        // The atlas builder stops the program on a font it cannot parse: check first.
        stbtt_fontinfo info;
        const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
        const int offset = data.size() > 12 ? stbtt_GetFontOffsetForIndex(bytes, 0) : -1;
        if (data.empty())
            error = "cannot read the font " + fontFile.string();
        else if (offset < 0 || !stbtt_InitFont(&info, bytes, offset) || stbtt_FindGlyphIndex(&info, 0x4E2D) == 0)
            error = "the font " + fontFile.string() + " is not a usable CJK font";
    }
    if (!error.empty()) {
        faces_.emplace_back(13.0f, atlas.AddFontDefault());
        return false;
    }

    ImFontGlyphRangesBuilder builder;
    builder.AddRanges(atlas.GetGlyphRangesDefault());
    builder.AddText(glyphs.data(), glyphs.data() + glyphs.size());
    builder.BuildRanges(&ranges_);
    for (float size : kSizes) {
        ImFontConfig cfg;
        cfg.OversampleH = 1;
        cfg.OversampleV = 1;
        cfg.PixelSnapH = true;
        // The atlas frees the copy it is given with its own allocator.
        void* copy = ImGui::MemAlloc(data.size());
        std::memcpy(copy, data.data(), data.size());
        cfg.FontDataOwnedByAtlas = true;
        ImFont* font = atlas.AddFontFromMemoryTTF(copy, static_cast<int>(data.size()), size, &cfg, ranges_.Data);
        faces_.emplace_back(size, font);
    }
    cjk_ = true;
    return true;
}

ImFont* Fonts::For(float pixels) const {
    if (faces_.empty()) return nullptr;
    for (const auto& [size, font] : faces_)
        if (size >= pixels) return font;
    return faces_.back().second;
}

}  // namespace secondgear::window
