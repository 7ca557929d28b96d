#pragma once
// A window for tests and benchmarks, drawn by SDL's software renderer: on SDL's
// offscreen display (no X server needed), or on an X display such as a private
// XServer's. It opens at the screen's corner at scale 1 with the build's
// resources (fonts, glyphs). Its screenshots are read back as pictures.
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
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

// A picture file read as RGB, three bytes a pixel, rows from the top.
struct Picture {
    int w = 0, h = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> px{nullptr, stbi_image_free};

    bool Load(const std::filesystem::path& file) {
        int channels = 0;
        px.reset(stbi_load(file.c_str(), &w, &h, &channels, 3));
        return px != nullptr;
    }
    const unsigned char* At(int x, int y) const { return px.get() + (static_cast<size_t>(y) * w + x) * 3; }
};

}  // namespace testsupport
