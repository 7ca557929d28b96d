// One frame of the window at 1280 x 720 on the software renderer: the engine's
// step, the world through the main camera, and the frame drawn and shown.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <string>

#include "GameWindow.h"
#include "Startup.h"
#include "bench/NewGame.h"
#include "app/window/RenderTargets.h"
#include "app/window/UiView.h"
#include "app/window/Window.h"
#include "app/window/WorldView.h"
#include "engine/io/Paths.h"
#include "tests/support/TestRuntime.h"
#include "tests/support/TestWindow.h"
#include "engine/render/Render.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/object/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Register.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

using secondgear::window::Window;

// On SDL's offscreen display, 1280 x 720 or where `sized` the size SG_BENCH_SIZE=WxH
// asks for; none, and the benchmark skipped, when it does not open.
std::unique_ptr<Window> OpenWindow(benchmark::State& state, bool sized) {
    int w = 1280, h = 720;
    if (const char* size = std::getenv("SG_BENCH_SIZE"); size && sized) std::sscanf(size, "%dx%d", &w, &h);
    testsupport::UseDisplay();
    std::string error, warnings;
    auto window = testsupport::OpenWindow(w, h, error, warnings);
    if (!window) state.SkipWithError("no offscreen window");
    return window;
}

// Times a frame drawn and shown; SG_BENCH_SHOT=FILE writes one more as a picture.
template <class Frame>
void TimeFrames(benchmark::State& state, Window& window, Frame& frame) {
    for (auto _ : state) {
        frame();
        window.Present();
    }
    if (const char* shot = std::getenv("SG_BENCH_SHOT")) {
        frame();
        std::string error;
        window.Screenshot(shot, error);
    }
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
    auto window = OpenWindow(state, false);
    if (!window) return;
    testsupport::TestRuntime player;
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

// A screen canvas shaped like the main screen: a coin bar, side buttons, a
// bottom bar of eight buttons with icons and labels, the ticker in a clipped
// scroll view, the task bar and the mini-map.
void BuildMainScreen(engine::World& world) {
    auto make = [&](const char* name, engine::GameObject* parent, engine::Vector2 pos, engine::Vector2 size) {
        engine::GameObject* o = world.CreateObject(name, parent, true);
        o->rectTransform()->SetAnchoredPosition(pos);
        o->rectTransform()->SetSizeDelta(size);
        return o;
    };
    auto image = [&](engine::GameObject* parent, engine::Vector2 pos, engine::Vector2 size, engine::Color c,
                     const char* picture = nullptr) {
        auto* img = make("Image", parent, pos, size)->AddComponent<engine::ui::Image>();
        img->SetColor(c);
        if (picture)
            img->sprite = std::make_shared<engine::Sprite>(picture, std::make_shared<engine::Texture>(picture, 64, 64),
                                                           picture);
        return img;
    };
    auto text = [&](engine::GameObject* parent, engine::Vector2 pos, engine::Vector2 size, const char* t, int px) {
        auto* tx = make("Text", parent, pos, size)->AddComponent<engine::ui::Text>();
        tx->SetText(t);
        tx->fontSize = px;
        tx->alignment = engine::ui::TextAnchor::MiddleCenter;
        return tx;
    };
    engine::GameObject* canvas = make("Canvas", nullptr, {}, {});
    canvas->AddComponent<engine::ui::Canvas>();
    canvas->AddComponent<engine::ui::CanvasScaler>();
    canvas->AddComponent<engine::ui::GraphicRaycaster>();
    engine::GameObject* root = make("mainPanel", canvas, {}, {1080, 1920});
    // Coin bar.
    image(root, {0, 900}, {1080, 120}, {0, 0, 0, 0.45f});
    image(root, {-380, 900}, {80, 80}, {1, 1, 1, 1}, "partPic/chassis_1");
    text(root, {-200, 900}, {260, 80}, "1,234,567", 44);
    image(root, {120, 900}, {80, 80}, {1, 1, 1, 1}, "partPic/chassis_2");
    text(root, {280, 900}, {240, 80}, "5,600", 44);
    // Side buttons.
    for (int i = 0; i < 4; ++i) {
        image(root, {-460, 600 - i * 170.0f}, {130, 130}, {1, 1, 1, 1}, "RepairUI/item_10_1");
        text(root, {-460, 520 - i * 170.0f}, {160, 40}, i % 2 ? "团购" : "Offer", 28);
    }
    for (int i = 0; i < 3; ++i) image(root, {460, 600 - i * 170.0f}, {130, 130}, {1, 1, 1, 1}, "RepairUI/item_10_2");
    // Ticker: six lines in a clipped scroll view.
    engine::GameObject* viewport = make("Viewport", root, {0, -520}, {900, 300});
    viewport->AddComponent<engine::ui::RectMask2D>();
    image(viewport, {0, 0}, {900, 300}, {0, 0, 0, 0.35f});
    for (int i = 0; i < 6; ++i) {
        image(viewport, {-400, 120 - i * 60.0f}, {48, 48}, {1, 1, 1, 1}, "RepairUI/item_2_1");
        text(viewport, {40, 120 - i * 60.0f}, {780, 56}, i % 2 ? "<color=#2BC12B>+1,250</color> 卖出汽车" : "工资 <color=#FA4444>-15</color>", 34);
    }
    // Task bar with its slider.
    image(root, {0, -300}, {900, 110}, {0.1f, 0.1f, 0.12f, 0.8f});
    auto* fill = image(root, {0, -330}, {800, 24}, {0.3f, 0.8f, 0.3f, 1});
    fill->type = engine::ui::Image::Type::Filled;
    fill->fillMethod = engine::ui::Image::FillMethod::Horizontal;
    fill->SetFillAmount(0.6f);
    text(root, {0, -280}, {860, 50}, "Repair 3 cars  升级一次修理间  2/3", 34);
    // Mini-map.
    image(root, {380, -80}, {260, 200}, {1, 1, 1, 0.9f}, "carPic/car_1001");
    // Bottom bar.
    image(root, {0, -880}, {1080, 160}, {0.12f, 0.13f, 0.16f, 0.92f});
    static const char* kLabels[] = {"设置", "Market", "合成", "圖鑑", "车库", "Reward", "统计", "x2"};
    for (int i = 0; i < 8; ++i) {
        image(root, {-472 + i * 135.0f, -860}, {100, 100}, {1, 1, 1, 1}, "partPic/chassis_3");
        text(root, {-472 + i * 135.0f, -930}, {130, 40}, kLabels[i], 28);
    }
}

// Map 1's garage scene as the build's resources hold it, with a main-screen
// canvas, in a landscape window: the game's screen is the portrait column in
// the middle, the garage fills the window. SG_BENCH_SHOT=FILE writes the last
// frame.
void BM_WindowFrameMap1(benchmark::State& state) {
    // SG_BENCH_SIZE=WxH looks at another window size.
    auto window = OpenWindow(state, true);
    if (!window) return;
    testsupport::TestRuntime player;
    player.paths().SetResourceRoot(std::string(SG_BINARY_DIR) + "/resources");
    engine::RegisterRenderComponents();
    engine::ui::RegisterUiComponents();
    const secondgear::window::Rect region = secondgear::window::ScreenRegion(window->Width(), window->Height(), 1.0f);
    const auto map = secondgear::window::ScreenMap::Of(region);
    engine::Display::Of(player.world()) = {region.w, region.h};
    if (!engine::SceneManager::LoadScene("Car_Scene_01")) {
        state.SkipWithError("Car_Scene_01 did not load");
        return;
    }
    // The main screen's template when the build has one, else a canvas shaped like it.
    engine::GameObject* canvasTemplate = engine::Templates::Load("Prefab/UIScreen/UIScreenCanvas");
    engine::GameObject* panelTemplate = engine::Templates::Load("Prefab/uiprefabs/dorv/mainPanel");
    if (canvasTemplate && panelTemplate) {
        engine::GameObject* canvas = engine::Instantiate(canvasTemplate, nullptr);
        engine::Instantiate(panelTemplate, canvas->FindChild("Root"));
    } else {
        BuildMainScreen(player.world());
    }
    player.Step(1.0 / 60);
    const secondgear::window::WorldViewOptions options{.pointer = ImVec2{900, 300}};
    secondgear::window::Mesh mesh;
    secondgear::window::WorldViewStats stats;
    secondgear::window::UiViewStats ui;
    secondgear::window::RenderTargets targets(window->renderer());
    secondgear::window::UiBlits blits;
    blits.renderer = window->renderer();
    auto frame = [&] {
        player.Step(1.0 / 60);
        targets.Update(player.world());
        window->BeginFrame();
        ImDrawList* dl = ImGui::GetBackgroundDrawList();
        stats = secondgear::window::DrawWorld(player.world(), mesh, dl, window->fonts(), options, map);
        ui = secondgear::window::DrawUi(player.world(), dl, window->fonts(), window->textures(), &targets, map, &blits);
        window->EndFrame(&mesh);
    };
    TimeFrames(state, *window, frame);
    state.counters["boxes"] = stats.boxes;
    state.counters["graphics"] = ui.images + ui.texts + ui.rawImages;
}
BENCHMARK(BM_WindowFrameMap1)->Unit(benchmark::kMillisecond);

// The running game in a landscape window: a new game started as the window
// starts it, stepped through its loading screen to load done and on for five
// seconds of play (what stands still is then kept from frame to frame, as in
// a game that has been running for a while), then one frame:
// the run's step of 1/60 s, the garage through the main camera, the coin bar and
// the main screen, drawn and shown. SG_BENCH_SHOT=FILE writes the last frame.
void BM_WindowFrameRunningGame(benchmark::State& state) {
    auto window = OpenWindow(state, true);
    if (!window) return;
    benchsupport::NewGame run("sg-window-bench");
    secondgear::GameInWindow shown(run.runtime(), *window);
    auto frame = [&] {
        shown.Step(1.0 / 60, *window);
        window->BeginFrame();
        shown.Draw(*window);
        window->EndFrame(shown.Under());
    };
    for (int i = 0; i < 600 && !secondgear::Loading().done; ++i) frame();
    if (!secondgear::Loading().done) {
        state.SkipWithError("no load done in 10 s");
        return;
    }
    for (int i = 0; i < 300; ++i) frame();
    const uint64_t builds = shown.view().layers().builds(), over = shown.view().layers().framesOverLayer();
    TimeFrames(state, *window, frame);
    state.counters["boxes"] = shown.view().world().boxes;
    // How often the kept layer of still boxes had to be drawn again.
    state.counters["layers per 100 frames"] =
        100.0 * static_cast<double>(shown.view().layers().builds() - builds) / static_cast<double>(state.iterations());
    state.counters["frames over the layer %"] =
        100.0 * static_cast<double>(shown.view().layers().framesOverLayer() - over) / static_cast<double>(state.iterations());
    state.counters["graphics"] = shown.view().ui().images + shown.view().ui().texts + shown.view().ui().rawImages;
    state.SetLabel(window->rendererName());
}
BENCHMARK(BM_WindowFrameRunningGame)->Unit(benchmark::kMillisecond);

}  // namespace
