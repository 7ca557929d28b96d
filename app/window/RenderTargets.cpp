/*
 * Keeps one SDL image per render texture and refills them in Update: first from the cameras, then
 * with a plain colour for those no camera drew. Find only looks up, so Update has to run first for
 * the images to be current. The images are keyed by raw pointer; a second map with the same keys
 * shares ownership of the textures, so a key cannot be freed and reused for another texture.
 */
#include "RenderTargets.h"

#include <SDL.h>

#include <algorithm>

#include "WorldView.h"
#include "engine/object/World.h"
#include "engine/render/Camera.h"

namespace secondgear::window {

// SDL frees a renderer's textures along with it, so an image must be destroyed before its
// renderer.
MeshImage::~MeshImage() {
    if (texture_) SDL_DestroyTexture(texture_);
}

bool MeshImage::Paint(SDL_Renderer* renderer, const Mesh& mesh, int width, int height) {
    if (width <= 0 || height <= 0) return false;
    // Also true after a failed creation, so the next Paint tries again.
    if (!texture_ || width_ != width || height_ != height) {
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width, height);
        width_ = width;
        height_ = height;
        if (!texture_) return false;
        // The image replaces what lies under it; its alpha is not used.
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    }
    void* pixels = nullptr;
    int pitch = 0;
    // Locked memory need not hold the previous picture. That does no harm, as Rasterize writes the
    // whole background before any shape.
    if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) return false;
    Rasterize(mesh, static_cast<uint8_t*>(pixels), pitch, width, height);
    SDL_UnlockTexture(texture_);
    return true;
}

void RenderTargets::Update(engine::World& world) {
    std::map<const engine::Texture*, bool> drawn;
    for (engine::Camera* cam : engine::Camera::All(world)) {
        const auto& target = cam->targetTexture;
        if (!target) continue;
        const int w = std::clamp(target->Width(), 1, 4096), h = std::clamp(target->Height(), 1, 4096);
        auto& image = images_[target.get()];
        if (!image) image = std::make_unique<MeshImage>();
        keep_[target.get()] = target;
        // Several cameras on one texture: the first clears it, as on a phone.
        if (drawn[target.get()]) continue;
        DrawCameraImage(world, *cam, mesh_, w, h);
        image->Paint(renderer_, mesh_, w, h);
        drawn[target.get()] = true;
    }
    // Textures no camera draws into now show their placeholder.
    for (auto& [key, image] : images_) {
        // Tests for the key alone, which the loop above adds only for textures it painted.
        if (drawn.count(key)) continue;
        const engine::RenderTexture* texture = keep_.at(key).get();
        const engine::Color c = texture->placeholderColor();
        auto ch = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
        // An empty mesh with a clear colour fills the whole image. Reset also drops the layer a
        // camera's view may have left in the shared mesh.
        mesh_.Reset({ch(c.r), ch(c.g), ch(c.b), 255});
        image->Paint(renderer_, mesh_, std::clamp(texture->Width(), 1, 4096), std::clamp(texture->Height(), 1, 4096));
    }
}

SDL_Texture* RenderTargets::Find(const engine::Texture* texture) const {
    const auto it = images_.find(texture);
    return it == images_.end() ? nullptr : it->second->texture();
}

}  // namespace secondgear::window
