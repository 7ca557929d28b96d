#include "WindowRunner.h"

#include <imgui.h>

#include <cstdio>
#include <optional>
#include <sstream>
#include <string>

#include "Runner.h"
#include "engine/io/Paths.h"
#include "engine/io/Preferences.h"
#include "engine/runtime/Runtime.h"
#include "window/Loop.h"
#include "window/Window.h"

namespace secondgear {

namespace {

constexpr double kDefaultHeadlessSeconds = 600;

void Say(const std::string& lines) {
    std::istringstream in(lines);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) std::fprintf(stderr, "secondgear: %s\n", line.c_str());
}

// Until the window draws the game: its name, in every script the atlas holds.
class TitleCard : public window::Shown {
public:
    void Step(double dt, window::Window&) override { seconds_ += dt; }
    void Draw(window::Window& w) override {
        ImDrawList* dl = ImGui::GetBackgroundDrawList();
        dl->AddRectFilled({0, 0}, {float(w.Width()), float(w.Height())}, IM_COL32(38, 44, 52, 255));
        const char* lines[] = {"Second Gear", "二手车修理厂", "二手車修理廠"};
        float y = w.Height() * 0.4f;
        for (const char* line : lines) {
            const auto [font, size] = w.fonts().Pick(40.0f * w.uiScale());
            const ImVec2 extent = font->CalcTextSizeA(size, 1e6f, 0, line);
            dl->AddText(font, size, {(w.Width() - extent.x) / 2, y}, IM_COL32(240, 240, 240, 255), line);
            y += extent.y * 1.3f;
        }
    }
    std::string Status() const override {
        char s[48];
        std::snprintf(s, sizeof s, "%.1f s", seconds_);
        return s;
    }

private:
    double seconds_ = 0;
};

}  // namespace

// The window's run; none when the window cannot open (error says why).
static std::optional<int> RunInWindow(const Options& o, const std::filesystem::path& resourceRoot, std::string& error);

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

static std::optional<int> RunInWindow(const Options& o, const std::filesystem::path& resourceRoot,
                                      std::string& error) {
    engine::Runtime runtime;
    auto bound = runtime.Bind();
    runtime.paths().SetResourceRoot(resourceRoot);
    if (o.dataDir) runtime.paths().SetDataDir(*o.dataDir);

    engine::Preferences& prefs = engine::Preferences::Shared();
    window::Window::Settings settings;
    settings.resourceRoot = resourceRoot;
    settings.preferences = &prefs;
    if (const char* font = std::getenv("SECONDGEAR_FONT"); font && *font) settings.fontFile = font;
    std::string warnings;
    auto win = window::Window::Open(settings, error, warnings);
    if (!win) return std::nullopt;
    Say(warnings);

    TitleCard shown;
    window::LoopSettings loop;
    if (o.secondsGiven) loop.seconds = o.seconds;
    if (o.speed) loop.speed = *o.speed;
    loop.screenshot = o.screenshot;
    const window::LoopResult result = window::RunLoop(*win, shown, loop);
    window::StorePlacement(prefs, win->CurrentPlacement());
    if (o.screenshot && !result.screenshotWritten) {
        Say("the screenshot was not written: " + result.error);
        return 1;
    }
    return 0;
}

}  // namespace secondgear
