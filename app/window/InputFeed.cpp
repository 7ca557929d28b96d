/*
 * Translates SDL's mouse and keyboard events into calls on engine::Input. Feed picks the call by
 * event type, while KeyOf and ButtonOf translate the codes and answer Key::None or -1 for those
 * the game is not given. Other events are ignored.
 */
#include "InputFeed.h"

#include <SDL.h>

#include "engine/input/Input.h"

namespace secondgear::window {

namespace {

engine::Key KeyOf(SDL_Keycode k) {
    using engine::Key;
    // Works by offset, so Key must list its letters in SDL's order without gaps: SDLK_c is 2 past
    // SDLK_a and becomes Key::A + 2. The digits and F1 to F12 rely on the same.
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_TAB: return Key::Tab;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::LeftArrow;
        case SDLK_RIGHT: return Key::RightArrow;
        case SDLK_UP: return Key::UpArrow;
        case SDLK_DOWN: return Key::DownArrow;
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_RSHIFT: return Key::RightShift;
        case SDLK_LCTRL: return Key::LeftControl;
        case SDLK_RCTRL: return Key::RightControl;
        case SDLK_LALT: return Key::LeftAlt;
        case SDLK_RALT: return Key::RightAlt;
        default: return Key::None;
    }
}

// The engine's order differs from SDL's, which numbers the middle button before the right one.
int ButtonOf(Uint8 b) {
    switch (b) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

}  // namespace

void Feed(const SDL_Event& e, engine::Input& input, const ScreenMap& map, float scale) {
    // Scaled before mapping, as the map works in drawn pixels: at scale 2, x 100 enters it as 200.
    auto at = [&](int x, int y) { return engine::Vector2{map.ScreenX(x * scale), map.ScreenY(y * scale)}; };
    switch (e.type) {
        case SDL_MOUSEMOTION: input.SetPointerPosition(at(e.motion.x, e.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (const int b = ButtonOf(e.button.button); b >= 0) {
                // The position goes first, so the press lands where the click happened even if no
                // motion event came before it.
                input.SetPointerPosition(at(e.button.x, e.button.y));
                input.SetButton(b, e.type == SDL_MOUSEBUTTONDOWN);
            }
            break;
        case SDL_MOUSEWHEEL: {
            // SDL reports reversed values when the system flips scrolling; the sign turns them
            // back.
            const float dir = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            input.Scroll({e.wheel.preciseX * dir, e.wheel.preciseY * dir});
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // The system's auto-repeat is dropped, so a held key counts as one press.
            if (e.key.repeat) break;
            if (const engine::Key k = KeyOf(e.key.keysym.sym); k != engine::Key::None)
                input.SetKey(k, e.type == SDL_KEYDOWN);
            break;
        default: break;
    }
}

}  // namespace secondgear::window
