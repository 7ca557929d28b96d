// The world drawn through its main camera, in a window on SDL's offscreen
// display (no X server needed).
#include <gtest/gtest.h>

#include <stb_image.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "app/window/RenderTargets.h"
#include "app/window/Window.h"
#include "app/window/WorldView.h"
#include "engine/object/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "tests/support/TestRuntime.h"
#include "tests/support/TestWindow.h"

namespace {

namespace fs = std::filesystem;
using engine::Vector3;

struct Rgb {
    int r, g, b;
};

class WorldViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::UseDisplay();
        std::string error, warnings;
        window_ = secondgear::window::Window::Open({}, error, warnings);
        ASSERT_TRUE(window_) << error;
        w_ = window_->Width();
        h_ = window_->Height();
        engine::Display::Of(world()) = {w_, h_};
        shot_ = fs::path(::testing::TempDir()) / ("sg-worldview-" + std::to_string(::getpid()) + ".png");
    }
    void TearDown() override { fs::remove(shot_); }

    engine::World& world() { return run_.world(); }
    engine::GameObject* Box(const char* name, Vector3 at, Vector3 size, engine::Color color) {
        engine::GameObject* o = world().CreateObject(name, nullptr, false);
        o->transform()->SetLocalPosition(at);
        o->AddComponent<engine::Renderer>()->boxes.push_back({{}, size, color});
        return o;
    }
    // Draws one frame and reads it back; `at` in window pixels from the top left.
    secondgear::window::WorldViewStats Frame(secondgear::window::WorldViewOptions options = {}) {
        window_->BeginFrame();
        const auto stats = secondgear::window::DrawWorld(world(), mesh_, ImGui::GetBackgroundDrawList(), window_->fonts(),
                                                         options, secondgear::window::ScreenMap{0, 0, float(h_)});
        window_->EndFrame(&mesh_);
        std::string error;
        EXPECT_TRUE(window_->Screenshot(shot_, error)) << error;
        window_->Present();
        int n = 0, w = 0, h = 0;
        pixels_.reset(stbi_load(shot_.c_str(), &w, &h, &n, 3));
        EXPECT_EQ(w, w_);
        return stats;
    }
    Rgb At(float fx, float fy) const {
        const unsigned char* p = pixels_.get() + (static_cast<int>(fy * h_) * w_ + static_cast<int>(fx * w_)) * 3;
        return {p[0], p[1], p[2]};
    }

    testsupport::TestRuntime run_;
    std::unique_ptr<secondgear::window::Window> window_;
    secondgear::window::Mesh mesh_;
    int w_ = 0, h_ = 0;
    fs::path shot_;
    std::unique_ptr<unsigned char, void (*)(void*)> pixels_{nullptr, stbi_image_free};
};

TEST_F(WorldViewTest, BoxesAreShadedNearestInFrontAndNamedUnderThePointer) {
    engine::GameObject* camObject = world().CreateObject("Main Camera", nullptr, false);
    camObject->SetTag("MainCamera");
    camObject->transform()->SetLocalPosition({0, 0, -10});
    auto* cam = camObject->AddComponent<engine::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 5;  // 10 units high
    cam->backgroundColor = {0, 0, 1, 1};
    // A wide green wall behind a red cube at the centre, the cube added first.
    engine::GameObject* red = Box("Red room", {0, 0, 0}, {2, 2, 2}, {1, 0, 0, 1});
    red->AddComponent<engine::BoxCollider>()->size = {2, 2, 2};
    Box("Green wall", {0, 0, 5}, {100, 4, 1}, {0, 1, 0, 1});

    const auto stats = Frame({.pointer = ImVec2{w_ / 2.0f, h_ / 2.0f}});
    EXPECT_EQ(stats.boxes, 2);
    EXPECT_EQ(stats.tapAreas, 1);
    EXPECT_EQ(stats.hovered, "Red room");
    // The one who knows the objects names them, or asks for no label at all.
    auto namedAs = [](std::optional<std::string> name) {
        return [name](const engine::GameObject&) { return name; };
    };
    EXPECT_EQ(Frame({.pointer = ImVec2{w_ / 2.0f, h_ / 2.0f}, .nameOf = namedAs("Tyre shop")}).hovered, "Tyre shop");
    EXPECT_EQ(Frame({.pointer = ImVec2{w_ / 2.0f, h_ / 2.0f}, .nameOf = namedAs(std::nullopt)}).hovered, "");
    Frame({.pointer = ImVec2{w_ / 2.0f, h_ / 2.0f}});  // the picture the probes below read
    const Rgb centre = At(0.5f, 0.5f), wall = At(0.9f, 0.5f), sky = At(0.5f, 0.1f);
    EXPECT_GT(centre.r, 120);  // the cube's front, in shade
    EXPECT_LT(centre.r, 250);
    EXPECT_LT(centre.g + centre.b, 40);
    EXPECT_GT(wall.g, 120);
    EXPECT_LT(wall.r + wall.b, 40);
    EXPECT_GT(sky.b, 240);
    EXPECT_LT(sky.r + sky.g, 20);

    // Above the cube (world y +3): the top of the picture is world +y.
    camObject->transform()->SetLocalPosition({0, -3, -10});
    Frame();
    EXPECT_GT(At(0.5f, 0.2f).r, 120);

    // A switched-off renderer is not drawn.
    red->GetComponent<engine::Renderer>()->SetEnabled(false);
    camObject->transform()->SetLocalPosition({0, 0, -10});
    EXPECT_EQ(Frame().boxes, 1);
}

TEST_F(WorldViewTest, ACameraWithATargetTextureDrawsIntoItsImageOnly) {
    engine::GameObject* studio = world().CreateObject("RenderCamera", nullptr, false);
    studio->transform()->SetLocalPosition({100, 0, -10});
    auto* cam = studio->AddComponent<engine::Camera>();
    cam->orthographic = true;
    cam->backgroundColor = {1, 1, 1, 1};
    auto car = std::make_shared<engine::RenderTexture>("cheku", 64, 32);
    cam->targetTexture = car;
    Box("Car", {100, 0, 0}, {2, 2, 2}, {1, 0, 0, 1});
    auto idle = std::make_shared<engine::RenderTexture>("tujian", 16, 16, engine::Color{0, 1, 0, 1});
    engine::GameObject* off = world().CreateObject("IdleCamera", nullptr, false);
    off->AddComponent<engine::Camera>()->targetTexture = idle;
    off->SetActive(false);

    secondgear::window::RenderTargets targets(window_->renderer());
    targets.Update(world());
    ASSERT_NE(targets.Find(car.get()), nullptr);
    EXPECT_EQ(targets.Find(idle.get()), nullptr);  // never drawn by a camera that is on
    int w = 0, h = 0;
    auto show = [&](SDL_Texture* image) {
        window_->BeginFrame();
        ImGui::GetBackgroundDrawList()->AddImage(image, {0, 0}, {64, 32});
        // Not the screen's view: without a main camera the screen stays black.
        EXPECT_EQ(secondgear::window::DrawWorld(world(), mesh_, nullptr, window_->fonts(), {}, secondgear::window::ScreenMap{0, 0, float(h_)}).boxes,
                  0);
        window_->EndFrame(&mesh_);
        std::string error;
        ASSERT_TRUE(window_->Screenshot(shot_, error)) << error;
        window_->Present();
        int n = 0;
        pixels_.reset(stbi_load(shot_.c_str(), &w, &h, &n, 3));
    };
    auto px = [&](int x, int y) { return pixels_.get() + (y * w + x) * 3; };
    show(targets.Find(car.get()));
    EXPECT_GT(px(32, 16)[0], 120);  // the car, at the image's centre
    EXPECT_LT(px(32, 16)[1], 40);
    EXPECT_GT(px(2, 2)[1], 240);  // its studio's white
    EXPECT_LT(px(100, 100)[0] + px(100, 100)[1], 10);

    // With its camera off, the texture shows its placeholder colour (0.2 grey).
    studio->SetActive(false);
    targets.Update(world());
    show(targets.Find(car.get()));
    EXPECT_NEAR(px(32, 16)[0], 51, 2);
    EXPECT_NEAR(px(32, 16)[1], 51, 2);
}

TEST_F(WorldViewTest, WithoutAMainCameraNothingIsDrawn) {
    Box("Red room", {0, 0, 0}, {2, 2, 2}, {1, 0, 0, 1});
    EXPECT_EQ(Frame().boxes, 0);
}


// What stands still is drawn once into the kept layer: frames over it show
// what drawing every box shows, while a box moves over the floor, when a kept
// wall moves, and while the camera pans; the layer is drawn again only when
// a kept thing changed or things came to rest.
TEST_F(WorldViewTest, TheKeptLayerOfStillBoxesShowsWhatDrawingEveryBoxShows) {
    using secondgear::window::WorldLayers;
    engine::GameObject* camObject = world().CreateObject("Main Camera", nullptr, false);
    camObject->SetTag("MainCamera");
    camObject->transform()->SetLocalPosition({0, 10, 0});
    camObject->transform()->SetLocalEulerAngles({90, 0, 0});
    auto* cam = camObject->AddComponent<engine::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 10;
    Box("Floor", {0, -0.5f, 0}, {16, 1, 16}, {0.6f, 0.6f, 0.6f, 1});
    engine::GameObject* wall = Box("Wall", {6, 1, 0}, {1, 2, 10}, {0.2f, 0.7f, 0.3f, 1});
    wall->AddComponent<engine::BoxCollider>()->size = {1, 2, 10};
    engine::GameObject* car = Box("Car", {-3, 0.5f, 0}, {2, 1, 1}, {0.9f, 0.1f, 0.1f, 1});

    const secondgear::window::ScreenMap map{0, 0, float(h_)};
    WorldLayers layers;
    std::vector<uint32_t> kept(static_cast<size_t>(w_) * h_), whole(kept.size());
    int frame = 0;
    // One frame with the layer, then the same world drawn whole; both pictures, and the layer's name.
    auto compare = [&](const char* when) {
        SCOPED_TRACE(when);
        secondgear::window::WorldViewOptions options{.pointer = ImVec2{w_ * 0.5f + 1, h_ * 0.5f}};
        options.layers = &layers;
        secondgear::window::Mesh a, b;
        const auto withLayer = secondgear::window::DrawWorld(world(), a, nullptr, window_->fonts(), options, map);
        options.layers = nullptr;
        const auto everything = secondgear::window::DrawWorld(world(), b, nullptr, window_->fonts(), options, map);
        secondgear::window::Rasterize(a, reinterpret_cast<uint8_t*>(kept.data()), w_ * 4, w_, h_);
        secondgear::window::Rasterize(b, reinterpret_cast<uint8_t*>(whole.data()), w_ * 4, w_, h_);
        EXPECT_EQ(withLayer.boxes, everything.boxes);
        EXPECT_EQ(withLayer.hovered, everything.hovered);
        size_t differ = 0;
        for (size_t i = 0; i < kept.size(); ++i) differ += kept[i] != whole[i];
        EXPECT_EQ(differ, 0u);
        return a.under != nullptr;
    };
    auto run = [&](int frames, bool moveCar) {
        for (int i = 0; i < frames; ++i, ++frame) {
            if (moveCar) car->transform()->SetLocalPosition({-3 + 0.01f * (frame % 200), 0.5f, 0});
            secondgear::window::Mesh m;
            secondgear::window::WorldViewOptions options;
            options.layers = &layers;
            secondgear::window::DrawWorld(world(), m, nullptr, window_->fonts(), options, map);
        }
    };
    run(WorldLayers::kSettled + WorldLayers::kRebuildGap + 5, true);
    EXPECT_TRUE(compare("the car driving over the kept floor"));
    const uint64_t builds = layers.builds();
    EXPECT_LE(builds, 3u);
    run(200, true);
    EXPECT_EQ(layers.builds(), builds) << "nothing kept moved";
    EXPECT_TRUE(compare("still nothing kept moved"));

    wall->transform()->SetLocalPosition({5, 1, 0});
    EXPECT_TRUE(compare("the kept wall moved"));
    EXPECT_EQ(layers.builds(), builds + 1);

    camObject->transform()->SetLocalPosition({1, 10, 0});
    EXPECT_FALSE(compare("the camera pans")) << "a moving view is drawn whole";
    run(3, true);
    EXPECT_TRUE(compare("the camera came to rest"));
}

}  // namespace
