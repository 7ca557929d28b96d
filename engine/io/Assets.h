#pragma once
// The asset kinds the engine loads itself (Resources::Load<T>): text assets,
// textures, sprites and materials. Headless, images are never decoded: a texture
// knows its size from the PNG header.
//
// Files under the resource root:
//   text asset  .txt .bytes .json .csv .xml .yaml .html .htm .fnt  (raw bytes)
//   texture     .png
//   sprite      .png (the whole texture as one sprite)
//   material    .mat, a JSON object: {"shader": "UI/Default",
//               "floats": {"_XZ": 0}, "colors": {"_Color": [1, 1, 1, 1]},
//               "vectors": {"_Center": [0, 0, 0, 0]}, "textures": {"_MainTex": "Textures/x"}}
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/Resources.h"

namespace engine {

class TextAsset {
public:
    TextAsset(std::string name, std::string bytes) : name_(std::move(name)), bytes_(std::move(bytes)) {}
    const std::string& Name() const { return name_; }
    // The file as it is ("Config/ConfigData" is binary).
    const std::string& Bytes() const { return bytes_; }
    // The bytes read as UTF-8 text, without a leading byte order mark.
    std::string_view Text() const;

    static constexpr std::array<std::string_view, 9> kAssetExtensions{".txt", ".bytes", ".json", ".csv", ".xml",
                                                                      ".yaml", ".html", ".htm", ".fnt"};
    static std::shared_ptr<const TextAsset> DecodeAsset(const AssetFile& file);

private:
    std::string name_;
    std::string bytes_;
};

class Texture {
public:
    Texture(std::string name, int width, int height) : name_(std::move(name)), width_(width), height_(height) {}
    const std::string& Name() const { return name_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    static constexpr std::array<std::string_view, 1> kAssetExtensions{".png"};
    static std::shared_ptr<const Texture> DecodeAsset(const AssetFile& file);
    // Width and height from the header of a PNG file; none when it is not one.
    static std::optional<std::pair<int, int>> ReadPngSize(std::string_view bytes);

private:
    std::string name_;
    int width_;
    int height_;
};

class Sprite {
public:
    Sprite(std::string name, std::shared_ptr<const Texture> texture, std::string path = {})
        : name_(std::move(name)), texture_(std::move(texture)), path_(std::move(path)) {}
    const std::string& Name() const { return name_; }
    // The resource path it was loaded from (front ends decode the picture by it).
    const std::string& Path() const { return path_; }
    // A stand-in for a picture that content names and that does not exist.
    bool IsPlaceholder() const { return placeholder_; }
    // Content fields that name a missing picture get this stand-in (64 x 64),
    // with a warning, instead of nothing.
    static std::shared_ptr<const Sprite> MissingAsset(std::string_view path);
    const std::shared_ptr<const Texture>& GetTexture() const { return texture_; }
    int Width() const { return texture_ ? texture_->Width() : 0; }
    int Height() const { return texture_ ? texture_->Height() : 0; }

    static constexpr std::array<std::string_view, 1> kAssetExtensions{".png"};
    static std::shared_ptr<const Sprite> DecodeAsset(const AssetFile& file);

private:
    std::string name_;
    std::shared_ptr<const Texture> texture_;
    std::string path_;
    bool placeholder_ = false;
};

// A material's named properties. Loaded materials are shared and read-only;
// code that changes one works on a copy (a renderer's own material).
class Material {
public:
    using Vector4 = std::array<float, 4>;  // colours are r, g, b, a

    explicit Material(std::string name = {}, std::string shader = {})
        : name_(std::move(name)), shader_(std::move(shader)) {}

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Shader() const { return shader_; }

    bool HasFloat(std::string_view property) const { return floats_.count(std::string(property)) != 0; }
    // An unset property reads 0 (a colour or vector reads all zeros).
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value) { floats_[std::string(property)] = value; }
    bool HasColor(std::string_view property) const { return colors_.count(std::string(property)) != 0; }
    Vector4 GetColor(std::string_view property) const;
    void SetColor(std::string_view property, Vector4 rgba) { colors_[std::string(property)] = rgba; }
    Vector4 GetVector(std::string_view property) const;
    void SetVector(std::string_view property, Vector4 v) { vectors_[std::string(property)] = v; }
    std::shared_ptr<const Texture> GetTexture(std::string_view property) const;
    void SetTexture(std::string_view property, std::shared_ptr<const Texture> t) {
        textures_[std::string(property)] = std::move(t);
    }

    static constexpr std::array<std::string_view, 1> kAssetExtensions{".mat"};
    static std::shared_ptr<const Material> DecodeAsset(const AssetFile& file);
    // Reads the JSON form; none with `error` set when it is malformed.
    static std::optional<Material> Parse(std::string name, std::string_view json, std::string* error = nullptr);

private:
    std::string name_;
    std::string shader_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Vector4, std::less<>> colors_;
    std::map<std::string, Vector4, std::less<>> vectors_;
    std::map<std::string, std::shared_ptr<const Texture>, std::less<>> textures_;
};

}  // namespace engine
