#pragma once
// The mouse and the keyboard of the window, fed into the engine's input: the
// pointer in screen pixels (origin bottom left), the buttons, the wheel, the
// keys, and the window's size as the screen size.
#include "Placement.h"

union SDL_Event;

namespace engine {
class Input;
}

namespace secondgear::window {

// `map` places the game's screen in the window; `scale` turns window
// coordinates into drawn pixels where the two differ.
void Feed(const SDL_Event& event, engine::Input& input, const ScreenMap& map, float scale = 1.0f);

}  // namespace secondgear::window
