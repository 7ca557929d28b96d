#include "Loop.h"

#include <SDL.h>
#include <imgui.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "Window.h"

namespace secondgear::window {

namespace {

using Clock = std::chrono::steady_clock;

// A stall (a dragged window, a suspended machine) is not replayed in full.
constexpr double kLongestFrame = 0.25;
constexpr double kFramePace = 1.0 / 60.0;
constexpr float kScaleStep = 0.1f;

struct Overlay {
    bool help = false;
    bool timing = false;
    double frameMs = 0;  // building and drawing one frame, smoothed
};

void DrawOverlay(Window& window, const Overlay& o, const Shown& shown) {
    ImDrawList* dl = ImGui::GetForegroundDrawList();
    const auto [font, size] = window.fonts().Pick(14.0f);
    if (o.timing) {
        char line[160];
        std::snprintf(line, sizeof line, "%.2f ms a frame  %dx%d  %s  UI %.0f%%  %s", o.frameMs, window.Width(),
                      window.Height(), window.rendererName(), window.uiScale() * 100, shown.Status().c_str());
        const ImVec2 extent = font->CalcTextSizeA(size, 10000, 0, line);
        dl->AddRectFilled({4, 4}, {12 + extent.x, 10 + extent.y}, IM_COL32(0, 0, 0, 170), 3);
        dl->AddText(font, size, {8, 7}, IM_COL32(255, 255, 255, 255), line);
    }
    if (o.help) {
        static const char* kHelp =
            "Click: tap (a button, or a room, an item, a car)\n"
            "Drag: move the view    Wheel: zoom    N: the walkable network\n"
            "Ctrl + / Ctrl - / Ctrl 0: larger, smaller, normal screens\n"
            "F1: this help    F3: frame time    Close the window to save and quit";
        const ImVec2 extent = font->CalcTextSizeA(size, 10000, 0, kHelp);
        const ImVec2 at{(window.Width() - extent.x) / 2, window.Height() - extent.y - 24};
        dl->AddRectFilled({at.x - 8, at.y - 6}, {at.x + extent.x + 8, at.y + extent.y + 6}, IM_COL32(0, 0, 0, 200), 4);
        dl->AddText(font, size, at, IM_COL32(255, 255, 255, 255), kHelp);
    }
}

// True when the key was the window's own.
bool OwnKey(const SDL_KeyboardEvent& key, Window& window, Overlay& overlay) {
    const bool ctrl = (key.keysym.mod & KMOD_CTRL) != 0;
    switch (key.keysym.sym) {
        case SDLK_F1: overlay.help = !overlay.help; return true;
        case SDLK_F3: overlay.timing = !overlay.timing; return true;
        case SDLK_EQUALS:
        case SDLK_PLUS:
        case SDLK_KP_PLUS:
            if (!ctrl) return false;
            window.SetUiScale(window.uiScale() + kScaleStep);
            return true;
        case SDLK_MINUS:
        case SDLK_KP_MINUS:
            if (!ctrl) return false;
            window.SetUiScale(window.uiScale() - kScaleStep);
            return true;
        case SDLK_0:
        case SDLK_KP_0:
            if (!ctrl) return false;
            window.SetUiScale(1.0f);
            return true;
        default: return false;
    }
}

}  // namespace

LoopResult RunLoop(Window& window, Shown& shown, const LoopSettings& settings) {
    LoopResult result;
    Overlay overlay;
    auto last = Clock::now();
    bool quit = false;
    while (!quit) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) quit = true;
            const bool overlayTook = window.Process(e);
            if (e.type == SDL_KEYDOWN && !e.key.repeat && OwnKey(e.key, window, overlay)) continue;
            if (!overlayTook) shown.Event(e, window);
        }
        const auto now = Clock::now();
        double dt = std::min(kLongestFrame, std::chrono::duration<double>(now - last).count()) * settings.speed;
        last = now;
        bool lastFrame = quit;
        if (settings.seconds && result.seconds + dt >= *settings.seconds) {
            dt = std::max(0.0, *settings.seconds - result.seconds);
            lastFrame = true;
        }

        const auto work = Clock::now();
        shown.Step(dt, window);
        result.seconds += dt;
        ++result.frames;
        window.BeginFrame();
        shown.Draw(window);
        DrawOverlay(window, overlay, shown);
        window.EndFrame(shown.Under());
        shown.Drawn(window);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - work).count();
        overlay.frameMs = result.frames == 1 ? ms : overlay.frameMs * 0.9 + ms * 0.1;

        if (lastFrame || shown.Done()) {
            if (settings.screenshot) result.screenshotWritten = window.Screenshot(*settings.screenshot, result.error);
            quit = true;
        }
        window.Present();
        // Without a display's pace, keep to 60 frames a second.
        const auto next = now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFramePace));
        if (!quit && Clock::now() < next) std::this_thread::sleep_until(next);
    }
    return result;
}

}  // namespace secondgear::window
