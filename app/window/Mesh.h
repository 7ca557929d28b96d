#pragma once
// Solid quads and lines under the immediate-mode layer: the world's boxes. The
// window fills them itself, span by span, into a texture drawn as the frame's
// background; the software renderer's own triangle fill is many times slower.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include <imgui.h>

namespace secondgear::window {

// The bytes of a pixel: r, g, b, a, or b, g, r, a (a window's own order,
// which it shows without a conversion).
enum class PixelOrder { Rgba, Bgra };

struct MeshLayer;

struct Mesh {
    struct Quad {
        ImVec2 p[4];  // convex, either winding
        SDL_Color color;
    };
    struct Line {
        ImVec2 a, b;
        SDL_Color color;  // blended by its alpha
    };
    std::vector<Quad> quads;  // in drawing order
    std::vector<Line> lines;  // over the quads
    SDL_Color clear{0, 0, 0, 255};
    // A kept picture the quads and lines go over, instead of the clear colour.
    const MeshLayer* under = nullptr;

    void Reset(SDL_Color background) {
        quads.clear();
        lines.clear();
        clear = background;
        under = nullptr;
    }
    void AddQuad(const ImVec2 (&p)[4], SDL_Color c) { quads.push_back({{p[0], p[1], p[2], p[3]}, c}); }
    void AddLine(ImVec2 a, ImVec2 b, SDL_Color c) { lines.push_back({a, b, c}); }
};

// A mesh drawn once and kept as pixels, at the size last asked for; raise
// `revision` when the mesh changes.
struct MeshLayer {
    Mesh mesh;
    uint64_t revision = 0;
    mutable std::vector<uint32_t> pixels;
    mutable int width = 0, height = 0;
    mutable PixelOrder order = PixelOrder::Rgba;
    mutable uint64_t drawn = 0;  // the revision the pixels show
};

// Fills an image of w x h pixels, `pitch` bytes a row.
void Rasterize(const Mesh& mesh, uint8_t* pixels, int pitch, int w, int h, PixelOrder order = PixelOrder::Rgba);

}  // namespace secondgear::window
