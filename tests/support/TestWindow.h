#pragma once
// A window for tests and benchmarks, drawn by SDL's software renderer: on SDL's
// offscreen display (no X server needed), or on an X display such as a private
// XServer's. It opens at the screen's corner at scale 1 with the build's
// resources (fonts, glyphs).
#include <cstdlib>
#include <memory>
#include <string>

#include "app/window/Window.h"

namespace testsupport {

// `xDisplay` empty: SDL's offscreen display.
inline void UseDisplay(const std::string& xDisplay = {}) {
    if (xDisplay.empty()) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
    } else {
        setenv("DISPLAY", xDisplay.c_str(), 1);
        unsetenv("SDL_VIDEODRIVER");
    }
    setenv("SDL_RENDER_DRIVER", "software", 1);
}

// Null with `error` set when it does not open.
inline std::unique_ptr<secondgear::window::Window> OpenWindow(int width, int height, std::string& error,
                                                              std::string& warnings) {
    secondgear::window::Window::Settings settings;
    settings.placement = secondgear::window::Placement{{0, 0, width, height}, 1.0f};
    settings.resourceRoot = SG_BINARY_DIR "/resources";
    return secondgear::window::Window::Open(settings, error, warnings);
}

}  // namespace testsupport
