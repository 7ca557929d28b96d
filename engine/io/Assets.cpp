/*
 * Turns asset files into shared, immutable text, texture, sprite and material objects. Each
 * DecodeAsset returns null on failure, so no half-built asset gets out. Only the size is read from
 * a PNG; its pixels are not decoded here. Sprites and materials get their textures through
 * Resources::Load, so decoding one asset can load others.
 */
#include "engine/io/Assets.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/util/Log.h"

namespace engine {

// The view points into bytes_, so it must not outlive the asset. A leading UTF-8 byte order mark
// is skipped here but stays in bytes_.
std::string_view TextAsset::Text() const {
    std::string_view s(bytes_);
    if (s.starts_with("\xEF\xBB\xBF")) s.remove_prefix(3);
    return s;
}

std::shared_ptr<const TextAsset> TextAsset::DecodeAsset(const AssetFile& file) {
    auto bytes = file.ReadBytes();
    if (!bytes) return nullptr;
    return std::make_shared<const TextAsset>(file.Name(), std::move(*bytes));
}

std::optional<std::pair<int, int>> Texture::ReadPngSize(std::string_view b) {
    static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    // 24 bytes cover the 8-byte signature, the 4-byte chunk length, "IHDR" and two 4-byte sizes,
    // so be32(20) can read up to b[23].
    if (b.size() < 24 || b.substr(0, 8) != kSignature || b.substr(12, 4) != "IHDR") return std::nullopt;
    auto be32 = [&](size_t at) {
        // Each byte goes through unsigned char because a plain char may be signed, and 0x80 or
        // above would then fill the upper bits with ones. Bytes 0, 0, 1, 0 give 256.
        return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) << 24 |
               static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 16 |
               static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 8 |
               static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3]));
    };
    const uint32_t w = be32(16), h = be32(20);
    // The upper bound keeps both casts to int in range.
    if (w == 0 || h == 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF) return std::nullopt;
    return std::make_pair(static_cast<int>(w), static_cast<int>(h));
}

std::shared_ptr<const Texture> Texture::DecodeAsset(const AssetFile& file) {
    auto bytes = file.ReadBytes();
    if (!bytes) return nullptr;
    const auto size = ReadPngSize(*bytes);
    if (!size) {
        Log::Error("Not a PNG image: " + file.file.string());
        return nullptr;
    }
    return std::make_shared<const Texture>(file.Name(), size->first, size->second);
}

std::shared_ptr<const Sprite> Sprite::DecodeAsset(const AssetFile& file) {
    // Loads under the sprite's own path, so one file serves as both texture and sprite.
    auto texture = Resources::Load<Texture>(file.resourcePath);
    if (!texture) return nullptr;
    return std::make_shared<const Sprite>(file.Name(), std::move(texture), file.resourcePath);
}

std::shared_ptr<const Sprite> Sprite::MissingAsset(std::string_view path) {
    const std::string p(path);
    const auto slash = p.rfind('/');
    // "ui/icons/star" gives "star"; a path without a slash is used whole.
    const std::string name = slash == std::string::npos ? p : p.substr(slash + 1);
    // Not const yet, so that placeholder_ can be set before the sprite is handed out.
    auto sprite = std::make_shared<Sprite>(name, std::make_shared<const Texture>(name, 64, 64), p);
    sprite->placeholder_ = true;
    return sprite;
}

// A missing property reads as 0, the same as one set to 0.
float Material::GetFloat(std::string_view property) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
}

Material::Vector4 Material::GetColor(std::string_view property) const {
    auto it = colors_.find(property);
    return it == colors_.end() ? Vector4{} : it->second;
}

Material::Vector4 Material::GetVector(std::string_view property) const {
    auto it = vectors_.find(property);
    return it == vectors_.end() ? Vector4{} : it->second;
}

std::shared_ptr<const Texture> Material::GetTexture(std::string_view property) const {
    auto it = textures_.find(property);
    return it == textures_.end() ? nullptr : it->second;
}

std::optional<Material> Material::Parse(std::string name, std::string_view json, std::string* error) {
    auto fail = [&](std::string why) -> std::optional<Material> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    // With exceptions turned off, malformed JSON comes back as a discarded value.
    const auto doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return fail("not a JSON object");
    Material m(std::move(name));
    // Three numbers leave alpha at 1 for a colour and w at 0 for a vector.
    auto vec4 = [](const nlohmann::json& v, Vector4& out, float last) {
        if (!v.is_array() || v.size() < 3 || v.size() > 4) return false;
        out = {0, 0, 0, last};
        for (size_t i = 0; i < v.size(); ++i) {
            // `out` may be half filled at this point; the caller drops it on false.
            if (!v[i].is_number()) return false;
            out[i] = v[i].get<float>();
        }
        return true;
    };
    // Keys come in sorted order, not file order, so with several mistakes the first by name is
    // reported. An empty object passes and leaves the material's defaults.
    for (const auto& [key, v] : doc.items()) {
        if (key == "shader") {
            if (!v.is_string()) return fail("\"shader\" must be a text");
            m.shader_ = v.get<std::string>();
        } else if (key == "floats" || key == "colors" || key == "vectors" || key == "textures") {
            if (!v.is_object()) return fail("\"" + key + "\" must be an object");
            for (const auto& [prop, pv] : v.items()) {
                if (key == "floats") {
                    if (!pv.is_number()) return fail("float \"" + prop + "\" must be a number");
                    m.floats_[prop] = pv.get<float>();
                } else if (key == "textures") {
                    if (!pv.is_string()) return fail("texture \"" + prop + "\" must be a resource path");
                    auto t = Resources::Load<Texture>(pv.get<std::string>());
                    // One texture that does not load fails the whole material.
                    if (!t) return fail("texture \"" + prop + "\" not found: " + pv.get<std::string>());
                    m.textures_[prop] = std::move(t);
                } else {
                    Vector4 out;
                    if (!vec4(pv, out, key == "colors" ? 1.0f : 0.0f)) return fail(key + " \"" + prop + "\" must be 3 or 4 numbers");
                    (key == "colors" ? m.colors_ : m.vectors_)[prop] = out;
                }
            }
        } else {
            // Rejecting unknown keys makes a typo such as "color" an error instead of a section
            // that is silently ignored.
            return fail("unknown key \"" + key + "\"");
        }
    }
    return m;
}

std::shared_ptr<const Material> Material::DecodeAsset(const AssetFile& file) {
    auto bytes = file.ReadBytes();
    if (!bytes) return nullptr;
    std::string error;
    auto m = Parse(file.Name(), *bytes, &error);
    if (!m) {
        Log::Error("Material " + file.file.string() + ": " + error);
        return nullptr;
    }
    return std::make_shared<const Material>(std::move(*m));
}

}  // namespace engine
