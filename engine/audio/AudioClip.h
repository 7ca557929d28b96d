#pragma once
// Audio clips: a name and a length. The headless backend never decodes samples;
// a clip only needs to know how long it sounds.
//
// A clip lives at a resource path without extension. The loader looks for
//   <path>.wav   a RIFF/WAVE file; the length comes from its header
//   <path>.clip  a sidecar text "length <seconds>" ('#' starts a comment)
// in that order (through engine::Resources, which caches them). Clips are
// immutable and shared.
#include <array>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/Resources.h"

namespace engine {

class AudioClip {
public:
    AudioClip(std::string name, double length) : name_(std::move(name)), length_(length) {}

    // The last segment of the resource path ("Audio/UI/click" -> "click").
    const std::string& Name() const { return name_; }
    // Seconds.
    double Length() const { return length_; }

    static constexpr std::array<std::string_view, 2> kAssetExtensions{".wav", ".clip"};
    static std::shared_ptr<const AudioClip> DecodeAsset(const AssetFile& file);

private:
    std::string name_;
    double length_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

// The clip at a resource path, or none when there is no clip there (no log).
// A clip file that exists but cannot be read is reported as an error, and gives none.
inline AudioClipPtr LoadAudioClip(std::string_view resourcePath) { return Resources::Load<AudioClip>(resourcePath); }

// Forgets the loaded clips (tests that swap the resource root); clears the
// whole resource cache.
inline void ClearAudioClipCache() { Resources::ClearCache(); }

// Readers of the two clip formats, for the loader and the checks of content.
// Both give none for malformed input; `error` then says why.
std::optional<double> ReadClipText(std::string_view text, std::string* error = nullptr);
std::optional<double> ReadWavLength(std::istream& in, std::string* error = nullptr);

}  // namespace engine
