#pragma once
// The screen canvases as the engine lays them out, canvases by sorting order
// and each in hierarchy order: images textured from their pictures (flat in
// their colour when they have none), filled images cut as bars or pies, raw
// images showing their texture (a render texture's camera view), texts in
// their rich-text colours with their outlines, and scroll views clipped.
#include <SDL.h>
#include <imgui.h>

#include <deque>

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
struct UiBlits {
    struct Blit {
        SDL_Renderer* renderer;
        SDL_Texture* texture;  // null: a flat fill
        SDL_FRect dst;
        SDL_Color color;
    };
    SDL_Renderer* renderer = nullptr;
    std::deque<Blit> items;
};

// With `blits` (and its renderer) upright rectangles take the fast path.
UiViewStats DrawUi(engine::World& world, ImDrawList* dl, const Fonts& fonts, Textures& textures,
                   const RenderTargets* targets, const ScreenMap& map, UiBlits* blits = nullptr);

}  // namespace secondgear::window
