// The part views in a game started from the fixture save EveryPartKind (two
// copies of every part): the first and later shows (bench/ViewShow.h) of the
// part market (its three paid boxes and the free one), its buy pop-up (the
// senior box), the level-up pop-up (one item a part kind) and the talent tree
// (its 24 buttons and headers), and a frame of the game with each up beside an
// idle one. The workshop's own are in WorkshopBench.cpp.
#include <benchmark/benchmark.h>

#include <any>
#include <string>

#include "bench/ViewShow.h"
#include "data/config/ConfigManager.h"

namespace {

using benchsupport::ViewGame;

constexpr int kCar = 1001;

ViewGame Game() { return ViewGame("sg-levelup-bench", testsupport::Fixture::EveryPartKind); }

const RowPakSpace::CardBoxConfigData* SeniorBox() {
    const auto& boxes = Veltrix::ConfigManager::Instance().GetCardBoxList();
    for (const auto& box : boxes)
        if (box.BoxType == "高级") return &box;
    return boxes.empty() ? nullptr : &boxes.front();
}

// The level-up pop-up shows the first model, the buy pop-up the senior box.
std::any DataOf(const std::string& view) {
    if (view == "MergeLvupPopupPanelUIQ") return std::any(Veltrix::ConfigManager::Instance().GetCarConfigDataById(kCar));
    if (view == "PartMarketBuyPanelUIQ") return std::any(SeniorBox());
    return {};
}

void BM_FirstShow(benchmark::State& state, const char* view) {
    ViewGame g = Game();
    benchsupport::ViewShow(state, g, view, true, DataOf);
}
void BM_LaterShow(benchmark::State& state, const char* view) {
    ViewGame g = Game();
    benchsupport::ViewShow(state, g, view, false, DataOf);
}

#define SG_SHOWS(view)                                                                          \
    BENCHMARK_CAPTURE(BM_FirstShow, view, #view)->Unit(benchmark::kMicrosecond)->Iterations(100); \
    BENCHMARK_CAPTURE(BM_LaterShow, view, #view)->Unit(benchmark::kMicrosecond)->Iterations(100)
SG_SHOWS(PartMarketPanelUIq);
SG_SHOWS(PartMarketBuyPanelUIQ);
SG_SHOWS(MergeLvupPopupPanelUIQ);
SG_SHOWS(TianFuPanekUIQ);
#undef SG_SHOWS

void BM_FrameWith(benchmark::State& state, const char* view) {
    ViewGame g = Game();
    benchsupport::FrameWith(state, g, view, DataOf);
}
BENCHMARK_CAPTURE(BM_FrameWith, none, "")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FrameWith, PartMarketPanelUIq, "PartMarketPanelUIq")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FrameWith, MergeLvupPopupPanelUIQ, "MergeLvupPopupPanelUIQ")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FrameWith, TianFuPanekUIQ, "TianFuPanekUIQ")->Unit(benchmark::kMicrosecond);

}  // namespace
