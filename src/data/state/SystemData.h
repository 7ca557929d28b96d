#pragma once
// The root of a player's saved state, and the records only it holds. The whole
// graph is written as one value under one key of the save file; a field that an
// older file lacks keeps the default given here.
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/EventManager.h"
#include "data/state/MapData.h"
#include "data/state/OnlineItemUIData.h"
#include "engine/io/SaveCodec.h"
#include "engine/util/OrderedMap.h"

namespace Veltrix {

struct TaskDataInfo {
    engine::OrderedMap<std::string, int> buildingDict;
    engine::OrderedMap<std::string, int> roomDict;
    engine::OrderedMap<std::string, engine::OrderedMap<int, int>> buyDict;
    engine::OrderedMap<std::string, engine::OrderedMap<int, std::vector<int>>> upgradeDict;
    std::vector<int> taskDoneList;  // tasks whose reward was taken
    bool done = true;

    static constexpr auto SaveFields() {
        using T = TaskDataInfo;
        return std::make_tuple(SG_SAVE_FIELD(T, buildingDict), SG_SAVE_FIELD(T, roomDict), SG_SAVE_FIELD(T, buyDict),
                               SG_SAVE_FIELD(T, upgradeDict), SG_SAVE_FIELD(T, taskDoneList), SG_SAVE_FIELD(T, done));
    }
};

struct CardBuffData {
    float ADIncomeFactor = 1;
    float OfflineIncomeFactor = 1;
    int OfflineMaxTime = 0;
    int DoubleIncomeTime = 0;
    int DoubleIncomeMaxTime = 0;
    float CustomerCdFactor = 1;
    float CustomerSpeed = 1;
    float RobotCdFactor = 1;

    static constexpr auto SaveFields() {
        using T = CardBuffData;
        return std::make_tuple(SG_SAVE_FIELD(T, ADIncomeFactor), SG_SAVE_FIELD(T, OfflineIncomeFactor),
                               SG_SAVE_FIELD(T, OfflineMaxTime), SG_SAVE_FIELD(T, DoubleIncomeTime),
                               SG_SAVE_FIELD(T, DoubleIncomeMaxTime), SG_SAVE_FIELD(T, CustomerCdFactor),
                               SG_SAVE_FIELD(T, CustomerSpeed), SG_SAVE_FIELD(T, RobotCdFactor));
    }
};

struct ItemCardBuffData {
    float ItemCdFactor = 1;
    float ItemIncomeFactor = 1;
    float ItemCostFactor = 1;

    static constexpr auto SaveFields() {
        using T = ItemCardBuffData;
        return std::make_tuple(SG_SAVE_FIELD(T, ItemCdFactor), SG_SAVE_FIELD(T, ItemIncomeFactor),
                               SG_SAVE_FIELD(T, ItemCostFactor));
    }
};

struct SystemData {
    bool isInit = false;
    bool canPlayMusic = true;
    bool canPlaySound = true;
    int curMapId = 1;
    engine::OrderedMap<int, MapData> mapDataDic;
    int64_t offlineTime = 0;  // unix seconds
    std::string coinNum = "1000";  // decimal text of the coins
    int diaNum = 0;
    double firstDatGetSecond = 0;
    TaskDataInfo taskData;
    std::optional<std::string> today;  // long-date text of the game day; null until the first check
    bool isGetLoginReward = false;
    std::vector<std::string> getSevenDayRewardList;
    int getLoginRewardDays = 0;
    std::vector<OnlineItemUIData> onlineItemDatas;
    CardBuffData CardBuff;
    engine::OrderedMap<int, ItemCardBuffData> ItemCardBuffDic;
    engine::OrderedMap<EventType, int> AllCDTimeDitc;
    bool haveGolenFinger = false;
    bool haveGoldenEye = false;
    bool havePlusOne = false;
    bool haveRebornSkill = false;
    int goldenEyeOdd = 0;
    int goldFingerTimeCD = 0;
    int plusOneTimeCD = 0;
    std::vector<int> completeGuideList;
    float firstGuideTime = 0;
    int64_t offlineInterval = 0;
    bool cardFreeBoxGuideDone = false;
    int idShowCarPopADbtn = -1;
    int idShowBusPopADbtn = -1;
    int idShowTuHaoPopADbtn = -1;
    int allDoubleTimeSec = 0;
    int doubleProfitBuff = 1;
    int watchAds = 0;
    engine::OrderedMap<int, int> carBoxCdTimeDict;
    int64_t peiJianMarketTime = 0;
    bool peiJianMarketTimeFirst = true;
    bool peiJianMarketTimeShowTip = false;
    bool peiJianMarketTimeCanRefreshItemBoxs = false;
    std::vector<int> willUseCardMergeList;
    int hadRepairedCarCount = 0;
    int hadRepairedPerfectCarCount = 0;
    int hadSaleCarCount = 0;
    int customerReachCount = 0;
    int changZhangLoginDay = 0;
    int TaskRepairCarCount = 0;
    int TaskWashCarCount = 0;
    int TaskSalePkCarCount = 0;
    int TaskSaleSuvCarCount = 0;
    int TaskSalePcCarCount = 0;
    int TaskSaleJcCarCount = 0;
    int TaskSaleSpecialCarCount = 0;
    int TaskSalePerfectCarCount = 0;

    static constexpr auto SaveFields() {
        using T = SystemData;
        return std::make_tuple(
            SG_SAVE_FIELD(T, isInit), SG_SAVE_FIELD(T, canPlayMusic), SG_SAVE_FIELD(T, canPlaySound),
            SG_SAVE_FIELD(T, curMapId), SG_SAVE_FIELD(T, mapDataDic), SG_SAVE_FIELD(T, offlineTime),
            SG_SAVE_FIELD(T, coinNum), SG_SAVE_FIELD(T, diaNum), SG_SAVE_FIELD(T, firstDatGetSecond),
            SG_SAVE_FIELD(T, taskData), SG_SAVE_FIELD(T, today), SG_SAVE_FIELD(T, isGetLoginReward),
            SG_SAVE_FIELD(T, getSevenDayRewardList), SG_SAVE_FIELD(T, getLoginRewardDays),
            SG_SAVE_FIELD(T, onlineItemDatas), SG_SAVE_FIELD(T, CardBuff), SG_SAVE_FIELD(T, ItemCardBuffDic),
            SG_SAVE_FIELD(T, AllCDTimeDitc), SG_SAVE_FIELD(T, haveGolenFinger), SG_SAVE_FIELD(T, haveGoldenEye),
            SG_SAVE_FIELD(T, havePlusOne), SG_SAVE_FIELD(T, haveRebornSkill), SG_SAVE_FIELD(T, goldenEyeOdd),
            SG_SAVE_FIELD(T, goldFingerTimeCD), SG_SAVE_FIELD(T, plusOneTimeCD), SG_SAVE_FIELD(T, completeGuideList),
            SG_SAVE_FIELD(T, firstGuideTime), SG_SAVE_FIELD(T, offlineInterval), SG_SAVE_FIELD(T, cardFreeBoxGuideDone),
            SG_SAVE_FIELD(T, idShowCarPopADbtn), SG_SAVE_FIELD(T, idShowBusPopADbtn),
            SG_SAVE_FIELD(T, idShowTuHaoPopADbtn), SG_SAVE_FIELD(T, allDoubleTimeSec),
            SG_SAVE_FIELD(T, doubleProfitBuff), SG_SAVE_FIELD(T, watchAds), SG_SAVE_FIELD(T, carBoxCdTimeDict),
            SG_SAVE_FIELD(T, peiJianMarketTime), SG_SAVE_FIELD(T, peiJianMarketTimeFirst),
            SG_SAVE_FIELD(T, peiJianMarketTimeShowTip), SG_SAVE_FIELD(T, peiJianMarketTimeCanRefreshItemBoxs),
            SG_SAVE_FIELD(T, willUseCardMergeList), SG_SAVE_FIELD(T, hadRepairedCarCount),
            SG_SAVE_FIELD(T, hadRepairedPerfectCarCount), SG_SAVE_FIELD(T, hadSaleCarCount),
            SG_SAVE_FIELD(T, customerReachCount), SG_SAVE_FIELD(T, changZhangLoginDay),
            SG_SAVE_FIELD(T, TaskRepairCarCount), SG_SAVE_FIELD(T, TaskWashCarCount),
            SG_SAVE_FIELD(T, TaskSalePkCarCount), SG_SAVE_FIELD(T, TaskSaleSuvCarCount),
            SG_SAVE_FIELD(T, TaskSalePcCarCount), SG_SAVE_FIELD(T, TaskSaleJcCarCount),
            SG_SAVE_FIELD(T, TaskSaleSpecialCarCount), SG_SAVE_FIELD(T, TaskSalePerfectCarCount));
    }
};

}  // namespace Veltrix
