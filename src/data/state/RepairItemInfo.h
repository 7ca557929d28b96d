#pragma once
// The saved stats of one room item (MapData::repairItemDic).
#include <optional>
#include <tuple>
#include <vector>

#include "data/config/Rows.h"
#include "engine/io/SaveCodec.h"

namespace Veltrix {

struct RepairItemInfo {
    int ID = 0;
    int level = 0;
    int grade = 0;
    int currentLevel = 0;
    double reduceCollectCarCost = 1;
    double repairCarPerfectPercent1 = 0;
    float repairCarPerfectPercent2 = 0;
    int repairCarPerfectExtraScore = 0;
    double repairCartime = 0;
    double clearCartime = 0;
    float timeReducePercent1 = 0;
    double timeReducePercent2 = 0;
    float staffSalaryPercent = 0;
    float clearCarPerfectPercent = 0;
    double staffSpeed = 0;
    int levelUpMoney = 0;
    int staffSalary = 0;
    RowPakSpace::GoodsTypeEnum goodsType = RowPakSpace::GoodsTypeEnum::None;
    int ShouXuMoney = 0;
    float YanCheTime = 10;
    float saleCarTime = 10;
    float costMoney = 0;
    std::optional<std::vector<int>> aboutExtraGoods;  // the item row's extra goods; null by default
    bool isWokrer = false;

    static constexpr auto SaveFields() {
        using T = RepairItemInfo;
        return std::make_tuple(
            SG_SAVE_FIELD(T, ID), SG_SAVE_FIELD(T, level), SG_SAVE_FIELD(T, grade), SG_SAVE_FIELD(T, currentLevel),
            SG_SAVE_FIELD(T, reduceCollectCarCost), SG_SAVE_FIELD(T, repairCarPerfectPercent1),
            SG_SAVE_FIELD(T, repairCarPerfectPercent2), SG_SAVE_FIELD(T, repairCarPerfectExtraScore),
            SG_SAVE_FIELD(T, repairCartime), SG_SAVE_FIELD(T, clearCartime), SG_SAVE_FIELD(T, timeReducePercent1),
            SG_SAVE_FIELD(T, timeReducePercent2), SG_SAVE_FIELD(T, staffSalaryPercent),
            SG_SAVE_FIELD(T, clearCarPerfectPercent), SG_SAVE_FIELD(T, staffSpeed), SG_SAVE_FIELD(T, levelUpMoney),
            SG_SAVE_FIELD(T, staffSalary), SG_SAVE_FIELD(T, goodsType), SG_SAVE_FIELD(T, ShouXuMoney),
            SG_SAVE_FIELD(T, YanCheTime), SG_SAVE_FIELD(T, saleCarTime), SG_SAVE_FIELD(T, costMoney),
            SG_SAVE_FIELD(T, aboutExtraGoods), SG_SAVE_FIELD(T, isWokrer));
    }
};

}  // namespace Veltrix
