#pragma once
// Render textures as the window shows them: each frame every camera that draws
// into a texture has its view filled into that texture's image. A texture no
// camera drew into shows its placeholder colour.
#include <map>
#include <memory>

#include "Mesh.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {
class RenderTexture;
class Texture;
class World;
}  // namespace engine

namespace secondgear::window {

// A mesh filled into a streaming texture of its size.
class MeshImage {
public:
    MeshImage() = default;
    ~MeshImage();
    MeshImage(const MeshImage&) = delete;
    MeshImage& operator=(const MeshImage&) = delete;

    // False when the texture cannot be made (the renderer says why).
    bool Paint(SDL_Renderer* renderer, const Mesh& mesh, int width, int height);
    SDL_Texture* texture() const { return texture_; }

private:
    SDL_Texture* texture_ = nullptr;
    int width_ = 0, height_ = 0;
};

class RenderTargets {
public:
    explicit RenderTargets(SDL_Renderer* renderer) : renderer_(renderer) {}

    // Draws every enabled camera's view into its target texture.
    void Update(engine::World& world);
    // The image of a render texture; null for any other texture, and before the
    // first Update that saw it.
    SDL_Texture* Find(const engine::Texture* texture) const;
    size_t Count() const { return images_.size(); }

private:
    SDL_Renderer* renderer_;
    Mesh mesh_;
    std::map<const engine::Texture*, std::unique_ptr<MeshImage>> images_;
    std::map<const engine::Texture*, std::shared_ptr<const engine::RenderTexture>> keep_;
};

}  // namespace secondgear::window
