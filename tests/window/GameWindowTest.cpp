// The game in its window on a private X server, as a player starts it: a new
// game reaches load done with the garage and the main screen drawn, and a real
// click through X on a room opens the room's panel.
#include <gtest/gtest.h>

#include <unistd.h>

#include <SDL.h>

#include <any>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "GameWindow.h"
#include "Startup.h"
#include "data/state/DataManager.h"
#include "XServer.h"
#include "core/Game.h"
#include "core/Screens.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"
#include "engine/util/Log.h"
#include "tests/support/Process.h"
#include "tests/support/TestGame.h"
#include "tests/support/TestWindow.h"
#include "ui/UIManager.h"
#include "ui/ViewBase.h"
#include "window/Window.h"
#include "world/SceneItemManager.h"
#include "world/SceneObjects.h"
#include "world/VoCamera.h"

namespace {

namespace fs = std::filesystem;
using secondgear::window::Window;

// The screens as bound, with the rooms whose panel a tap asked for.
class SeenScreens final : public Screens {
public:
    explicit SeenScreens(Screens& inner) : inner_(inner) {}
    std::vector<int> repairRooms;
    int offlinePanels = 0;
    void ShowTipBar(const std::string& m) override { inner_.ShowTipBar(m); }
    void Show(std::string_view view, std::any data) override {
        if (const auto* r = std::any_cast<PanelRecord>(&data); r && view == "RepairUI" && !r->infoList.empty())
            repairRooms.push_back(r->infoList[0]);
        if (view == "OfflineRevenueUI") ++offlinePanels;
        inner_.Show(view, std::move(data));
    }
    void Hide(std::string_view view) override { inner_.Hide(view); }

private:
    Screens& inner_;
};

// The game, and once it runs a click through X at a window point.
class ClickOnce : public secondgear::window::Shown {
public:
    ClickOnce(secondgear::GameInWindow& game, std::string display, const SeenScreens& seen)
        : game_(game), display_(std::move(display)), seen_(seen) {}
    void At(float x, float y) { at_ = {x, y}; }
    void Event(const SDL_Event& e, Window& w) override { game_.Event(e, w); }
    void Step(double dt, Window& w) override {
        game_.Step(dt, w);
        if (at_ && ++frames_ == 5) {
            const std::string cmd = "DISPLAY=" + display_ + " xdotool mousemove --sync " +
                                    std::to_string(std::lround(at_->first)) + " " +
                                    std::to_string(std::lround(at_->second)) + " click 1 &";
            launched_ = std::system(cmd.c_str()) == 0;
        }
    }
    void Draw(Window& w) override { game_.Draw(w); }
    const secondgear::window::Mesh* Under() const override { return game_.Under(); }
    bool Done() const override { return !seen_.repairRooms.empty(); }
    bool launched() const { return launched_; }

private:
    secondgear::GameInWindow& game_;
    std::string display_;
    const SeenScreens& seen_;
    std::optional<std::pair<float, float>> at_;
    int frames_ = 0;
    bool launched_ = false;
};

// Of the rows from y0 to y1 (fractions of the height): the share of pixels near
// the colour, and how many colours there are.
std::pair<double, size_t> Band(const testsupport::Picture& img, double y0, double y1, int r, int g, int b) {
    size_t near = 0, all = 0;
    std::set<int> colours;
    for (int y = static_cast<int>(y0 * img.h); y < static_cast<int>(y1 * img.h); ++y)
        for (int x = 0; x < img.w; ++x) {
            const unsigned char* p = img.At(x, y);
            ++all;
            if (std::abs(p[0] - r) <= 3 && std::abs(p[1] - g) <= 3 && std::abs(p[2] - b) <= 3) ++near;
            colours.insert(p[0] << 16 | p[1] << 8 | p[2]);
        }
    return {all ? static_cast<double>(near) / static_cast<double>(all) : 0, colours.size()};
}

// A new game started in an open window as the window's front end starts it,
// its screens seen.
class GameWindow : public ::testing::Test {
protected:
    // On SDL's offscreen display, or on a private X server of its own.
    void Start(int width, int height, bool onX = false) {
        if (onX) {
            x_.emplace();
            ASSERT_FALSE(x_->display().empty()) << "Xvfb did not start (Debian package xvfb)";
        }
        testsupport::UseDisplay(onX ? x_->display() : std::string());
        std::string error, warnings;
        window_ = testsupport::OpenWindow(width, height, error, warnings);
        ASSERT_TRUE(window_) << error;
        secondgear::Options options;
        options.dataDir = dir_.path() / "data";
        options.newGame = true;
        options.seed = 1;
        auto bindMine = [this](secondgear::Game& g) {
            auto screens = std::make_unique<SeenScreens>(engine::Seam<Screens>());
            seen_ = screens.get();
            g.Bind<Screens>(std::move(screens));
        };
        started_.emplace(secondgear::StartGame(run_.game(), options, root_, bindMine, 1000));
        ASSERT_TRUE(seen_);
        // Past the first-run stage, whose mascot and blocker would cover the garage.
        started_->dm->Guide.SaveGuidStep(1001);
        shown_.emplace(run_, *window_);
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) shown_->Step(1.0 / 60, *window_);
    }
    // Steps through the loading screen, ten seconds at the most.
    bool StepToLoadDone() {
        for (int i = 0; i < 600 && !secondgear::Loading().done; ++i) shown_->Step(1.0 / 60, *window_);
        return secondgear::Loading().done;
    }
    std::optional<std::string> QuitAndSave() { return secondgear::QuitAndSave(run_, *started_); }

    const fs::path root_ = SG_BINARY_DIR "/resources";
    const testsupport::TestFolder dir_{"sg-game-window"};
    std::optional<testsupport::XServer> x_;  // outlives the window on it
    std::unique_ptr<Window> window_;
    testsupport::TestGame run_;
    engine::LogCapture quiet_;
    SeenScreens* seen_ = nullptr;
    std::optional<secondgear::Started> started_;
    std::optional<secondgear::GameInWindow> shown_;
};

TEST_F(GameWindow, ANewGameReachesLoadDoneWithGarageAndMainScreenDrawnAndAClickOnARoomOpensItsPanel) {
    if (!SG_XVFB_TESTS) GTEST_SKIP() << "the window runs under Xvfb in the plain build only";
    ASSERT_NO_FATAL_FAILURE(Start(540, 960, true));

    // Load done in real time, then the frame as a picture.
    const fs::path shot = dir_.path() / "shot.png";
    secondgear::window::LoopSettings first;
    first.seconds = 3;
    first.screenshot = shot;
    const auto result = secondgear::window::RunLoop(*window_, *shown_, first);
    ASSERT_TRUE(secondgear::Loading().done) << "no load done in 3 s";
    ASSERT_TRUE(result.screenshotWritten) << result.error;
    testsupport::Picture img;
    ASSERT_TRUE(img.Load(shot));
    ASSERT_EQ(img.w, 540);
    // The garage between the coin bar and the main screen: boxes in many shades,
    // no loading screen left.
    const auto [loadingScreen, shades] = Band(img, 0.15, 0.45, 38, 46, 59);
    EXPECT_LT(loadingScreen, 0.05);
    EXPECT_GT(shades, 8u);
    // The coin bar's paper chips along the top and the blue tiles of the main
    // screen's dock along the bottom.
    EXPECT_GT(Band(img, 0, 0.06, 246, 242, 234).first, 0.02);
    EXPECT_GT(Band(img, 0.55, 1, 46, 91, 186).first, 0.02);

    // A player brings the first repair room into view and clicks it.
    Room* room = SceneItemManager::Instance()->GetRoomById(100201);
    ASSERT_TRUE(room);
    engine::GameObject* tapArea = room->gameObject()->FindChild("交互区域");
    ASSERT_TRUE(tapArea);
    VoCamera::Instance()->MoveTo({-18, 0.4f, -32.4f}, true, engine::Vector3::zero(), {}, true);
    for (int i = 0; i < 40; ++i) run_.Step(1.0 / 60);
    // A window point where the room's tap area is the first thing hit.
    std::optional<std::pair<float, float>> point;
    engine::ui::EventSystem& events = engine::ui::UiSystem::Of(run_.world()).events();
    const auto& map = shown_->view().map();
    for (int wy = 120; wy < 900 && !point; wy += 12)
        for (int wx = 20; wx < 520 && !point; wx += 12) {
            const auto hits = events.RaycastAll({map.ScreenX(wx), map.ScreenY(wy)});
            if (!hits.empty() && hits.front().gameObject.Get() == tapArea) point = {wx, wy};
        }
    ASSERT_TRUE(point) << "the room is not in view, or under the screens";
    ClickOnce clicker(*shown_, x_->display(), *seen_);
    clicker.At(point->first, point->second);
    secondgear::window::LoopSettings second;
    second.seconds = 10;
    secondgear::window::RunLoop(*window_, clicker, second);
    EXPECT_TRUE(clicker.launched()) << "xdotool (Debian package xdotool) did not run";
    EXPECT_EQ(seen_->repairRooms, std::vector<int>{100201});
    // The room's panel takes the main screen's place.
    Step(60);
    auto shown = [](const std::string& id) {
        Veltrix::UI::LayerBase* layer = nullptr;
        Veltrix::UI::Screen* screen = Veltrix::UI::UIManager::Instance().GetScreen();
        return screen && screen->IsViewExist(id, layer) && layer->GetView<Veltrix::UI::ViewBase>(id)->IsVisible();
    };
    EXPECT_TRUE(shown("RepairUI"));
    EXPECT_FALSE(shown("MainPanelUIQ"));
    EXPECT_FALSE(QuitAndSave());
}

// The window's own events, on SDL's offscreen display (no X server needed).
TEST_F(GameWindow, AMinimisedWindowPausesTheGameAndItsReturnCountsTheTimeAway) {
    ASSERT_NO_FATAL_FAILURE(Start(270, 480));
    ASSERT_TRUE(StepToLoadDone());
    Step(60);

    auto windowEvent = [&](Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        shown_->Event(e, *window_);
    };
    windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);  // in the background the game goes on
    EXPECT_FALSE(shown_->paused());
    const uint64_t frames = run_.clock().frameCount();
    const double wall = run_.wallClock().Now();
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(shown_->paused());
    for (int i = 0; i < 10; ++i) shown_->Step(60, *window_);  // ten minutes away
    EXPECT_EQ(run_.clock().frameCount(), frames);
    EXPECT_EQ(seen_->offlinePanels, 0);
    windowEvent(SDL_WINDOWEVENT_RESTORED);
    EXPECT_FALSE(shown_->paused());
    EXPECT_NEAR(run_.wallClock().Now(), wall + 600, 1e-6);
    Step(30);
    EXPECT_EQ(seen_->offlinePanels, 1);
    EXPECT_GT(run_.clock().frameCount(), frames);
    EXPECT_FALSE(QuitAndSave());
}

// What the loop asks of the game while it is minimised.
class Counted : public secondgear::window::Shown {
public:
    explicit Counted(secondgear::GameInWindow& game) : game_(game) {}
    void Event(const SDL_Event& e, Window& w) override { game_.Event(e, w); }
    void Step(double dt, Window& w) override {
        ++steps;
        game_.Step(dt, w);
    }
    void Draw(Window& w) override {
        ++draws;
        game_.Draw(w);
    }
    const secondgear::window::Mesh* Under() const override { return game_.Under(); }
    bool Idle() const override { return game_.Idle(); }
    int steps = 0, draws = 0;

private:
    secondgear::GameInWindow& game_;
};

TEST_F(GameWindow, AMinimisedWindowWaitsForEventsInsteadOfDrawingFrames) {
    ASSERT_NO_FATAL_FAILURE(Start(270, 480));
    ASSERT_TRUE(StepToLoadDone());
    // What the window said at its opening (shown) came before the minimising.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_MINIMIZED;
    shown_->Event(e, *window_);
    ASSERT_TRUE(shown_->Idle());
    Counted counted(*shown_);
    secondgear::window::LoopSettings loop;
    loop.seconds = 1;
    const auto result = secondgear::window::RunLoop(*window_, counted, loop);
    EXPECT_NEAR(result.seconds, 1, 0.05);
    EXPECT_LE(counted.draws, 1) << "only the last frame, for a screenshot";
    EXPECT_LE(counted.steps, 8) << "a frame at every wake, not 60 a second";
    e.window.event = SDL_WINDOWEVENT_RESTORED;
    shown_->Event(e, *window_);
    EXPECT_FALSE(shown_->Idle());
    EXPECT_FALSE(QuitAndSave());
}

// The running game's agents walk over the map as markers, and the key N lays the
// walkable network under them without reaching the game's input.
TEST_F(GameWindow, TheAgentsAreDrawnOverTheMapAndTheKeyNShowsTheNetwork) {
    ASSERT_NO_FATAL_FAILURE(Start(540, 960));
    Step(60 * 40);
    ASSERT_TRUE(secondgear::Loading().done);
    auto draw = [&] {
        window_->BeginFrame();
        shown_->Draw(*window_);
        window_->EndFrame(shown_->Under());
        window_->Present();
        return shown_->view().world().markers;
    };
    const int agents = draw();
    EXPECT_GE(agents, 3) << "the first building's workers at least";

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_n;
    shown_->Event(key, *window_);
    key.type = SDL_KEYUP;
    shown_->Event(key, *window_);
    EXPECT_TRUE(shown_->agents().network());
    run_.Step(1.0 / 60);
    EXPECT_FALSE(run_.input().GetKeyUp(engine::Key::N)) << "the key is the window's";
    EXPECT_GT(draw(), agents + 20) << "the waypoints join the agents";
    EXPECT_FALSE(QuitAndSave());
}

}  // namespace
