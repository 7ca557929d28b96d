// The comment stars' cost in a game started from the fixture save Default, at
// load done: one frame with 50 stars in flight, beside the same frame with
// none. The stars are dropped and sent off before each timed frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "Startup.h"
#include "bench/FixtureGame.h"
#include "core/VoPool.h"
#include "engine/object/GameObject.h"
#include "panels/economy/CommentStar.h"
#include "world/VoCamera.h"

namespace {

constexpr double kStep = 1.0 / 60;

struct StarGame {
    benchsupport::FixtureGame run{"sg-star-bench", testsupport::Fixture::Default};

    StarGame() {
        for (int i = 0; i < 600 && !secondgear::Loading().done; ++i) Step();
        for (int i = 0; i < 60; ++i) Step();
    }
    bool loaded() const { return secondgear::Loading().done; }
    void Step() {
        run.runtime().wallClock().Advance(kStep);
        run.runtime().Step(kStep);
    }
    // `count` stars where the camera looks, each taking off.
    void Launch(int count) {
        engine::Camera* cam = VoCamera::Instance()->MainCamera();
        const engine::Ray r = cam->ViewportPointToRay({0.5f, 0.5f, 0});
        const engine::Vector3 ground = r.GetPoint(-r.origin.y / r.direction.y);
        for (int i = 0; i < count; ++i) {
            engine::GameObject* go = VoWork::VoPool::Instance()->Create("CommentStar");
            if (!go) return;
            go->transform()->SetPosition(ground + engine::Vector3{static_cast<float>(i % 10) - 5, 1, static_cast<float>(i / 10)});
            go->SetActive(true);
            go->GetComponent<CommentStar>()->OnSelected();
        }
    }
};

void BM_FrameWithStarsInFlight(benchmark::State& state) {
    StarGame g;
    if (!g.loaded()) {
        state.SkipWithError("no load done in 10 s");
        return;
    }
    const int stars = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        g.Launch(stars);
        g.Step();  // the stars' first frame: they start
        state.ResumeTiming();
        g.Step();
        state.PauseTiming();
        for (int i = 0; i < 90; ++i) g.Step();  // every star home again
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FrameWithStarsInFlight)->Arg(0)->Arg(50)->Unit(benchmark::kMicrosecond)->Iterations(100);

}  // namespace
