// The room panels in a new game's garage: the equipment panel of the body shop
// (eight items) shown again (its tiles rebuilt, bound and laid out), and one
// level-up of its selected item with its broadcasts and redraw.
#include <benchmark/benchmark.h>

#include "Startup.h"
#include "bench/NewGame.h"
#include "core/Screens.h"
#include "data/state/DataManager.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/UiSystem.h"
#include "panels/economy/RepairUI.h"
#include "ui/UIManager.h"

namespace {

constexpr double kStep = 1.0 / 60;
const PanelRecord kBodyShop{0, 20, {0, 50, -42}, {100201, 0}};

struct Garage {
    // The fixed start time, with the seed NewGame sets, gives each run the same starting point.
    benchsupport::NewGame run{"sg-rooms-bench", 1798761600};
    // The wall clock moves by the same step before each frame, so both clocks advance together; 30
    // frames are half a second.
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            run.runtime().wallClock().Advance(kStep);
            run.runtime().Step(kStep);
        }
    }
    // Gives up after 600 frames, ten seconds of game time, and returns false so that the caller
    // can skip with an error.
    bool Load() {
        for (int i = 0; i < 600 && !secondgear::Loading().done; ++i) Step(1);
        return secondgear::Loading().done;
    }
};

void Show(Garage& g) {
    Screens::Bound().Show("RepairUI", kBodyShop);
    // Refreshing here puts the interface work inside the timed call instead of leaving it to a
    // later frame.
    engine::ui::UiSystem::Of(g.run.runtime().world()).Refresh();
}

void BM_RepairPanelShow(benchmark::State& state) {
    Garage g;
    if (!g.Load()) return state.SkipWithError("no load done");
    // An untimed show comes first, so the loop measures only repeated ones.
    Show(g);
    g.Step(30);
    for (auto _ : state) {
        state.PauseTiming();
        Screens::Bound().Hide("RepairUI");
        // Half a second passes untimed after each hide and each show, so one does not run into the
        // next.
        g.Step(30);
        state.ResumeTiming();
        Show(g);
        state.PauseTiming();
        g.Step(30);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RepairPanelShow)->Unit(benchmark::kMicrosecond);

void BM_RepairPanelLevelUp(benchmark::State& state) {
    Garage g;
    if (!g.Load()) return state.SkipWithError("no load done");
    Veltrix::Data::DataManager& dm = *g.run.started().dm;
    // Paid in once, before the panel opens; the loop does not top it up.
    dm.Currency().AddCoin(engine::BigInt::FromDouble(1e15));
    Show(g);
    g.Step(30);
    RepairUI* panel = Veltrix::UI::UIManager::GetView<RepairUI>();
    if (!panel || !panel->currentRepairItem) return state.SkipWithError("no panel");
    // A reference, not a copy: the reset below changes the very item the panel levels up.
    Veltrix::RepairItemInfo& item = *panel->currentRepairItem->repairItemInfo;
    for (auto _ : state) {
        // Puts the item back to level 1 and grade 1 with the timer paused, so the clicks go on
        // from a low level however many iterations run.
        if (item.level >= 99) {
            state.PauseTiming();
            item.level = 1;
            item.grade = 1;
            state.ResumeTiming();
        }
        panel->LevelUpClick();
    }
}
BENCHMARK(BM_RepairPanelLevelUp)->Unit(benchmark::kMicrosecond);

}  // namespace
