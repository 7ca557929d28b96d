#pragma once
// Turns the upgrade level of a room item into the figures the garage runs on and
// stores them in the item's record. Modifier items (staff, time, wage and perfect
// tools) recompute the figures of the other items of their room that read them.
#include <string_view>

#include "core/VoSingletonMono.h"

namespace Veltrix {
struct RepairItemInfo;
}

class RepairMathHelper : public VoWork::VoSingletonMono<RepairMathHelper> {
public:
    static constexpr std::string_view kTypeName = "RepairMathHelper";

    // Each formula takes the item id. An item without a record or without a cost
    // row for its grade yields 0 and changes nothing.
    int CurretLevelUpMoney(int goodsID);
    double ReduceTimePercent2(int goodsID);
    double AddStaffSpeed(int goodsID, int nextLevel);
    int CurrentStaffSalary(int goodsID);
    double PerfectProbability1(int goodsID);
    int RepairCarExtraScore(int goodsID);
    double RepairTime(int goodsID);
    float ReduceTimePercent1(int goodsID);
    float GetStaffSalaryPercent(int goodsID);
    float RepairRoomAddPerfectPercent(int goodsID);
    double ReduceCollectCarCost(int goodsID);
    float ClearCarPerfect(int goodsID);
    int GetShouxuFei(int goodsID);
    float YanCheTime(int goodsID);
    float SaleCarTime(int goodsID);

    // Recomputes every stored figure of one item (and the cascades of a modifier).
    void DataRefresh(Veltrix::RepairItemInfo& record);
};
