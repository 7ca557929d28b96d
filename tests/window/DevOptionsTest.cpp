// The developer options in the window, on SDL's offscreen display: F12 opens
// them only in a --dev run, their check boxes switch the tools, and the loop
// keeps to the frame rate the frame-rate display asks for.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "GameWindow.h"
#include "Startup.h"
#include "engine/input/Input.h"
#include "engine/loop/Clock.h"
#include "engine/util/Log.h"
#include "platform/DebugOptions.h"
#include "platform/DevComponents.h"
#include "tests/support/Process.h"
#include "tests/support/TestGame.h"
#include "tests/support/TestWindow.h"
#include "window/Loop.h"
#include "window/Window.h"

namespace {

namespace fs = std::filesystem;
using secondgear::window::Window;

class DevOptionsWindow : public ::testing::Test {
protected:
    void Start(bool dev) {
        testsupport::UseDisplay();
        std::string error, warnings;
        window_ = testsupport::OpenWindow(540, 960, error, warnings);
        ASSERT_TRUE(window_) << error;
        secondgear::Options options;
        options.dataDir = dir_.path() / "data";
        options.newGame = true;
        options.seed = 1;
        options.dev.isDebug = options.dev.IsDebuger = dev;
        started_.emplace(secondgear::StartGame(run_.game(), options, SG_BINARY_DIR "/resources", {}, 1000));
        shown_.emplace(run_, *window_);
        for (int i = 0; i < 600 && !secondgear::Loading().done; ++i) shown_->Step(1.0 / 60, *window_);
        ASSERT_TRUE(secondgear::Loading().done);
    }
    void Key(SDL_Keycode sym) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        shown_->Event(e, *window_);
        e.type = SDL_KEYUP;
        shown_->Event(e, *window_);
        shown_->Step(1.0 / 60, *window_);
    }
    // The frame as a picture.
    testsupport::Picture Shot() {
        for (int i = 0; i < 2; ++i) {  // the options window takes its place in its first frame
            window_->BeginFrame();
            shown_->Draw(*window_);
            window_->EndFrame(shown_->Under());
            window_->Present();
        }
        const fs::path file = dir_.path() / "shot.png";
        std::string error;
        EXPECT_TRUE(window_->Screenshot(file, error)) << error;
        testsupport::Picture p;
        EXPECT_TRUE(p.Load(file));
        return p;
    }
    // The share of the picture's pixels in the box that are near the options window's background.
    static double Dark(const testsupport::Picture& p, int x0, int y0, int x1, int y1) {
        size_t dark = 0, all = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x, ++all) {
                const unsigned char* c = p.At(x, y);
                dark += c[0] < 40 && c[1] < 40 && c[2] < 40;
            }
        return all ? static_cast<double>(dark) / static_cast<double>(all) : 0;
    }

    const testsupport::TestFolder dir_{"sg-dev-options"};
    std::unique_ptr<Window> window_;
    testsupport::TestGame run_;
    engine::LogCapture quiet_;
    std::optional<secondgear::Started> started_;
    std::optional<secondgear::GameInWindow> shown_;
};

TEST_F(DevOptionsWindow, WithoutDevF12OpensNothing) {
    ASSERT_NO_FATAL_FAILURE(Start(false));
    EXPECT_FALSE(shown_->options());
    const double before = Dark(Shot(), 240, 120, 520, 700);
    Key(SDLK_F12);
    EXPECT_FALSE(shown_->options());
    EXPECT_NEAR(Dark(Shot(), 240, 120, 520, 700), before, 0.02);
    EXPECT_FALSE(secondgear::QuitAndSave(run_, *started_));
}

TEST_F(DevOptionsWindow, WithDevF12ShowsEveryOptionAndTheToolsCheckBoxesAllOff) {
    ASSERT_NO_FATAL_FAILURE(Start(true));
    const secondgear::window::OptionsWindow* options = shown_->options();
    ASSERT_TRUE(options);
    EXPECT_FALSE(options->shown());
    const double before = Dark(Shot(), 240, 120, 520, 700);
    Key(SDLK_F12);
    EXPECT_TRUE(options->shown());
    EXPECT_GT(Dark(Shot(), 240, 120, 520, 700), before + 0.15) << "the options window over the garage";

    // The members in their order, then one check box per tool, all off.
    const auto& items = options->items();
    ASSERT_EQ(items.size(), DebugOptions::Members().size() + DevTools::kToggles.size());
    EXPECT_EQ(items[0].category, "调试功能");
    EXPECT_EQ(items[0].kind, secondgear::window::OptionItem::Kind::Slider);
    for (size_t i = DebugOptions::Members().size(); i < items.size(); ++i) {
        EXPECT_EQ(items[i].kind, secondgear::window::OptionItem::Kind::Check);
        EXPECT_FALSE(items[i].on());
    }
    // The frame-rate display's box asks the loop for 10 frames a second.
    items[DebugOptions::Members().size()].toggle(true);
    EXPECT_EQ(shown_->TargetFrameRate(), 10);
    items[DebugOptions::Members().size()].toggle(false);
    EXPECT_LE(shown_->TargetFrameRate(), 0);

    Key(SDLK_F12);
    EXPECT_FALSE(options->shown());
    // A tap script's key reaches the run's input the same way.
    run_.input().TapKey(engine::Key::F12);
    shown_->Step(1.0 / 60, *window_);
    EXPECT_TRUE(options->shown());
    EXPECT_FALSE(secondgear::QuitAndSave(run_, *started_));
}

// Draws nothing and asks for a frame rate.
class Paced : public secondgear::window::Shown {
public:
    explicit Paced(int fps) : fps_(fps) {}
    void Step(double, Window&) override {}
    void Draw(Window&) override {}
    int TargetFrameRate() const override { return fps_; }

private:
    int fps_;
};

TEST(WindowPacing, TheLoopKeepsToATargetFrameRateOnlyWhileOneIsSet) {
    testsupport::UseDisplay();
    std::string error, warnings;
    auto window = testsupport::OpenWindow(200, 200, error, warnings);
    ASSERT_TRUE(window) << error;
    secondgear::window::LoopSettings half;
    half.seconds = 0.5;
    Paced ten(10), none(0);
    EXPECT_LE(secondgear::window::RunLoop(*window, ten, half).frames, 7);
    EXPECT_GT(secondgear::window::RunLoop(*window, none, half).frames, 10);
}

}  // namespace
