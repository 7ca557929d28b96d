/*
 * Turns the UI system's draw items into ImGui draw commands, in the order the system gives them.
 * DrawUi maps an item's corners to the window, pushes its clip, then sends texts to DrawText and
 * pictures to Blit, or to Fan as triangles where Blit refuses or the shape is cut. Blit only
 * queues a callback; RunBlit draws when ImGui's draw data is rendered, so the UiBlits items and
 * the textures they name must live until then. The resized copies that UiBlits::Scaled makes
 * outlast the frame and are used again.
 */
#include "UiView.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "Fonts.h"
#include "RenderTargets.h"
#include "Textures.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace secondgear::window {

namespace {

using engine::ui::DrawItem;
using engine::ui::Image;

constexpr float kPi = 3.14159265358979f;

// The look of a material that draws a picture in greys ("Materials/CardGray",
// the disabled buttons): the picture's own greys, the tint's too, times the
// material's "_Color".
constexpr std::string_view kGreyLook = "UI/Grey";

// Without a "_Color" the tint is white. Pure red (1, 0, 0) under a white tint becomes 0.299 in all
// three channels; alpha is only multiplied by the tint's.
engine::Color Greyed(const engine::Color& c, const engine::Material& m) {
    const float l = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    const auto tint = m.HasColor("_Color") ? m.GetColor("_Color") : engine::Material::Vector4{1, 1, 1, 1};
    return {l * tint[0], l * tint[1], l * tint[2], c.a * tint[3]};
}

ImU32 ToColor(const engine::Color& c) {
    // Adding 0.5 before the cast rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128. The
    // clamp keeps colours above 1 from spilling into the neighbouring byte.
    auto ch = [](float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return IM_COL32(ch(c.r), ch(c.g), ch(c.b), ch(c.a));
}

// A point of the graphic's rectangle by its fractions (u right, v up), in the window.
struct Quad {
    // Corners in the order bottom left, top left, top right, bottom right, the same order
    // WindowQuad fills them in. At works from bl, br and tl alone, so it is right for
    // parallelograms: turned, scaled or skewed rectangles.
    ImVec2 bl, tl, tr, br;
    ImVec2 At(float u, float v) const {
        return {bl.x + (br.x - bl.x) * u + (tl.x - bl.x) * v, bl.y + (br.y - bl.y) * u + (tl.y - bl.y) * v};
    }
};

// A picture whose material's shader has a look registered in its run (the
// workshop's merge overlay) takes that look's colour times its own.
engine::Color Looked(const engine::Color& c, const Image& img) {
    const engine::World* w = img.world();
    // The caller must have checked that the image has a material. With no world, no registered
    // looks or no look for this shader, the colour comes back unchanged.
    const engine::ShaderLooks* looks = w ? w->FindPart<engine::ShaderLooks>() : nullptr;
    const engine::ShaderLook look = looks ? looks->Find(img.material->Shader()) : nullptr;
    if (!look) return c;
    const engine::Color l = look(*img.material);
    return {c.r * l.r, c.g * l.g, c.b * l.b, c.a * l.a};
}

Quad WindowQuad(const DrawItem& item, const ScreenMap& map) {
    auto w = [&](engine::Vector2 p) { return ImVec2{map.WindowX(p.x), map.WindowY(p.y)}; };
    return {w(item.corners[0]), w(item.corners[1]), w(item.corners[2]), w(item.corners[3])};
}

// uv of the picture at fractions (u, v) of the rectangle: v runs up, pictures down.
ImVec2 Uv(float u, float v, const engine::Rect& uvRect = {0, 0, 1, 1}) {
    // The bottom edge, v = 0, of a whole picture gives 1, its last row. With a uvRect of y 0.5 and
    // height 0.5 the rectangle runs from 0.5 at the bottom to 0 at the top, the picture's upper
    // half.
    return {uvRect.x + u * uvRect.width, 1.0f - (uvRect.y + v * uvRect.height)};
}

// A convex fan of rectangle fractions, textured or flat.
void Fan(ImDrawList* dl, const Quad& q, const std::vector<ImVec2>& pts, ImTextureID tex, ImU32 col,
         const engine::Rect& uvRect) {
    // An empty shape, as FilledShape returns for a fill of 0, ends here and draws nothing.
    if (pts.size() < 3) return;
    // A flat fill samples the white pixel of the font atlas, so it needs no texture of its own and
    // stays in one batch with the texts around it.
    const ImVec2 white = ImGui::GetFontTexUvWhitePixel();
    if (tex) dl->PushTextureID(tex);
    const int n = static_cast<int>(pts.size());
    // n points make n - 2 triangles: a rectangle reserves 6 indices and 4 vertices. The writes
    // below must match these counts exactly.
    dl->PrimReserve((n - 2) * 3, n);
    // Read after PrimReserve, which may start a new vertex offset and set the index back to 0, and
    // before PrimWriteVtx, which moves it on.
    const ImDrawIdx base = static_cast<ImDrawIdx>(dl->_VtxCurrentIdx);
    for (const ImVec2& f : pts) dl->PrimWriteVtx(q.At(f.x, f.y), tex ? Uv(f.x, f.y, uvRect) : white, col);
    for (int i = 1; i + 1 < n; ++i) {
        dl->PrimWriteIdx(base);
        dl->PrimWriteIdx(static_cast<ImDrawIdx>(base + i));
        dl->PrimWriteIdx(static_cast<ImDrawIdx>(base + i + 1));
    }
    if (tex) dl->PopTextureID();
}

// Where a ray from c at angle a (radians, counter-clockwise from +u) leaves the unit square.
ImVec2 OnSquare(ImVec2 c, float a) {
    const float dx = std::cos(a), dy = std::sin(a);
    // The nearest side ahead of the ray wins. From (0.5, 0.5) at angle 0 only the right side
    // counts: t = 0.5, giving (1, 0.5).
    float t = 1e9f;
    if (dx > 1e-6f) t = std::min(t, (1 - c.x) / dx);
    // The 1e-6 margins matter for rays along an edge. From (0, 0) straight up, the float cosine is
    // a tiny negative number; without the margin t would be 0 and the point would fall back onto
    // the corner instead of reaching (0, 1).
    if (dx < -1e-6f) t = std::min(t, -c.x / dx);
    if (dy > 1e-6f) t = std::min(t, (1 - c.y) / dy);
    if (dy < -1e-6f) t = std::min(t, -c.y / dy);
    return {c.x + dx * t, c.y + dy * t};
}

// The filled part of an image as a fan of rectangle fractions.
std::vector<ImVec2> FilledShape(const Image& img) {
    const float f = img.fillAmount();
    std::vector<ImVec2> pts;
    if (f <= 0) return pts;
    using M = Image::FillMethod;
    if (img.fillMethod == M::Horizontal || img.fillMethod == M::Vertical) {
        const bool h = img.fillMethod == M::Horizontal;
        // Origin 0 fills from the left or bottom, any other from the right or top: a fill of 0.25
        // covers 0 to 0.25, or 0.75 to 1.
        const float a = img.fillOrigin == 0 ? 0 : 1 - f, b = img.fillOrigin == 0 ? f : 1;
        if (h) pts = {{a, 0}, {b, 0}, {b, 1}, {a, 1}};
        else pts = {{0, a}, {1, a}, {1, b}, {0, b}};
        return pts;
    }
    // Radial: the centre, the start direction by origin, the sweep.
    ImVec2 c{0.5f, 0.5f};
    float start = 0, sweep = 2 * kPi * f;
    const int o = img.fillOrigin;
    if (img.fillMethod == M::Radial360) {
        // Angles run counter-clockwise from +u with v up, so -kPi / 2 points to the bottom edge.
        // The clamp keeps an origin outside 0 to 3 from reading past the table.
        static const float kStarts[] = {-kPi / 2, 0, kPi / 2, kPi};  // bottom, right, top, left
        start = kStarts[std::clamp(o, 0, 3)];
    } else if (img.fillMethod == M::Radial180) {
        static const ImVec2 kCentres[] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};  // bottom, left, top, right
        static const float kStarts[] = {0, kPi / 2, kPi, -kPi / 2};
        c = kCentres[std::clamp(o, 0, 3)];
        start = kStarts[std::clamp(o, 0, 3)];
        sweep = kPi * f;
        if (img.fillClockwise) start += kPi;
    } else {  // Radial90
        // The corners are bottom left, top left, top right, bottom right. Each start angle lies
        // along one of the corner's edges, and a counter-clockwise quarter turn from it crosses
        // the rectangle.
        static const ImVec2 kCentres[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};  // corners
        static const float kStarts[] = {0, -kPi / 2, kPi, kPi / 2};
        c = kCentres[std::clamp(o, 0, 3)];
        start = kStarts[std::clamp(o, 0, 3)];
        sweep = kPi / 2 * f;
        // A clockwise sweep begins at the quarter's other edge so that it still crosses the
        // rectangle: from the bottom left with a fill of 0.5 it runs from kPi / 2 back to kPi / 4.
        if (img.fillClockwise) start += kPi / 2;
    }
    const float dir = img.fillClockwise ? -1.0f : 1.0f;
    // The centre must be first, because Fan joins each triangle to the first point. A pie of more
    // than half a turn is not convex and comes out right only when fanned from its centre.
    pts.push_back(c);
    // One ray for every 3.75 degrees or less: a full-circle fill of 0.3 gives 28.8, so 29 steps.
    // Rays this close keep the outline near the square's corners, which usually fall between two
    // of them.
    const int steps = std::max(2, static_cast<int>(std::ceil(sweep / (kPi / 48))));
    for (int i = 0; i <= steps; ++i) pts.push_back(OnSquare(c, start + dir * sweep * i / steps));
    return pts;
}

// True when the sides are level and upright within a hundredth of a pixel and the rectangle is
// neither mirrored nor empty. Window y runs down, so the bottom has the larger y. The renderer's
// plain copy and fill cannot draw anything else.
bool Upright(const Quad& q) {
    auto same = [](float a, float b) { return std::fabs(a - b) < 0.01f; };
    return same(q.bl.x, q.tl.x) && same(q.br.x, q.tr.x) && same(q.bl.y, q.br.y) && same(q.tl.y, q.tr.y) &&
           q.br.x > q.bl.x && q.bl.y > q.tl.y;
}

// One row of pixels (a, r, g, b words) under a translucent colour: red and
// blue at once in one word, green apart, x / 255 rounded as
// (x + 128 + ((x + 128) >> 8)) >> 8. Written for the compiler to vectorise.
#if defined(__GNUC__) && !defined(__clang__)
__attribute__((optimize("tree-vectorize")))
#endif
void BlendRow(uint32_t* row, int n, SDL_Color c) {
    const uint32_t a = c.a, keep = 255 - a;
    // Each half-word holds one channel and cannot carry into the next: the largest sum is 255 *
    // 255 + 128 = 65153, and adding its own high byte gives 65407, still under 65536.
    const uint32_t rb = (static_cast<uint32_t>(c.b) | static_cast<uint32_t>(c.r) << 16) * a + 0x00800080u;
    const uint32_t g = static_cast<uint32_t>(c.g) * a + 0x80u;
    for (int x = 0; x < n; ++x) {
        const uint32_t d = row[x];
        // For example 200 at alpha 128 over 100: 100 * 127 + 200 * 128 + 128 = 38428, plus 38428
        // >> 8 = 150 makes 38578, and >> 8 gives 150.
        uint32_t drb = (d & 0x00FF00FFu) * keep + rb;
        drb = ((drb + ((drb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
        uint32_t dg = ((d >> 8) & 0xFFu) * keep + g;
        dg = ((dg + (dg >> 8)) >> 8) & 0xFFu;
        // The top byte of the window's pixel is left as it was.
        row[x] = (d & 0xFF000000u) | drb | dg << 8;
    }
}

// A translucent fill straight into the software renderer's window picture:
// its own blended fill costs several times this one. False where that cannot
// be done (another renderer, a render target, another pixel format).
bool BlendIntoWindow(SDL_Renderer* renderer, const SDL_FRect& dst, const SDL_Rect& clip, SDL_Color c) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE) ||
        SDL_GetRenderTarget(renderer))
        return false;
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!surface || (surface->format->format != SDL_PIXELFORMAT_ARGB8888 &&
                     surface->format->format != SDL_PIXELFORMAT_RGB888))
        return false;
    // The rectangle is used as window pixels below, which holds only while the renderer does not
    // scale.
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer, &sx, &sy);
    if (sx != 1 || sy != 1) return false;
    SDL_RenderFlush(renderer);  // what was drawn before it is in the picture
    // Pixel centres inside the rectangle, as the renderer fills it.
    const int x0 = std::max({0, clip.x, static_cast<int>(std::lround(dst.x))});
    const int y0 = std::max({0, clip.y, static_cast<int>(std::lround(dst.y))});
    // Both edges are rounded rather than the width: x 10.4 and width 5.2 fill columns 10 to 15,
    // whose centres lie between 10.4 and 15.6.
    const int x1 = std::min({surface->w, clip.x + clip.w, static_cast<int>(std::lround(dst.x + dst.w))});
    const int y1 = std::min({surface->h, clip.y + clip.h, static_cast<int>(std::lround(dst.y + dst.h))});
    // Nothing is left to fill, which counts as done; false would send the caller to the slower
    // fill for no pixels.
    if (x0 >= x1 || y0 >= y1) return true;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    for (int y = y0; y < y1; ++y)
        BlendRow(reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch) + x0,
                 x1 - x0, c);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return true;
}

void RunBlit(const ImDrawList*, const ImDrawCmd* cmd) {
    // Points into UiBlits::items, so the list must not be cleared between DrawUi and the rendering
    // of its draw data.
    const auto* b = static_cast<const UiBlits::Blit*>(cmd->UserCallbackData);
    SDL_Renderer* renderer = b->owner->renderer;
    const ImVec4 c = cmd->ClipRect;
    // ImGui gives the clip as left, top, right and bottom, while SDL wants a position and a size.
    // For a callback the clip is not set by the ImGui backend, so each drawing branch applies it
    // itself.
    const SDL_Rect clip{static_cast<int>(c.x), static_cast<int>(c.y), static_cast<int>(c.z - c.x),
                        static_cast<int>(c.w - c.y)};
    if (b->texture) {
        SDL_Texture* texture = b->texture;
        const int x0 = static_cast<int>(std::lround(b->dst.x)), y0 = static_cast<int>(std::lround(b->dst.y));
        // The edges are rounded and then subtracted, so two pictures that share an edge still
        // meet: x 10.4 and width 5.2 become 10 to 16, a width of 6.
        const SDL_Rect dst{x0, y0, static_cast<int>(std::lround(b->dst.x + b->dst.w)) - x0,
                           static_cast<int>(std::lround(b->dst.y + b->dst.h)) - y0};
        int tw = 0, th = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        // A picture already at its own size needs no copy. When Scaled returns null the original
        // is drawn and stretched by the renderer.
        if (b->keepsScaled && (tw != dst.w || th != dst.h))
            if (SDL_Texture* scaled = b->owner->Scaled(texture, dst.w, dst.h)) texture = scaled;
        SDL_RenderSetClipRect(renderer, &clip);
        SDL_SetTextureColorMod(texture, b->color.r, b->color.g, b->color.b);
        SDL_SetTextureAlphaMod(texture, b->color.a);
        // A scaled copy goes onto whole pixels, one to one; the original keeps its fractional
        // rectangle.
        if (texture == b->texture) SDL_RenderCopyF(renderer, texture, nullptr, &b->dst);
        else SDL_RenderCopy(renderer, texture, nullptr, &dst);
        // The colour and alpha factors are state of the texture itself, which other items may
        // share, so they go back to neutral for the next copy.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    } else if (b->color.a < 255 && BlendIntoWindow(renderer, b->dst, clip, b->color)) {
    } else {
        // Opaque fills come here, and translucent ones that BlendIntoWindow turned down.
        SDL_RenderSetClipRect(renderer, &clip);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, b->color.r, b->color.g, b->color.b, b->color.a);
        SDL_RenderFillRectF(renderer, &b->dst);
    }
}

// An upright picture or fill as a renderer command; false when it must be drawn as triangles.
bool Blit(ImDrawList* dl, UiBlits* blits, const Quad& q, SDL_Texture* tex, const engine::Color& color,
          bool keepsScaled) {
    if (!blits || !blits->renderer || !Upright(q)) return false;
    auto ch = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    blits->items.push_back({blits, tex, {q.tl.x, q.tl.y, q.br.x - q.tl.x, q.br.y - q.tl.y},
                            {ch(color.r), ch(color.g), ch(color.b), ch(color.a)}, keepsScaled});
    // A deque does not move its elements when it grows at the end, so the pointers given to
    // earlier callbacks stay good. A vector in its place would break them.
    dl->AddCallback(RunBlit, &blits->items.back());
    return true;
}

void DrawText(ImDrawList* dl, const Fonts& fonts, const DrawItem& item, const engine::ui::Text& text,
              const ScreenMap& map) {
    const engine::ui::TextLayout layout = text.ComputeLayout();
    const auto& m = item.toScreen;
    // The square root of the determinant is the transform's size factor with any rotation left
    // out: a = d = 2 and b = c = 0 give 2.
    const float scale = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
    if (text.fontSize * scale < 1) return;
    const auto [font, px] = fonts.Pick(text.fontSize * scale);
    // What the item's alpha adds beyond the text's own: 0.4 against 0.8 leaves 0.5. Runs carry
    // their own alpha, so only this factor is multiplied into them; a text alpha of 0 cannot be
    // divided by.
    const float alpha = text.color().a > 0 ? item.color.a / text.color().a : item.color.a;
    const auto* outline = text.gameObject()->GetComponent<engine::ui::Outline>();
    // The face drawn may be narrower or wider than the engine measured (a baked
    // size below the text's, another rasteriser): each line keeps its alignment
    // with the widths as drawn.
    const float along = static_cast<float>(static_cast<int>(text.alignment) % 3) / 2;
    for (const auto& line : layout.lines) {
        if (line.runs.empty()) continue;
        // The whole line is measured before any of it is drawn, since its start depends on the
        // full width. The limit of 1e6 keeps CalcTextSizeA from stopping early.
        float drawn = 0;
        for (const auto& run : line.runs) drawn += font->CalcTextSizeA(px, 1e6f, 0, run.text.c_str()).x;
        const engine::Vector2 start =
            m.Apply({item.local.x + line.runs.front().x, item.local.y + item.local.height - line.top});
        // The alignment's column gives 0, 0.5 or 1. A line measured 100 wide but drawn 90 wide
        // moves right by 0, 5 or 10 pixels, so its left edge, middle or right edge stays in place.
        float x = map.WindowX(start.x) + (line.width * scale - drawn) * along;
        for (const auto& run : line.runs) {
            const ImVec2 pos{x, map.WindowY(start.y)};
            x += font->CalcTextSizeA(px, 1e6f, 0, run.text.c_str()).x;
            if (outline && outline->enabled()) {
                engine::Color oc = outline->effectColor;
                oc.a *= alpha;
                const float dx = outline->effectDistance.x * scale, dy = outline->effectDistance.y * scale;
                // The outline is four shifted copies of the run, drawn first so that the run's own
                // letters lie on top.
                for (const ImVec2 d : {ImVec2{dx, -dy}, ImVec2{-dx, -dy}, ImVec2{dx, dy}, ImVec2{-dx, dy}})
                    dl->AddText(font, px, {pos.x + d.x, pos.y + d.y}, ToColor(oc), run.text.c_str());
            }
            engine::Color c = run.color;
            c.a *= alpha;
            dl->AddText(font, px, pos, ToColor(c), run.text.c_str());
        }
    }
}

}  // namespace

// The copies belong to the renderer, so this must run while the renderer still exists.
UiBlits::~UiBlits() {
    for (auto& [key, texture] : scaled_) SDL_DestroyTexture(texture);
}

SDL_Texture* UiBlits::Scaled(SDL_Texture* texture, int w, int h) {
    if (!renderer || w <= 0 || h <= 0 || w > 4096 || h > 4096) return nullptr;
    // The key holds the texture's address, not its content. A source must therefore outlive its
    // copies and never change, or an old picture would be found under the same key.
    const auto key = std::make_tuple(texture, w, h);
    if (const auto it = scaled_.find(key); it != scaled_.end()) return it->second;
    // Sizes come and go with animations: the kept ones are few, dropped all at once.
    if (scaled_.size() >= 512) {
        // Copies returned earlier die here, so a caller may use the result only until its next
        // call of Scaled.
        for (auto& [k, t] : scaled_) SDL_DestroyTexture(t);
        scaled_.clear();
    }
    SDL_Texture* out = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!out) return nullptr;
    SDL_Texture* before = SDL_GetRenderTarget(renderer);
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &mode);
    SDL_SetRenderTarget(renderer, out);
    // Without blending, the source's colours and alpha are written as they are; blended, they
    // would mix with whatever the new texture holds.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    const bool made = SDL_RenderCopy(renderer, texture, nullptr, nullptr) == 0;
    // The blend mode and the render target are put back before the result is looked at, so a
    // failed copy leaves the renderer drawing where it did before.
    SDL_SetTextureBlendMode(texture, mode);
    SDL_SetRenderTarget(renderer, before);
    if (!made) {
        SDL_DestroyTexture(out);
        return nullptr;
    }
    // The copy still has the picture's transparency and must blend when it is drawn to the window.
    SDL_SetTextureBlendMode(out, SDL_BLENDMODE_BLEND);
    scaled_.emplace(key, out);
    return out;
}

UiViewStats DrawUi(engine::World& world, ImDrawList* dl, const Fonts& fonts, Textures& textures,
                   const RenderTargets* targets, const ScreenMap& map, UiBlits* blits) {
    UiViewStats stats;
    // Drops the last frame's blits, whose callbacks must have run by now. The scaled copies are
    // kept.
    if (blits) blits->items.clear();
    const std::vector<DrawItem> items = engine::ui::UiSystem::Of(world).CollectDrawList();
    for (const DrawItem& item : items) {
        // 0.002 * 255 is about 0.5, the point below which ToColor rounds the alpha to 0, so
        // nothing visible is skipped.
        if (!item.graphic || item.color.a <= 0.002f) continue;
        const Quad q = WindowQuad(item, map);
        if (item.clipped) {
            const engine::Rect& c = item.clip;
            // Canvas y runs up and window y down, so y + height becomes the upper corner. The last
            // argument intersects the clip with the one already in force instead of replacing it.
            dl->PushClipRect({map.WindowX(c.x), map.WindowY(c.y + c.height)}, {map.WindowX(c.x + c.width), map.WindowY(c.y)},
                             true);
            ++stats.clipped;
        }
        const ImU32 col = ToColor(item.color);
        if (const auto* text = dynamic_cast<const engine::ui::Text*>(item.graphic)) {
            DrawText(dl, fonts, item, *text, map);
            ++stats.texts;
        } else if (const auto* raw = dynamic_cast<const engine::ui::RawImage*>(item.graphic)) {
            ImTextureID tex = nullptr;
            if (targets && raw->texture) tex = targets->Find(raw->texture.get());
            const engine::Rect& uv = raw->uvRect;
            // Blit copies the entire texture, so a raw image that shows only part of it has to go
            // through Fan with its uvRect.
            const bool whole = uv.x == 0 && uv.y == 0 && uv.width == 1 && uv.height == 1;
            // The false keeps camera pictures out of the scaled copies: their content changes
            // while the texture stays the same.
            if (!whole || !Blit(dl, blits, q, static_cast<SDL_Texture*>(tex), item.color, false))
                Fan(dl, q, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, tex, col, raw->uvRect);
            ++stats.rawImages;
        } else if (const auto* img = dynamic_cast<const Image*>(item.graphic)) {
            const bool grey = img->material && img->material->Shader() == kGreyLook;
            const engine::Color color = grey           ? Greyed(item.color, *img->material)
                                        : img->material ? Looked(item.color, *img)
                                                        : item.color;
            ImTextureID tex = nullptr;
            // Without a usable sprite, or when the picture failed to load, tex stays null and the
            // image is drawn flat in its colour.
            if (img->sprite && !img->sprite->IsPlaceholder() && !img->sprite->Path().empty())
                tex = textures.Get(img->sprite->Path(), grey).texture;
            // A filled image at 1 or more is a plain rectangle and may take the fast path;
            // anything less needs its cut shape.
            if (img->type == Image::Type::Filled && img->fillAmount() < 1)
                Fan(dl, q, FilledShape(*img), tex, ToColor(color), {0, 0, 1, 1});
            else if (!Blit(dl, blits, q, static_cast<SDL_Texture*>(tex), color, true))
                Fan(dl, q, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, tex, ToColor(color), {0, 0, 1, 1});
            ++stats.images;
        }
        // Must match the push above for each clipped item, whatever its type, or the clip would
        // reach the items after it.
        if (item.clipped) dl->PopClipRect();
    }
    if (blits) stats.blits = static_cast<int>(blits->items.size());
    return stats;
}

}  // namespace secondgear::window
