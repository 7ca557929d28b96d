// The part market in a seeded new game: 10,000 draws of the senior box with its
// guarantee and all three skills into the inventory (no save), the market's own
// frame (the refresh countdown and every entry's countdown written into the
// record), and the first and later shows of the market and its pop-up.
#include <benchmark/benchmark.h>

#include "NewGame.h"
#include "data/config/ConfigManager.h"
#include "data/state/DataManager.h"
#include "panels/features/PartDraw.h"
#include "panels/features/PartMarket.h"
#include "ui/LayerBase.h"
#include "ui/UIManager.h"

namespace {

using Veltrix::Data::DataManager;
using Veltrix::UI::UIManager;

constexpr int kDraws = 10000;

void Frames(benchsupport::NewGame& game, int n) {
    for (int i = 0; i < n; ++i) {
        game.runtime().wallClock().Advance(1.0 / 60);
        game.runtime().Step(1.0 / 60);
    }
}

const RowPakSpace::CardBoxConfigData& SeniorBox() {
    for (const auto& box : Veltrix::ConfigManager::Instance().GetCardBoxList())
        if (box.BoxType == "高级") return box;
    return Veltrix::ConfigManager::Instance().GetCardBoxList().front();
}

void TenThousandDraws(benchmark::State& state) {
    benchsupport::NewGame game("sg-market-bench");
    DataManager& dm = *game.started().dm;
    const RowPakSpace::CardBoxConfigData& box = SeniorBox();
    PartDraw::Switches on;
    on.goldenEye = on.plusOne = on.goldenFinger = true;
    on.goldenEyeOdd = 30;
    PartDraw::RunRolls rolls;
    for (auto _ : state) {
        for (int i = 0; i < kDraws; ++i) {
            const PartDraw::Result r = PartDraw::Draw(box, dm.GetMapData()->tianFuSkillValue, on, rolls);
            dm.SaveParts(r.selList);
        }
        state.PauseTiming();
        dm.GetMapData()->partDict = {};
        dm.GetMapData()->partHadDoneDict = {};
        state.ResumeTiming();
    }
    state.SetLabel("10,000 draws a iteration");
}
BENCHMARK(TenThousandDraws)->Unit(benchmark::kMillisecond);

// The work of one market frame, its entries cooling.
void MarketFrame(benchmark::State& state) {
    benchsupport::NewGame game("sg-market-bench");
    Frames(game, 600);
    UIManager::Show<PartMarketPanelUIq, PopupPanelLayerSetting>();
    Frames(game, 30);
    PartMarketPanelUIq* market = UIManager::GetView<PartMarketPanelUIq>();
    if (!market) {
        state.SkipWithError("no market");
        return;
    }
    for (const auto& entry : market->itemList) entry->StartPartCardBoxCDTime(entry->dataC->ID, 600);
    for (auto _ : state) {
        market->CDAD2();
        market->CheckADIsOk();
        for (const auto& entry : market->itemList) entry->CDAD2();
        market->freeItem->CDADFree();
    }
}
BENCHMARK(MarketFrame)->Unit(benchmark::kMicrosecond);

// Showing a view: the first show makes it from its template; later ones show
// it again after a hide.
template <class View>
void Show(benchmark::State& state, bool first) {
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<benchsupport::NewGame>("sg-market-bench");
        Frames(*game, 600);
        if (!first) {
            UIManager::Show<View, PopupPanelLayerSetting>(std::any(&SeniorBox()), nullptr);
            Frames(*game, 30);
            UIManager::Hide<View, PopupPanelLayerSetting>();
            Frames(*game, 30);
        }
        state.ResumeTiming();
        UIManager::Show<View, PopupPanelLayerSetting>(std::any(&SeniorBox()), nullptr);
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
}
void ShowMarket(benchmark::State& state, bool first) { Show<PartMarketPanelUIq>(state, first); }
void ShowBuyPanel(benchmark::State& state, bool first) { Show<PartMarketBuyPanelUIQ>(state, first); }
BENCHMARK_CAPTURE(ShowMarket, first, true)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(ShowMarket, later, false)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(ShowBuyPanel, first, true)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(ShowBuyPanel, later, false)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
