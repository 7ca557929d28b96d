#include "Fonts.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

namespace secondgear::window {

namespace {

// The software renderer samples glyphs without filtering: a glyph drawn even a
// little smaller than it was baked loses its one-pixel strokes (an "i"
// vanishes). So small texts are drawn at the baked size just below theirs, at
// that size; above the largest one glyphs are grown, where strokes are thick.
constexpr float kSizes[] = {9, 10, 11, 12, 13, 14, 16, 18, 20, 22, 25, 28, 32};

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

Fonts::Face Fonts::Pick(float pixels) const {
    if (faces_.empty()) return {nullptr, pixels};
    if (!cjk_) return {faces_.front().second, pixels};
    if (pixels >= faces_.back().first) return {faces_.back().second, pixels};
    Face face{faces_.front().second, faces_.front().first};
    for (const auto& [size, font] : faces_)
        if (size <= pixels * 1.02f) face = {font, size};
    return face;
}

}  // namespace secondgear::window
