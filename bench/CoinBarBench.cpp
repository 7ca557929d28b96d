// The coin bar's frame: idle (nothing to count) and in the middle of a count-up
// of a large amount (interpolation, money text, text set), on a new game played
// to load done.
#include <benchmark/benchmark.h>

#include "Startup.h"
#include "bench/NewGame.h"
#include "data/state/DataManager.h"
#include "panels/economy/CoinUI.h"
#include "ui/UIManager.h"

namespace {

CoinUI* BarAtLoadDone(benchsupport::NewGame& game) {
    for (int f = 0; f < 60 * 10 && !secondgear::Loading().done; ++f) {
        game.runtime().wallClock().Advance(1.0 / 60);
        game.runtime().Step(1.0 / 60);
    }
    return Veltrix::UI::UIManager::GetView<CoinUI>();
}

void BM_CoinBarIdleFrame(benchmark::State& state) {
    benchsupport::NewGame game("sg-bench-coinbar");
    CoinUI* bar = BarAtLoadDone(game);
    if (!bar) {
        state.SkipWithError("no coin bar at load done");
        return;
    }
    for (auto _ : state) bar->StepCountUp(1.0f / 60);
}
BENCHMARK(BM_CoinBarIdleFrame)->Unit(benchmark::kMicrosecond);

void BM_CoinBarCountUpFrame(benchmark::State& state) {
    benchsupport::NewGame game("sg-bench-coinbar");
    CoinUI* bar = BarAtLoadDone(game);
    if (!bar) {
        state.SkipWithError("no coin bar at load done");
        return;
    }
    game.started().dm->Currency().AddCoin(engine::BigInt::Parse("123456789012345678901234567890"));
    for (auto _ : state) {
        // Held in the middle of the count-up: every frame interpolates and writes the text.
        bar->canUpdateCoin = true;
        bar->_showMoneyTimer = 0.4f;
        bar->StepCountUp(1.0f / 60);
    }
}
BENCHMARK(BM_CoinBarCountUpFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
