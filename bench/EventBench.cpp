// Cost of an event broadcast per listener: one id, N listeners of (int).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/EventManager.h"
#include "tests/support/TestGame.h"

namespace {

struct Hearer {
    engine::Lifetime life;
    long sum = 0;
    std::weak_ptr<const void> LifeToken() const { return life.Weak(); }
    void OnCurrency(int v) { sum += v; }
};

// The bus is handed raw pointers, so each hearer has its own heap allocation and keeps its address
// while the vector grows. The hearers are declared after the run and are therefore destroyed
// before it.
void BM_BroadcastPerListener(benchmark::State& state) {
    using Veltrix::EventManager;
    using Veltrix::EventType;
    testsupport::TestGame run;
    EventManager& bus = EventManager::Instance();
    std::vector<std::unique_ptr<Hearer>> hearers;
    for (int i = 0; i < state.range(0); ++i) {
        hearers.push_back(std::make_unique<Hearer>());
        bus.AddListener<EventType::UpdateCurrency>(hearers.back().get(), &Hearer::OnCurrency);
    }
    for (auto _ : state) bus.Broadcast<EventType::UpdateCurrency>(1);
    // Reading one sum after the loop gives the handlers' additions a visible use.
    benchmark::DoNotOptimize(hearers.front()->sum);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // A rate turned upside down is elapsed time divided by listener calls: 1000 broadcasts to 100
    // listeners in 1 ms are 100,000 calls, or 10 ns each.
    state.counters["ns_per_listener"] = benchmark::Counter(
        static_cast<double>(state.iterations() * state.range(0)),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BroadcastPerListener)->Arg(1)->Arg(10)->Arg(100)->Arg(1000);

}  // namespace
