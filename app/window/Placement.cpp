/*
 * Works out the window's rectangle, the UI scale and the part of the window the game's screen
 * takes. RestorePlacement starts from the default and gives it up only for a stored size that
 * passes its checks; StorePlacement writes the same five keys. The scale is clamped on reading, on
 * writing and on use, so an out-of-range preference does not reach the layout.
 */
#include "Placement.h"

#include <algorithm>
#include <cmath>

#include "engine/io/Preferences.h"

namespace secondgear::window {

namespace {

constexpr const char* kX = "window_x";
constexpr const char* kY = "window_y";
constexpr const char* kW = "window_width";
constexpr const char* kH = "window_height";
constexpr const char* kScale = "ui_scale";

Rect Centred(int w, int h, const Rect& area) { return {area.x + (area.w - w) / 2, area.y + (area.h - h) / 2, w, h}; }

// Enough of the top strip (where the title bar is) to grab the window again.
// In 64 bits: a stored place or size may be anything an int holds.
bool Reachable(const Rect& r, const Rect& area) {
    using Wide = long long;
    const Wide left = std::max<Wide>(r.x, area.x);
    const Wide right = std::min<Wide>(Wide{r.x} + r.w, Wide{area.x} + area.w);
    const Wide top = r.y;
    // On an area 1920 x 1080 at the origin, a window 400 wide passes at x = 1850 (70 visible) but
    // not at 1860 (60 visible), and its top must be from 0 to 1047.
    return right - left >= 64 && top >= area.y && top < Wide{area.y} + area.h - 32;
}

}  // namespace

Rect DefaultRect(const Rect& usable) {
    // The tighter side decides: 1920 x 1080 gives min(1.6, 0.50625), a window 546 wide.
    const double fit = std::min(usable.w * 0.9 / kCanvasWidth, usable.h * 0.9 / kCanvasHeight);
    const int w = std::max(kMinWidth, static_cast<int>(kCanvasWidth * fit));
    const int h = std::max(kMinHeight, static_cast<int>(kCanvasHeight * fit));
    return Centred(w, h, usable);
}

float ClampUiScale(float scale) {
    // std::clamp would let a NaN through; infinities also become 1, not the nearest limit.
    if (!std::isfinite(scale)) return 1.0f;
    return std::clamp(scale, kMinUiScale, kMaxUiScale);
}

Rect ScreenRegion(int windowWidth, int windowHeight, float uiScale) {
    // A 1000 x 960 window at scale 1 has fit 0.5 and a region of 540 x 960 at x = 230. At 1.5 the
    // fit is 0.75: the width grows to 810, the height stays cut at 960.
    const double fit = std::min(static_cast<double>(windowWidth) / kCanvasWidth,
                                static_cast<double>(windowHeight) / kCanvasHeight) *
                       ClampUiScale(uiScale);
    // Past the window's edges the screens would be cut: a larger scale only
    // widens (or heightens) the screen into the room the window has left.
    const int w = std::clamp(static_cast<int>(std::lround(kCanvasWidth * fit)), 1, std::max(1, windowWidth));
    const int h = std::clamp(static_cast<int>(std::lround(kCanvasHeight * fit)), 1, std::max(1, windowHeight));
    return {(windowWidth - w) / 2, (windowHeight - h) / 2, w, h};
}

Placement RestorePlacement(const engine::Preferences& prefs, const std::vector<Rect>& usable) {
    Placement p;
    // Read before the early returns, so the stored scale survives even when the stored rectangle
    // is dropped.
    p.uiScale = ClampUiScale(prefs.GetFloat(kScale, 1.0f));
    const Rect primary = usable.empty() ? Rect{0, 0, 1280, 720} : usable.front();
    p.rect = DefaultRect(primary);
    if (!prefs.HasKey(kW) || !prefs.HasKey(kH)) return p;
    Rect r{prefs.GetInt(kX, 0), prefs.GetInt(kY, 0), prefs.GetInt(kW, 0), prefs.GetInt(kH, 0)};
    if (r.w < kMinWidth || r.h < kMinHeight) return p;
    // Stays null when either coordinate is missing; the stored size is then still used, centred on
    // the primary. The first area that matches wins, not the one with the largest overlap.
    const Rect* home = nullptr;
    if (prefs.HasKey(kX) && prefs.HasKey(kY))
        for (const Rect& area : usable)
            if (Reachable(r, area)) {
                home = &area;
                break;
            }
    const Rect& area = home ? *home : primary;
    // The inner max keeps the shrunken size from falling below the minimum on a very small
    // display.
    r.w = std::min(r.w, std::max(kMinWidth, area.w));
    r.h = std::min(r.h, std::max(kMinHeight, area.h));
    p.rect = home ? r : Centred(r.w, r.h, area);
    return p;
}

void StorePlacement(engine::Preferences& prefs, const Placement& p) {
    prefs.SetInt(kX, p.rect.x);
    prefs.SetInt(kY, p.rect.y);
    prefs.SetInt(kW, p.rect.w);
    prefs.SetInt(kH, p.rect.h);
    prefs.SetFloat(kScale, ClampUiScale(p.uiScale));
}

}  // namespace secondgear::window
