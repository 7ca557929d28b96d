/*
 * Plays the game in a desktop window and turns the outcome into the process's exit code.
 * RunWindowed reads the script and probes the display, then RunInWindow opens the window, starts
 * the game, hands it to window::RunLoop and saves at the end. An empty result from RunInWindow
 * means no game was started, which is what lets RunHeadlessInstead start one in its place. With a
 * script or the guide, ScriptedGame stands between the loop and the game, passing calls through
 * and feeding input after each step.
 */
#include "WindowRunner.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>

#include "Console.h"
#include "GameWindow.h"
#include "GuideDriver.h"
#include "RunLog.h"
#include "Runner.h"
#include "Startup.h"
#include "SystemClipboard.h"
#include "TapScript.h"
#include "core/Game.h"
#include "core/Screens.h"
#include "data/state/DataManager.h"
#include "engine/io/Paths.h"
#include "engine/io/Preferences.h"
#include "engine/runtime/Runtime.h"
#include "engine/util/Log.h"
#include "engine/util/Text.h"
#include "window/Loop.h"
#include "window/Window.h"

namespace secondgear {

namespace {

constexpr double kDefaultHeadlessSeconds = 600;

// Splits the text so that every line gets the program's prefix. Blank lines are dropped, so an
// empty text, such as no warnings, prints nothing.
void Say(const std::string& lines) {
    std::istringstream in(lines);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) std::fprintf(stderr, "secondgear: %s\n", line.c_str());
}

// Flushed per line, since stdout is buffered in blocks when it goes to a pipe or a file, and a
// step's line would otherwise appear long after the step.
void Print(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// The game in the window with a tap script played over it, the guide's driver
// after it, or both: after each frame the steps due, after each picture the
// screenshots due. A step that cannot be played ends the run.
class ScriptedGame final : public window::Shown {
public:
    // The script and the guide are each optional; the one not asked for stays empty, and the
    // methods below test for that before using it.
    ScriptedGame(GameInWindow& game, engine::World& world, std::optional<TapScript> script, bool guide) : game_(game) {
        if (script) player_.emplace(std::move(*script), world, ScriptPlayer::Settings{.screenshots = true, .say = Print});
        if (guide) guide_.emplace(world, Print);
    }

    void Event(const SDL_Event& e, window::Window& w) override { game_.Event(e, w); }
    void Step(double dt, window::Window& w) override {
        game_.Step(dt, w);
        // The result is not needed here: a failed step stays recorded in the player, and Done()
        // reports it to the loop.
        if (player_) player_->Frame(game_.seconds(), game_.loading().done());
        // The player goes first, so a press it starts in this frame already holds the guide back.
        // Both feed the same input, and a guide tap during a hold or drag would move or release
        // the script's finger.
        if (guide_ && !(player_ && player_->pressing())) guide_->Frame(game_.seconds());
    }
    void Draw(window::Window& w) override { game_.Draw(w); }
    void Drawn(window::Window& w) override {
        if (!player_) return;
        // The loop calls this before it asks Done(), so a picture that cannot be written ends the
        // run in the same frame.
        for (const ScriptStep* shot : player_->TakeScreenshots()) {
            std::string error;
            if (!w.Screenshot(shot->file, error)) player_->Fail(*shot, "the screenshot was not written: " + error);
        }
    }
    const window::Mesh* Under() const override { return game_.Under(); }
    bool Done() const override { return (player_ && player_->failed()) || (guide_ && guide_->failed()); }
    std::string Status() const override { return game_.Status(); }
    int TargetFrameRate() const override { return game_.TargetFrameRate(); }

    const ScriptPlayer* player() const { return player_ ? &*player_ : nullptr; }
    const GuideDriver* guide() const { return guide_ ? &*guide_ : nullptr; }

private:
    // Not owned: RunInWindow declares the game in the window before this wrapper, so it outlives
    // it.
    GameInWindow& game_;
    std::optional<ScriptPlayer> player_;
    std::optional<GuideDriver> guide_;
};

// The window's run; none when the window cannot open (error says why).
std::optional<int> RunInWindow(const Options& o, const std::filesystem::path& resourceRoot, std::optional<TapScript> script,
                               std::string& error) {
    // Declared first and so destroyed last: the log and the game are both built on this runtime.
    engine::Runtime runtime;
    RunLog log(runtime, o.verbose);
    Game game(runtime);
    auto bound = runtime.Bind();
    // The window's place is read before the game starts: without a window the
    // game starts headless instead, and only one start may claim the folder.
    runtime.paths().SetResourceRoot(resourceRoot);
    if (o.dataDir) runtime.paths().SetDataDir(*o.dataDir);
    window::Window::Settings settings;
    settings.resourceRoot = resourceRoot;
    settings.preferences = &engine::Preferences::Shared();
    // A variable that is set but empty counts as not set and leaves the default font in place.
    if (const char* font = std::getenv("SECONDGEAR_FONT"); font && *font) settings.fontFile = font;
    std::string warnings;
    auto win = window::Window::Open(settings, error, warnings);
    // No game has started yet, so the caller can still go headless; `error` becomes the reason in
    // its notice.
    if (!win) return std::nullopt;

    // The screens are bound during the start, before the window's game exists. The clock therefore
    // reads this pointer at each call and answers 0 until it is set below.
    const GameInWindow* shownNow = nullptr;
    auto bindMine = [&shownNow](Game& g) {
        g.Bind<Screens>(std::make_unique<ConsoleScreens>(engine::Seam<Screens>(),
                                                         [&shownNow] { return shownNow ? shownNow->seconds() : 0.0; }));
        g.Bind<Clipboard>(std::make_unique<SystemClipboard>());
    };
    // Optional only so that it can be filled inside the try block and still be used after it.
    std::optional<Started> started;
    try {
        started.emplace(StartGame(game, o, resourceRoot, bindMine));
    } catch (const StartupError& e) {
        std::fprintf(stderr, "secondgear: %s\n", e.what());
        // A code rather than an empty result: a failed start is final and must not be tried again
        // headless.
        return e.code();
    }
    // As headless: what the start said waits until it has passed.
    log.Open(started->folder.Path());
    Say(warnings);

    std::printf("Second Gear: %s (save %s), in the window%s\n",
                started->newGame ? "new game" : "continuing the saved game",
                engine::Quote(started->savePath.string()).c_str(),
                o.secondsGiven ? (" for " + ClockText(o.seconds) + " of game time").c_str() : "");
    std::fflush(stdout);

    GameInWindow shown(runtime, *win);
    shownNow = &shown;
    std::optional<ScriptedGame> scripted;
    // The window leaves the guide to the player unless asked.
    const bool guided = o.guide.value_or("off") == "auto";
    // With neither a script nor the guide, no wrapper is made and the loop drives the game
    // directly.
    if (script || guided) scripted.emplace(shown, runtime.world(), std::move(script), guided);
    window::LoopSettings loop;
    if (o.secondsGiven) loop.seconds = o.seconds;
    if (o.speed) loop.speed = *o.speed;
    loop.screenshot = o.screenshot;
    const window::LoopResult result =
        window::RunLoop(*win, scripted ? static_cast<window::Shown&>(*scripted) : shown, loop);
    // Done before the early returns below, so the window's place is kept even when the run stalled
    // or the save fails.
    window::StorePlacement(engine::Preferences::Shared(), win->CurrentPlacement());
    // A stalled run returns before QuitAndSave, so nothing is saved here.
    if (shown.stalled()) {
        Say(*shown.stalled());
        return 1;
    }
    if (const std::string line = shown.loading().Unfinished(shown.seconds()); !line.empty())
        std::printf("%s\n", line.c_str());
    // A script stopped by a step, or cut short by the end of the run, fails
    // the run; the game is still saved.
    const ScriptPlayer* player = scripted ? scripted->player() : nullptr;
    // A script also fails when the run ends with steps left or a finger still down. With a step
    // due 20 s after loading and a run of 10 s, no step has failed, but finished() is false and
    // Unplayed() supplies the message.
    const bool scriptFailed = player && (player->failed() || !player->finished());
    if (scriptFailed) Say(player->failed() ? player->failure() : player->Unplayed());
    const GuideDriver* guide = scripted ? scripted->guide() : nullptr;
    const bool guideFailed = guide && guide->failed();
    if (guideFailed) Say(guide->failure());
    // The script's and the guide's failures are only noted above, so that the save comes first; a
    // save error then takes precedence over them.
    if (const auto saveError = QuitAndSave(runtime, *started)) {
        Say(*saveError);
        return 1;
    }
    std::printf("[%s] saved: coins %s\n", ClockText(shown.seconds()).c_str(),
                started->dm->systemData->coinNum.c_str());
    // Checked after the save, so a picture that was not written costs the exit code but not the
    // progress.
    if (o.screenshot && !result.screenshotWritten) {
        Say("the screenshot was not written: " + result.error);
        return 1;
    }
    return scriptFailed || guideFailed ? 1 : 0;
}

}  // namespace

// Takes the options by value because it rewrites them for the headless run; the caller's stay as
// they were.
int RunHeadlessInstead(Options o, const std::filesystem::path& resourceRoot, const std::string& why) {
    if (!o.secondsGiven) o.seconds = kDefaultHeadlessSeconds;
    // Cast to a whole number because to_string on a double would print 600.000000. A run of 90.5 s
    // is announced as 90 but still lasts 90.5.
    std::string notice = why + ": running headless for " + std::to_string(static_cast<long long>(o.seconds)) +
                         " s of game time";
    if (o.screenshot) notice += ", without a screenshot";
    // No window means no picture, so the request is dropped after the notice has mentioned it.
    o.screenshot.reset();
    o.window = false;
    o.headless = true;
    return RunHeadless(o, resourceRoot, notice);
}

// Returns 2 for a script that cannot be read, the same code main uses for bad options; otherwise
// the code of whichever run took place.
int RunWindowed(const Options& o, const std::filesystem::path& resourceRoot) {
    // A bad script line is known before a window opens or the game is touched.
    std::optional<TapScript> script;
    try {
        script = ReadScriptOption(o);
    } catch (const ScriptError& e) {
        Say(e.what());
        return 2;
    }
    std::string why;
    if (!window::DisplayAvailable(why)) return RunHeadlessInstead(o, resourceRoot, "no display (" + why + ")");
    std::string error;
    // Any code counts as an answer, failures included; only a window that did not open leads to
    // the headless run.
    if (auto code = RunInWindow(o, resourceRoot, std::move(script), error)) return *code;
    return RunHeadlessInstead(o, resourceRoot, error);
}

}  // namespace secondgear
