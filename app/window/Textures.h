#pragma once
// Pictures by resource path ("carPic/car_1001"), decoded from their PNG files
// under the resource root into renderer textures, once each. A picture that is
// missing or does not decode is reported once and drawn as a placeholder. A
// picture asked for in greys (a disabled button's look) is a texture of its own.
#include <string>
#include <string_view>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace secondgear::window {

class Textures {
public:
    struct Picture {
        SDL_Texture* texture = nullptr;  // null: draw the placeholder
        int width = 0, height = 0;
    };

    explicit Textures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~Textures();
    Textures(const Textures&) = delete;
    Textures& operator=(const Textures&) = delete;

    const Picture& Get(std::string_view resourcePath, bool grey = false);
    size_t Failures() const { return failures_; }

private:
    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Picture> cache_;
    size_t failures_ = 0;
};

}  // namespace secondgear::window
