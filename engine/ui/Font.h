#pragma once
// Fonts for laying texts out: glyph advances and line metrics read from the
// font file itself (TrueType, .ttf/.ttc/.otf) with stb_truetype, so that the
// headless layout and the window's drawing measure texts alike. Without a font
// file a fixed metric stands in: half an em for narrow characters, a whole em
// for wide (CJK) ones.
//
// Sizes are font sizes in pixels (the em size). Main thread only (the advance
// cache is filled as texts are measured).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/io/Resources.h"

namespace engine::ui {

// The CJK font the game measures and draws its texts with: Debian's
// fonts-wqy-microhei (simplified and traditional Chinese, and Latin, in one face).
inline constexpr const char* kDefaultFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

class Font {
public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // From the bytes of a font file; none when they are no font stb can read.
    static std::shared_ptr<const Font> FromBytes(std::string name, std::string bytes, int faceIndex = 0);
    static std::shared_ptr<const Font> FromFile(const std::string& path, int faceIndex = 0);
    // The fixed stand-in metric.
    static std::shared_ptr<const Font> Fallback();

    static constexpr std::array<std::string_view, 3> kAssetExtensions{".ttf", ".ttc", ".otf"};
    static std::shared_ptr<const Font> DecodeAsset(const AssetFile& file);

    const std::string& Name() const { return name_; }
    bool IsFallback() const { return !info_; }

    // Horizontal advance of one code point at a size, in pixels.
    float Advance(char32_t codePoint, float size) const;
    bool HasGlyph(char32_t codePoint) const;
    float Ascent(float size) const { return ascent_ * Scale(size); }
    // Below the baseline (positive).
    float Descent(float size) const { return descent_ * Scale(size); }
    // Baseline to baseline.
    float LineHeight(float size) const { return (ascent_ + descent_ + lineGap_) * Scale(size); }

private:
    Font() = default;
    float Scale(float size) const { return unitsPerEm_ > 0 ? size / unitsPerEm_ : 0; }

    std::string name_;
    std::string bytes_;
    struct Info;
    std::unique_ptr<Info> info_;
    float unitsPerEm_ = 1;
    float ascent_ = 0.8f, descent_ = 0.2f, lineGap_ = 0;
    mutable std::unordered_map<char32_t, float> advances_;  // in font units
};

}  // namespace engine::ui
