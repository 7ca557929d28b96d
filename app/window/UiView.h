#pragma once
// The screen canvases as the engine lays them out, canvases by sorting order
// and each in hierarchy order: images textured from their pictures (flat in
// their colour when they have none), filled images cut as bars or pies, raw
// images showing their texture (a render texture's camera view), texts in
// their rich-text colours with their outlines, and scroll views clipped.
#include <SDL.h>
#include <imgui.h>

#include <deque>
#include <map>
#include <tuple>

#include "Placement.h"

namespace engine {
class World;
}

namespace secondgear::window {

class Fonts;
class RenderTargets;
class Textures;

struct UiViewStats {
    int images = 0, rawImages = 0, texts = 0, clipped = 0, blits = 0;
};

// Upright rectangles (the most of a screen) drawn straight by the renderer, in
// their place among the immediate-mode commands: its rectangle fill and picture
// copy are many times faster than triangles in the software renderer. Must live
// until the frame is drawn.
//
// A picture drawn at another size than its own is scaled once and kept at
// that size (as long as its texture lives: pictures, not camera images): the
// software renderer's scaled and blended copy costs many times its plain one.
struct UiBlits {
    struct Blit {
        UiBlits* owner;
        SDL_Texture* texture;  // null: a flat fill
        SDL_FRect dst;
        SDL_Color color;
        bool keepsScaled;  // the texture's picture never changes
    };
    SDL_Renderer* renderer = nullptr;
    std::deque<Blit> items;

    UiBlits() = default;
    UiBlits(const UiBlits&) = delete;
    UiBlits& operator=(const UiBlits&) = delete;
    ~UiBlits();
    // The texture at w x h pixels; null when it cannot be made.
    SDL_Texture* Scaled(SDL_Texture* texture, int w, int h);
    size_t scaledCount() const { return scaled_.size(); }

private:
    std::map<std::tuple<SDL_Texture*, int, int>, SDL_Texture*> scaled_;
};

// With `blits` (and its renderer) upright rectangles take the fast path.
UiViewStats DrawUi(engine::World& world, ImDrawList* dl, const Fonts& fonts, Textures& textures,
                   const RenderTargets* targets, const ScreenMap& map, UiBlits* blits = nullptr);

}  // namespace secondgear::window
