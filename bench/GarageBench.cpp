// Headless frames of the running garage: a new game's garage, the garage of the
// fixture save `Default` (a new game with the guide's stages done, which later
// changes compare with once a new game plays the guide), and a late garage
// where every building, room and item of map 1 is built, each with the agents
// it brings of itself (the counters name them). All are started through the
// real start-up and scenes, run for a few game minutes so that the road is full,
// and then timed frame by frame: the run's step of 1/60 s, as the headless
// runner steps it.
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "Startup.h"
#include "bench/FixtureGame.h"
#include "bench/NewGame.h"
#include "data/config/ConfigManager.h"
#include "data/state/DataManager.h"
#include "data/state/RepairMathHelper.h"
#include "engine/object/World.h"
#include "engine/runtime/Runtime.h"
#include "sim/agents/VoAILerp.h"

namespace {

constexpr double kStep = 1.0 / 60;

// Every building, room and item of the map built, at its first level.
void BuildEverything(Veltrix::Data::DataManager& dm) {
    Veltrix::MapData& map = *dm.GetMapData();
    const RowPakSpace::Table& t = *Veltrix::ConfigManager::Instance().Config();
    for (const auto& b : t.BuildConfigData) map.buildingLvDic.insert_or_assign(b.ID, 3);
    for (const auto& r : t.RoomConfigData) {
        map.roomLvDic.insert_or_assign(r.ID, 3);
        map.roomLvDoneDic.insert_or_assign(r.ID, 3);
    }
    for (const auto& w : t.WupinConfigData) {
        const int room = w.ID / 100;
        if (!map.roomBuildItemLvDic.get(room)) map.roomBuildItemLvDic.insert_or_assign(room, engine::OrderedMap<int, int>{});
        auto* items = map.roomBuildItemLvDic.get(room);
        if (!items->get(w.ID)) items->insert_or_assign(w.ID, 1);
        if (Veltrix::RepairItemInfo* info = map.repairItemDic.get(w.ID); info && info->level == 0) {
            info->level = info->grade = info->currentLevel = 1;
            RepairMathHelper::Instance()->DataRefresh(*info);
        }
    }
}

void HeadlessFrame(benchmark::State& state, engine::Runtime& runtime, const secondgear::Started& started) {
    auto step = [&] {
        runtime.wallClock().Advance(kStep);
        runtime.Step(kStep);
    };
    for (int i = 0; i < 600 && !secondgear::Loading().done; ++i) step();
    if (!secondgear::Loading().done) {
        state.SkipWithError("no load done in 10 s");
        return;
    }
    // Five game minutes: cars on every stand of the road, customers in the showroom.
    for (int i = 0; i < 60 * 300; ++i) step();
    for (auto _ : state) step();
    state.SetItemsProcessed(state.iterations());
    std::map<std::string, int> kinds;
    for (const VoWork::VoAILerp* ai : runtime.world().FindComponents<VoWork::VoAILerp>(false)) {
        const bool car = ai->AiType == VoWork::VoAIType::Car;
        ++kinds[car ? "cars" : ai->AiType == VoWork::VoAIType::Worker ? "workers" : "customers"];
    }
    for (const auto& [k, n] : kinds) state.counters[k] = n;
    state.counters["coins"] = static_cast<double>(started.dm->Currency().GetCoin().ToInt64());
    secondgear::QuitAndSave(runtime, started);
}

void BM_HeadlessFrameNewGarage(benchmark::State& state) {
    benchsupport::NewGame run("sg-garage-bench", 1798761600);
    HeadlessFrame(state, run.runtime(), run.started());
}
BENCHMARK(BM_HeadlessFrameNewGarage)->Unit(benchmark::kMicrosecond);

void BM_HeadlessFrameDefaultGarage(benchmark::State& state) {
    benchsupport::FixtureGame run("sg-garage-bench", testsupport::Fixture::Default);
    HeadlessFrame(state, run.runtime(), run.started());
}
BENCHMARK(BM_HeadlessFrameDefaultGarage)->Unit(benchmark::kMicrosecond);

void BM_HeadlessFrameLateGarage(benchmark::State& state) {
    benchsupport::NewGame run("sg-garage-bench", 1798761600);
    BuildEverything(*run.started().dm);
    HeadlessFrame(state, run.runtime(), run.started());
}
BENCHMARK(BM_HeadlessFrameLateGarage)->Unit(benchmark::kMicrosecond);

}  // namespace
