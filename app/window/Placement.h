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

}  // namespace secondgear::window
