// Car level-up and the talent tree in a game started from the fixture save
// EveryPartKind (two copies of every part): the first show of the level-up
// pop-up (made from its template, one item a part kind) and of the talent tree
// (its 24 buttons and headers), later shows of each, and a frame of the game
// with each up. Only the show call is timed; its animation and the hide are not.
#include <benchmark/benchmark.h>

#include <any>
#include <string>

#include "Startup.h"
#include "bench/FixtureGame.h"
#include "core/Screens.h"
#include "data/config/ConfigManager.h"
#include "engine/object/World.h"
#include "ui/LayerBase.h"
#include "ui/Screen.h"
#include "ui/UIManager.h"

namespace {

constexpr double kStep = 1.0 / 60;
constexpr int kCar = 1001;

struct LvUpGame {
    benchsupport::FixtureGame run{"sg-levelup-bench", testsupport::Fixture::EveryPartKind};

    LvUpGame() {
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
    void Forget(const std::string& view) {
        Hide(view);
        Veltrix::UI::LayerBase* layer = LayerOf(view);
        if (!layer) return;
        if (Veltrix::UI::ViewBase* v = View(view)) run.runtime().world().DestroyImmediate(v->gameObject());
        layer->Views.erase(view);
    }
};

std::any DataOf(const std::string& view) {
    if (view == "MergeLvupPopupPanelUIQ") return std::any(Veltrix::ConfigManager::Instance().GetCarConfigDataById(kCar));
    return {};
}

void ViewShow(benchmark::State& state, const std::string& view, bool first) {
    LvUpGame g;
    if (!g.loaded()) {
        state.SkipWithError("no load done in 10 s");
        return;
    }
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

void BM_FirstShow(benchmark::State& state, const char* view) { ViewShow(state, view, true); }
void BM_LaterShow(benchmark::State& state, const char* view) { ViewShow(state, view, false); }

BENCHMARK_CAPTURE(BM_FirstShow, MergeLvupPopupPanelUIQ, "MergeLvupPopupPanelUIQ")->Unit(benchmark::kMicrosecond)->Iterations(100);
BENCHMARK_CAPTURE(BM_LaterShow, MergeLvupPopupPanelUIQ, "MergeLvupPopupPanelUIQ")->Unit(benchmark::kMicrosecond)->Iterations(100);
BENCHMARK_CAPTURE(BM_FirstShow, TianFuPanekUIQ, "TianFuPanekUIQ")->Unit(benchmark::kMicrosecond)->Iterations(100);
BENCHMARK_CAPTURE(BM_LaterShow, TianFuPanekUIQ, "TianFuPanekUIQ")->Unit(benchmark::kMicrosecond)->Iterations(100);

// A frame of the game with the view up, beside one with none.
void BM_FrameWith(benchmark::State& state, const char* view) {
    LvUpGame g;
    if (!g.loaded()) {
        state.SkipWithError("no load done in 10 s");
        return;
    }
    if (*view) {
        Screens::Bound().Show(view, DataOf(view));
        if (!g.Settle(view, true)) {
            state.SkipWithError("the view was not shown");
            return;
        }
    }
    for (auto _ : state) g.Step();
}
BENCHMARK_CAPTURE(BM_FrameWith, none, "")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FrameWith, MergeLvupPopupPanelUIQ, "MergeLvupPopupPanelUIQ")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FrameWith, TianFuPanekUIQ, "TianFuPanekUIQ")->Unit(benchmark::kMicrosecond);

}  // namespace
