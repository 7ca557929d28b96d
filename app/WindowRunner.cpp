#include "WindowRunner.h"

#include <SDL.h>
#include <imgui.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>

#include "Console.h"
#include "Runner.h"
#include "Startup.h"
#include "core/Game.h"
#include "core/Screens.h"
#include "data/state/DataManager.h"
#include "engine/io/Paths.h"
#include "engine/io/Preferences.h"
#include "engine/runtime/Runtime.h"
#include "engine/util/Log.h"
#include "engine/util/Text.h"
#include "window/InputFeed.h"
#include "window/Loop.h"
#include "window/RunView.h"
#include "window/Window.h"

namespace secondgear {

namespace {

constexpr double kDefaultHeadlessSeconds = 600;

void Say(const std::string& lines) {
    std::istringstream in(lines);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) std::fprintf(stderr, "secondgear: %s\n", line.c_str());
}

// The game in the window: the window's mouse and keys go to the run's input,
// the run is stepped by the frame's time, and its picture drawn. While the
// window is minimised the game is paused, as a phone's game in the background:
// no frames run, the wall clock goes on, and on its return the game counts the
// time away as it does after any pause. Losing the focus only tells the run.
class GameShown final : public window::Shown {
public:
    GameShown(engine::Runtime& runtime, window::Window& window) : runtime_(runtime), view_(window) {}

    void Event(const SDL_Event& e, window::Window& w) override {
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
        window::Feed(e, runtime_.input(), view_.map(), PixelsPerPoint(w));
    }

    void Step(double dt, window::Window&) override {
        if (paused_) {
            away_ += dt;
            return;
        }
        view_.Fit(runtime_);
        runtime_.wallClock().Advance(dt);
        runtime_.Step(dt);
        seconds_ += dt;
        loading_.Frame(seconds_);
    }

    void Draw(window::Window& w) override {
        std::optional<ImVec2> pointer;
        int x = 0, y = 0;
        if (SDL_GetMouseFocus() == w.sdl()) {
            SDL_GetMouseState(&x, &y);
            const float s = PixelsPerPoint(w);
            pointer = ImVec2{x * s, y * s};
        }
        view_.Draw(runtime_, pointer);
    }
    const window::Mesh* Under() const override { return view_.under(); }

    std::string Status() const override {
        char s[96];
        const LoadingState loading = Loading();
        if (!loading.done)
            std::snprintf(s, sizeof s, "%s  loading %.0f %%", ClockText(seconds_).c_str(), loading.percent);
        else
            std::snprintf(s, sizeof s, "%s%s", ClockText(seconds_).c_str(), paused_ ? "  paused" : "");
        return s;
    }

    double seconds() const { return seconds_; }
    const LoadingLines& loading() const { return loading_; }

private:
    static float PixelsPerPoint(window::Window& w) {
        int pw = 0, ph = 0;
        SDL_GetWindowSize(w.sdl(), &pw, &ph);
        return pw > 0 ? static_cast<float>(w.Width()) / static_cast<float>(pw) : 1.0f;
    }
    void Pause(bool paused) {
        if (paused == paused_) return;
        paused_ = paused;
        if (!paused) {
            runtime_.wallClock().Advance(away_);
            away_ = 0;
        }
        runtime_.SetPause(paused);
    }

    engine::Runtime& runtime_;
    window::RunView view_;
    LoadingLines loading_;
    double seconds_ = 0;
    bool paused_ = false;
    double away_ = 0;  // game seconds spent minimised
};

// The window's run; none when the window cannot open (error says why).
std::optional<int> RunInWindow(const Options& o, const std::filesystem::path& resourceRoot, std::string& error) {
    engine::Runtime runtime;
    Game game(runtime);
    auto bound = runtime.Bind();
    // The window's place is read before the game starts: without a window the
    // game starts headless instead, and only one start may claim the folder.
    runtime.paths().SetResourceRoot(resourceRoot);
    if (o.dataDir) runtime.paths().SetDataDir(*o.dataDir);
    window::Window::Settings settings;
    settings.resourceRoot = resourceRoot;
    settings.preferences = &engine::Preferences::Shared();
    if (const char* font = std::getenv("SECONDGEAR_FONT"); font && *font) settings.fontFile = font;
    std::string warnings;
    auto win = window::Window::Open(settings, error, warnings);
    if (!win) return std::nullopt;
    Say(warnings);

    // As headless: the start-up's log waits until it has passed, then warnings
    // and errors go to stderr.
    std::optional<engine::LogCapture> startupLog(std::in_place);
    const GameShown* shownNow = nullptr;
    auto bindMine = [&shownNow](Game& g) {
        g.Bind<Screens>(std::make_unique<ConsoleScreens>(engine::Seam<Screens>(),
                                                         [&shownNow] { return shownNow ? shownNow->seconds() : 0.0; }));
    };
    std::optional<Started> started;
    try {
        started.emplace(StartGame(game, o, resourceRoot, bindMine));
    } catch (const StartupError& e) {
        std::fprintf(stderr, "secondgear: %s\n", e.what());
        return e.code();
    }
    const std::vector<engine::LogEntry> held = startupLog->Entries();
    startupLog.reset();
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    for (const auto& e : held)
        if (e.level >= engine::LogLevel::Warning) engine::Log::Write(e.level, e.message, e.context);

    std::printf("Second Gear: %s (save %s), in the window%s\n",
                started->newGame ? "new game" : "continuing the saved game",
                engine::Quote(started->savePath.string()).c_str(),
                o.secondsGiven ? (" for " + ClockText(o.seconds) + " of game time").c_str() : "");
    std::fflush(stdout);

    GameShown shown(runtime, *win);
    shownNow = &shown;
    window::LoopSettings loop;
    if (o.secondsGiven) loop.seconds = o.seconds;
    if (o.speed) loop.speed = *o.speed;
    loop.screenshot = o.screenshot;
    const window::LoopResult result = window::RunLoop(*win, shown, loop);
    window::StorePlacement(engine::Preferences::Shared(), win->CurrentPlacement());
    if (const std::string line = shown.loading().Unfinished(shown.seconds()); !line.empty())
        std::printf("%s\n", line.c_str());
    if (const auto saveError = QuitAndSave(runtime, *started)) {
        Say(*saveError);
        return 1;
    }
    std::printf("[%s] saved: coins %s\n", ClockText(shown.seconds()).c_str(),
                started->dm->systemData->coinNum.c_str());
    if (o.screenshot && !result.screenshotWritten) {
        Say("the screenshot was not written: " + result.error);
        return 1;
    }
    return 0;
}

}  // namespace

int RunHeadlessInstead(Options o, const std::filesystem::path& resourceRoot, const std::string& why) {
    if (!o.secondsGiven) o.seconds = kDefaultHeadlessSeconds;
    std::string notice = why + ": running headless for " + std::to_string(static_cast<long long>(o.seconds)) +
                         " s of game time";
    if (o.screenshot) notice += ", without a screenshot";
    o.screenshot.reset();
    o.window = false;
    o.headless = true;
    Say(notice);
    return RunHeadless(o, resourceRoot);
}

int RunWindowed(const Options& o, const std::filesystem::path& resourceRoot) {
    std::string why;
    if (!window::DisplayAvailable(why)) return RunHeadlessInstead(o, resourceRoot, "no display (" + why + ")");
    std::string error;
    if (auto code = RunInWindow(o, resourceRoot, error)) return *code;
    return RunHeadlessInstead(o, resourceRoot, error);
}

}  // namespace secondgear
