// The garage of map 1: loading and dressing its scene at a new game's levels,
// and a tap's ray cast over all of its colliders.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "Startup.h"
#include "core/Game.h"
#include "data/state/DataManager.h"
#include "engine/runtime/Runtime.h"
#include "core/VoSave.h"
#include "data/config/ConfigManager.h"
#include "data/save/RecordManager.h"
#include "engine/io/Paths.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/util/Log.h"
#include "guide/GuideComponents.h"
#include "sim/SimComponents.h"
#include "tests/support/TestGame.h"
#include "world/SceneItemManager.h"
#include "world/WorldComponents.h"

namespace {

namespace fs = std::filesystem;

// A new game on the shipped tables, its record in a folder of its own.
struct Game {
    fs::path dir = fs::temp_directory_path() / ("sg-world-bench-" + std::to_string(getpid()));
    testsupport::TestGame player;
    engine::LogCapture quiet;
    Game() {
        player.paths().SetResourceRoot(SG_BINARY_DIR "/resources");
        engine::SceneManager::SetSceneDirectory(fs::path(SG_BINARY_DIR) / "resources/Scenes");
        fs::create_directories(dir);
        VoWork::VoSave::Instance().Configure({.password = std::nullopt, .folder = dir, .iterations = 1000});
        Veltrix::ConfigManager::Instance();
        secondgear::BindLayerSeams(player.game());
        secondgear::BindStandIns(player.game());
        RegisterWorldComponents();
        VoWork::RegisterSimComponents();
        RegisterGuideComponents();
        VoWork::VoSave::Instance().InitRecord("Kest-Ron");
        Veltrix::RecordManager::Instance().LoadSystemRecord();
    }
    ~Game() { fs::remove_all(dir); }
    void LoadMap() {
        engine::SceneManager::LoadScene("Car_Scene_01");
        SceneItemManager::Instance()->LoadSceneInit({});
    }
    // The map with every item's tap area switched on, placed by a first frame.
    engine::World& LoadMapWithEveryTapArea() {
        LoadMap();
        engine::World& w = player.world();
        for (auto* c : w.FindComponents<engine::BoxCollider>(false)) c->SetEnabled(true);
        player.Step(1.0 / 60);
        return w;
    }
};

// Reads and builds the scene (the templates are cached after the first load, as
// they are in a run), applies every saved level, and wakes it.
void BM_LoadAndDressCarScene01(benchmark::State& state) {
    Game game;
    game.LoadMap();
    game.player.Step(1.0 / 60);
    size_t objects = 0;
    for (auto _ : state) {
        game.LoadMap();
        state.PauseTiming();
        game.player.Step(1.0 / 60);  // the old scene's objects go at the end of the frame
        objects = game.player.world().objectCount();
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(objects);
}
BENCHMARK(BM_LoadAndDressCarScene01)->Unit(benchmark::kMillisecond);

// One tap: the ray from the main camera through a screen point, cast over every
// collider of the map with every item's tap area switched on.
void BM_TapRaycastOverMap1(benchmark::State& state) {
    Game game;
    engine::World& w = game.LoadMapWithEveryTapArea();
    engine::Camera* cam = engine::Camera::Main(w);
    const engine::Ray ray = cam->ScreenPointToRay({540, 900, 0});
    engine::RaycastHit hit;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::Physics::Raycast(w, ray, hit, 1000, cam->cullingMask & engine::Physics::kDefaultRaycastLayers));
    }
    state.counters["colliders"] = static_cast<double>(engine::Physics::ActiveColliders(w).size());
}
BENCHMARK(BM_TapRaycastOverMap1);

// The same tap while something moves every frame: the placements of the
// colliders are worked out again.
void BM_TapRaycastOverMap1AfterACameraMove(benchmark::State& state) {
    Game game;
    engine::World& w = game.LoadMapWithEveryTapArea();
    engine::Camera* cam = engine::Camera::Main(w);
    engine::GameObject* root = w.FindPath("/SceneItemManager", false);
    engine::RaycastHit hit;
    float x = 0;
    for (auto _ : state) {
        root->transform()->SetLocalPosition({x, 0, 0});  // every collider below it moved
        x = x == 0 ? 0.001f : 0;
        const engine::Ray ray = cam->ScreenPointToRay({540, 900, 0});
        benchmark::DoNotOptimize(engine::Physics::Raycast(w, ray, hit, 1000));
    }
}
BENCHMARK(BM_TapRaycastOverMap1AfterACameraMove);

// A tap during a drag: the main camera moves between the casts, as a drag pans
// it, and the ray comes from where it is now; the colliders stay put.
void BM_TapRaycastOverMap1WhileTheCameraPans(benchmark::State& state) {
    Game game;
    engine::World& w = game.LoadMapWithEveryTapArea();
    engine::Camera* cam = engine::Camera::Main(w);
    engine::Transform* rig = cam->transform();
    const engine::Vector3 home = rig->position();
    engine::RaycastHit hit;
    float x = 0;
    for (auto _ : state) {
        rig->SetPosition(home + engine::Vector3{x, 0, x * 0.5f});
        x = x > 4 ? 0 : x + 0.05f;
        const engine::Ray ray = cam->ScreenPointToRay({540, 900, 0});
        benchmark::DoNotOptimize(engine::Physics::Raycast(w, ray, hit, 1000, cam->cullingMask & engine::Physics::kDefaultRaycastLayers));
    }
}
BENCHMARK(BM_TapRaycastOverMap1WhileTheCameraPans);

// The whole start-up of a run to load done, as a front end does it: the run and
// its game made, StartGame (tables, seams, every scene and template file parsed,
// the save loaded, or made for a new game), then frames of 1/60 s until the
// loading screen's load-done sequence ran (about 1.5 s of game time). The save's
// key derivation is left out: its files use 1,000 rounds. Arg 1: a new game
// (its save written at once, the one before kept as the backup); 0: the saved game.
void BM_StartupToLoadDone(benchmark::State& state) {
    const bool newGame = state.range(0) != 0;
    const fs::path dir = fs::temp_directory_path() / ("sg-startup-bench-" + std::to_string(getpid()));
    fs::remove_all(dir);
    secondgear::Options options;
    options.dataDir = dir;
    options.newGame = true;
    struct Run {
        engine::Runtime runtime;
        secondgear::Game game{runtime};
        engine::RunContext::Binding bound = runtime.Bind();
        engine::LogCapture quiet;
    };
    // Returns the run, to be ended outside the measured time.
    auto once = [&](bool fresh, int& frames) {
        auto run = std::make_unique<Run>();
        options.newGame = fresh;
        const secondgear::Started started =
            secondgear::StartGame(run->game, options, SG_BINARY_DIR "/resources", {}, 1000);
        // Past the first-run stage, so that the saved game loads as such.
        if (fresh) started.dm->Guide.SaveGuidStep(1001);
        frames = 0;
        while (!secondgear::Loading().done && frames < 6000) {
            run->runtime.wallClock().Advance(1.0 / 60);
            run->runtime.Step(1.0 / 60);
            ++frames;
        }
        return run;
    };
    int frames = 0;
    once(true, frames).reset();  // the save the runs below continue
    for (auto _ : state) {
        auto run = once(newGame, frames);
        state.PauseTiming();
        run.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
    fs::remove_all(dir);
}
BENCHMARK(BM_StartupToLoadDone)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
