#pragma once
// The desktop window: an SDL window with a 2D renderer (the software renderer
// when nothing faster is there, as under Xvfb) and a Dear ImGui context that the
// front end draws each frame's picture through.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "Fonts.h"
#include "Mesh.h"
#include "Placement.h"
#include "Textures.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace secondgear::window {

// Whether a display can be opened; when not, why.
bool DisplayAvailable(std::string& why);

class Window {
public:
    struct Settings {
        std::string title = "Second Gear";
        std::filesystem::path fontFile = kDefaultFontFile;
        std::filesystem::path resourceRoot;
        const engine::Preferences* preferences = nullptr;  // the stored placement; none: the default
        std::optional<Placement> placement;                 // this one, whatever is stored
    };

    // None with the reason when no window can be opened. Font problems do not
    // stop it: they are reported in `warnings` (one line each).
    static std::unique_ptr<Window> Open(const Settings& settings, std::string& error, std::string& warnings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* sdl() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    const char* rendererName() const { return rendererName_.c_str(); }
    // Pixels drawn into.
    int Width() const;
    int Height() const;
    Placement CurrentPlacement() const;
    float uiScale() const { return uiScale_; }
    void SetUiScale(float scale) { uiScale_ = ClampUiScale(scale); }

    Fonts& fonts() { return fonts_; }
    Textures& textures() { return *textures_; }

    // Gives the event to the immediate-mode layer; true when it wants the
    // pointer or the keyboard for itself.
    bool Process(const SDL_Event& event);
    void BeginFrame();
    // Draws the frame without showing it: the mesh (cleared to its colour)
    // under the picture added since BeginFrame.
    void EndFrame(const Mesh* under = nullptr);
    void Present();
    // The frame drawn last, as a PNG file (through a temporary name: a failed
    // write leaves the file as it was).
    bool Screenshot(const std::filesystem::path& file, std::string& error) const;

private:
    Window() = default;
    void KeepInsideAt(const Rect& asked);
    void KeepPlace();
    // Where the window's inside was asked to open, until the frame round it is
    // known and the window is seen there again (however long a busy machine
    // takes to start the game and frame the window), or the player moves it.
    std::optional<Rect> asked_;
    bool putBack_ = false;  // moved back to `asked_`, the move not seen yet

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::string rendererName_;
    bool imgui_ = false;
    float uiScale_ = 1.0f;
    Fonts fonts_;
    std::unique_ptr<Textures> textures_;
    SDL_Texture* background_ = nullptr;  // the mesh's picture
    int backgroundW_ = 0, backgroundH_ = 0;
    // Whether the window's pixels are bytes b, g, r, x: the mesh is drawn so,
    // and shown without a conversion.
    bool bgra_ = false;
};

}  // namespace secondgear::window
