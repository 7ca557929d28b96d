// The main screen after load done from the fixture save Default: its first
// show with 20 ticker lines to make (the template copied, the buttons and
// listeners bound, the saved entries turned into lines), a later show of the
// screen made already, and one line added to a full ticker (the oldest dropped).
#include <benchmark/benchmark.h>

#include "Startup.h"
#include "bench/FixtureGame.h"
#include "data/state/DataManager.h"
#include "engine/object/World.h"
#include "engine/runtime/Runtime.h"
#include "panels/economy/MainPanelUIQ.h"
#include "ui/LayerBase.h"
#include "ui/UIAttribute.h"
#include "ui/UIManager.h"

namespace {

constexpr double kStep = 1.0 / 60;
constexpr const char* kView = "MainPanelUIQ";

struct Garage {
    benchsupport::FixtureGame run{"sg-mainpanel-bench", testsupport::Fixture::Default};
    Veltrix::Data::DataManager& dm() { return *run.started().dm; }
    void Step() {
        run.runtime().wallClock().Advance(kStep);
        run.runtime().Step(kStep);
    }
    bool Loaded() {
        for (int i = 0; i < 600 && !secondgear::Loading().done; ++i) Step();
        return secondgear::Loading().done;
    }
    // The saved ticker full: 20 entries (the fixture has none).
    void FillHistory() {
        for (int i = 0; i < 20; ++i) dm().AddHistoryData(Veltrix::HistoryType::SellCar, 1000 + i);
    }
    Veltrix::UI::LayerBase* Layer() {
        auto* screen = Veltrix::UI::UIManager::Instance().GetScreen();
        Veltrix::UI::LayerBase* layer = nullptr;
        return screen && screen->IsViewExist(kView, layer) ? layer : nullptr;
    }
};

// The argument: the saved ticker entries (0 or 20).
void BM_MainScreenFirstShow(benchmark::State& state) {
    Garage g;
    if (!g.Loaded()) return state.SkipWithError("no load done");
    if (state.range(0) > 0) g.FillHistory();
    Veltrix::UI::LayerBase* layer = g.Layer();
    std::string asset;
    for (const auto& [id, p] : Veltrix::UIAttribute::FindAssetPaths())
        if (id == kView) asset = p;
    if (!layer || asset.empty()) return state.SkipWithError("no main screen");
    for (auto _ : state) {
        state.PauseTiming();
        // The screen made before leaves (with its lines and listeners).
        if (auto* old = layer->GetView<MainPanelUIQ>(kView)) g.run.runtime().world().Destroy(old->gameObject());
        g.Step();
        state.ResumeTiming();
        layer->CreateView(kView, asset, nullptr);
    }
    auto* view = layer->GetView<MainPanelUIQ>(kView);
    state.counters["lines"] = view ? static_cast<double>(view->historyItemUIs.size()) : 0;
}
BENCHMARK(BM_MainScreenFirstShow)->Arg(0)->Arg(20)->Unit(benchmark::kMicrosecond);

void BM_MainScreenLaterShow(benchmark::State& state) {
    Garage g;
    if (!g.Loaded()) return state.SkipWithError("no load done");
    g.FillHistory();
    for (auto _ : state) {
        state.PauseTiming();
        Veltrix::UI::UIManager::HideById(kView);
        g.Step();
        state.ResumeTiming();
        Veltrix::UI::UIManager::ShowById(kView);
    }
}
BENCHMARK(BM_MainScreenLaterShow)->Unit(benchmark::kMicrosecond);

void BM_TickerLineAtTwentyLines(benchmark::State& state) {
    Garage g;
    if (!g.Loaded()) return state.SkipWithError("no load done");
    g.FillHistory();
    int n = 0;
    for (auto _ : state) {
        g.dm().AddHistoryData(Veltrix::HistoryType::StaffSalary, 1500);
        if (++n % 64 == 0) {
            // The dropped lines leave at the frame's end.
            state.PauseTiming();
            g.Step();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_TickerLineAtTwentyLines)->Unit(benchmark::kMicrosecond);

}  // namespace
