// Refreshing the stats of every item of a map with 500 items, as the load does
// once per map record (DataRefresh with the room cascades of the modifiers).
#include <benchmark/benchmark.h>

#include <memory>

#include "data/config/ConfigManager.h"
#include "data/config/Table.h"
#include "data/state/DataManager.h"
#include "data/state/RepairMathHelper.h"
#include "tests/support/TestGame.h"

namespace {

using G = RowPakSpace::GoodsTypeEnum;

// 50 rooms of 10 items: three repair stations, a wash station, a car bay, a time
// tool, a perfect tool, a wage tool, a fee item and the staff; four cost rows each.
constexpr G kRoomKinds[] = {G::XiuLi,       G::XiuLi,          G::XiuLi, G::ClearCar1, G::CheWei,
                            G::TimeTool,    G::PerfectTool,    G::StaffMoneyTool, G::Extra, G::Staff};
constexpr int kRooms = 50;

struct World {
    testsupport::TestGame player;  // the state manager and the repair helper live in it
    Veltrix::MapData* map = nullptr;

    World() {
        auto table = std::make_unique<RowPakSpace::Table>();
        int costId = 1;
        for (int r = 0; r < kRooms; ++r) {
            const int room = (1002 + r / 10) * 100 + 1 + r % 10;
            for (int k = 0; k < 10; ++k) {
                const int item = room * 100 + (kRoomKinds[k] == G::Staff ? 30 : k + 1);
                RowPakSpace::WupinConfigData row;
                row.ID = item;
                row.goodsTypeEnum = kRoomKinds[k];
                row.Buy = 100;
                table->WupinConfigData.push_back(row);
                for (int grade = 1; grade <= 4; ++grade) {
                    RowPakSpace::WuPinGetCostConfigData cost;
                    cost.ID = costId++;
                    cost.wupinID = item;
                    cost.costbase = 100.0f * grade;
                    cost.costadd = 10.5f;
                    cost.getbase1 = 0.01f * grade;
                    cost.getadd1 = 0.001f;
                    cost.getbase2 = 0.1f;
                    cost.getadd2 = 0.01f;
                    cost.getbase3 = 50;
                    cost.getadd3 = 5;
                    cost.timebase = 10;
                    table->WuPinGetCostConfigData.push_back(cost);
                }
            }
        }
        Veltrix::ConfigManager::SetConfigForTests(std::move(table));
        const RowPakSpace::Table& rows = *Veltrix::ConfigManager::Instance().Config();

        auto* dm = Veltrix::Data::DataManager::Instance();
        dm->systemData = std::make_shared<Veltrix::SystemData>();
        dm->systemData->mapDataDic.insert_or_assign(1, Veltrix::MapData{});
        map = dm->GetMapData();
        int n = 0;
        for (const auto& row : rows.WupinConfigData) {
            Veltrix::RepairItemInfo info;
            info.ID = row.ID;
            info.goodsType = row.goodsTypeEnum;
            info.isWokrer = row.goodsTypeEnum == G::Staff;
            info.grade = 1 + n % 4;
            info.level = 1 + n % 100;
            info.currentLevel = n % 10;
            map->repairItemDic.insert_or_assign(row.ID, info);
            ++n;
        }
    }
};

void BM_DataRefreshWholeMap(benchmark::State& state) {
    static World world;
    RepairMathHelper& helper = *RepairMathHelper::Instance();
    for (auto _ : state) {
        for (auto& [id, info] : world.map->repairItemDic) helper.DataRefresh(info);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(world.map->repairItemDic.size()));
    state.counters["items"] = static_cast<double>(world.map->repairItemDic.size());
}
BENCHMARK(BM_DataRefreshWholeMap)->Unit(benchmark::kMillisecond);

}  // namespace
