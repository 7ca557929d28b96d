// The garage panel over a full garage of 50 cars, in a game started from the
// fixture save Default: the list rebuilt (every row destroyed, copied from its
// template, filled in and laid out), and a frame of the game while the list
// scrolls, beside a frame with the panel standing still.
#include <benchmark/benchmark.h>

#include <memory>

#include "Startup.h"
#include "bench/FixtureGame.h"
#include "data/config/ConfigManager.h"
#include "data/state/DataManager.h"
#include "engine/object/World.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"
#include "panels/economy/EconomyViews.h"
#include "ui/LayerBase.h"
#include "ui/UIManager.h"

namespace {

constexpr double kStep = 1.0 / 60;
constexpr int kCars = 50;

struct FullGarage {
    benchsupport::FixtureGame run{"sg-garage-panel-bench", testsupport::Fixture::Default};
    GarageUI* panel = nullptr;

    FullGarage() {
        for (int i = 0; i < 600 && !secondgear::Loading().done; ++i) Step();
        if (!secondgear::Loading().done) return;
        Veltrix::Data::DataManager& dm = *run.started().dm;
        Veltrix::MapData& map = *dm.GetMapData();
        // The last level's capacity, and cars that no customer buys (some ask for 0).
        while (map.garage.maxCount < kCars && Veltrix::ConfigManager::Instance().GetGarageMaxCount(map.garage.level + 1) > 0)
            map.garage.maxCount = Veltrix::ConfigManager::Instance().GetGarageMaxCount(++map.garage.level);
        for (int i = 0; i < kCars; ++i) {
            auto car = std::make_shared<Veltrix::CarSaveData>();
            car->score = -1;
            dm.CarGarageInCar(car, false);
        }
        Veltrix::UI::UIManager::Show<GarageUI, PopupPanelLayer>();
        for (int i = 0; i < 60; ++i) Step();
        panel = Veltrix::UI::UIManager::GetView<GarageUI>();
        if (panel && !panel->IsVisible()) panel = nullptr;
    }
    void Step() {
        run.runtime().wallClock().Advance(kStep);
        run.runtime().Step(kStep);
    }
};

void BM_GarageListRebuild(benchmark::State& state) {
    FullGarage g;
    if (!g.panel || g.panel->garageItemUIs.size() != kCars) return state.SkipWithError("no garage of 50 rows");
    engine::ui::UiSystem& ui = engine::ui::UiSystem::Of(g.run.runtime().world());
    for (auto _ : state) {
        g.panel->Refresh();
        ui.Refresh();
        state.PauseTiming();
        // The rows destroyed by this rebuild leave at the frame's end, as in play.
        g.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GarageListRebuild)->Unit(benchmark::kMicrosecond);

// A game frame with the panel up: its list scrolling, or still.
void GarageFrame(benchmark::State& state, bool scrolling) {
    FullGarage g;
    if (!g.panel || !g.panel->parentTransform) return state.SkipWithError("no garage of 50 rows");
    engine::GameObject* list = g.panel->parentTransform->gameObject()->transform()->parent()->parent()->gameObject();
    auto* scroll = list->GetComponent<engine::ui::ScrollRect>();
    if (!scroll) return state.SkipWithError("no scrolled list");
    // A fling each way in turn, half a second each: the list runs from end to end and back.
    int frame = 0;
    for (auto _ : state) {
        if (scrolling) scroll->SetVelocity({0, (frame++ / 30 % 2 ? -1.0f : 1.0f) * 3000});
        g.Step();
    }
}
void BM_GarageFrameScrolling(benchmark::State& state) { GarageFrame(state, true); }
void BM_GarageFrameStill(benchmark::State& state) { GarageFrame(state, false); }
BENCHMARK(BM_GarageFrameScrolling)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GarageFrameStill)->Unit(benchmark::kMicrosecond);

}  // namespace
