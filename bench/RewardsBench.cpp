// The reward window in a game started from the fixture save Default, at load
// done: its first show (made from its template, the day items marked, today's
// five online entries copied and filled in) and a later show of the window made
// before, on each tab; and a frame of the game with the window up on its
// online tab, whose entries redraw their time each frame. Only the show call
// is timed; its animation and the hide are not.
#include <benchmark/benchmark.h>

#include <string>

#include "Startup.h"
#include "bench/FixtureGame.h"
#include "core/Screens.h"
#include "data/state/DataManager.h"
#include "engine/object/World.h"
#include "ui/LayerBase.h"
#include "ui/Screen.h"
#include "ui/UIManager.h"

namespace {

constexpr double kStep = 1.0 / 60;
constexpr const char* kWindow = "RewardUI";

class RewardGame {
public:
    RewardGame() {
        for (int i = 0; i < 600 && !secondgear::Loading().done; ++i) Step();
        for (int i = 0; i < 60; ++i) Step();
    }
    bool loaded() const { return secondgear::Loading().done; }
    void Step() {
        run_.runtime().wallClock().Advance(kStep);
        run_.runtime().Step(kStep);
    }
    // Today's login reward open (the login tab) or claimed (the online tab).
    void SetClaimed(bool claimed) { Veltrix::Data::DataManager::Instance()->systemData->isGetLoginReward = claimed; }
    Veltrix::UI::ViewBase* Window(Veltrix::UI::LayerBase** layerOut = nullptr) {
        Veltrix::UI::LayerBase* layer = nullptr;
        Veltrix::UI::Screen* screen = Veltrix::UI::UIManager::Instance().GetScreen();
        if (!screen || !screen->IsViewExist(kWindow, layer)) return nullptr;
        if (layerOut) *layerOut = layer;
        const auto* ref = layer->Views.get(kWindow);
        return ref ? ref->Get() : nullptr;
    }
    // Plays frames until the window is shown (or hidden) and still.
    bool Settle(bool shown) {
        for (int i = 0; i < 180; ++i) {
            Veltrix::UI::ViewBase* v = Window();
            if (v ? !v->IsAnimating() && v->IsVisible() == shown : !shown) return true;
            Step();
        }
        return false;
    }
    // Hidden; with `gone` also destroyed, so that the next show makes it again.
    void Hide(bool gone) {
        Screens::Bound().Hide(kWindow);
        Settle(false);
        Veltrix::UI::LayerBase* layer = nullptr;
        if (!gone) return;
        if (Veltrix::UI::ViewBase* v = Window(&layer)) {
            run_.runtime().world().DestroyImmediate(v->gameObject());
            layer->Views.erase(kWindow);
        }
    }

private:
    benchsupport::FixtureGame run_{"sg-rewards-bench", testsupport::Fixture::Default};
};

void Show(benchmark::State& state, bool first, bool claimed) {
    RewardGame g;
    if (!g.loaded()) {
        state.SkipWithError("no load done in 10 s");
        return;
    }
    g.SetClaimed(claimed);
    // Once before timing: the template and the pictures are in their caches.
    Screens::Bound().Show(kWindow, {});
    if (!g.Settle(true)) {
        state.SkipWithError("the window was not shown");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        g.Hide(first);
        state.ResumeTiming();
        Screens::Bound().Show(kWindow, {});
        state.PauseTiming();
        g.Settle(true);
        state.ResumeTiming();
    }
}

void BM_RewardFirstShow(benchmark::State& state, bool claimed) { Show(state, true, claimed); }
void BM_RewardLaterShow(benchmark::State& state, bool claimed) { Show(state, false, claimed); }
BENCHMARK_CAPTURE(BM_RewardFirstShow, login, false)->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK_CAPTURE(BM_RewardLaterShow, login, false)->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK_CAPTURE(BM_RewardFirstShow, online, true)->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK_CAPTURE(BM_RewardLaterShow, online, true)->Unit(benchmark::kMicrosecond)->Iterations(200);

// A frame of the game with the window up on its online tab, beside one without it.
void BM_FrameWithRewards(benchmark::State& state, bool shown) {
    RewardGame g;
    if (!g.loaded()) {
        state.SkipWithError("no load done in 10 s");
        return;
    }
    if (shown) {
        g.SetClaimed(true);
        Screens::Bound().Show(kWindow, {});
        if (!g.Settle(true)) {
            state.SkipWithError("the window was not shown");
            return;
        }
    }
    for (auto _ : state) g.Step();
}
BENCHMARK_CAPTURE(BM_FrameWithRewards, none, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FrameWithRewards, online, true)->Unit(benchmark::kMicrosecond);

}  // namespace
