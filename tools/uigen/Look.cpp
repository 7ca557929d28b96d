/*
 * Draws the interface's icons and frames in code and hands them out as PNG data. Pictures::Of
 * builds a name from the kind and the size, draws the picture only if files_ has no entry for that
 * name, and returns the resource path. Drawing goes through a Pen: IconPng lays a ground and lets
 * Symbol paint on it, while FramePng covers buttons, bars and pop-up bodies. Shapes are painted
 * back to front, so the order of the calls decides what stays visible. Colours are 0xRRGGBB
 * numbers, mostly derived from the look's palette by mixing with black or white.
 */
#include "tools/uigen/Look.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

#include "tools/scenegen/Picture.h"

namespace uigen::look {
namespace {

using scenegen::Hex;
using scenegen::Picture;
using scenegen::Rgba;

constexpr int kFine = 4;       // pictures are drawn this much larger, then shrunk: smooth edges
// A fixed width rather than a share of the size, so small and large pictures get the same edge
// when shown side by side.
constexpr float kOutline = 4;  // px on the canvas
constexpr float kPi = 3.14159265f;

// Blends each 8-bit channel on its own: t = 0 gives a, t = 1 gives b. Keep t within 0 to 1, since
// a result outside 0 to 255 would spill into the neighbouring channels. Darker(0xFFFFFF) computes
// 255 - 255 * 0.28 = 183.6 per channel, rounded to 184, hence 0xB8B8B8.
uint32_t Mix(uint32_t a, uint32_t b, float t) {
    auto ch = [&](int s) {
        const float x = static_cast<float>((a >> s) & 0xFF), y = static_cast<float>((b >> s) & 0xFF);
        return static_cast<uint32_t>(std::lround(x + (y - x) * t)) << s;
    };
    return ch(16) | ch(8) | ch(0);
}
// The default share is the shade of the outlines, so edges drawn by hand with Darker(c) match
// those from Outlined.
uint32_t Darker(uint32_t c, float by = 0.28f) { return Mix(c, 0x000000, by); }
uint32_t Lighter(uint32_t c, float by) { return Mix(c, 0xFFFFFF, by); }

// Drawing in canvas pixels on a picture kFine times larger.
class Pen {
public:
    // w_ and h_ keep the canvas size and only the picture is enlarged; a 100 x 50 pen holds 400 x
    // 200 pixels. Callers therefore never multiply by kFine themselves.
    Pen(int w, int h) : w_(w), h_(h), p_(w * kFine, h * kFine) {}
    int w() const { return w_; }
    int h() const { return h_; }

    void Round(float x, float y, float w, float h, float r, uint32_t c, uint8_t a = 255) {
        // The radius is held at zero because callers subtract the outline from it, which goes
        // negative on very small shapes.
        p_.Rounded(I(x), I(y), I(w), I(h), std::max(0, I(r)), Hex(c, a));
    }
    // A rounded shape with the look's darker outline inside its edge.
    void Outlined(float x, float y, float w, float h, float r, uint32_t c, uint8_t a = 255) {
        // The dark shape goes first and the fill covers all but a rim of it. Taking kOutline off
        // the radius too keeps the rim even round the corners: radius 24 outside becomes 20
        // inside.
        Round(x, y, w, h, r, Darker(c), a);
        Round(x + kOutline, y + kOutline, w - 2 * kOutline, h - 2 * kOutline, std::max(0.0f, r - kOutline), c, a);
    }
    void Disc(float cx, float cy, float r, uint32_t c, uint8_t a = 255) { p_.Disc(I(cx), I(cy), I(r), Hex(c, a)); }
    void Ring(float cx, float cy, float r, float t, uint32_t c) { p_.Ring(I(cx), I(cy), I(r), I(t), Hex(c)); }
    void Line(float x0, float y0, float x1, float y1, float width, uint32_t c) {
        // Ends and width go on as fractions here, whereas Round, Disc, Ring and Rect snap to whole
        // enlarged pixels through I().
        p_.Line(x0 * kFine, y0 * kFine, x1 * kFine, y1 * kFine, width * kFine, Hex(c));
    }
    // The points come by value because they are scaled in place. Pass convex outlines only; other
    // shapes are put together from several calls, as Star does.
    void Poly(std::vector<std::pair<float, float>> pts, uint32_t c, uint8_t a = 255) {
        for (auto& [x, y] : pts) x *= kFine, y *= kFine;
        p_.Polygon(pts, Hex(c, a));
    }
    void Rect(float x, float y, float w, float h, uint32_t c, uint8_t a = 255) { p_.Fill(I(x), I(y), I(w), I(h), Hex(c, a)); }
    // Shrinks into a new picture and leaves the enlarged one as it is; the result has the canvas
    // size given to the constructor.
    std::string Png() const { return p_.Shrunk(kFine).Png(); }
    // Rows y to y + h of the picture.
    std::string Band(int y, int h) const { return p_.Shrunk(kFine).Cropped(0, y, w_, h).Png(); }

private:
    // Snaps to the nearest enlarged pixel, a quarter of a canvas pixel: 10.1 becomes 40.4 and then
    // 40.
    static int I(float v) { return static_cast<int>(std::lround(v * kFine)); }
    int w_, h_;
    Picture p_;
};

// Ten points, 36 degrees apart, alternating between the outer and the inner radius. The angle
// starts at -90 degrees, and as y grows downwards the first tip points up.
std::vector<std::pair<float, float>> StarPoints(float cx, float cy, float outer, float inner) {
    std::vector<std::pair<float, float>> pts;
    for (int i = 0; i < 10; ++i) {
        const float a = -kPi / 2 + static_cast<float>(i) * kPi / 5, r = i % 2 ? inner : outer;
        pts.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    return pts;
}
// A star is not convex: a fan of triangles from its centre.
void Star(Pen& p, float cx, float cy, float outer, uint32_t c) {
    const auto pts = StarPoints(cx, cy, outer, outer * 0.45f);
    // The remainder closes the star: the last triangle joins point 9 to point 0.
    for (size_t i = 0; i < pts.size(); ++i) p.Poly({{cx, cy}, pts[i], pts[(i + 1) % pts.size()]}, c);
}

// `name` becomes part of the file name, so it must differ between icons. `tile` is the ground, and
// Symbol also paints with it wherever a symbol should look cut through.
struct IconLook {
    const char* name;
    uint32_t tile, main, accent;
};

IconLook LookOf(Icon i) {
    const uint32_t blue = kTitleBar, w = kWhite, gold = kCoin;
    switch (i) {
        case Icon::Settings: return {"settings", blue, w, gold};
        case Icon::Market: return {"market", blue, w, kWarning};
        case Icon::Workshop: return {"workshop", blue, w, gold};
        case Icon::Cards: return {"cards", blue, w, kDiamond};
        case Icon::Garage: return {"garage", blue, w, gold};
        case Icon::Rewards: return {"rewards", blue, w, kWarning};
        case Icon::Statistics: return {"statistics", blue, w, kExperience};
        case Icon::Build: return {"build", blue, w, gold};
        case Icon::Map: return {"map", blue, w, kExperience};
        case Icon::Talents: return {"talents", blue, w, gold};
        case Icon::Tasks: return {"tasks", blue, w, kExperience};
        case Icon::Coin: return {"coin", gold, Lighter(gold, 0.45f), Darker(gold, 0.2f)};
        case Icon::Diamond: return {"diamond", kDiamond, w, Lighter(kDiamond, 0.55f)};
        case Icon::Car: return {"car", 0x5B6B84, w, kDiamond};
        case Icon::Portrait: return {"portrait", blue, w, gold};
        case Icon::Double: return {"double", kPrimary, w, gold};
        case Icon::GroupBuy: return {"groupbuy", 0xE88A2E, w, kTitleBar};
        case Icon::RichVisitor: return {"richvisitor", kReward, gold, w};
        case Icon::Star: return {"star", gold, Lighter(gold, 0.6f), w};
        case Icon::StarEmpty: return {"star_empty", kDisabled, Lighter(kDisabled, 0.5f), w};
        case Icon::Lock: return {"lock", 0x6B7380, w, gold};
        case Icon::Play: return {"play", kReward, w, w};
        case Icon::Close: return {"close", kWarning, w, w};
    }
    // Reached only by a value outside the enumeration, since the switch has no default.
    return {"none", kDisabled, w, w};
}

// The symbol of an icon in a square of side s (the tile's inside).
void Symbol(Pen& p, Icon icon, float s, const IconLook& k) {
    // Symbols are laid out on a grid of 100 by 100, so they scale with the icon: at s = 200, u is
    // 2 and 22 * u lies 44 px from the edge.
    const float c = s / 2, u = s / 100;  // u: one hundredth of the tile
    const uint32_t m = k.main, a = k.accent, t = k.tile;
    switch (icon) {
        case Icon::Settings: {
            // The teeth start at radius 22, inside the disc of 27 painted next, so no gap shows at
            // their roots.
            for (int i = 0; i < 8; ++i) {
                const float ang = static_cast<float>(i) * kPi / 4;
                p.Line(c + 22 * u * std::cos(ang), c + 22 * u * std::sin(ang), c + 34 * u * std::cos(ang),
                       c + 34 * u * std::sin(ang), 13 * u, m);
            }
            p.Disc(c, c, 27 * u, m);
            p.Disc(c, c, 13 * u, a);
            break;
        }
        case Icon::Market: {
            p.Round(22 * u, 44 * u, 56 * u, 36 * u, 4 * u, m);
            p.Round(42 * u, 56 * u, 16 * u, 24 * u, 2 * u, t);
            // Five stripes of 13 cover 18 to 83 and end at 44, where the wall begins. Even ones
            // take the accent, so both outer stripes match.
            for (int i = 0; i < 5; ++i)
                p.Round((18 + 13 * i) * u, 24 * u, 13 * u, 20 * u, 5 * u, i % 2 ? m : a);
            break;
        }
        case Icon::Workshop: {
            p.Line(30 * u, 72 * u, 62 * u, 40 * u, 13 * u, m);
            p.Disc(66 * u, 35 * u, 17 * u, m);
            // A wedge in the tile's colour opens the jaw in the disc painted before it, so it has
            // to come after that disc.
            p.Poly({{66 * u, 35 * u}, {88 * u, 20 * u}, {80 * u, 12 * u}}, t);
            p.Disc(66 * u, 35 * u, 6 * u, t);
            p.Disc(28 * u, 74 * u, 7 * u, a);
            break;
        }
        case Icon::Cards: {
            p.Round(20 * u, 18 * u, 44 * u, 58 * u, 7 * u, a);
            p.Round(36 * u, 26 * u, 46 * u, 60 * u, 7 * u, m);
            p.Round(44 * u, 56 * u, 30 * u, 10 * u, 4 * u, t);
            p.Round(50 * u, 48 * u, 18 * u, 10 * u, 4 * u, t);
            p.Disc(50 * u, 67 * u, 4 * u, t);
            p.Disc(68 * u, 67 * u, 4 * u, t);
            break;
        }
        case Icon::Garage: {
            p.Poly({{14 * u, 44 * u}, {50 * u, 16 * u}, {86 * u, 44 * u}}, a);
            p.Rect(22 * u, 44 * u, 56 * u, 38 * u, m);
            p.Rect(32 * u, 52 * u, 36 * u, 30 * u, t);
            for (int i = 0; i < 3; ++i) p.Rect(32 * u, (56 + 8 * i) * u, 36 * u, 3 * u, m);
            break;
        }
        case Icon::Rewards: {
            p.Round(20 * u, 44 * u, 60 * u, 38 * u, 4 * u, m);
            p.Round(16 * u, 32 * u, 68 * u, 16 * u, 4 * u, m);
            // Painted after box and lid, so the ribbon runs across both, from 32 down to 82.
            p.Rect(44 * u, 32 * u, 12 * u, 50 * u, a);
            p.Disc(40 * u, 26 * u, 9 * u, a);
            p.Disc(60 * u, 26 * u, 9 * u, a);
            break;
        }
        case Icon::Statistics: {
            p.Round(18 * u, 54 * u, 16 * u, 28 * u, 3 * u, m);
            p.Round(42 * u, 38 * u, 16 * u, 44 * u, 3 * u, m);
            p.Round(66 * u, 20 * u, 16 * u, 62 * u, 3 * u, a);
            p.Rect(14 * u, 82 * u, 72 * u, 5 * u, m);
            break;
        }
        case Icon::Build: {
            p.Line(28 * u, 78 * u, 60 * u, 40 * u, 11 * u, a);
            p.Poly({{42 * u, 22 * u}, {70 * u, 18 * u}, {86 * u, 38 * u}, {76 * u, 46 * u}, {52 * u, 42 * u}}, m);
            break;
        }
        case Icon::Map: {
            p.Poly({{16 * u, 24 * u}, {38 * u, 16 * u}, {38 * u, 76 * u}, {16 * u, 84 * u}}, m);
            p.Poly({{38 * u, 16 * u}, {62 * u, 24 * u}, {62 * u, 84 * u}, {38 * u, 76 * u}}, Lighter(t, 0.55f));
            p.Poly({{62 * u, 24 * u}, {84 * u, 16 * u}, {84 * u, 76 * u}, {62 * u, 84 * u}}, m);
            p.Disc(50 * u, 40 * u, 12 * u, a);
            p.Poly({{40 * u, 44 * u}, {60 * u, 44 * u}, {50 * u, 62 * u}}, a);
            p.Disc(50 * u, 40 * u, 5 * u, m);
            break;
        }
        case Icon::Talents: {
            // A star's tip rises a full radius above its centre but its feet reach only about 0.81
            // of one below, so the centre sits slightly low to look balanced.
            Star(p, c, c + 2 * u, 36 * u, m);
            Star(p, c, c + 2 * u, 17 * u, a);
            break;
        }
        case Icon::Tasks: {
            p.Round(22 * u, 18 * u, 56 * u, 68 * u, 6 * u, m);
            p.Round(36 * u, 12 * u, 28 * u, 14 * u, 4 * u, a);
            for (int i = 0; i < 3; ++i) {
                // Rows at 40, 55 and 70. The two strokes of each tick share the point (36, y + 5),
                // which joins them.
                const float y = (40 + 15 * i) * u;
                p.Line(31 * u, y, 36 * u, y + 5 * u, 4 * u, a);
                p.Line(36 * u, y + 5 * u, 44 * u, y - 4 * u, 4 * u, a);
                p.Rect(50 * u, y - 2 * u, 20 * u, 5 * u, t);
            }
            break;
        }
        case Icon::Coin: {
            p.Disc(c, c, 34 * u, a);
            p.Disc(c, c, 28 * u, m);
            p.Round(44 * u, 32 * u, 12 * u, 36 * u, 5 * u, a);
            break;
        }
        case Icon::Diamond: {
            const std::pair<float, float> l{14 * u, 40 * u}, r{86 * u, 40 * u}, tl{32 * u, 20 * u}, tr{68 * u, 20 * u},
                b{50 * u, 84 * u};
            // The whole stone in the main colour, then everything below the girdle in the accent,
            // then the middle facet in the main colour again; another order would hide the facets.
            p.Poly({l, tl, tr, r, b}, m);
            p.Poly({l, r, b}, a);
            p.Poly({{32 * u, 40 * u}, {68 * u, 40 * u}, b}, m);
            break;
        }
        case Icon::Car: {
            p.Round(12 * u, 44 * u, 76 * u, 24 * u, 8 * u, m);
            p.Round(26 * u, 28 * u, 48 * u, 22 * u, 8 * u, m);
            p.Round(31 * u, 32 * u, 17 * u, 12 * u, 3 * u, a);
            p.Round(52 * u, 32 * u, 17 * u, 12 * u, 3 * u, a);
            p.Disc(30 * u, 70 * u, 10 * u, Darker(t, 0.5f));
            p.Disc(70 * u, 70 * u, 10 * u, Darker(t, 0.5f));
            p.Disc(30 * u, 70 * u, 4 * u, m);
            p.Disc(70 * u, 70 * u, 4 * u, m);
            break;
        }
        case Icon::Portrait: {
            p.Round(20 * u, 64 * u, 60 * u, 24 * u, 11 * u, m);
            p.Disc(c, 45 * u, 17 * u, m);
            p.Round(32 * u, 18 * u, 36 * u, 16 * u, 7 * u, a);
            p.Round(26 * u, 29 * u, 48 * u, 6 * u, 3 * u, a);
            break;
        }
        case Icon::Double: {
            // Two chevrons pointing up, 22 apart: the upper one in the accent, the lower in the
            // main colour.
            for (int i = 0; i < 2; ++i) {
                const float y = (44 + 22 * i) * u;
                const uint32_t col = i ? m : a;
                p.Line(26 * u, y, 50 * u, y - 22 * u, 12 * u, col);
                p.Line(50 * u, y - 22 * u, 74 * u, y, 12 * u, col);
            }
            break;
        }
        case Icon::GroupBuy: {
            p.Round(10 * u, 30 * u, 50 * u, 38 * u, 4 * u, m);
            p.Round(60 * u, 42 * u, 28 * u, 26 * u, 5 * u, m);
            p.Round(66 * u, 47 * u, 14 * u, 10 * u, 2 * u, a);
            p.Disc(26 * u, 72 * u, 9 * u, a);
            p.Disc(72 * u, 72 * u, 9 * u, a);
            break;
        }
        case Icon::RichVisitor: {
            // The crown's outline is not convex, so three triangles and a rectangle make it up;
            // the band below stays apart by a gap of 4.
            p.Poly({{16 * u, 70 * u}, {16 * u, 32 * u}, {34 * u, 50 * u}}, m);
            p.Poly({{34 * u, 50 * u}, {50 * u, 24 * u}, {66 * u, 50 * u}}, m);
            p.Poly({{66 * u, 50 * u}, {84 * u, 32 * u}, {84 * u, 70 * u}}, m);
            p.Rect(16 * u, 48 * u, 68 * u, 22 * u, m);
            p.Disc(50 * u, 58 * u, 6 * u, a);
            p.Rect(16 * u, 74 * u, 68 * u, 8 * u, m);
            break;
        }
        case Icon::Star:
        case Icon::StarEmpty: Star(p, c, c + 3 * u, 42 * u, m); break;
        case Icon::Lock: {
            // The body covers the ring from its centre down, which leaves only the shackle's arch.
            p.Ring(c, 40 * u, 20 * u, 8 * u, a);
            p.Round(24 * u, 40 * u, 52 * u, 42 * u, 8 * u, m);
            p.Disc(c, 58 * u, 6 * u, t);
            p.Rect(47 * u, 58 * u, 6 * u, 12 * u, t);
            break;
        }
        case Icon::Play: p.Poly({{34 * u, 22 * u}, {80 * u, 50 * u}, {34 * u, 78 * u}}, m); break;
        case Icon::Close: {
            p.Line(30 * u, 30 * u, 70 * u, 70 * u, 12 * u, m);
            p.Line(70 * u, 30 * u, 30 * u, 70 * u, 12 * u, m);
            break;
        }
    }
}

std::string IconPng(Icon icon, int size) {
    const IconLook k = LookOf(icon);
    Pen p(size, size);
    const float s = static_cast<float>(size);
    // The close button, the stars and the play mark are round; everything else a tile.
    const bool round = icon == Icon::Close;
    // These get no ground behind them; their shape alone is the picture.
    const bool bare = icon == Icon::Star || icon == Icon::StarEmpty || icon == Icon::Play;
    if (round) {
        p.Disc(s / 2, s / 2, s / 2, Darker(k.tile));
        p.Disc(s / 2, s / 2, s / 2 - kOutline, k.tile);
    } else if (!bare) {
        p.Outlined(0, 0, s, s, s * 0.24f, k.tile);
        // A lighter top half: a hint of light on the flat tile.
        p.Round(kOutline, kOutline, s - 2 * kOutline, (s - 2 * kOutline) / 2, s * 0.24f - kOutline, kWhite, 28);
    }
    if (bare && icon != Icon::Play) {
        // The star's own outline.
        Star(p, s / 2, s / 2 + s * 0.03f, s * 0.48f, Darker(k.tile));
        // Both stars share a centre. Taking 6.4 px off the radius leaves a rim of only about 2.5
        // px measured across the slanted sides, hence the factor above 1.
        Star(p, s / 2, s / 2 + s * 0.03f, s * 0.48f - kOutline * 1.6f, k.tile);
        return p.Png();
    }
    Symbol(p, icon, s, k);
    return p.Png();
}

// A pop-up's paper body with its soft shadow: a few widening translucent layers under it.
void PopupBody(Pen& p, float w, float h) {
    // w and h include the shadow: the paper is inset by sh on each side. The layers spread by sh,
    // then 3/4, 1/2 and 1/4 of it, so they pile up next to the paper and thin out outwards; the 6
    // px shift drops the shadow downwards.
    const float sh = kPopupShadow;
    for (int i = 0; i < 4; ++i) {
        const float g = sh * static_cast<float>(4 - i) / 4;
        p.Round(sh - g, sh - g + 6, w - 2 * sh + 2 * g, h - 2 * sh + 2 * g, 24 + g, 0x000000, 22);
    }
    p.Outlined(sh, sh, w - 2 * sh, h - 2 * sh, 24, kPaper);
}

std::string FramePng(Frame f, int width, int height) {
    Pen p(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    switch (f) {
        case Frame::Popup: PopupBody(p, w, h); break;
        case Frame::PopupTop:
        case Frame::PopupMiddle:
        case Frame::PopupBottom: {
            // Cut from a whole body two caps high plus the middle.
            Pen whole(width, 2 * kPopupCap + kPopupMiddle);
            PopupBody(whole, w, static_cast<float>(whole.h()));
            // One drawing supplies all three pieces, so outline and shadow meet at the joints.
            // `height` must be the piece's own, kPopupCap for top and bottom and kPopupMiddle for
            // the middle, or the band runs into its neighbour.
            const int y = f == Frame::PopupTop ? 0 : f == Frame::PopupMiddle ? kPopupCap : kPopupCap + kPopupMiddle;
            return whole.Band(y, height);
        }
        case Frame::TitleBar: {
            // Drawn 30 px too tall, more than the corner radius of 24, so the lower corners fall
            // outside and the foot is square. That loses the bottom outline too, which the next
            // line draws again.
            p.Outlined(0, 0, w, h + 30, 24, kTitleBar);
            p.Rect(0, h - kOutline, w, kOutline, Darker(kTitleBar));
            break;
        }
        case Frame::Chip: p.Outlined(0, 0, w, h, h / 2, kPaper); break;
        case Frame::Row: p.Outlined(0, 0, w, h, 20, Lighter(kPaper, 0.6f)); break;
        case Frame::Primary: p.Outlined(0, 0, w, h, 24, kPrimary); break;
        case Frame::Disabled: p.Outlined(0, 0, w, h, 24, kDisabled); break;
        case Frame::RewardButton: {
            p.Outlined(0, 0, w, h, 24, kReward);
            // The play mark scales with the height and is centred on it: at h = 120, s is 50.4, so
            // it spans x from 24 to about 69 and starts at y = 34.8.
            const float s = h * 0.42f, x = 24, y = (h - s) / 2;
            p.Poly({{x, y}, {x + s * 0.9f, y + s / 2}, {x, y + s}}, kWhite);
            break;
        }
        case Frame::Badge: p.Outlined(0, 0, w, h, h / 2, kPrimary); break;
        case Frame::RedDot: {
            // The radius comes from the width alone, so the dot expects a square picture.
            p.Disc(w / 2, h / 2, w / 2, kWhite);
            p.Disc(w / 2, h / 2, w / 2 - 3, kWarning);
            break;
        }
        case Frame::Neutral: {
            // The shorter side sets the corner: 200 x 100 gets a radius of 18.
            p.Outlined(0, 0, w, h, std::min(w, h) * 0.18f, 0xE4E1DA);
            break;
        }
        case Frame::Track: p.Round(0, 0, w, h, h / 2, Darker(kShade, 0.1f), 200); break;
        case Frame::Strip: p.Round(0, 0, w, h, 24, kShade, 150); break;
    }
    return p.Png();
}

// These names go into file names and returned paths. Two frames sharing one would also share a
// picture at equal sizes, as Pictures::Of looks up by name.
const char* FrameName(Frame f) {
    switch (f) {
        case Frame::Popup: return "popup";
        case Frame::PopupTop: return "popup_top";
        case Frame::PopupMiddle: return "popup_middle";
        case Frame::PopupBottom: return "popup_bottom";
        case Frame::TitleBar: return "titlebar";
        case Frame::Chip: return "chip";
        case Frame::Row: return "row";
        case Frame::Primary: return "button_primary";
        case Frame::Disabled: return "button_disabled";
        case Frame::RewardButton: return "button_reward";
        case Frame::Badge: return "badge";
        case Frame::RedDot: return "reddot";
        case Frame::Neutral: return "neutral";
        case Frame::Track: return "track";
        case Frame::Strip: return "strip";
    }
    return "frame";
}

}  // namespace

// Writes "(r, g, b, a)" with fractions of 1: 0xF2C94C at alpha 1 gives "(0.949, 0.788, 0.298, 1)".
// Three digits are enough to tell all 256 channel steps apart.
std::string Colour(uint32_t rgb, float alpha) {
    auto ch = [&](int s) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%.3g", static_cast<double>((rgb >> s) & 0xFF) / 255.0);
        return std::string(buf);
    };
    char a[16];
    std::snprintf(a, sizeof a, "%.3g", static_cast<double>(alpha));
    return "(" + ch(16) + ", " + ch(8) + ", " + ch(0) + ", " + a + ")";
}

// Names are appended directly, so the final slash is needed. Its tail must agree with the
// "UI/look/" that both Of methods return.
const std::string& Pictures::Folder() {
    static const std::string f = "content/resources/UI/look/";
    return f;
}

// Of(Icon::Coin, 64) stores "content/resources/UI/look/icon_coin_64.png" and returns
// "UI/look/icon_coin_64", without folder root or extension. Each size is drawn afresh rather than
// scaled, which keeps the outline's width.
std::string Pictures::Of(Icon icon, int size) {
    const std::string name = std::string("icon_") + LookOf(icon).name + "_" + std::to_string(size);
    const std::string file = Folder() + name + ".png";
    if (!files_.count(file)) files_[file] = IconPng(icon, size);
    return "UI/look/" + name;
}

// Both sides are in the name, as in "row_180x250", because corners and outlines would distort if
// one picture were stretched to other sizes.
std::string Pictures::Of(Frame frame, int width, int height) {
    const std::string name = std::string(FrameName(frame)) + "_" + std::to_string(width) + "x" + std::to_string(height);
    const std::string file = Folder() + name + ".png";
    if (!files_.count(file)) files_[file] = FramePng(frame, width, height);
    return "UI/look/" + name;
}

}  // namespace uigen::look
