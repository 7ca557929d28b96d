/*
 * Holds one map's progress as plain data: levels, cars, parts, talents, counters and cooldowns.
 * The small records sit inside MapData as single values or lists, and each declares its saved
 * fields with their starting values. There is no logic here, so DataManager's methods read and
 * write the fields directly and have to keep related ones in step, such as the talent list, states
 * and effect values.
 */
#pragma once
// The saved state of one map, and the small records it holds.
#include <memory>
#include <vector>

#include "data/config/ConfigManager.h"
#include "data/state/CarSaveData.h"
#include "data/state/RepairItemInfo.h"
#include "data/state/TianFuSaveData.h"
#include "engine/io/SaveCodec.h"
#include "engine/util/OrderedMap.h"

namespace Veltrix {

// Saved through changZhangSkin, so the numbers should stay as they are. Three final talents set
// the other skins; a talent reset returns to Normal.
enum class ChangZhangSkin : int { Normal = 1, HouGe = 2, DuShen = 3, QingTianZhu = 4 };

enum class HistoryType : int { SellCar = 0, Shouche = 1, StaffSalary = 2 };

struct Garage {
    SG_SAVED(level, int) = 1;
    SG_SAVED(maxCount, int) = 5;  // capacity
    SG_SAVE_RECORD(Garage);
};

// One income or expense entry (MapData::historyItemDatas).
struct HistoryItemData {
    SG_SAVED(historyType, HistoryType) = HistoryType::SellCar;
    SG_SAVED(money, int) = 0;
    SG_SAVE_RECORD(HistoryItemData);
};

// Icon lock states of one room (MapData::roomIconDatas).
struct RoomIconData {
    SG_SAVED(ID, int) = 0;  // room id
    SG_SAVED(isLockDic, engine::OrderedMap<int, bool>);
    SG_SAVE_RECORD(RoomIconData);
};

struct MapData {
    using IntMap = engine::OrderedMap<int, int>;
    using PartMap = engine::OrderedMap<int, engine::OrderedMap<int, std::vector<int>>>;  // slot -> quality -> ids

    SG_SAVED(buildingLvDic, IntMap);
    SG_SAVED(roomLvDic, IntMap);
    SG_SAVED(roomLvDoneDic, IntMap);
    SG_SAVED(roomBuildItemLvDic, engine::OrderedMap<int, IntMap>);
    SG_SAVED(repairItemDic, engine::OrderedMap<int, RepairItemInfo>);
    // Current stock: one id per copy, removed again by CostPart.
    SG_SAVED(partDict, PartMap);
    // Same shape as partDict, but spending a part leaves it unchanged, so it shows what was gained
    // over time.
    SG_SAVED(partHadDoneDict, PartMap);
    SG_SAVED(haveUnlockCarIDDict, engine::OrderedMap<int, std::vector<int>>);
    SG_SAVED(carSaveDict, engine::OrderedMap<int, CarDataSave>);
    // Zero or less means that no free box is left.
    SG_SAVED(partMarketFreeBoxNum, int) = 0;
    // Shared records: the group buy binds the very cars that wait in the garage.
    SG_SAVED(mCarSaveList, std::vector<std::shared_ptr<CarSaveData>>);
    SG_SAVED(changZhangSkin, ChangZhangSkin) = ChangZhangSkin::Normal;
    SG_SAVED(tianfuHaveList, std::vector<int>);
    SG_SAVED(tianfuStateDict, IntMap);
    SG_SAVED(tianFuNum, int) = 0;
    SG_SAVED(expNum, double) = 0;
    SG_SAVED(mCarSellList, std::vector<std::shared_ptr<CarSaveData>>);
    SG_SAVED(diaBargainDict, engine::OrderedMap<int, std::vector<int>>);
    // Empty means not yet filled; DecidePingZhi then loads it from the config, lowest quality
    // first.
    SG_SAVED(partDropPingZhiOddList, std::vector<int>);
    SG_SAVED(roomIconDatas, std::vector<RoomIconData>);
    SG_SAVED(customerRankeScore, int) = 0;
    SG_SAVED(starHaveNum, int) = 0;
    SG_SAVED(masterLv, int) = 0;
    // Starts at 1, not 0, and AddResetTianFuNum caps it at 20.
    SG_SAVED(resetTianFuNum, int) = 1;
    // Accumulated effects of the bought talents, so it must change together with tianfuHaveList.
    SG_SAVED(tianFuSkillValue, TianFuSaveData);
    SG_SAVED(gameSpeedUpFactor, float) = 1;
    SG_SAVED(minSaleCarNum, int) = 0;
    SG_SAVED(canShowMarketBtn, bool) = false;
    SG_SAVED(canShowMergeBtn, bool) = false;
    // Box type -> number bought.
    SG_SAVED(boxBuiedNumDict, IntMap);
    SG_SAVED(minGet, double) = ConfigManager::minGet;
    SG_SAVED(minGetForCoin, double) = 1000;
    SG_SAVED(tianFuBulletNum, int) = 0;
    SG_SAVED(minGet10List, std::vector<double>);
    SG_SAVED(garage, Garage);
    SG_SAVED(canResetTianFuPanel, bool) = false;
    SG_SAVED(historyItemDatas, std::vector<HistoryItemData>);
    // Used as a set: AddTaskDoneNum checks for an id before appending it.
    SG_SAVED(taskDoneList, std::vector<int>);
    SG_SAVED(tianfuCengji, int) = 0;
    SG_SAVED(nowPlayerGameAllTime, int64_t) = 0;
    SG_SAVED(repairItemIsInit, bool) = true;
    SG_SAVED(goldFingerCDTimer, int) = 0;
    SG_SAVED(onePlusCDTimer, int) = 0;
    SG_SAVED(mergeCarNum, int) = 0;
    SG_SAVED(carSaleDisNum, int) = 0;
    SG_SAVED(tuHaoGameNum, int) = 0;
    SG_SAVED(tianFuUsedNum, int) = 0;
    SG_SAVED(carSaleTuanGouNum, int) = 0;
    SG_SAVE_RECORD(MapData);
};

}  // namespace Veltrix
