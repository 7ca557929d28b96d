#include "GameWindow.h"

#include <SDL.h>

#include <cstdio>
#include <optional>

#include "Startup.h"
#include "engine/runtime/Runtime.h"
#include "window/InputFeed.h"
#include "window/Window.h"
#include "world/SceneObjects.h"

namespace secondgear {

namespace {

// Drawn pixels per window coordinate (2 on a doubled display).
float PixelsPerPoint(window::Window& w) {
    int pw = 0, ph = 0;
    SDL_GetWindowSize(w.sdl(), &pw, &ph);
    return pw > 0 ? static_cast<float>(w.Width()) / static_cast<float>(pw) : 1.0f;
}

}  // namespace

GameInWindow::GameInWindow(engine::Runtime& runtime, window::Window& window) : runtime_(runtime), view_(window) {
    view_.SetNamer([](const engine::GameObject& o) { return SceneObjectTitle(o); });
}

void GameInWindow::Event(const SDL_Event& e, window::Window& w) {
    if (e.type == SDL_WINDOWEVENT) {
        switch (e.window.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED: runtime_.SetFocus(true); break;
            case SDL_WINDOWEVENT_FOCUS_LOST: runtime_.SetFocus(false); break;
            case SDL_WINDOWEVENT_MINIMIZED: Pause(true); break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN: Pause(false); break;
            default: break;
        }
        return;
    }
    // The network's key is the window's own, not the game's.
    if ((e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) && e.key.keysym.sym == AgentLayer::kNetworkKey) {
        if (e.type == SDL_KEYDOWN && !e.key.repeat) agents_.Key(e.key.keysym.sym);
        return;
    }
    window::Feed(e, runtime_.input(), view_.map(), PixelsPerPoint(w));
}

void GameInWindow::Step(double dt, window::Window&) {
    if (paused_) {
        away_ += dt;
        return;
    }
    view_.Fit(runtime_);
    runtime_.wallClock().Advance(dt);
    runtime_.Step(dt);
    seconds_ += dt;
    loading_.Frame(seconds_);
    if (!loading_.done()) stalled_ = LoadStalled(seconds_);
}

void GameInWindow::Draw(window::Window& w) {
    std::optional<ImVec2> pointer;
    if (SDL_GetMouseFocus() == w.sdl()) {
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        const float s = PixelsPerPoint(w);
        pointer = ImVec2{x * s, y * s};
    }
    window::WorldViewOptions overlay;
    agents_.Lay(runtime_.world(), overlay);
    view_.Draw(runtime_, pointer, overlay);
}

std::string GameInWindow::Status() const {
    char s[96];
    const LoadingState loading = Loading();
    if (!loading.done)
        std::snprintf(s, sizeof s, "%s  loading %.0f %%", ClockText(seconds_).c_str(), loading.percent);
    else
        std::snprintf(s, sizeof s, "%s%s", ClockText(seconds_).c_str(), paused_ ? "  paused" : "");
    return s;
}

void GameInWindow::Pause(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    if (!paused) {
        runtime_.wallClock().Advance(away_);
        away_ = 0;
    }
    runtime_.SetPause(paused);
}

}  // namespace secondgear
