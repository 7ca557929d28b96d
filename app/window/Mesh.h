#pragma once
// Flat-shaded triangles and lines drawn straight by the renderer, under the
// immediate-mode layer: the world's boxes. Untextured opaque fills are the
// software renderer's fastest path.
#include <SDL.h>

#include <vector>

#include <imgui.h>

namespace secondgear::window {

struct Mesh {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::vector<SDL_FPoint> lines;  // pairs: from, to
    std::vector<SDL_Color> lineColors;  // one per pair
    SDL_Color clear{0, 0, 0, 255};

    void Reset(SDL_Color background) {
        vertices.clear();
        indices.clear();
        lines.clear();
        lineColors.clear();
        clear = background;
    }
    void Quad(const ImVec2 (&p)[4], SDL_Color c) {
        const int base = static_cast<int>(vertices.size());
        for (const ImVec2& v : p) vertices.push_back({{v.x, v.y}, c, {0, 0}});
        for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
    }
    void Line(ImVec2 a, ImVec2 b, SDL_Color c) {
        lines.push_back({a.x, a.y});
        lines.push_back({b.x, b.y});
        lineColors.push_back(c);
    }
};

}  // namespace secondgear::window
