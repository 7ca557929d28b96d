/*
 * Couples one engine run to the window loop: SDL events become run input, the frame time steps the
 * run, and the picture, status line and help texts are read back. The pause state set through
 * Event decides what Step does: it either advances the wall clock, the run and the load check, or
 * only adds up the time away. When the pause ends, that sum goes to the wall clock at once. A load
 * found stalled in Step ends the window through Done.
 */
#include "GameWindow.h"

#include <SDL.h>

#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "Startup.h"
#include "core/LanguageText.h"
#include "core/TextIds.h"
#include "engine/input/Input.h"
#include "engine/loop/Clock.h"
#include "platform/DebugOptions.h"
#include "platform/DevComponents.h"
#include "engine/runtime/Runtime.h"
#include "window/InputFeed.h"
#include "window/Window.h"
#include "world/SceneObjects.h"

namespace secondgear {

namespace {

// Drawn pixels per window coordinate (2 on a doubled display).
float PixelsPerPoint(window::Window& w) {
    // Only the widths are compared, so one factor serves both axes: 2560 drawn pixels over a
    // window 1280 wide give 2. A width of 0 gives 1 instead of a division by zero.
    int pw = 0, ph = 0;
    SDL_GetWindowSize(w.sdl(), &pw, &ph);
    return pw > 0 ? static_cast<float>(w.Width()) / static_cast<float>(pw) : 1.0f;
}

// The text in the player's language, `fallback` when the tables have none.
std::string Said(int id, std::string fallback) {
    std::optional<std::string> text;
    try {
        text = LanguageText::Of(id);
    } catch (const std::exception&) {  // no tables bound
    }
    if (!text || text->empty()) return fallback;
    return *text;
}

// Replaces just the first {0}, three characters long: "loading {0}%" with "42" gives "loading
// 42%". A translation without the mark comes back unchanged.
std::string Filled(std::string text, const std::string& value) {
    if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

// The run's developer options and tools as the options window lists them.
std::vector<window::OptionItem> DeveloperItems() {
    using Item = window::OptionItem;
    std::vector<Item> items;
    for (const DebugOptions::Member& m : DebugOptions::Members()) {
        Item item{.category = std::string(m.category), .label = std::string(m.name)};
        // A member without invoke becomes a slider tied to TimeScale whatever its name, so a
        // second adjustable member would need its own getter and setter here.
        if (m.invoke) {
            item.press = [invoke = m.invoke] {
                if (DebugOptions* d = DebugOptions::Current()) (d->*invoke)();
            };
        } else {
            item.kind = Item::Kind::Slider;
            item.min = m.min;
            item.max = m.max;
            item.step = m.step;
            item.value = [] { return DebugOptions::Current() ? DebugOptions::Current()->TimeScale() : 1.0f; };
            item.set = [](float v) {
                if (DebugOptions* d = DebugOptions::Current()) d->SetTimeScale(v);
            };
        }
        items.push_back(std::move(item));
    }
    // The position in kToggles is the index that IsOn and Set take. It is captured by value, as a
    // reference to i would dangle once the loop ends.
    for (size_t i = 0; i < DevTools::kToggles.size(); ++i)
        items.push_back({.category = std::string(DevTools::kToolsCategory),
                         .label = std::string(DevTools::kToggles[i].label),
                         .kind = Item::Kind::Check,
                         .on = [i] { return DevTools::Find() && DevTools::Find()->IsOn(i); },
                         .toggle = [i](bool on) {
                             if (DevTools* t = DevTools::Find()) t->Set(i, on);
                         }});
    return items;
}

}  // namespace

GameInWindow::GameInWindow(engine::Runtime& runtime, window::Window& window) : runtime_(runtime), view_(window) {
    view_.SetNamer([](const engine::GameObject& o) { return SceneObjectTitle(o); });
    if (DebugOptions::Current()) options_.emplace(std::string(DevTools::kOptionsTitle), DeveloperItems());
}

void GameInWindow::Event(const SDL_Event& e, window::Window& w) {
    if (e.type == SDL_WINDOWEVENT) {
        switch (e.window.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED: runtime_.SetFocus(true); break;
            case SDL_WINDOWEVENT_FOCUS_LOST: runtime_.SetFocus(false); break;
            case SDL_WINDOWEVENT_MINIMIZED: Pause(true); break;
            // One return to the screen can bring both events; Pause ignores the second, so the
            // time away is counted once.
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN: Pause(false); break;
            default: break;
        }
        return;
    }
    // The network's key is the window's own, not the game's.
    if ((e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) && e.key.keysym.sym == AgentLayer::kNetworkKey) {
        // Only the first press counts, or holding the key would repeat the action. Repeats and the
        // release are dropped as well, so the run sees none of it.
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
    // F12 reaches the run's input like any key, so a tap script's opens the
    // options too; only a --dev run has them.
    if (options_ && runtime_.input().GetKeyDown(engine::Key::F12)) options_->Toggle();
    seconds_ += dt;
    loading_.Frame(seconds_);
    if (!loading_.done()) stalled_ = LoadStalled(seconds_);
}

void GameInWindow::Draw(window::Window& w) {
    std::optional<ImVec2> pointer;
    if (SDL_GetMouseFocus() == w.sdl()) {
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        // SDL gives the mouse in window coordinates and the view is given drawn pixels: at a
        // factor of 2, (100, 50) becomes (200, 100).
        const float s = PixelsPerPoint(w);
        pointer = ImVec2{x * s, y * s};
    }
    window::WorldViewOptions overlay;
    agents_.Lay(runtime_.world(), overlay);
    view_.Draw(runtime_, pointer, overlay);
    // IsOn(0) means the first entry of kToggles, so reordering that table changes what switches
    // this label.
    if (const DevTools* tools = DevTools::Find(); tools && tools->fps() && tools->IsOn(0)) {
        const auto [font, size] = w.fonts().Pick(18.0f * w.uiScale());
        char label[32];
        std::snprintf(label, sizeof label, "%.1f", tools->fps()->fps);
        const auto& r = ShowFPS::kLabelRect;
        const float s = PixelsPerPoint(w) * w.uiScale();
        ImGui::GetForegroundDrawList()->AddRectFilled({r[0] * s, r[1] * s}, {(r[0] + r[2]) * s, (r[1] + r[3]) * s},
                                                      IM_COL32(0, 0, 0, 150), 4);
        ImGui::GetForegroundDrawList()->AddText(font, size, {r[0] * s + 6, r[1] * s + 4}, IM_COL32(255, 255, 255, 255), label);
    }
    if (options_) options_->Draw(w);
}

int GameInWindow::TargetFrameRate() const { return runtime_.clock().targetFrameRate(); }

std::string GameInWindow::Status() const {
    const LoadingState loading = Loading();
    std::string line = ClockText(seconds_);
    // Loading comes before paused, so a window minimised during the load still shows the
    // percentage, rounded: 41.6 reads 42.
    if (!loading.done) {
        char percent[16];
        std::snprintf(percent, sizeof percent, "%.0f", loading.percent);
        line += "  " + Filled(Said(TextIds::WindowLoading, "loading {0}%"), percent);
    } else if (paused_) {
        line += "  " + Said(TextIds::WindowPaused, "paused");
    }
    return line;
}

window::Shown::OverlayTexts GameInWindow::Texts() const {
    OverlayTexts texts;
    // The help a line a text; an English line stands in for one the tables lack.
    std::vector<std::string> english;
    // After the last newline find gives npos and min turns it into the length. A text of "a", a
    // newline and "b" yields "a" from 0 to 1, then "b" from 2 to 3, and from becomes 4, which ends
    // the loop. An empty last line is kept, since from may equal the length.
    for (size_t from = 0; from <= texts.help.size();) {
        const size_t end = std::min(texts.help.find('\n', from), texts.help.size());
        english.push_back(texts.help.substr(from, end - from));
        from = end + 1;
    }
    texts.help.clear();
    // Line i has the id WindowHelp + i, so the ids must be consecutive in the order of the English
    // lines.
    for (size_t i = 0; i < english.size(); ++i)
        texts.help += (i ? "\n" : "") + Said(TextIds::WindowHelp + static_cast<int>(i), english[i]);
    texts.frameTime = Said(TextIds::WindowFrameTime, texts.frameTime);
    texts.uiScale = Said(TextIds::WindowUiScale, texts.uiScale);
    return texts;
}

void GameInWindow::Pause(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    if (!paused) {
        // The wall clock catches up before the run is told to go on: 90 seconds away move it by 90
        // in one step. Clearing away_ keeps a later pause from adding them again.
        runtime_.wallClock().Advance(away_);
        away_ = 0;
    }
    runtime_.SetPause(paused);
}

}  // namespace secondgear
