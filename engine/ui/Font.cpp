/*
 * Reads font metrics with stb_truetype and turns them into pixel measures. FromFile and
 * DecodeAsset only fetch bytes; both hand them to FromBytes, which opens the face and stores its
 * metrics in font units. Advance looks glyphs up in that face later and scales the result to the
 * asked size. A font without info_ is the fixed metric, which Advance and HasGlyph answer for
 * without calling stb.
 */
#include "engine/ui/Font.h"

#include <stb_truetype.h>

#include <fstream>
#include <sstream>

#include "engine/util/Log.h"

namespace engine::ui {

// Defined here so that the header needs no stb types. The stb struct keeps a pointer into bytes_,
// so bytes_ must stay unchanged as long as info_ lives.
struct Font::Info {
    stbtt_fontinfo font;
};

// Must stay in this file: unique_ptr can delete Info only where the type is complete.
Font::~Font() = default;

std::shared_ptr<const Font> Font::FromBytes(std::string name, std::string bytes, int faceIndex) {
    std::shared_ptr<Font> f(new Font());
    f->name_ = std::move(name);
    f->bytes_ = std::move(bytes);
    const auto* data = reinterpret_cast<const unsigned char*>(f->bytes_.data());
    // The size test comes first because stb is given no length. Faces count from 0, so a file with
    // one face accepts index 0 but not 1.
    if (f->bytes_.size() < 12 || stbtt_GetNumberOfFonts(data) <= faceIndex) return nullptr;
    const int offset = stbtt_GetFontOffsetForIndex(data, faceIndex);
    if (offset < 0) return nullptr;
    auto info = std::make_unique<Info>();
    if (!stbtt_InitFont(&info->font, data, offset)) return nullptr;
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info->font, &ascent, &descent, &gap);
    // Pixels per unit for a size of 1, inverted: the units of one em.
    const float perPixel = stbtt_ScaleForMappingEmToPixels(&info->font, 1.0f);
    // With 2048 units to the em, perPixel is 1/2048 and this gives 2048.
    f->unitsPerEm_ = perPixel > 0 ? 1.0f / perPixel : 1;
    f->ascent_ = static_cast<float>(ascent);
    // stb reports the descent as negative below the baseline; the class keeps it positive.
    f->descent_ = static_cast<float>(-descent);
    f->lineGap_ = static_cast<float>(gap);
    f->info_ = std::move(info);
    return f;
}

std::shared_ptr<const Font> Font::FromFile(const std::string& path, int faceIndex) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    std::ostringstream ss;
    ss << in.rdbuf();
    const auto slash = path.find_last_of('/');
    return FromBytes(slash == std::string::npos ? path : path.substr(slash + 1), ss.str(), faceIndex);
}

// With one unit per em the metrics are fractions of the size: at size 20 the ascent is 16, the
// descent 4 and the line height 23.
std::shared_ptr<const Font> Font::Fallback() {
    std::shared_ptr<Font> f(new Font());
    f->name_ = "fixed";
    f->unitsPerEm_ = 1;
    f->ascent_ = 0.8f;
    f->descent_ = 0.2f;
    f->lineGap_ = 0.15f;
    return f;
}

std::shared_ptr<const Font> Font::DecodeAsset(const AssetFile& file) {
    auto bytes = file.ReadBytes();
    if (!bytes) return nullptr;
    auto font = FromBytes(file.Name(), std::move(*bytes));
    if (!font) Log::Error("Not a font file: " + file.file.string());
    return font;
}

namespace {
bool IsWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}
}  // namespace

// The cache holds font units, so one entry serves every size: 1024 units at 2048 per em and size
// 20 give 10 pixels. A code point the font lacks is measured, and cached, as glyph 0.
float Font::Advance(char32_t cp, float size) const {
    if (!info_) return (IsWide(cp) ? 1.0f : 0.5f) * size;
    auto it = advances_.find(cp);
    if (it == advances_.end()) {
        int advance = 0, bearing = 0;
        const int glyph = stbtt_FindGlyphIndex(&info_->font, static_cast<int>(cp));
        stbtt_GetGlyphHMetrics(&info_->font, glyph, &advance, &bearing);
        it = advances_.emplace(cp, static_cast<float>(advance)).first;
    }
    return it->second * Scale(size);
}

bool Font::HasGlyph(char32_t cp) const {
    if (!info_) return true;
    return stbtt_FindGlyphIndex(&info_->font, static_cast<int>(cp)) != 0;
}

}  // namespace engine::ui
