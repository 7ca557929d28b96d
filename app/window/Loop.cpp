/*
 * Drives the window from the first frame to the last and reports how long it ran. Each pass takes
 * in events, steps the shown thing by the scaled time since the last pass, draws it with the
 * overlays on top, takes any pictures, presents and then sleeps to keep the pace. While the shown
 * thing is idle, the pass waits on the event queue instead and skips the drawing. The run ends on
 * a quit event, when the given seconds are used up, or when the shown thing is done.
 */
#include "Loop.h"

#include <SDL.h>
#include <imgui.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "Window.h"

namespace secondgear::window {

namespace {

using Clock = std::chrono::steady_clock;

// A stall (a dragged window, a suspended machine) is not replayed in full.
constexpr double kLongestFrame = 0.25;
constexpr double kFramePace = 1.0 / 60.0;
constexpr float kScaleStep = 0.1f;
// How long an idle loop sleeps on the event queue at most: the given seconds
// still end the run.
constexpr int kIdleWaitMs = 250;

struct Overlay {
    bool help = false;
    bool timing = false;
    double frameMs = 0;  // building and drawing one frame, smoothed
};

// Only the first {0} is replaced; a text without one comes back unchanged.
std::string Filled(std::string text, const std::string& value) {
    if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

// Both overlays grow with the UI scale and stay inside the window.
void DrawOverlay(Window& window, const Overlay& o, const Shown& shown) {
    if (!o.timing && !o.help) return;
    ImDrawList* dl = ImGui::GetForegroundDrawList();
    const float scale = window.uiScale();
    // The size may be smaller than asked, as Pick goes down to a baked one: at scale 1.1 the 15.4
    // pixels wanted become 14. Measuring and drawing must both use it.
    const auto [font, size] = window.fonts().Pick(14.0f * scale);
    const Shown::OverlayTexts texts = shown.Texts();
    const float pad = 4 * scale;
    if (o.timing) {
        char ms[32], percent[32];
        std::snprintf(ms, sizeof ms, "%.2f", o.frameMs);
        std::snprintf(percent, sizeof percent, "%.0f", window.uiScale() * 100);
        const std::string line = Filled(texts.frameTime, ms) + "  " + std::to_string(window.Width()) + "x" +
                                 std::to_string(window.Height()) + "  " + window.rendererName() + "  " +
                                 Filled(texts.uiScale, percent) + "  " + shown.Status();
        // Leaves two pads on either side of the text, so the box ends one pad short of the
        // window's edge. The floor of 40 keeps a usable wrap width in a tiny window.
        const float wrap = std::max(40.0f, window.Width() - 4 * pad);
        const ImVec2 extent = font->CalcTextSizeA(size, 1e6f, wrap, line.c_str());
        dl->AddRectFilled({pad, pad}, {3 * pad + extent.x, 3 * pad + extent.y}, IM_COL32(0, 0, 0, 170), 3 * scale);
        dl->AddText(font, size, {2 * pad, 2 * pad}, IM_COL32(255, 255, 255, 255), line.c_str(), nullptr, wrap);
    }
    if (o.help) {
        const float wrap = std::max(40.0f, window.Width() - 6 * pad);
        const ImVec2 extent = font->CalcTextSizeA(size, 1e6f, wrap, texts.help.c_str());
        // Centred near the bottom; when the text is larger than the window, the lower bounds keep
        // its beginning in view and let the end run off.
        const ImVec2 at{std::max(3 * pad, (window.Width() - extent.x) / 2),
                        std::max(3 * pad, window.Height() - extent.y - 6 * pad)};
        dl->AddRectFilled({at.x - 2 * pad, at.y - 1.5f * pad}, {at.x + extent.x + 2 * pad, at.y + extent.y + 1.5f * pad},
                          IM_COL32(0, 0, 0, 200), 4 * scale);
        dl->AddText(font, size, at, IM_COL32(255, 255, 255, 255), texts.help.c_str(), nullptr, wrap);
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
            // Without Ctrl the key is not the window's, so a plain plus, minus or 0 can still
            // reach the game.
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
        auto handle = [&] {
            if (e.type == SDL_QUIT) quit = true;
            // The window sees every event, even the keys taken by OwnKey on the next line. Those
            // work whether or not the overlay claimed the event, while the game gets only what
            // neither took.
            const bool overlayTook = window.Process(e);
            if (e.type == SDL_KEYDOWN && !e.key.repeat && OwnKey(e.key, window, overlay)) return;
            if (!overlayTook) shown.Event(e, window);
        };
        if (shown.Idle()) {
            int wait = kIdleWaitMs;
            // Game seconds left become real milliseconds: 0.5 s at speed 4 gives 125 ms. The lower
            // bound of 1 covers time already used up, and a speed of 0 must not reach the
            // division.
            if (settings.seconds && settings.speed > 0)
                wait = std::clamp(static_cast<int>((*settings.seconds - result.seconds) / settings.speed * 1000), 1, wait);
            if (SDL_WaitEventTimeout(&e, wait)) handle();
        }
        while (SDL_PollEvent(&e)) handle();
        const auto now = Clock::now();
        // The cap applies before the speed: after a 2 s stall at speed 4 the game moves on 0.25 *
        // 4 = 1 s, not 8.
        double dt = std::min(kLongestFrame, std::chrono::duration<double>(now - last).count()) * settings.speed;
        last = now;
        // A quit request still gets one full frame, so the closing screenshot can be taken.
        bool lastFrame = quit;
        if (settings.seconds && result.seconds + dt >= *settings.seconds) {
            // Trimmed so the total lands on the given seconds: with 10 asked and 9.75 played, a
            // step of 0.5 becomes 0.25.
            dt = std::max(0.0, *settings.seconds - result.seconds);
            lastFrame = true;
        }

        const auto work = Clock::now();
        shown.Step(dt, window);
        result.seconds += dt;
        ++result.frames;
        // The step may have ended the idleness, so it is asked again here. An idle pass needs no
        // sleep, since the next one waits for events, but a last frame is always drawn.
        if (shown.Idle() && !lastFrame && !shown.Done() && !quit) continue;
        window.BeginFrame();
        shown.Draw(window);
        DrawOverlay(window, overlay, shown);
        window.EndFrame(shown.Under());
        // Comes after the frame is complete and before Present, so its screenshots show the frame
        // just drawn, overlays included.
        shown.Drawn(window);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - work).count();
        // Each new frame moves the average a tenth of the way: 10 ms followed by a frame of 20 ms
        // shows 11. Presenting and sleeping are outside the measurement.
        overlay.frameMs = result.frames == 1 ? ms : overlay.frameMs * 0.9 + ms * 0.1;

        if (lastFrame || shown.Done()) {
            if (settings.screenshot) result.screenshotWritten = window.Screenshot(*settings.screenshot, result.error);
            quit = true;
        }
        window.Present();
        // Without a display's pace, keep to 60 frames a second; to the shown
        // thing's rate while it asks for one.
        const int target = shown.TargetFrameRate();
        const double pace = target > 0 ? 1.0 / target : kFramePace;
        // Counted from the start of the pass, so the work is part of the pace: at 50 frames a
        // second, 5 ms of work leaves 15 ms of sleep. A late frame does not sleep, and the lost
        // time is not made up.
        const auto next = now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(pace));
        if (!quit && Clock::now() < next) std::this_thread::sleep_until(next);
    }
    return result;
}

}  // namespace secondgear::window
