// The car workshop after load done from the fixture save EveryPartKind: its
// first show (the template copied, the tab's grid of five cards made, the slots
// and listeners bound) and a later show (bench/ViewShow.h), a grid refresh (the
// shown cards destroyed and five made), and a frame with the workshop up.
#include <benchmark/benchmark.h>

#include <any>
#include <string>

#include "bench/ViewShow.h"
#include "panels/economy/EconomyViews.h"

namespace {

using benchsupport::ViewGame;

constexpr const char* kView = "CarMergePanelUIQ";

ViewGame Game() { return ViewGame("sg-workshop-bench", testsupport::Fixture::EveryPartKind); }
std::any NoData(const std::string&) { return {}; }

DevPanel* Dev(ViewGame& g) {
    engine::GameObject* go = g.runtime().world().Find("CarMergePanel(Clone)/DevPanel");
    return go ? go->GetComponent<DevPanel>() : nullptr;
}

void BM_WorkshopFirstShow(benchmark::State& state) {
    ViewGame g = Game();
    benchsupport::ViewShow(state, g, kView, true, NoData);
    state.counters["cards"] = Dev(g) ? static_cast<double>(Dev(g)->list.size()) : 0;
}
BENCHMARK(BM_WorkshopFirstShow)->Unit(benchmark::kMicrosecond)->Iterations(20);

void BM_WorkshopLaterShow(benchmark::State& state) {
    ViewGame g = Game();
    benchsupport::ViewShow(state, g, kView, false, NoData);
}
BENCHMARK(BM_WorkshopLaterShow)->Unit(benchmark::kMicrosecond)->Iterations(20);

// SetContent of the tyres: five cards of the shown five destroyed, five made.
void BM_WorkshopGridRefresh(benchmark::State& state) {
    ViewGame g = Game();
    if (!g.loaded()) return state.SkipWithError("no load done");
    Screens::Bound().Show(kView, {});
    if (!g.Settle(kView, true)) return state.SkipWithError("no workshop");
    DevPanel* dev = Dev(g);
    if (!dev) return state.SkipWithError("no Develop tab");
    for (auto _ : state) {
        dev->SetContent(1);
        state.PauseTiming();
        g.Step();  // the destroyed cards go at the frame's end
        state.ResumeTiming();
    }
    state.counters["cards"] = static_cast<double>(dev->list.size());
}
BENCHMARK(BM_WorkshopGridRefresh)->Unit(benchmark::kMicrosecond);

// A frame of the whole game with the workshop up (its tab's check of the merge button).
void BM_WorkshopFrame(benchmark::State& state) {
    ViewGame g = Game();
    benchsupport::FrameWith(state, g, kView, NoData);
}
BENCHMARK(BM_WorkshopFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
