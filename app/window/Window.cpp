/*
 * Opens an SDL window with its renderer and ImGui context, and carries each frame from events to
 * the screen. Open builds display, window, renderer, ImGui, fonts and textures in that order,
 * since each needs some of those before it, and the destructor can take down a window that was
 * only partly built. A frame runs Process for the events, BeginFrame, the caller's drawing,
 * EndFrame and then Present. Across the first frames KeepPlace also corrects the shift that a
 * window manager's frame causes, and CurrentPlacement allows for it.
 */
#include "Window.h"

#include <SDL.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>
#include <stb_image_write.h>

#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "OutputPath.h"
#include "engine/util/Text.h"

namespace secondgear::window {

bool DisplayAvailable(std::string& why) {
    // On success the video system is left running for Open. A later call ends here and does not
    // start it again, so the single SDL_QuitSubSystem in the destructor matches.
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        // A variable that is set but empty counts as not set.
        return v && *v;
    };
    if (!set("SDL_VIDEODRIVER") && !set("DISPLAY") && !set("WAYLAND_DISPLAY")) {
        why = "DISPLAY and WAYLAND_DISPLAY are not set";
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        why = SDL_GetError();
        if (why.empty()) why = "no video device";
        return false;
    }
    // SDL falls back to drivers that show nothing; only a player who names one gets it.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // With SDL_VIDEODRIVER=dummy the dummy driver is accepted; when SDL arrived at it by itself,
    // it is refused.
    if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") && !(asked && driver == asked)) {
        // Shut down again, or the next call would find video running and report a display.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        why = "no display could be opened";
        return false;
    }
    return true;
}

// Returns null with the reason in error when there is no display, window or renderer. Missing
// glyphs or fonts only add lines to warnings, and the window still opens.
std::unique_ptr<Window> Window::Open(const Settings& settings, std::string& error, std::string& warnings) {
    if (!DisplayAvailable(error)) return nullptr;
    // Owned from here on, so each early return below runs the destructor, which releases what has
    // been made so far.
    std::unique_ptr<Window> w(new Window());

    std::vector<Rect> usable;
    for (int i = 0, n = SDL_GetNumVideoDisplays(); i < n; ++i) {
        SDL_Rect r;
        if (SDL_GetDisplayUsableBounds(i, &r) == 0) usable.push_back({r.x, r.y, r.w, r.h});
    }
    Placement placement;
    // A placement given outright wins over the one saved in the preferences. With neither, the
    // default is taken from the first usable display, or from 1280 x 720 when none reports its
    // bounds.
    if (settings.placement) {
        placement = *settings.placement;
    } else if (settings.preferences) {
        placement = RestorePlacement(*settings.preferences, usable);
    } else {
        placement.rect = DefaultRect(usable.empty() ? Rect{0, 0, 1280, 720} : usable.front());
    }
    w->uiScale_ = placement.uiScale;
    const Rect& r = placement.rect;
    w->window_ = SDL_CreateWindow(settings.title.c_str(), r.x, r.y, r.w, r.h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    if (!w->window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(w->window_, kMinWidth, kMinHeight);
    w->KeepInsideAt(r);
    // The software renderer shows its frames through the window system's own
    // buffer; by default SDL would pass them through OpenGL, which without a
    // graphics card costs more than drawing them.
    auto softwareFrames = [] { SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0"); };
    // The hint has to be set before the renderer is created, so it is set here when software
    // drawing is asked for by name, and below when the accelerated renderer cannot be had.
    if (const char* d = std::getenv("SDL_RENDER_DRIVER"); d && std::string_view(d) == "software") softwareFrames();
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!w->renderer_) {
        softwareFrames();
        w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!w->renderer_) {
        error = std::string("cannot draw into the window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(w->renderer_, &info) == 0) w->rendererName_ = info.name;
    SDL_SetRenderDrawBlendMode(w->renderer_, SDL_BLENDMODE_BLEND);
    const Uint32 format = SDL_GetWindowPixelFormat(w->window_);
    // Remembers the window's channel order, so EndFrame can rasterize the background in that order
    // and spare a conversion on each copy.
    w->bgra_ = format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888;

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    // Tells the destructor that there is a context and two backends to shut down. Nothing between
    // here and the backends' start may return early.
    w->imgui_ = true;
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // the window keeps its own settings in the preferences
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForSDLRenderer(w->window_);
    ImGui_ImplSDLRenderer_Init(w->renderer_);

    std::string glyphError, fontError;
    const std::string glyphs = ReadGlyphSet(settings.resourceRoot, glyphError);
    if (!glyphError.empty()) warnings += glyphError + "\n";
    if (!w->fonts_.Build(*io.Fonts, settings.fontFile, glyphs, fontError))
        warnings += fontError + ": texts are drawn in the built-in font, Chinese as boxes\n";
    // Needs the finished renderer, in which its textures are made.
    w->textures_ = std::make_unique<Textures>(w->renderer_);
    return w;
}

// Starts the watch over the window's place. KeepPlace runs now and again in each BeginFrame, until
// asked_ is empty.
void Window::KeepInsideAt(const Rect& asked) {
    asked_ = asked;
    putBack_ = false;
    KeepPlace();
}

void Window::KeepPlace() {
    // A window manager that frames the window puts the frame where the window
    // was made, its inside a title bar lower; the place kept is the inside's.
    // Once the frame is known (it may take a few frames) SDL places the window
    // by its inside.
    if (!asked_) return;
    int top = 0, left = 0, bottom = 0, right = 0;
    // Borders of 0 at the top and left mean that there is no frame or that it is not known yet, so
    // the question stays open for the next frame.
    if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0 || (top == 0 && left == 0)) return;
    int x = 0, y = 0;
    SDL_GetWindowPosition(window_, &x, &y);
    if (x == asked_->x && y == asked_->y) {
        if (putBack_) asked_.reset();  // the move back has shown
        return;                        // else: where asked, so far
    }
    // Asked for (100, 100) with a left border of 4 and a title bar of 28, the window reports (104,
    // 128). It is moved back once, and when (100, 100) is reported after that the watch ends.
    if (x == asked_->x + left && y == asked_->y + top) {
        // Until the window manager has done the move, the window still reports the
        // framed place: a quit meanwhile keeps the asked one (CurrentPlacement).
        if (!putBack_) SDL_SetWindowPosition(window_, asked_->x, asked_->y);
        putBack_ = true;
        return;
    }
    asked_.reset();  // moved by the player
}

Window::~Window() {
    // The textures and the background go before the renderer, because destroying a renderer also
    // frees its textures and they would be released twice.
    textures_.reset();
    if (background_) SDL_DestroyTexture(background_);
    if (imgui_) {
        ImGui_ImplSDLRenderer_Shutdown();
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
    }
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
}

// Width and Height are the renderer's output in pixels, the measure that EndFrame and Screenshot
// size their buffers by.
int Window::Width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int Window::Height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

Placement Window::CurrentPlacement() const {
    Placement p;
    SDL_GetWindowPosition(window_, &p.rect.x, &p.rect.y);
    // Framed a title bar lower than asked, and not put back yet, or the move
    // back not done yet (a short run).
    int top = 0, left = 0, bottom = 0, right = 0;
    // Saving the framed place would make the window creep: asked for at y 100 under a title bar of
    // 28 it would be saved at 128, and come up at 156 the next time.
    if (asked_ && SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) == 0 &&
        p.rect.x == asked_->x + left && p.rect.y == asked_->y + top) {
        p.rect.x = asked_->x;
        p.rect.y = asked_->y;
    }
    SDL_GetWindowSize(window_, &p.rect.w, &p.rect.h);
    p.uiScale = uiScale_;
    return p;
}

// True means that ImGui wants the event and the caller should not act on it too. Every event is
// passed to ImGui first, whatever the answer.
bool Window::Process(const SDL_Event& event) {
    ImGui_ImplSDL2_ProcessEvent(&event);
    // These flags were worked out in the last NewFrame, so they describe the interface as it stood
    // in that frame.
    const ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL: return io.WantCaptureMouse;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT: return io.WantCaptureKeyboard;
        default: return false;
    }
}

void Window::BeginFrame() {
    // The window system reports the frame and the move late, so the place is looked at again every
    // frame until it is settled.
    KeepPlace();
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
}

void Window::EndFrame(const Mesh* under) {
    // Closes the ImGui frame; GetDrawData below is only valid after it.
    ImGui::Render();
    bool covered = false;
    if (under) {
        const int w = Width(), h = Height();
        // The background texture is kept from frame to frame and made anew only when the output
        // size changes.
        if (!background_ || backgroundW_ != w || backgroundH_ != h) {
            if (background_) SDL_DestroyTexture(background_);
            background_ = SDL_CreateTexture(renderer_, bgra_ ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGBA32,
                                            SDL_TEXTUREACCESS_STREAMING, w, h);
            backgroundW_ = w;
            backgroundH_ = h;
        }
        void* pixels = nullptr;
        int pitch = 0;
        if (background_ && SDL_LockTexture(background_, nullptr, &pixels, &pitch) == 0) {
            Rasterize(*under, static_cast<uint8_t*>(pixels), pitch, w, h, bgra_ ? PixelOrder::Bgra : PixelOrder::Rgba);
            SDL_UnlockTexture(background_);
            // The background replaces what is there, whatever alpha its pixels hold.
            SDL_SetTextureBlendMode(background_, SDL_BLENDMODE_NONE);
            covered = SDL_RenderCopy(renderer_, background_, nullptr, nullptr) == 0;
        }
    }
    // Without a mesh, or when the texture could not be made, locked or copied, the frame is
    // cleared to black so that nothing of an earlier one remains.
    if (!covered) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    // User callbacks in the draw lists run inside this call, so whatever they point to must still
    // be alive here.
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
}

void Window::Present() { SDL_RenderPresent(renderer_); }

bool Window::Screenshot(const std::filesystem::path& file, std::string& error) const {
    // To be called after EndFrame and before Present: once a frame has been presented, the
    // renderer's buffer need not hold it any more.
    const int w = Width(), h = Height();
    std::vector<unsigned char> pixels(static_cast<size_t>(w) * h * 4);
    if (w <= 0 || h <= 0 || SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4) != 0) {
        error = std::string("cannot read the frame: ") + SDL_GetError();
        return false;
    }
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;  // the window has no transparency
    try {
        WriteThroughTemporary(file, [&](const std::filesystem::path& temporary) {
            // stb reports failure by returning 0. The exception carries that out of the callback
            // to the catch below, which turns it into false and a message.
            if (!stbi_write_png(temporary.c_str(), w, h, 4, pixels.data(), w * 4))
                throw std::runtime_error("the PNG could not be written");
        });
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    return true;
}

}  // namespace secondgear::window
