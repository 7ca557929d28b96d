// The car workshop after load done from the fixture save EveryPartKind: its
// first show (the template copied, the tab's grid of five cards made, the slots
// and listeners bound), a later show of the workshop made already, a grid
// refresh (the shown cards destroyed and five made), and a frame with the
// workshop up.
#include <benchmark/benchmark.h>

#include "Startup.h"
#include "bench/FixtureGame.h"
#include "engine/object/World.h"
#include "engine/runtime/Runtime.h"
#include "panels/economy/EconomyViews.h"
#include "ui/LayerBase.h"
#include "ui/UIAttribute.h"
#include "ui/UIManager.h"

namespace {

constexpr double kStep = 1.0 / 60;
constexpr const char* kView = "CarMergePanelUIQ";

struct Workshop {
    benchsupport::FixtureGame run{"sg-workshop-bench", testsupport::Fixture::EveryPartKind};
    void Step() {
        run.runtime().wallClock().Advance(kStep);
        run.runtime().Step(kStep);
    }
    bool Loaded() {
        for (int i = 0; i < 600 && !secondgear::Loading().done; ++i) Step();
        return secondgear::Loading().done;
    }
    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(s / kStep); ++i) Step();
    }
    Veltrix::UI::LayerBase* Layer() {
        auto* screen = Veltrix::UI::UIManager::Instance().GetScreen();
        Veltrix::UI::LayerBase* layer = nullptr;
        return screen && screen->IsViewExist(kView, layer) ? layer : nullptr;
    }
    DevPanel* Dev() {
        engine::GameObject* go = run.runtime().world().Find("CarMergePanel(Clone)/DevPanel");
        return go ? go->GetComponent<DevPanel>() : nullptr;
    }
};

// The first show: made, its tab woken, shown.
void BM_WorkshopFirstShow(benchmark::State& state) {
    Workshop w;
    if (!w.Loaded()) return state.SkipWithError("no load done");
    Veltrix::UI::UIManager::ShowById(kView);
    w.Seconds(0.5);
    Veltrix::UI::UIManager::HideById(kView);
    w.Seconds(0.5);
    Veltrix::UI::LayerBase* layer = w.Layer();
    std::string asset;
    for (const auto& [id, p] : Veltrix::UIAttribute::FindAssetPaths())
        if (id == kView) asset = p;
    if (!layer || asset.empty()) return state.SkipWithError("no workshop");
    for (auto _ : state) {
        state.PauseTiming();
        if (auto* old = layer->GetView<CarMergePanelUIQ>(kView)) w.run.runtime().world().Destroy(old->gameObject());
        w.Step();
        state.ResumeTiming();
        layer->CreateView(kView, asset, nullptr);
        state.PauseTiming();
        Veltrix::UI::UIManager::HideById(kView);
        w.Seconds(0.5);
        state.ResumeTiming();
    }
    state.counters["cards"] = w.Dev() ? static_cast<double>(w.Dev()->list.size()) : 0;
}
BENCHMARK(BM_WorkshopFirstShow)->Unit(benchmark::kMicrosecond)->Iterations(20);

void BM_WorkshopLaterShow(benchmark::State& state) {
    Workshop w;
    if (!w.Loaded()) return state.SkipWithError("no load done");
    Veltrix::UI::UIManager::ShowById(kView);
    w.Seconds(0.5);
    for (auto _ : state) {
        state.PauseTiming();
        Veltrix::UI::UIManager::HideById(kView);
        w.Seconds(0.5);
        state.ResumeTiming();
        Veltrix::UI::UIManager::ShowById(kView);
    }
}
BENCHMARK(BM_WorkshopLaterShow)->Unit(benchmark::kMicrosecond)->Iterations(20);

// SetContent of the tyres: five cards of the shown five destroyed, five made.
void BM_WorkshopGridRefresh(benchmark::State& state) {
    Workshop w;
    if (!w.Loaded()) return state.SkipWithError("no load done");
    Veltrix::UI::UIManager::ShowById(kView);
    w.Seconds(0.5);
    DevPanel* dev = w.Dev();
    if (!dev) return state.SkipWithError("no Develop tab");
    for (auto _ : state) {
        dev->SetContent(1);
        state.PauseTiming();
        w.Step();  // the destroyed cards go at the frame's end
        state.ResumeTiming();
    }
    state.counters["cards"] = static_cast<double>(dev->list.size());
}
BENCHMARK(BM_WorkshopGridRefresh)->Unit(benchmark::kMicrosecond);

// A frame of the whole game with the workshop up (its tab's check of the merge button).
void BM_WorkshopFrame(benchmark::State& state) {
    Workshop w;
    if (!w.Loaded()) return state.SkipWithError("no load done");
    Veltrix::UI::UIManager::ShowById(kView);
    w.Seconds(0.5);
    for (auto _ : state) w.Step();
}
BENCHMARK(BM_WorkshopFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
