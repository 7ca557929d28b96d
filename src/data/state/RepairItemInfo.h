/*
 * Keeps the levels of a room item next to the figures worked out from them, so that readers need
 * not redo the formulas. Which figures matter depends on goodsType, by which RepairMathHelper
 * chooses what to fill in.
 */
#pragma once
// The saved stats of one room item (MapData::repairItemDic).
#include <optional>
#include <vector>

#include "data/config/Rows.h"
#include "engine/io/SaveCodec.h"

namespace Veltrix {

struct RepairItemInfo {
    SG_SAVED(ID, int) = 0;
    SG_SAVED(level, int) = 0;
    SG_SAVED(grade, int) = 0;
    SG_SAVED(currentLevel, int) = 0;
    // A multiplier on the cost and not the share taken off it: a share of 0.2 is stored as 0.8, so
    // the default of 1 reduces nothing.
    SG_SAVED(reduceCollectCarCost, double) = 1;
    SG_SAVED(repairCarPerfectPercent1, double) = 0;
    SG_SAVED(repairCarPerfectPercent2, float) = 0;
    SG_SAVED(repairCarPerfectExtraScore, int) = 0;
    SG_SAVED(repairCartime, double) = 0;
    SG_SAVED(clearCartime, double) = 0;
    SG_SAVED(timeReducePercent1, float) = 0;
    SG_SAVED(timeReducePercent2, double) = 0;
    SG_SAVED(staffSalaryPercent, float) = 0;
    SG_SAVED(clearCarPerfectPercent, float) = 0;
    SG_SAVED(staffSpeed, double) = 0;
    SG_SAVED(levelUpMoney, int) = 0;
    SG_SAVED(staffSalary, int) = 0;
    SG_SAVED(goodsType, RowPakSpace::GoodsTypeEnum) = RowPakSpace::GoodsTypeEnum::None;
    SG_SAVED(ShouXuMoney, int) = 0;
    SG_SAVED(YanCheTime, float) = 10;
    SG_SAVED(saleCarTime, float) = 10;
    SG_SAVED(costMoney, float) = 0;
    SG_SAVED(aboutExtraGoods, std::optional<std::vector<int>>);  // the item row's extra goods; null by default
    SG_SAVED(isWokrer, bool) = false;
    SG_SAVE_RECORD(RepairItemInfo);
};

}  // namespace Veltrix
