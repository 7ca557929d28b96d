// One frame of the window at 1280 x 720 on the software renderer: the engine's
// step, the world through the main camera, and the frame drawn and shown.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "app/window/Window.h"
#include "app/window/WorldView.h"
#include "engine/io/Paths.h"
#include "engine/loop/Player.h"
#include "engine/render/Render.h"
#include "engine/scene/SceneManager.h"
#include "engine/object/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace {

using secondgear::window::Window;

std::unique_ptr<Window> OpenWindow(int w, int h) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    Window::Settings settings;
    settings.placement = secondgear::window::Placement{{0, 0, w, h}, 1.0f};
    settings.resourceRoot = std::string(SG_BINARY_DIR) + "/resources";
    std::string error, warnings;
    return Window::Open(settings, error, warnings);
}

// A garage's worth of boxes: 6 buildings, 18 rooms with tap areas, 100 items.
void BuildGarage(engine::World& world) {
    engine::GameObject* cam = world.CreateObject("Main Camera", nullptr, false);
    cam->SetTag("MainCamera");
    cam->transform()->SetLocalPosition({0, 30, -30});
    cam->transform()->SetLocalEulerAngles({45, 30, 0});
    auto* c = cam->AddComponent<engine::Camera>();
    c->orthographic = true;
    c->orthographicSize = 18;
    auto add = [&](const std::string& name, engine::Vector3 at, engine::Vector3 size, engine::Color color, bool tap) {
        engine::GameObject* o = world.CreateObject(name, nullptr, false);
        o->transform()->SetLocalPosition(at);
        o->AddComponent<engine::Renderer>()->boxes.push_back({{}, size, color});
        if (tap) o->AddComponent<engine::BoxCollider>()->size = size;
    };
    for (int b = 0; b < 6; ++b) add("Building" + std::to_string(b), {b * 12.0f - 30, 0, 0}, {10, 0.5f, 20}, {0.6f, 0.6f, 0.65f, 1}, true);
    for (int r = 0; r < 18; ++r)
        add("Room" + std::to_string(r), {(r % 6) * 12.0f - 30, 1, (r / 6) * 6.0f - 6}, {9, 2, 5}, {0.8f, 0.5f, 0.3f, 1}, true);
    for (int i = 0; i < 100; ++i)
        add("Item" + std::to_string(i), {(i % 20) * 3.0f - 30, 2.5f, (i / 20) * 3.0f - 6}, {1, 1, 1}, {0.3f, 0.6f, 0.9f, 1}, false);
}

void BM_WindowFrameGarage(benchmark::State& state) {
    auto window = OpenWindow(1280, 720);
    if (!window) {
        state.SkipWithError("no offscreen window");
        return;
    }
    engine::Player player;
    engine::Display::Of(player.world()) = {window->Width(), window->Height()};
    BuildGarage(player.world());
    const secondgear::window::WorldViewOptions options{.pointer = ImVec2{640, 360}};
    secondgear::window::Mesh mesh;
    for (auto _ : state) {
        player.Step(1.0 / 60);
        window->BeginFrame();
        secondgear::window::DrawWorld(player.world(), mesh, ImGui::GetBackgroundDrawList(), window->fonts(), options,
                                      secondgear::window::ScreenMap{0, 0, float(window->Height())});
        window->EndFrame(&mesh);
        window->Present();
    }
    state.SetLabel(window->rendererName());
    state.counters["width"] = window->Width();
    state.counters["height"] = window->Height();
}
BENCHMARK(BM_WindowFrameGarage)->Unit(benchmark::kMillisecond);

// Map 1's garage scene as the build's resources hold it. SG_BENCH_SHOT=FILE
// writes the last frame.
void BM_WindowFrameMap1(benchmark::State& state) {
    auto window = OpenWindow(1280, 720);
    if (!window) {
        state.SkipWithError("no offscreen window");
        return;
    }
    engine::Paths::SetResourceRoot(std::string(SG_BINARY_DIR) + "/resources");
    engine::RegisterRenderComponents();
    engine::Player player;
    engine::Display::Of(player.world()) = {window->Width(), window->Height()};
    if (!engine::SceneManager::LoadScene("Car_Scene_01")) {
        state.SkipWithError("Car_Scene_01 did not load");
        return;
    }
    player.Step(1.0 / 60);
    const secondgear::window::WorldViewOptions options{.pointer = ImVec2{640, 360}};
    secondgear::window::Mesh mesh;
    secondgear::window::WorldViewStats stats;
    for (auto _ : state) {
        player.Step(1.0 / 60);
        window->BeginFrame();
        stats = secondgear::window::DrawWorld(player.world(), mesh, ImGui::GetBackgroundDrawList(), window->fonts(),
                                              options,
                                      secondgear::window::ScreenMap{0, 0, float(window->Height())});
        window->EndFrame(&mesh);
        window->Present();
    }
    if (const char* shot = std::getenv("SG_BENCH_SHOT")) {
        window->BeginFrame();
        secondgear::window::DrawWorld(player.world(), mesh, ImGui::GetBackgroundDrawList(), window->fonts(), options,
                                      secondgear::window::ScreenMap{0, 0, float(window->Height())});
        window->EndFrame(&mesh);
        std::string error;
        window->Screenshot(shot, error);
    }
    state.counters["boxes"] = stats.boxes;
    state.counters["tapAreas"] = stats.tapAreas;
}
BENCHMARK(BM_WindowFrameMap1)->Unit(benchmark::kMillisecond);

}  // namespace
