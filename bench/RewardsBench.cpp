// The reward window in a game started from the fixture save Default, at load
// done: its first show (made from its template, the day items marked, today's
// five online entries copied and filled in) and a later show of the window made
// before, on each tab; and a frame of the game with the window up on its
// online tab, whose entries redraw their time as it runs. Only the show call
// is timed; its animation and the hide are not.
#include <benchmark/benchmark.h>

#include <any>
#include <string>

#include "bench/ViewShow.h"
#include "data/state/DataManager.h"

namespace {

constexpr const char* kWindow = "RewardUI";

std::any NoData(const std::string&) { return {}; }

// Today's login reward open (the window opens on the login tab) or claimed (on the online tab).
void SetClaimed(benchsupport::ViewGame& g, bool claimed) {
    if (g.loaded()) Veltrix::Data::DataManager::Instance()->systemData->isGetLoginReward = claimed;
}

void Show(benchmark::State& state, bool first, bool claimed) {
    benchsupport::ViewGame g("sg-rewards-bench", testsupport::Fixture::Default);
    SetClaimed(g, claimed);
    benchsupport::ViewShow(state, g, kWindow, first, NoData);
}

void BM_RewardFirstShow(benchmark::State& state, bool claimed) { Show(state, true, claimed); }
void BM_RewardLaterShow(benchmark::State& state, bool claimed) { Show(state, false, claimed); }
BENCHMARK_CAPTURE(BM_RewardFirstShow, login, false)->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK_CAPTURE(BM_RewardLaterShow, login, false)->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK_CAPTURE(BM_RewardFirstShow, online, true)->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK_CAPTURE(BM_RewardLaterShow, online, true)->Unit(benchmark::kMicrosecond)->Iterations(200);

// A frame of the game with the window up on its online tab, beside one without it.
void BM_FrameWithRewards(benchmark::State& state, bool shown) {
    benchsupport::ViewGame g("sg-rewards-bench", testsupport::Fixture::Default);
    SetClaimed(g, true);
    benchsupport::FrameWith(state, g, shown ? kWindow : "", NoData);
}
BENCHMARK_CAPTURE(BM_FrameWithRewards, none, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FrameWithRewards, online, true)->Unit(benchmark::kMicrosecond);

}  // namespace
