// The screens' own costs in a game started from the fixture save Default, at
// load done (every template read at start-up): a view's first show (made from
// its template, its fields bound, its first data shown) and a later show of the
// view made before. Only the show call is timed; its animation, the hide and
// the clearing away of a view for the next first show are not.
#include <benchmark/benchmark.h>

#include <any>
#include <memory>
#include <string>

#include "Startup.h"
#include "bench/FixtureGame.h"
#include "core/Screens.h"
#include "data/state/CarSaveData.h"
#include "data/state/DataManager.h"
#include "engine/object/World.h"
#include "ui/LayerBase.h"
#include "ui/Screen.h"
#include "ui/UIManager.h"

namespace {

constexpr double kStep = 1.0 / 60;

struct ViewGame {
    benchsupport::FixtureGame run{"sg-view-bench", testsupport::Fixture::Default};

    ViewGame() {
        for (int i = 0; i < 600 && !secondgear::Loading().done; ++i) Step();
        for (int i = 0; i < 60; ++i) Step();
    }
    bool loaded() const { return secondgear::Loading().done; }
    void Step() {
        run.runtime().wallClock().Advance(kStep);
        run.runtime().Step(kStep);
    }
    Veltrix::UI::LayerBase* LayerOf(const std::string& view) {
        Veltrix::UI::LayerBase* layer = nullptr;
        Veltrix::UI::Screen* screen = Veltrix::UI::UIManager::Instance().GetScreen();
        return screen && screen->IsViewExist(view, layer) ? layer : nullptr;
    }
    Veltrix::UI::ViewBase* View(const std::string& view) {
        Veltrix::UI::LayerBase* layer = LayerOf(view);
        const auto* ref = layer ? layer->Views.get(view) : nullptr;
        return ref ? ref->Get() : nullptr;
    }
    // Plays frames until the view is shown (or hidden) and still.
    bool Settle(const std::string& view, bool shown) {
        for (int i = 0; i < 180; ++i) {
            Veltrix::UI::ViewBase* v = View(view);
            if (v && !v->IsAnimating() && v->IsVisible() == shown) return true;
            if (!v && !shown) return true;
            Step();
        }
        return false;
    }
    void Hide(const std::string& view) {
        Screens::Bound().Hide(view);
        Settle(view, false);
    }
    // The view hidden and gone, so that the next show makes it again.
    void Forget(const std::string& view) {
        Hide(view);
        Veltrix::UI::LayerBase* layer = LayerOf(view);
        if (!layer) return;
        if (Veltrix::UI::ViewBase* v = View(view)) run.runtime().world().DestroyImmediate(v->gameObject());
        layer->Views.erase(view);
    }
};

// What each view is shown with: a tap's record for the room panel, a stored car
// for the garage's dialog (stored on first use), none for the rest.
std::any DataOf(const std::string& view) {
    if (view == "RepairUI") return PanelRecord{0, 20, {0, 50, -42}, {100201, 0}};
    if (view == "GarageCarDialog") {
        Veltrix::Data::DataManager& dm = *Veltrix::Data::DataManager::Instance();
        auto& cars = dm.GetMapData()->mCarSaveList;
        if (cars.empty()) {
            auto car = std::make_shared<Veltrix::CarSaveData>();
            car->score = -1;  // no customer buys it
            dm.CarGarageInCar(car, false);
        }
        return cars.front();
    }
    return {};
}

void ViewShow(benchmark::State& state, const std::string& view, bool first) {
    ViewGame g;
    if (!g.loaded()) {
        state.SkipWithError("no load done in 10 s");
        return;
    }
    // Once before timing: the template and the pictures are in their caches, as
    // after any earlier view of the run.
    Screens::Bound().Show(view, DataOf(view));
    if (!g.Settle(view, true)) {
        state.SkipWithError("the view was not shown");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        if (first) g.Forget(view);
        else g.Hide(view);
        std::any data = DataOf(view);
        state.ResumeTiming();
        Screens::Bound().Show(view, std::move(data));
        state.PauseTiming();
        g.Settle(view, true);
        state.ResumeTiming();
    }
}

void BM_ViewFirstShow(benchmark::State& state, const char* view) { ViewShow(state, view, true); }
void BM_ViewLaterShow(benchmark::State& state, const char* view) { ViewShow(state, view, false); }

BENCHMARK_CAPTURE(BM_ViewFirstShow, RepairUI, "RepairUI")->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK_CAPTURE(BM_ViewLaterShow, RepairUI, "RepairUI")->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK_CAPTURE(BM_ViewFirstShow, GarageUI, "GarageUI")->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK_CAPTURE(BM_ViewLaterShow, GarageUI, "GarageUI")->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK_CAPTURE(BM_ViewFirstShow, GarageCarDialog, "GarageCarDialog")->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK_CAPTURE(BM_ViewLaterShow, GarageCarDialog, "GarageCarDialog")->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK_CAPTURE(BM_ViewFirstShow, ScaleCarGarageUI, "ScaleCarGarageUI")->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK_CAPTURE(BM_ViewLaterShow, ScaleCarGarageUI, "ScaleCarGarageUI")->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK_CAPTURE(BM_ViewFirstShow, StatisticsUI, "StatisticsUI")->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK_CAPTURE(BM_ViewLaterShow, StatisticsUI, "StatisticsUI")->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK_CAPTURE(BM_ViewFirstShow, OfflineRevenueUI, "OfflineRevenueUI")->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK_CAPTURE(BM_ViewLaterShow, OfflineRevenueUI, "OfflineRevenueUI")->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK_CAPTURE(BM_ViewFirstShow, DoubleProfitUI, "DoubleProfitUI")->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK_CAPTURE(BM_ViewLaterShow, DoubleProfitUI, "DoubleProfitUI")->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK_CAPTURE(BM_ViewFirstShow, SettingPanelUIQ, "SettingPanelUIQ")->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK_CAPTURE(BM_ViewLaterShow, SettingPanelUIQ, "SettingPanelUIQ")->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK_CAPTURE(BM_ViewFirstShow, MapPanel, "MapPanel")->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK_CAPTURE(BM_ViewLaterShow, MapPanel, "MapPanel")->Unit(benchmark::kMicrosecond)->Iterations(200);

// A frame of the game with a pop-up up that redraws itself each frame (the
// double profit's time, bar and button), beside one with none.
void BM_FrameWithView(benchmark::State& state, const char* view) {
    ViewGame g;
    if (!g.loaded()) {
        state.SkipWithError("no load done in 10 s");
        return;
    }
    if (*view) {
        Screens::Bound().Show(view, {});
        if (!g.Settle(view, true)) {
            state.SkipWithError("the view was not shown");
            return;
        }
    }
    for (auto _ : state) g.Step();
}
BENCHMARK_CAPTURE(BM_FrameWithView, none, "")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FrameWithView, DoubleProfitUI, "DoubleProfitUI")->Unit(benchmark::kMicrosecond);

}  // namespace
