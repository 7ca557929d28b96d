// Save and load of the whole game record: a new game and a large late game.
// Counters: "bytes" is the size of the save file. "Load" reads a file the store
// read or wrote before (its value text is kept); "FromDisk" one it must read again.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <unistd.h>

#include "data/state/SystemData.h"
#include "engine/io/SaveFile.h"

namespace fs = std::filesystem;
using namespace Veltrix;

namespace {

constexpr int kItems = 500;

// A map with 40 buildings of 5 rooms; rooms hold the 500 items between them.
MapData NewMap() {
    MapData m;
    for (int b = 0; b < 40; ++b) {
        const int building = 1001 + b;
        m.buildingLvDic[building] = b == 0 ? 3 : 0;
        for (int r = 1; r <= 5; ++r) m.roomLvDic[building * 100 + r] = 0;
    }
    for (int i = 0; i < kItems; ++i) {
        const int room = (1001 + i / 13 % 40) * 100 + 1 + i % 5;
        const int item = room * 100 + i % 13 + 1;
        m.roomBuildItemLvDic[room][item] = 0;
        RepairItemInfo info;
        info.ID = item;
        info.reduceCollectCarCost = 0.95;
        info.repairCartime = 12.5;
        info.goodsType = RowPakSpace::GoodsTypeEnum::XiuLi;
        info.aboutExtraGoods = std::vector<int>{};
        m.repairItemDic[item] = info;
    }
    m.partMarketFreeBoxNum = 3;
    m.repairItemIsInit = false;
    return m;
}

SystemData NewGame() {
    SystemData s;
    s.isInit = true;
    s.offlineTime = 1700000000;
    s.mapDataDic[1] = NewMap();
    return s;
}

SystemData LateGame() {
    SystemData s = NewGame();
    s.coinNum = "12345678901234567890123456789012345678901234567890";
    MapData& m = s.mapDataDic[1];
    for (auto& [room, items] : m.roomBuildItemLvDic)
        for (auto& [item, lv] : items) {
            lv = 4;
            auto& info = m.repairItemDic[item];
            info.level = 57;
            info.currentLevel = 57;
            info.repairCarPerfectPercent1 = 0.31234567;
            info.timeReducePercent1 = 0.123f;
            info.levelUpMoney = 123456789;
        }
    // 100,000 parts ever obtained: 8 slots x 6 qualities x about 2,083 ids.
    int n = 0;
    for (int slot = 1; slot <= 8; ++slot)
        for (int q = 1; q <= 6; ++q) {
            auto& ids = m.partHadDoneDict[slot][q];
            const int count = 100000 / 48 + (slot * 6 + q - 7 < 100000 % 48 ? 1 : 0);
            for (int k = 0; k < count; ++k, ++n) ids.push_back(slot * 10000 + q * 100 + k % 100);
            m.partDict[slot][q] = std::vector<int>(ids.begin(), ids.begin() + 50);
        }
    for (int i = 0; i < 200; ++i) {
        m.carSaveDict[1001 + i] = {i, 100, 4, i % 10 == 0 ? std::optional<std::string>("teshu") : std::nullopt};
        m.haveUnlockCarIDDict[1 + i % 4].push_back(1001 + i);
    }
    m.garage = {10, 60};
    for (int i = 0; i < m.garage.maxCount; ++i)
        m.mCarSaveList.push_back(std::make_shared<CarSaveData>(
            CarSaveData{1001 + i, 80 + i % 20, VoWork::AIEnum::CarPc2, i % 3 == 0, i % 5, false}));
    for (int i = 0; i < 20; ++i) m.historyItemDatas.push_back({HistoryType::SellCar, 1000 + i});
    for (int i = 0; i < 120; ++i) {
        m.tianfuHaveList.push_back(5000 + i);
        m.tianfuStateDict[5000 + i] = 2;
    }
    m.minGet10List = {1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5, 8.5, 9.5, 10.5};
    for (int i = 0; i < 300; ++i) s.completeGuideList.push_back(1001 + i);
    return s;
}

struct Folder {
    fs::path dir = fs::temp_directory_path() / ("sg-savebench-" + std::to_string(::getpid()));
    Folder() { fs::create_directories(dir); }
    ~Folder() { fs::remove_all(dir); }
};

std::unique_ptr<engine::SaveStore> MakeStore(const fs::path& dir) {
    engine::SaveStore::Settings s;
    s.folder = dir;
    s.password = "7kqmwe2p";
    return std::make_unique<engine::SaveStore>(std::move(s));  // the real iteration count
}

void Save(benchmark::State& state, const SystemData& record) {
    Folder f;
    auto store = MakeStore(f.dir);
    store->Save("FileName", std::string("Kest-Ron"), "Kest-Ron");  // the key is derived here, once
    for (auto _ : state) store->Save("ZtRecord", record, "Kest-Ron");
    state.counters["bytes"] = static_cast<double>(fs::file_size(f.dir / "Kest-Ron"));
}

void Load(benchmark::State& state, const SystemData& record) {
    Folder f;
    auto store = MakeStore(f.dir);
    store->Save("ZtRecord", record, "Kest-Ron");
    for (auto _ : state) benchmark::DoNotOptimize(store->Load<SystemData>("ZtRecord", "Kest-Ron"));
    state.counters["bytes"] = static_cast<double>(fs::file_size(f.dir / "Kest-Ron"));
}

// A read of a file the store has not seen: it is decrypted, checked and split
// again (the start-up load); the key is already derived.
void LoadFromDisk(benchmark::State& state, const SystemData& record) {
    Folder f;
    auto store = MakeStore(f.dir);
    store->Save("ZtRecord", record, "Kest-Ron");
    const fs::path file = f.dir / "Kest-Ron";
    auto stamp = fs::last_write_time(file);
    for (auto _ : state) {
        state.PauseTiming();
        stamp += std::chrono::seconds(1);  // another file to the store
        fs::last_write_time(file, stamp);
        state.ResumeTiming();
        benchmark::DoNotOptimize(store->Load<SystemData>("ZtRecord", "Kest-Ron"));
    }
    state.counters["bytes"] = static_cast<double>(fs::file_size(file));
}

// What a late game spends on one save and the next start-up load.
void BM_SaveAndLoadLateGame(benchmark::State& state) {
    Folder f;
    auto store = MakeStore(f.dir);
    const SystemData record = LateGame();
    store->Save("ZtRecord", record, "Kest-Ron");
    const fs::path file = f.dir / "Kest-Ron";
    for (auto _ : state) {
        store->Save("ZtRecord", record, "Kest-Ron");
        state.PauseTiming();
        fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(1));
        state.ResumeTiming();
        benchmark::DoNotOptimize(store->Load<SystemData>("ZtRecord", "Kest-Ron"));
    }
}

void BM_SaveNewGame(benchmark::State& state) { Save(state, NewGame()); }
void BM_LoadNewGame(benchmark::State& state) { Load(state, NewGame()); }
void BM_SaveLateGame(benchmark::State& state) { Save(state, LateGame()); }
void BM_LoadLateGame(benchmark::State& state) { Load(state, LateGame()); }
void BM_LoadLateGameFromDisk(benchmark::State& state) { LoadFromDisk(state, LateGame()); }

// The parts of a late-game save without the disk.
void BM_EncodeLateGame(benchmark::State& state) {
    const SystemData record = LateGame();
    for (auto _ : state) benchmark::DoNotOptimize(engine::SaveText(record));
}
void BM_DecodeLateGame(benchmark::State& state) {
    const std::string text = engine::SaveText(LateGame());
    for (auto _ : state) {
        SystemData r;
        engine::SaveRead(text, r);
        benchmark::DoNotOptimize(r);
    }
}

// The first read of a file in a run derives its key (PBKDF2, 600,000 rounds).
void BM_FirstLoadOfARun(benchmark::State& state) {
    Folder f;
    MakeStore(f.dir)->Save("ZtRecord", NewGame(), "Kest-Ron");
    for (auto _ : state) benchmark::DoNotOptimize(MakeStore(f.dir)->Load<SystemData>("ZtRecord", "Kest-Ron"));
}

}  // namespace

BENCHMARK(BM_SaveNewGame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadNewGame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveLateGame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadLateGame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadLateGameFromDisk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveAndLoadLateGame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeLateGame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeLateGame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstLoadOfARun)->Unit(benchmark::kMillisecond);
