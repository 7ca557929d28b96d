#pragma once
// Where the window opens and how large, and the UI scale: kept in the
// preferences between runs. Pure logic, so it is tested without a display.
#include <vector>

namespace engine {
class Preferences;
}

namespace secondgear::window {

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const Rect&) const = default;
};

struct Placement {
    Rect rect;             // window position and size in screen coordinates
    float uiScale = 1.0f;  // the screens' size relative to the canvas fitted to the window
    bool operator==(const Placement&) const = default;
};

// The canvas the screens are laid out on: portrait 1080 x 1920.
inline constexpr int kCanvasWidth = 1080;
inline constexpr int kCanvasHeight = 1920;
inline constexpr int kMinWidth = 240;
inline constexpr int kMinHeight = 240;
inline constexpr float kMinUiScale = 0.5f;
inline constexpr float kMaxUiScale = 3.0f;

// The canvas's portrait shape, as large as 90 % of the usable area allows,
// centred in it.
Rect DefaultRect(const Rect& usable);

// The stored placement when it still fits one of the displays' usable areas
// (the first is the primary), else the default on the primary. A stored size
// larger than its display shrinks to it; a window whose top strip lies on no
// display is centred on the primary.
Placement RestorePlacement(const engine::Preferences& prefs, const std::vector<Rect>& usable);
void StorePlacement(engine::Preferences& prefs, const Placement& placement);

float ClampUiScale(float scale);

// Where the game's screen lies in the window: the canvas's portrait shape as
// large as the window's height or width allows, centred, times the UI scale
// about the centre, but never past the window's edges (a scale above 1 makes
// the screen wider or taller into the room the window has). The game sees a
// phone of this size; the world is drawn beyond it to the window's edges.
Rect ScreenRegion(int windowWidth, int windowHeight, float uiScale);

// Between the game's screen pixels (origin at the region's bottom left, y up)
// and the window's (origin at its top left, y down).
struct ScreenMap {
    float x0 = 0, y0 = 0;  // the region's top left in the window
    float height = 0;      // the region's height
    static ScreenMap Of(const Rect& region) {
        return {static_cast<float>(region.x), static_cast<float>(region.y), static_cast<float>(region.h)};
    }
    float WindowX(float x) const { return x0 + x; }
    float WindowY(float y) const { return y0 + height - y; }
    float ScreenX(float x) const { return x - x0; }
    float ScreenY(float y) const { return y0 + height - y; }
};

}  // namespace secondgear::window
