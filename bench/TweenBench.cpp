// One tween phase with many tweens running, and a formatted text per frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/tween/Tween.h"
#include "engine/util/Format.h"
#include "tests/support/TestRuntime.h"

namespace {

// Times the manager's update alone: the tweens are made before the loop and run back and forth
// without end, so each iteration advances the same number.
void BM_TweenPhase(benchmark::State& state) {
    testsupport::TestRuntime run;
    auto& manager = engine::TweenManager::Shared();
    const int n = static_cast<int>(state.range(0));
    // Sized once and never grown, because the tweens keep raw pointers to its elements.
    std::vector<float> values(static_cast<size_t>(n), 0.0f);
    for (int i = 0; i < n; ++i) {
        float* v = &values[static_cast<size_t>(i)];
        engine::TweenFloat([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 2.0f)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetEase(i % 2 ? engine::Ease::OutQuad : engine::Ease::InOutSine);
    }
    for (auto _ : state) {
        manager.Update(1.0f / 60, 1.0f / 60);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * n);
    // The manager is shared and outlives this function, so the tweens must go before the values
    // they write to.
    manager.KillAll();
    manager.Update(0, 0);
}
BENCHMARK(BM_TweenPhase)->Arg(10000);

void BM_FormatText(benchmark::State& state) {
    for (auto _ : state) {
        // Covers a string, an integer and a number with two decimals padded to a width of six.
        auto s = engine::Format("{0}/{1} 的 {2,6:0.00} 没有空位", "Room", 100101, 12.345);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_FormatText);

}  // namespace
