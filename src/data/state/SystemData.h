#pragma once
// The root of a player's saved state, and the records only it holds. The whole
// graph is written as one value under one key of the save file; a field that an
// older file lacks keeps the default given here.
#include <optional>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "data/state/MapData.h"
#include "data/state/OnlineItemUIData.h"
#include "engine/io/SaveCodec.h"
#include "engine/util/OrderedMap.h"

namespace Veltrix {

struct TaskDataInfo {
    SG_SAVED(buildingDict, engine::OrderedMap<std::string, int>);
    SG_SAVED(roomDict, engine::OrderedMap<std::string, int>);
    SG_SAVED(buyDict, engine::OrderedMap<std::string, engine::OrderedMap<int, int>>);
    SG_SAVED(upgradeDict, engine::OrderedMap<std::string, engine::OrderedMap<int, std::vector<int>>>);
    SG_SAVED(taskDoneList, std::vector<int>);  // tasks whose reward was taken
    SG_SAVED(done, bool) = true;
    SG_SAVE_RECORD(TaskDataInfo);
};

struct CardBuffData {
    SG_SAVED(ADIncomeFactor, float) = 1;
    SG_SAVED(OfflineIncomeFactor, float) = 1;
    SG_SAVED(OfflineMaxTime, int) = 0;
    SG_SAVED(DoubleIncomeTime, int) = 0;
    SG_SAVED(DoubleIncomeMaxTime, int) = 0;
    SG_SAVED(CustomerCdFactor, float) = 1;
    SG_SAVED(CustomerSpeed, float) = 1;
    SG_SAVED(RobotCdFactor, float) = 1;
    SG_SAVE_RECORD(CardBuffData);
};

struct ItemCardBuffData {
    SG_SAVED(ItemCdFactor, float) = 1;
    SG_SAVED(ItemIncomeFactor, float) = 1;
    SG_SAVED(ItemCostFactor, float) = 1;
    SG_SAVE_RECORD(ItemCardBuffData);
};

struct SystemData {
    SG_SAVED(isInit, bool) = false;
    SG_SAVED(canPlayMusic, bool) = true;
    SG_SAVED(canPlaySound, bool) = true;
    SG_SAVED(curMapId, int) = 1;
    SG_SAVED(mapDataDic, engine::OrderedMap<int, MapData>);
    SG_SAVED(offlineTime, int64_t) = 0;  // unix seconds
    SG_SAVED(coinNum, std::string) = "1000";  // decimal text of the coins
    SG_SAVED(diaNum, int) = 0;
    SG_SAVED(firstDatGetSecond, double) = 0;
    SG_SAVED(taskData, TaskDataInfo);
    SG_SAVED(today, std::optional<std::string>);  // long-date text of the game day; null until the first check
    SG_SAVED(isGetLoginReward, bool) = false;
    SG_SAVED(getSevenDayRewardList, std::vector<std::string>);
    SG_SAVED(getLoginRewardDays, int) = 0;
    SG_SAVED(onlineItemDatas, std::vector<OnlineItemUIData>);
    SG_SAVED(CardBuff, CardBuffData);
    SG_SAVED(ItemCardBuffDic, engine::OrderedMap<int, ItemCardBuffData>);
    SG_SAVED(AllCDTimeDitc, engine::OrderedMap<EventType, int>);
    SG_SAVED(haveGolenFinger, bool) = false;
    SG_SAVED(haveGoldenEye, bool) = false;
    SG_SAVED(havePlusOne, bool) = false;
    SG_SAVED(haveRebornSkill, bool) = false;
    SG_SAVED(goldenEyeOdd, int) = 0;
    SG_SAVED(goldFingerTimeCD, int) = 0;
    SG_SAVED(plusOneTimeCD, int) = 0;
    SG_SAVED(completeGuideList, std::vector<int>);
    SG_SAVED(firstGuideTime, float) = 0;
    SG_SAVED(offlineInterval, int64_t) = 0;
    SG_SAVED(cardFreeBoxGuideDone, bool) = false;
    SG_SAVED(idShowCarPopADbtn, int) = -1;
    SG_SAVED(idShowBusPopADbtn, int) = -1;
    SG_SAVED(idShowTuHaoPopADbtn, int) = -1;
    SG_SAVED(allDoubleTimeSec, int) = 0;
    SG_SAVED(doubleProfitBuff, int) = 1;
    SG_SAVED(watchAds, int) = 0;
    SG_SAVED(carBoxCdTimeDict, engine::OrderedMap<int, int>);
    SG_SAVED(peiJianMarketTime, int64_t) = 0;
    SG_SAVED(peiJianMarketTimeFirst, bool) = true;
    SG_SAVED(peiJianMarketTimeShowTip, bool) = false;
    SG_SAVED(peiJianMarketTimeCanRefreshItemBoxs, bool) = false;
    SG_SAVED(willUseCardMergeList, std::vector<int>);
    // A failed merge's parts from its roll to its confirm (settled at load when a
    // quit came between).
    SG_SAVED(pendingMergeCardList, std::vector<int>);
    SG_SAVED(hadRepairedCarCount, int) = 0;
    SG_SAVED(hadRepairedPerfectCarCount, int) = 0;
    SG_SAVED(hadSaleCarCount, int) = 0;
    SG_SAVED(customerReachCount, int) = 0;
    SG_SAVED(changZhangLoginDay, int) = 0;
    SG_SAVED(TaskRepairCarCount, int) = 0;
    SG_SAVED(TaskWashCarCount, int) = 0;
    SG_SAVED(TaskSalePkCarCount, int) = 0;
    SG_SAVED(TaskSaleSuvCarCount, int) = 0;
    SG_SAVED(TaskSalePcCarCount, int) = 0;
    SG_SAVED(TaskSaleJcCarCount, int) = 0;
    SG_SAVED(TaskSaleSpecialCarCount, int) = 0;
    SG_SAVED(TaskSalePerfectCarCount, int) = 0;
    // The layout of this record (data/save/RecordLayout.h); a stored record
    // without it is of layout 1.
    static constexpr int kLayout = 3;
    SG_SAVED(layoutVersion, int) = kLayout;
    SG_SAVE_RECORD(SystemData);
};

}  // namespace Veltrix
