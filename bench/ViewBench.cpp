// The screens' own costs in a game started from the fixture save Default, at
// load done: a view's first and later shows (bench/ViewShow.h) and a frame with
// a pop-up up.
#include <benchmark/benchmark.h>

#include <any>
#include <memory>
#include <string>

#include "bench/ViewShow.h"
#include "data/config/ConfigManager.h"
#include "data/state/CarSaveData.h"
#include "data/state/DataManager.h"
#include "panels/features/TaskCtrlBarUIQ.h"
#include "panels/features/TuJian.h"

namespace {

using benchsupport::ViewGame;

ViewGame Game() { return ViewGame("sg-view-bench", testsupport::Fixture::Default); }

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
    if (view == "TuJianPopupPanelUIQ") {
        // The second model's card: locked, its requirement and price to show.
        const auto* car = Veltrix::ConfigManager::Instance().GetCarConfigDataById(1002);
        return car ? CollectionRules::PanelInfo(*car) : CarPanelInfo{};
    }
    return {};
}

void ViewShow(benchmark::State& state, const std::string& view, bool first) {
    ViewGame g = Game();
    benchsupport::ViewShow(state, g, view, first, DataOf);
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
// The collection with its cards, and a card's pop-up.
BENCHMARK_CAPTURE(BM_ViewFirstShow, TuJianPanelUIQ, "TuJianPanelUIQ")->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK_CAPTURE(BM_ViewLaterShow, TuJianPanelUIQ, "TuJianPanelUIQ")->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK_CAPTURE(BM_ViewFirstShow, TuJianPopupPanelUIQ, "TuJianPopupPanelUIQ")->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK_CAPTURE(BM_ViewLaterShow, TuJianPopupPanelUIQ, "TuJianPopupPanelUIQ")->Unit(benchmark::kMicrosecond)->Iterations(200);

// A frame of the game with a pop-up up that redraws itself each frame (the
// double profit's time, bar and button), beside one with none.
void BM_FrameWithView(benchmark::State& state, const char* view) {
    ViewGame g = Game();
    benchsupport::FrameWith(state, g, view, DataOf);
}
BENCHMARK_CAPTURE(BM_FrameWithView, none, "")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FrameWithView, DoubleProfitUI, "DoubleProfitUI")->Unit(benchmark::kMicrosecond);

// The task bar's own frame on the main screen: its task's progress read and drawn.
void BM_TaskBarFrame(benchmark::State& state) {
    ViewGame g = Game();
    TaskCtrlBarUIQ* bar = g.runtime().world().FindFirstComponent<TaskCtrlBarUIQ>();
    // A task under way, so that each frame reads its progress (a claimable one reads nothing).
    if (!bar || !bar->dataNow || bar->canGet) {
        state.SkipWithError("no task under way on the task bar");
        return;
    }
    for (auto _ : state) engine::World::CallHook(bar, engine::Hook::Update);
}
BENCHMARK(BM_TaskBarFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
