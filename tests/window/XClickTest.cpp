// A real mouse click through X (xdotool) on the window reaches a scene
// collider through the engine's input and its pointer events.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "XServer.h"
#include "app/window/InputFeed.h"
#include "app/window/Loop.h"
#include "app/window/UiView.h"
#include "app/window/Window.h"
#include "app/window/WorldView.h"
#include "engine/input/Input.h"
#include "tests/support/TestRuntime.h"
#include "tests/support/TestWindow.h"
#include "engine/object/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"

namespace {

using secondgear::window::ScreenMap;
using secondgear::window::Window;

// Its count serves twice: Clicker::Done ends the loop on it, and the test checks it afterwards.
class ClickCounter : public engine::Component, public engine::ui::IPointerClickHandler {
public:
    static constexpr std::string_view kTypeName = "Test.ClickCounter";
    int clicks = 0;
    void OnPointerClick(engine::ui::PointerEventData&) override { ++clicks; }
};

// Steps the world, feeds it the window's mouse, and clicks once through X.
class Clicker : public secondgear::window::Shown {
public:
    // The runtime and the counter are kept by reference and must outlive the clicker. The x and y
    // go to xdotool as screen coordinates, so they equal window pixels only while the window sits
    // at the display's top left corner.
    Clicker(engine::Runtime& player, std::string display, int x, int y, const ClickCounter& counter)
        : player_(player), display_(std::move(display)), x_(x), y_(y), counter_(counter) {}
    void Event(const SDL_Event& e, Window&) override {
        secondgear::window::Feed(e, player_.input(), map_);
    }
    void Step(double dt, Window& w) override {
        // The map and the display size are set before the world steps, so this step's input and
        // the drawing after it work with the same window height.
        map_ = ScreenMap{0, 0, float(w.Height())};
        engine::Display::Of(player_.world()) = {w.Width(), w.Height()};
        // A frame without elapsed time still advances the world, by a sixtieth of a second.
        player_.Step(dt > 0 ? dt : 1.0 / 60);
        // Testing for equality launches the click once, though the count goes on past 10; a second
        // click would break the expected count of 1.
        if (++frames_ == 10) {
            // The trailing & lets system() return at once, so the loop keeps handling events while
            // xdotool waits for its mouse move to take effect. The DISPLAY prefix sends the click
            // to the private server.
            const std::string cmd = "DISPLAY=" + display_ + " xdotool mousemove --sync " + std::to_string(x_) + " " +
                                    std::to_string(y_) + " click 1 &";
            launched_ = std::system(cmd.c_str()) == 0;
        }
    }
    void Draw(Window& w) override {
        secondgear::window::DrawWorld(player_.world(), mesh_, ImGui::GetBackgroundDrawList(), w.fonts(), {}, map_);
    }
    bool Done() const override { return counter_.clicks > 0; }
    bool launched() const { return launched_; }

private:
    engine::Runtime& player_;
    std::string display_;
    int x_, y_;
    const ClickCounter& counter_;
    ScreenMap map_;
    secondgear::window::Mesh mesh_;
    int frames_ = 0;
    bool launched_ = false;
};

TEST(XClick, AClickThroughXReachesTheRoomUnderIt) {
    if (!SG_XVFB_TESTS) GTEST_SKIP() << "the window runs under Xvfb in the plain build only";
    // Declared before the window and therefore destroyed after it: the server still runs while the
    // window closes.
    testsupport::XServer x;
    ASSERT_FALSE(x.display().empty()) << "Xvfb did not start (Debian package xvfb)";
    testsupport::UseDisplay(x.display());
    std::string error, warnings;
    auto window = testsupport::OpenWindow(540, 960, error, warnings);
    ASSERT_TRUE(window) << error;

    testsupport::TestRuntime player;
    engine::World& world = player.world();
    engine::GameObject* cam = world.CreateObject("Main Camera", nullptr, false);
    cam->SetTag("MainCamera");
    cam->transform()->SetLocalPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>()->orthographic = true;
    cam->AddComponent<engine::PhysicsRaycaster>();
    // A room in the upper left quarter of the view, another in the lower right.
    auto room = [&](const char* name, engine::Vector3 at) {
        engine::GameObject* o = world.CreateObject(name, nullptr, false);
        o->transform()->SetLocalPosition(at);
        o->AddComponent<engine::Renderer>()->boxes.push_back({{}, {1.5f, 1.5f, 1}, {0.8f, 0.5f, 0.3f, 1}});
        o->AddComponent<engine::BoxCollider>()->size = {1.5f, 1.5f, 1};
        return o->AddComponent<ClickCounter>();
    };
    // At 96 pixels a unit this centre lies 134 pixels left of and 240 above the middle, at about
    // (136, 240). The room reaches 72 pixels to each side, so small rounding cannot miss it.
    ClickCounter* upper = room("Room_A", {-1.4f, 2.5f, 0});
    ClickCounter* lower = room("Room_B", {1.4f, -2.5f, 0});
    // Ortho size 5 over 960 pixels: 96 pixels a unit, the centre at (270, 480).
    Clicker clicker(player, x.display(), 270 - 134, 480 - 240, *upper);
    secondgear::window::LoopSettings loop;
    // Bounds the run, so a click that never arrives ends as a failed count.
    loop.seconds = 10;
    secondgear::window::RunLoop(*window, clicker, loop);
    EXPECT_TRUE(clicker.launched()) << "xdotool (Debian package xdotool) did not run";
    EXPECT_EQ(upper->clicks, 1);
    // A point mirrored in both axes would be (404, 720), the middle of Room_B, and would be
    // counted here.
    EXPECT_EQ(lower->clicks, 0);
}

}  // namespace
