/*
 * Fills a caller's 32-bit pixel buffer from a mesh on the CPU. Rasterize lays the background
 * first, then the quads, then the lines, in list order, so later shapes cover earlier ones. The
 * background is the clear colour or the pixels kept in a layer, which Rasterize redraws by calling
 * itself when they are stale. Colours are put in the target's byte order before they reach
 * FillConvex and DrawLine, which clip to the picture and need not know that order.
 */
#include "Mesh.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace secondgear::window {

namespace {

// The first byte is the lowest: {1, 2, 3} packs to 0xFF030201. The masks and shifts in FillConvex
// rely on this.
static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN, "pixels are packed as little-endian words");

uint32_t Pack(SDL_Color c) {
    const uint8_t bytes[4] = {c.r, c.g, c.b, 255};
    uint32_t v;
    std::memcpy(&v, bytes, 4);
    return v;
}

// The fourth byte is left alone, so the pixel keeps its alpha. 200 at alpha 128 over 100 gives
// (25600 + 12700) / 255 = 150.
void Blend(uint8_t* px, SDL_Color c) {
    const int a = c.a;
    px[0] = static_cast<uint8_t>((c.r * a + px[0] * (255 - a)) / 255);
    px[1] = static_cast<uint8_t>((c.g * a + px[1] * (255 - a)) / 255);
    px[2] = static_cast<uint8_t>((c.b * a + px[2] * (255 - a)) / 255);
}

// Pixel centres inside the polygon, row by row (top-left fill rule); a colour
// that is not opaque is blended.
void FillConvex(const ImVec2* p, int n, SDL_Color c, uint8_t* pixels, int pitch, int w, int h) {
    if (c.a == 0) return;
    const uint32_t color = Pack(c);
    float top = p[0].y, bottom = p[0].y;
    for (int i = 1; i < n; ++i) top = std::min(top, p[i].y), bottom = std::max(bottom, p[i].y);
    // A row counts when its centre y + 0.5 lies in [top, bottom): from 2.3 to 5.5 that is rows 2
    // to 4. Polygons that share an edge therefore do not both fill a row on it.
    const int y0 = std::max(0, static_cast<int>(std::ceil(top - 0.5f)));
    const int y1 = std::min(h, static_cast<int>(std::ceil(bottom - 0.5f)));
    for (int y = y0; y < y1; ++y) {
        const float yc = y + 0.5f;
        float left = 1e30f, right = -1e30f;
        for (int i = 0; i < n; ++i) {
            const ImVec2 a = p[i], b = p[(i + 1) % n];
            // Half-open, so a corner exactly on the centre line is not counted twice by an edge
            // passing through it. Level edges fail both tests, which also keeps the division below
            // from having a zero divisor.
            if ((a.y <= yc && b.y > yc) || (b.y <= yc && a.y > yc)) {
                const float x = a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        if (left > right) continue;
        const int x0 = std::max(0, static_cast<int>(std::ceil(left - 0.5f)));
        const int x1 = std::min(w, static_cast<int>(std::ceil(right - 0.5f)));
        if (x0 >= x1) continue;
        uint8_t* line = pixels + static_cast<size_t>(y) * pitch;
        if (c.a == 255) {
            auto* row = reinterpret_cast<uint32_t*>(line);
            std::fill(row + x0, row + x1, color);
        } else {
            // Red and blue at once in one word, green apart; x / 255 rounded as
            // (x + 128 + ((x + 128) >> 8)) >> 8.
            const uint32_t a = c.a, keep = 255 - a;
            // Each channel's sum is at most 255 * 255 + 128 = 65153, so it stays in its 16 bits
            // and does not carry into its neighbour. 200 at alpha 128 over 100: 25728 + 12700 =
            // 38428, plus 150, shifted down by 8, is 150.
            const uint32_t rb = (static_cast<uint32_t>(c.r) | static_cast<uint32_t>(c.b) << 16) * a + 0x00800080u;
            const uint32_t g = static_cast<uint32_t>(c.g) * a + 0x80u;
            auto* row = reinterpret_cast<uint32_t*>(line);
            for (int x = x0; x < x1; ++x) {
                const uint32_t d = row[x];
                uint32_t drb = (d & 0x00FF00FFu) * keep + rb;
                drb = ((drb + ((drb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
                uint32_t dg = ((d >> 8) & 0xFFu) * keep + g;
                dg = ((dg + (dg >> 8)) >> 8) & 0xFFu;
                row[x] = drb | dg << 8 | 0xFF000000u;
            }
        }
    }
}

void DrawLine(ImVec2 a, ImVec2 b, SDL_Color c, uint8_t* pixels, int pitch, int w, int h) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    // One step for each pixel of the longer axis, both ends drawn: (0,0) to (3,1) takes 3 steps
    // and sets 4 pixels. A line of no length sets one.
    const int steps = static_cast<int>(std::ceil(std::max(std::fabs(dx), std::fabs(dy))));
    if (steps > 4 * (w + h)) return;  // a line far off the picture
    for (int i = 0; i <= steps; ++i) {
        const float t = steps ? static_cast<float>(i) / steps : 0;
        const int x = static_cast<int>(std::floor(a.x + dx * t)), y = static_cast<int>(std::floor(a.y + dy * t));
        if (x >= 0 && x < w && y >= 0 && y < h) Blend(pixels + static_cast<size_t>(y) * pitch + x * 4, c);
    }
}

}  // namespace

void Rasterize(const Mesh& mesh, uint8_t* pixels, int pitch, int w, int h, PixelOrder order) {
    // Every colour is written byte by byte: the window's order swaps red and blue.
    auto in = [order](SDL_Color c) { return order == PixelOrder::Bgra ? SDL_Color{c.b, c.g, c.r, c.a} : c; };
    if (const MeshLayer* under = mesh.under) {
        // A new layer has revision and drawn both 0; its zero size is what forces the first
        // drawing. Only one size and order is kept, so callers that alternate between two redraw
        // it each time.
        if (under->width != w || under->height != h || under->order != order || under->drawn != under->revision) {
            under->pixels.assign(static_cast<size_t>(w) * h, 0);
            // The layer's mesh may have a layer of its own, drawn the same way; such a chain must
            // not lead back to itself.
            Rasterize(under->mesh, reinterpret_cast<uint8_t*>(under->pixels.data()), w * 4, w, h, order);
            under->width = w;
            under->height = h;
            under->order = order;
            under->drawn = under->revision;
        }
        // Copied row by row because the target's pitch may be wider than w * 4, while the kept
        // pixels have no gaps.
        for (int y = 0; y < h; ++y)
            std::memcpy(pixels + static_cast<size_t>(y) * pitch, under->pixels.data() + static_cast<size_t>(y) * w,
                        static_cast<size_t>(w) * 4);
    } else {
        const uint32_t clear = Pack(in(mesh.clear));
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(pixels + static_cast<size_t>(y) * pitch);
            std::fill(row, row + w, clear);
        }
    }
    for (const Mesh::Quad& q : mesh.quads) FillConvex(q.p, 4, in(q.color), pixels, pitch, w, h);
    for (const Mesh::Line& l : mesh.lines) DrawLine(l.a, l.b, in(l.color), pixels, pitch, w, h);
}

}  // namespace secondgear::window
