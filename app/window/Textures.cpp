/*
 * Decodes each picture on its first request and answers later requests from the cache, failed ones
 * included. Get puts an empty entry in the cache before it tries anything, so every way out has a
 * Picture to return and a broken file is neither read nor reported again. The textures belong to
 * the renderer, so this object must go before the renderer is destroyed.
 */
#include "Textures.h"

#include <SDL.h>
#include <stb_image.h>

#include <fstream>
#include <iterator>

#include "engine/io/Paths.h"
#include "engine/util/Log.h"

namespace secondgear::window {

Textures::~Textures() {
    for (auto& [path, picture] : cache_)
        if (picture.texture) SDL_DestroyTexture(picture.texture);
}

const Textures::Picture& Textures::Get(std::string_view resourcePath, bool grey) {
    const std::string key(resourcePath);
    // The grey copy of "a/b" is kept under "a/b\n(grey)", so both looks of one picture can be held
    // at once.
    const std::string cacheKey = grey ? key + "\n(grey)" : key;
    if (auto it = cache_.find(cacheKey); it != cache_.end()) return it->second;
    // An unordered_map does not move its elements when it grows, so the reference handed out
    // survives later insertions.
    Picture& picture = cache_[cacheKey];
    auto fail = [&](const std::string& why) -> const Picture& {
        ++failures_;
        engine::Log::Write(engine::LogLevel::Warning, "picture \"" + key + "\" " + why + ": drawn as a placeholder",
                           "window");
        return picture;
    };
    // Resource paths name no extension; the picture is its PNG file.
    const auto file = engine::Paths::Shared().ResolveResource(key.size() > 4 && key.ends_with(".png") ? key : key + ".png");
    if (!file) return fail("has a path outside the resources");
    std::ifstream in(*file, std::ios::binary);
    if (!in) return fail("is missing (" + file->string() + ")");
    const std::string data(std::istreambuf_iterator<char>(in), {});
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(data.data()), static_cast<int>(data.size()),
                                            &w, &h, &channels, 4);
    if (!pixels) return fail(std::string("does not decode (") + stbi_failure_reason() + ")");
    if (grey)
        for (stbi_uc* px = pixels; px < pixels + static_cast<size_t>(w) * h * 4; px += 4) {
            // The weights add up to 1000 and the 500 rounds: pure red gives (76245 + 500) / 1000 =
            // 76. Alpha, px[3], stays as it was.
            const auto l = static_cast<stbi_uc>((299 * px[0] + 587 * px[1] + 114 * px[2] + 500) / 1000);
            px[0] = px[1] = px[2] = l;
        }
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (texture) {
        SDL_UpdateTexture(texture, nullptr, pixels, w * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    stbi_image_free(pixels);
    if (!texture) return fail(std::string("cannot become a texture (") + SDL_GetError() + ")");
    picture = {texture, w, h};
    return picture;
}

}  // namespace secondgear::window
