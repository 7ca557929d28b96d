// The kernel's per-frame cost and the cost of finding in a large scene.
#include <benchmark/benchmark.h>

#include <string>

#include "tests/support/TestRuntime.h"

namespace {

class Spinner : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "Bench.Spinner";
    float angle = 0;

protected:
    void Update() override { angle += engine::Time::deltaTime(); }
};

// One frame with 10,000 components updating (100 objects of 100 each spread
// over a shallow tree, a typical agent-heavy frame).
void BM_FrameOf10kUpdatingComponents(benchmark::State& state) {
    testsupport::TestRuntime player;
    for (int i = 0; i < 100; ++i) {
        auto* group = engine::GameObject::Create("Group" + std::to_string(i));
        for (int j = 0; j < 100; ++j) engine::GameObject::Create("Agent", group)->AddComponent<Spinner>();
    }
    player.Step(1.0 / 60);
    for (auto _ : state) player.Step(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FrameOf10kUpdatingComponents);

// 50,000 objects: 50 roots, each with 10 areas of 100 points. Paths that hit and
// names that miss (the guide's retried search mostly misses).
struct BigScene {
    testsupport::TestRuntime player;
    BigScene() {
        for (int r = 0; r < 50; ++r) {
            auto* root = engine::GameObject::Create("Root" + std::to_string(r));
            for (int a = 0; a < 10; ++a) {
                auto* area = engine::GameObject::Create("Area" + std::to_string(a), root);
                for (int p = 0; p < 99; ++p) engine::GameObject::Create("Point" + std::to_string(p), area);
            }
        }
    }
};

// Finding by type in the same 50,000 objects: one marker near the front (the
// first area's first point), one at the very back, and a type nobody has.
class FrontMarker : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "Bench.FrontMarker";
};
class BackMarker : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "Bench.BackMarker";
};
class NoMarker : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "Bench.NoMarker";
};

struct MarkedScene : BigScene {
    MarkedScene() {
        engine::Find("/Root0/Area0/Point0")->AddComponent<FrontMarker>();
        engine::Find("/Root49/Area9/Point98")->AddComponent<BackMarker>();
    }
};

void BM_FindTypeNearFrontIn50k(benchmark::State& state) {
    MarkedScene scene;
    for (auto _ : state) benchmark::DoNotOptimize(engine::FindFirstComponent<FrontMarker>());
}
BENCHMARK(BM_FindTypeNearFrontIn50k);

void BM_FindTypeAtBackIn50k(benchmark::State& state) {
    MarkedScene scene;
    for (auto _ : state) benchmark::DoNotOptimize(engine::FindFirstComponent<BackMarker>());
}
BENCHMARK(BM_FindTypeAtBackIn50k);

void BM_FindMissingTypeIn50k(benchmark::State& state) {
    MarkedScene scene;
    for (auto _ : state) benchmark::DoNotOptimize(engine::FindFirstComponent<NoMarker>());
}
BENCHMARK(BM_FindMissingTypeIn50k);

// Every area holds one: the first of 500 after the hierarchy changed (a point
// moved to another area), as when agents are spawned and found in one frame.
void BM_FindTypeOf500AfterAMoveIn50k(benchmark::State& state) {
    BigScene scene;
    for (int r = 0; r < 50; ++r)
        for (int a = 0; a < 10; ++a)
            engine::Find("/Root" + std::to_string(r) + "/Area" + std::to_string(a))->AddComponent<FrontMarker>();
    engine::GameObject* point = engine::Find("/Root3/Area3/Point3");
    engine::GameObject* areas[2] = {engine::Find("/Root3/Area4"), engine::Find("/Root3/Area3")};
    int i = 0;
    for (auto _ : state) {
        point->SetParent(areas[++i & 1]);
        benchmark::DoNotOptimize(engine::FindFirstComponent<FrontMarker>());
    }
}
BENCHMARK(BM_FindTypeOf500AfterAMoveIn50k);

// All 500 of them in hierarchy order.
void BM_FindAllOfTypeOf500In50k(benchmark::State& state) {
    BigScene scene;
    for (int r = 0; r < 50; ++r)
        for (int a = 0; a < 10; ++a)
            engine::Find("/Root" + std::to_string(r) + "/Area" + std::to_string(a))->AddComponent<FrontMarker>();
    for (auto _ : state) benchmark::DoNotOptimize(engine::BoundWorld().FindComponents<FrontMarker>());
}
BENCHMARK(BM_FindAllOfTypeOf500In50k);

void BM_FindAbsolutePathIn50k(benchmark::State& state) {
    BigScene scene;
    for (auto _ : state) benchmark::DoNotOptimize(engine::Find("/Root37/Area8/Point98"));
}
BENCHMARK(BM_FindAbsolutePathIn50k);

void BM_FindRelativePathIn50k(benchmark::State& state) {
    BigScene scene;
    for (auto _ : state) benchmark::DoNotOptimize(engine::Find("Root49/Area9/Point42"));
}
BENCHMARK(BM_FindRelativePathIn50k);

void BM_FindMissingNameIn50k(benchmark::State& state) {
    BigScene scene;
    for (auto _ : state) benchmark::DoNotOptimize(engine::Find("mainPanel(Clone)"));
}
BENCHMARK(BM_FindMissingNameIn50k);

}  // namespace
