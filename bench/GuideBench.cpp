// The new-player guide's cost: a frame of the garage from the fixture save
// BeforeMergeGuide with no stage running, beside the same frame while the merge
// stage waits for a tap on its first line (blocker, dialogue and mascot shown);
// the step engine's search for a screen target, found and missing (a missing
// one is searched again every 0.2 s); and a new game's first-run stage played
// under --guide auto, reported in game time and frames a second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "GuideDriver.h"
#include "Startup.h"
#include "bench/FixtureGame.h"
#include "bench/NewGame.h"
#include "data/state/DataManager.h"
#include "engine/object/World.h"
#include "guide/VoGuidManager.h"

namespace {

constexpr double kStep = 1.0 / 60;

struct GuideGame {
    benchsupport::FixtureGame run{"sg-guide-bench", testsupport::Fixture::BeforeMergeGuide};

    GuideGame() {
        for (int i = 0; i < 600 && !secondgear::Loading().done; ++i) Step();
        // The free part-box stage would follow the merge stage.
        run.started().dm->systemData->cardFreeBoxGuideDone = true;
        for (int i = 0; i < 60; ++i) Step();
    }
    bool loaded() const { return secondgear::Loading().done; }
    void Step() {
        run.runtime().wallClock().Advance(kStep);
        run.runtime().Step(kStep);
    }
    VoGuidManager* guide() { return run.runtime().world().FindFirstComponent<VoGuidManager>(); }
    // Coins past the merge stage's trigger, then frames until its first line has typed out.
    bool StartStage() {
        run.started().dm->Currency().AddCoin(engine::BigInt(5000));
        for (int i = 0; i < 60 * 20; ++i) {
            Step();
            VoGuidManager* g = guide();
            if (g && g->stageRunning() && !g->typing() && g->waitsForTapAnywhere()) return true;
        }
        return false;
    }
};

// Arg 0: no stage; 1: a stage waiting for a tap.
void BM_GuideFrame(benchmark::State& state) {
    GuideGame g;
    if (!g.loaded()) {
        state.SkipWithError("no load done in 10 s");
        return;
    }
    if (state.range(0) && !g.StartStage()) {
        state.SkipWithError("the merge stage did not start");
        return;
    }
    for (auto _ : state) g.Step();
    if (state.range(0) && !g.guide()->stageRunning()) state.SkipWithError("the stage ended while timed");
}
BENCHMARK(BM_GuideFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The search a screen-target step makes on the garage's screens, for a target
// that is there and for one that is not (yet).
void BM_GuideTargetSearch(benchmark::State& state) {
    GuideGame g;
    if (!g.loaded()) {
        state.SkipWithError("no load done in 10 s");
        return;
    }
    const char* path = state.range(0) ? "CoinUI(Clone)/changZhang" : "CarMergePanel(Clone)/DevPanel/MergeCarditem(Clone)1";
    engine::World& world = g.run.runtime().world();
    if (state.range(0) && !world.Find(path)) {
        state.SkipWithError("the target is not there");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(world.Find(path));
}
BENCHMARK(BM_GuideTargetSearch)->Arg(1)->Arg(0);

// A new game from its start to the first-run stage's end, played by the driver.
void BM_FirstRunStageUnderAuto(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        benchsupport::NewGame game("sg-guide-first-bench");
        game.started().dm->Guide.ClearAllGuides();  // the stage is what is measured here
        for (int i = 0; i < 600 && !secondgear::Loading().done; ++i) {
            game.runtime().wallClock().Advance(kStep);
            game.runtime().Step(kStep);
        }
        secondgear::GuideDriver driver(game.runtime().world(), {});
        double t = 0;
        int frames = 0;
        auto passed = [&] {
            const auto* list = game.started().dm->Guide.GetPassedGuides();
            return list && std::find(list->begin(), list->end(), 1030) != list->end();
        };
        const auto start = std::chrono::steady_clock::now();
        state.ResumeTiming();
        while (!passed() && t < 600 && !driver.failed()) {
            game.runtime().wallClock().Advance(kStep);
            game.runtime().Step(kStep);
            t += kStep;
            ++frames;
            driver.Frame(t);
        }
        state.PauseTiming();
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!passed()) state.SkipWithError(driver.failed() ? driver.failure().c_str() : "the stage did not end in 600 s");
        state.counters["game_s"] = t;
        state.counters["frames_per_s"] = frames / wall;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstRunStageUnderAuto)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
