/*
 * Turns an asset file into an immutable clip that holds a name and a length in seconds, without
 * decoding samples. DecodeAsset picks a reader by extension: ".wav" files are streamed through the
 * chunk walker, and anything else is read whole and parsed as text. Both readers give an empty
 * optional on bad input and put the reason in an optional error string, which DecodeAsset logs
 * with the file's path before giving null.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>

#include "engine/util/Log.h"

namespace engine {
namespace {

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// Assembles the value byte by byte, lowest first, as RIFF stores it, so the result does not depend
// on the host's byte order.
bool ReadU32(std::istream& in, uint32_t& v) {
    unsigned char b[4];
    if (!in.read(reinterpret_cast<char*>(b), 4)) return false;
    v = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
    return true;
}

bool ReadTag(std::istream& in, std::string& tag) {
    char b[4];
    if (!in.read(b, 4)) return false;
    tag.assign(b, 4);
    return true;
}

}  // namespace

std::optional<double> ReadClipText(std::string_view text, std::string* error) {
    std::optional<double> length;
    std::istringstream lines{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string key;
        if (!(words >> key)) continue;
        if (key != "length") {
            SetError(error, "line " + std::to_string(number) + ": unknown key \"" + key + "\"");
            return std::nullopt;
        }
        double value = 0;
        std::string rest;
        // The second extraction must fail: "length 2.5" passes, while "length 2.5 s" is rejected
        // for its trailing word.
        if (!(words >> value) || (words >> rest) || !std::isfinite(value) || value < 0) {
            SetError(error, "line " + std::to_string(number) + ": length must be one number of seconds, 0 or more");
            return std::nullopt;
        }
        // Reading goes on after a match, so a later length line replaces an earlier one, and a bad
        // line further down still fails the whole text.
        length = value;
    }
    if (!length) SetError(error, "no length");
    return length;
}

std::optional<double> ReadWavLength(std::istream& in, std::string* error) {
    std::string tag;
    uint32_t size = 0;
    if (!ReadTag(in, tag) || tag != "RIFF" || !ReadU32(in, size) || !ReadTag(in, tag) || tag != "WAVE") {
        SetError(error, "not a RIFF/WAVE file");
        return std::nullopt;
    }
    uint32_t byteRate = 0;
    bool haveFormat = false;
    while (ReadTag(in, tag) && ReadU32(in, size)) {
        if (tag == "fmt ") {
            if (size < 16) break;
            uint32_t formatAndChannels = 0, sampleRate = 0;
            // Format tag and channel count are two 16-bit fields taken in one read, as neither is
            // needed; these 12 bytes are what the skip below subtracts.
            if (!ReadU32(in, formatAndChannels) || !ReadU32(in, sampleRate) || !ReadU32(in, byteRate)) break;
            haveFormat = true;
            // Skip block align, bits and any extension, keeping the chunk's even padding.
            in.seekg(std::streamoff(size) - 12 + (size & 1), std::ios::cur);
        } else if (tag == "data") {
            if (!haveFormat || byteRate == 0) {
                SetError(error, "data before a usable format chunk");
                return std::nullopt;
            }
            // With 176400 bytes of data at 88200 bytes per second this gives 2.0 seconds.
            return double(size) / double(byteRate);
        } else {
            // Chunks start on even offsets, so a 5-byte chunk is skipped as 6.
            in.seekg(std::streamoff(size) + (size & 1), std::ios::cur);
        }
        if (!in) break;
    }
    SetError(error, "no data chunk");
    return std::nullopt;
}

std::shared_ptr<const AudioClip> AudioClip::DecodeAsset(const AssetFile& file) {
    std::optional<double> length;
    std::string error;
    if (file.extension == ".wav") {
        std::ifstream in(file.file, std::ios::binary);
        if (!in) error = "cannot be opened";
        else length = ReadWavLength(in, &error);
    } else {
        auto bytes = file.ReadBytes();
        if (!bytes) return nullptr;  // already reported
        length = ReadClipText(*bytes, &error);
    }
    if (!length) {
        Log::Error("Audio clip \"" + file.file.string() + "\" cannot be read: " + error);
        return nullptr;
    }
    return std::make_shared<const AudioClip>(file.Name(), *length);
}

}  // namespace engine
