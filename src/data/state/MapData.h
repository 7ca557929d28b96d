#pragma once
// The saved state of one map, and the small records it holds.
#include <memory>
#include <tuple>
#include <vector>

#include "data/config/ConfigManager.h"
#include "data/state/CarSaveData.h"
#include "data/state/RepairItemInfo.h"
#include "data/state/TianFuSaveData.h"
#include "engine/io/SaveCodec.h"
#include "engine/util/OrderedMap.h"

namespace Veltrix {

enum class ChangZhangSkin : int { Normal = 1, HouGe = 2, DuShen = 3, QingTianZhu = 4 };

enum class HistoryType : int { SellCar = 0, Shouche = 1, StaffSalary = 2 };

struct Garage {
    int level = 1;
    int maxCount = 5;  // capacity

    static constexpr auto SaveFields() {
        return std::make_tuple(SG_SAVE_FIELD(Garage, level), SG_SAVE_FIELD(Garage, maxCount));
    }
};

// One income or expense entry (MapData::historyItemDatas).
struct HistoryItemData {
    HistoryType historyType = HistoryType::SellCar;
    int money = 0;

    static constexpr auto SaveFields() {
        return std::make_tuple(SG_SAVE_FIELD(HistoryItemData, historyType), SG_SAVE_FIELD(HistoryItemData, money));
    }
};

// Icon lock states of one room (MapData::roomIconDatas).
struct RoomIconData {
    int ID = 0;  // room id
    engine::OrderedMap<int, bool> isLockDic;

    static constexpr auto SaveFields() {
        return std::make_tuple(SG_SAVE_FIELD(RoomIconData, ID), SG_SAVE_FIELD(RoomIconData, isLockDic));
    }
};

struct MapData {
    using IntMap = engine::OrderedMap<int, int>;
    using PartMap = engine::OrderedMap<int, engine::OrderedMap<int, std::vector<int>>>;  // slot -> quality -> ids

    IntMap buildingLvDic;
    IntMap roomLvDic;
    IntMap roomLvDoneDic;
    engine::OrderedMap<int, IntMap> roomBuildItemLvDic;
    engine::OrderedMap<int, RepairItemInfo> repairItemDic;
    PartMap partDict;
    PartMap partHadDoneDict;
    engine::OrderedMap<int, std::vector<int>> haveUnlockCarIDDict;
    engine::OrderedMap<int, CarDataSave> carSaveDict;
    int partMarketFreeBoxNum = 0;
    // Shared records: the group buy binds the very cars that wait in the garage.
    std::vector<std::shared_ptr<CarSaveData>> mCarSaveList;
    ChangZhangSkin changZhangSkin = ChangZhangSkin::Normal;
    std::vector<int> tianfuHaveList;
    IntMap tianfuStateDict;
    int tianFuNum = 0;
    double expNum = 0;
    std::vector<std::shared_ptr<CarSaveData>> mCarSellList;
    engine::OrderedMap<int, std::vector<int>> diaBargainDict;
    std::vector<int> partDropPingZhiOddList;
    std::vector<RoomIconData> roomIconDatas;
    int customerRankeScore = 0;
    int starHaveNum = 0;
    int masterLv = 0;
    int resetTianFuNum = 1;
    TianFuSaveData tianFuSkillValue;
    float gameSpeedUpFactor = 1;
    int minSaleCarNum = 0;
    bool canShowMarketBtn = false;
    bool canShowMergeBtn = false;
    IntMap boxBuiedNumDict;
    double minGet = ConfigManager::minGet;
    double minGetForCoin = 1000;
    int tianFuBulletNum = 0;
    std::vector<double> minGet10List;
    Garage garage;
    bool canResetTianFuPanel = false;
    std::vector<HistoryItemData> historyItemDatas;
    std::vector<int> taskDoneList;
    int tianfuCengji = 0;
    int64_t nowPlayerGameAllTime = 0;
    bool repairItemIsInit = true;
    int goldFingerCDTimer = 0;
    int onePlusCDTimer = 0;
    int mergeCarNum = 0;
    int carSaleDisNum = 0;
    int tuHaoGameNum = 0;
    int tianFuUsedNum = 0;
    int carSaleTuanGouNum = 0;

    static constexpr auto SaveFields() {
        using T = MapData;
        return std::make_tuple(
            SG_SAVE_FIELD(T, buildingLvDic), SG_SAVE_FIELD(T, roomLvDic), SG_SAVE_FIELD(T, roomLvDoneDic),
            SG_SAVE_FIELD(T, roomBuildItemLvDic), SG_SAVE_FIELD(T, repairItemDic), SG_SAVE_FIELD(T, partDict),
            SG_SAVE_FIELD(T, partHadDoneDict), SG_SAVE_FIELD(T, haveUnlockCarIDDict), SG_SAVE_FIELD(T, carSaveDict),
            SG_SAVE_FIELD(T, partMarketFreeBoxNum), SG_SAVE_FIELD(T, mCarSaveList), SG_SAVE_FIELD(T, changZhangSkin),
            SG_SAVE_FIELD(T, tianfuHaveList), SG_SAVE_FIELD(T, tianfuStateDict), SG_SAVE_FIELD(T, tianFuNum),
            SG_SAVE_FIELD(T, expNum), SG_SAVE_FIELD(T, mCarSellList), SG_SAVE_FIELD(T, diaBargainDict),
            SG_SAVE_FIELD(T, partDropPingZhiOddList), SG_SAVE_FIELD(T, roomIconDatas),
            SG_SAVE_FIELD(T, customerRankeScore), SG_SAVE_FIELD(T, starHaveNum), SG_SAVE_FIELD(T, masterLv),
            SG_SAVE_FIELD(T, resetTianFuNum), SG_SAVE_FIELD(T, tianFuSkillValue), SG_SAVE_FIELD(T, gameSpeedUpFactor),
            SG_SAVE_FIELD(T, minSaleCarNum), SG_SAVE_FIELD(T, canShowMarketBtn), SG_SAVE_FIELD(T, canShowMergeBtn),
            SG_SAVE_FIELD(T, boxBuiedNumDict), SG_SAVE_FIELD(T, minGet), SG_SAVE_FIELD(T, minGetForCoin),
            SG_SAVE_FIELD(T, tianFuBulletNum), SG_SAVE_FIELD(T, minGet10List), SG_SAVE_FIELD(T, garage),
            SG_SAVE_FIELD(T, canResetTianFuPanel), SG_SAVE_FIELD(T, historyItemDatas), SG_SAVE_FIELD(T, taskDoneList),
            SG_SAVE_FIELD(T, tianfuCengji), SG_SAVE_FIELD(T, nowPlayerGameAllTime), SG_SAVE_FIELD(T, repairItemIsInit),
            SG_SAVE_FIELD(T, goldFingerCDTimer), SG_SAVE_FIELD(T, onePlusCDTimer), SG_SAVE_FIELD(T, mergeCarNum),
            SG_SAVE_FIELD(T, carSaleDisNum), SG_SAVE_FIELD(T, tuHaoGameNum), SG_SAVE_FIELD(T, tianFuUsedNum),
            SG_SAVE_FIELD(T, carSaleTuanGouNum));
    }
};

}  // namespace Veltrix
