#pragma once
// The screens' show costs, shared by the view benchmarks: a game started from a
// fixture save and played to load done and a second on (every template read at
// start-up), and a view's first show (made from its template, its fields bound,
// its first data shown) or later show (the view made before, shown again after
// a hide). Only the show call is timed; its animation, the hide and the
// clearing away of a view for the next first show are not.
#include <benchmark/benchmark.h>

#include <any>
#include <functional>
#include <string>

#include "Startup.h"
#include "bench/FixtureGame.h"
#include "core/Screens.h"
#include "engine/object/World.h"
#include "engine/ui/UiSystem.h"
#include "ui/LayerBase.h"
#include "ui/Screen.h"
#include "ui/UIManager.h"

namespace benchsupport {

class ViewGame {
public:
    static constexpr double kStep = 1.0 / 60;

    ViewGame(const std::string& name, testsupport::Fixture fixture) : run_(name, fixture) {
        for (int i = 0; i < 600 && !secondgear::Loading().done; ++i) Step();
        for (int i = 0; i < 60; ++i) Step();
    }
    bool loaded() const { return secondgear::Loading().done; }
    engine::Runtime& runtime() { return run_.runtime(); }
    void Step() {
        run_.runtime().wallClock().Advance(kStep);
        run_.runtime().Step(kStep);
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
        if (Veltrix::UI::ViewBase* v = View(view)) run_.runtime().world().DestroyImmediate(v->gameObject());
        layer->Views.erase(view);
    }

private:
    FixtureGame run_;
};

// What a view is shown with (made anew before each show, outside the timing).
using ViewData = std::function<std::any(const std::string& view)>;

// The first (`first`) or a later show of `view`, once before timing so that its
// template and pictures are in their caches, as after any earlier view of the run.
inline void ViewShow(benchmark::State& state, ViewGame& g, const std::string& view, bool first, const ViewData& dataOf) {
    if (!g.loaded()) {
        state.SkipWithError("no load done in 10 s");
        return;
    }
    Screens::Bound().Show(view, dataOf(view));
    if (!g.Settle(view, true)) {
        state.SkipWithError("the view was not shown");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        if (first) g.Forget(view);
        else g.Hide(view);
        std::any data = dataOf(view);
        state.ResumeTiming();
        Screens::Bound().Show(view, std::move(data));
        state.PauseTiming();
        g.Settle(view, true);
        state.ResumeTiming();
    }
}

// A frame of the game with `view` up (none: an idle frame of the garage).
inline void FrameWith(benchmark::State& state, ViewGame& g, const std::string& view, const ViewData& dataOf) {
    if (!g.loaded()) {
        state.SkipWithError("no load done in 10 s");
        return;
    }
    if (!view.empty()) {
        Screens::Bound().Show(view, dataOf(view));
        if (!g.Settle(view, true)) {
            state.SkipWithError("the view was not shown");
            return;
        }
    }
    // Layout passes a frame: a frame in which nothing moved should lay out nothing.
    const engine::ui::UiSystem& ui = engine::ui::UiSystem::Of(g.runtime().world());
    const uint64_t passes = ui.layoutPasses();
    for (auto _ : state) g.Step();
    state.counters["layouts"] = benchmark::Counter(static_cast<double>(ui.layoutPasses() - passes),
                                                   benchmark::Counter::kAvgIterations);
}

}  // namespace benchsupport
