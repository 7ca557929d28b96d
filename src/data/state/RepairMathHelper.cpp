/*
 * Derives an item's figures from its level and the cost row of its grade, for the most part as a
 * base plus an addition per level. Resolve gathers the inputs; a formula without them returns
 * nothing, which the public methods turn into 0. The modifier formulas also write their share into
 * the item's record and then recompute the room items that read it, so calling one has effects
 * beyond its return value. The records are the shared state here: a share must be stored before
 * the figures depending on it are computed. DataRefresh ties this together, choosing the formulas
 * by goodsType.
 */
#include "data/state/RepairMathHelper.h"

#include <cmath>
#include <stdexcept>
#include <optional>
#include <string>

#include "data/config/ConfigManager.h"
#include "data/state/DataManager.h"
#include "data/state/StateIds.h"
#include "engine/util/Log.h"
#include "engine/util/Numeric.h"

using Veltrix::ConfigManager;
using Veltrix::RepairItemInfo;
using Veltrix::Data::DataManager;
using RowPakSpace::GoodsTypeEnum;
using RowPakSpace::WuPinGetCostConfigData;

namespace {

// The record of an item, its cost row for its grade and its level within the grade.
struct Inputs {
    // Points at the record itself and not at a copy, which lets the modifier formulas store their
    // share through it.
    RepairItemInfo* R;
    const WuPinGetCostConfigData* C;
    float L;
};

std::optional<Inputs> Resolve(int id) {
    RepairItemInfo* R = DataManager::Instance()->GetRepairItemInfoByID(id);  // logs a miss
    if (!R) return std::nullopt;
    const WuPinGetCostConfigData* C = nullptr;
    try {
        // A missing row is reported by an exception, which becomes null here so that one item
        // without a row does not break off the recomputing of its whole room.
        C = &ConfigManager::Instance().GetWuPinConst(R->ID, R->grade);
    } catch (const std::out_of_range&) {
        C = nullptr;  // no cost row for the item's grade
    }
    if (!C) {
        engine::Log::Error("RepairMathHelper: item " + std::to_string(id) + " has no cost row for grade " +
                           std::to_string(R->grade));
        return std::nullopt;
    }
    return Inputs{R, C, static_cast<float>(R->currentLevel)};
}

// The last record of a kind in the item's room, or null.
RepairItemInfo* RoomItemOfType(int itemId, GoodsTypeEnum type) {
    RepairItemInfo* found = nullptr;
    // The room is found from the item id alone: item 10010230 belongs to room 100102.
    for (RepairItemInfo* info : DataManager::Instance()->GetCurrentRoomItemsInfo(Veltrix::Data::Ids::FirstSixDigits(itemId)))
        if (info->goodsType == type) found = info;
    return found;
}

template <class F>
void ForRoomItems(int itemId, F&& visit) {
    for (RepairItemInfo* info : DataManager::Instance()->GetCurrentRoomItemsInfo(Veltrix::Data::Ids::FirstSixDigits(itemId)))
        visit(*info);
}

// Reads the share last stored in the tool's record and does not recompute it. Without such a tool
// the share is 0 and nothing is taken off. The three lookups below work the same way.
float TimeTool(int itemId) {
    const RepairItemInfo* tool = RoomItemOfType(itemId, GoodsTypeEnum::TimeTool);
    return tool ? tool->timeReducePercent1 : 0.0f;
}

double StaffReduction(int itemId) {
    const RepairItemInfo* staff = RoomItemOfType(itemId, GoodsTypeEnum::Staff);
    return staff ? staff->timeReducePercent2 : 0.0;
}

float PerfectTool(int itemId) {
    const RepairItemInfo* tool = RoomItemOfType(itemId, GoodsTypeEnum::PerfectTool);
    return tool ? tool->repairCarPerfectPercent2 : 0.0f;
}

float WageTool(int itemId) {
    const RepairItemInfo* tool = RoomItemOfType(itemId, GoodsTypeEnum::StaffMoneyTool);
    return tool ? tool->staffSalaryPercent : 0.0f;
}

// a + b x L, each step rounded to float.
float Linear(float base, float add, float L) { return base + add * L; }

// ---- the formulas; none when the item's inputs are missing ----

std::optional<int> LevelUpMoney(int id) {
    RepairItemInfo* R = DataManager::Instance()->GetRepairItemInfoByID(id);
    if (!R) return std::nullopt;
    // At level 0 the price is the Buy value of the item row, so such an item needs no cost row for
    // its grade.
    if (R->level == 0) {
        const auto* row = ConfigManager::Instance().GetWuPin(id);
        if (!row) {
            engine::Log::Error("RepairMathHelper: item " + std::to_string(id) + " has no item row");
            return std::nullopt;
        }
        return engine::TruncToInt(row->Buy);
    }
    const auto in = Resolve(id);
    if (!in) return std::nullopt;
    return engine::TruncToInt(Linear(in->C->costbase, in->C->costadd, in->L));
}

std::optional<double> RepairTimeOf(int id) {
    const auto in = Resolve(id);
    if (!in) return std::nullopt;
    const double t1 = TimeTool(id);
    const double t2 = StaffReduction(id);
    // The two shares are added up before they are taken off: with 0.1 from the tool, 0.2 from the
    // staff and a timebase of 10 the result is 7, not the 7.2 that applying them in turn would
    // give.
    return (1.0 - t1 - t2) * static_cast<double>(in->C->timebase);
}

std::optional<float> YanCheTimeOf(int id) {
    const auto in = Resolve(id);
    if (!in) return std::nullopt;
    // Only the staff's share counts here, which is why the cascade of a time tool can leave this
    // figure alone.
    return static_cast<float>((1.0 - StaffReduction(id)) * static_cast<double>(in->C->timebase));
}

std::optional<int> StaffSalaryOf(int id) {
    const auto in = Resolve(id);
    if (!in) return std::nullopt;
    // The tool's share comes off the wage for the level: a wage of 200 and a share of 0.25 leave
    // 150.
    const float keep = 1.0f - WageTool(id);
    return engine::TruncToInt(keep * Linear(in->C->getbase3, in->C->getadd3, in->L));
}

std::optional<double> PerfectOf(int id) {
    const auto in = Resolve(id);
    if (!in) return std::nullopt;
    const float own = Linear(in->C->getbase1, in->C->getadd1, in->L);
    return engine::Round3(static_cast<double>(own) + static_cast<double>(PerfectTool(id)));
}

std::optional<float> ClearPerfectOf(int id) {
    const auto in = Resolve(id);
    if (!in) return std::nullopt;
    // The same sum as in PerfectOf, but added up in float before the rounding, so merging the two
    // could change the last digit.
    const float sum = Linear(in->C->getbase1, in->C->getadd1, in->L) + PerfectTool(id);
    return static_cast<float>(engine::Round3(sum));
}

// ---- the cascades of the modifiers ----

void RecomputeTimes(int modifierId, bool withInspection) {
    // One formula serves both kinds of item, and both time fields receive its result whichever
    // kind it is. Inspection times are recomputed only on request, since they depend on the staff
    // and not on the time tool.
    ForRoomItems(modifierId, [withInspection](RepairItemInfo& info) {
        if (info.goodsType == GoodsTypeEnum::XiuLi || info.goodsType == GoodsTypeEnum::ClearCar1) {
            if (const auto t = RepairTimeOf(info.ID)) {
                info.repairCartime = *t;
                info.clearCartime = *t;
            }
        } else if (withInspection && info.goodsType == GoodsTypeEnum::CheWei) {
            if (const auto t = YanCheTimeOf(info.ID)) info.YanCheTime = *t;
        }
    });
}

void RecomputeWages(int modifierId) {
    ForRoomItems(modifierId, [](RepairItemInfo& info) {
        if (info.goodsType != GoodsTypeEnum::Staff) return;
        if (const auto wage = StaffSalaryOf(info.ID)) info.staffSalary = *wage;
    });
}

// The extra score of a repair item is left out because RepairCarExtraScore reads no tool.
void RecomputeChances(int modifierId) {
    ForRoomItems(modifierId, [](RepairItemInfo& info) {
        if (info.goodsType == GoodsTypeEnum::XiuLi) {
            if (const auto p = PerfectOf(info.ID)) info.repairCarPerfectPercent1 = *p;
        } else if (info.goodsType == GoodsTypeEnum::ClearCar1 || info.goodsType == GoodsTypeEnum::ClearCar2) {
            if (const auto p = ClearPerfectOf(info.ID)) info.clearCarPerfectPercent = *p;
        }
    });
}

std::optional<double> StaffTimeReduction(int id) {
    const auto in = Resolve(id);
    if (!in) return std::nullopt;
    // The share rises on every second level: levels 4 and 5 both make 2 steps, so a base of 0.1
    // and an addition of 0.05 yield 0.2 for either.
    const float steps = std::floor(in->L * 0.5f);
    const double value = engine::Round3(static_cast<double>(in->C->getbase1) +
                                        static_cast<double>(in->C->getadd1) * static_cast<double>(steps));
    // Must be stored before the cascade, because RepairTimeOf and YanCheTimeOf read the share back
    // from the staff's record.
    in->R->timeReducePercent2 = value;
    RecomputeTimes(id, true);
    return value;
}

std::optional<float> ToolTimeReduction(int id) {
    const auto in = Resolve(id);
    if (!in) return std::nullopt;
    const float value = static_cast<float>(engine::Round3(Linear(in->C->getbase1, in->C->getadd1, in->L)));
    in->R->timeReducePercent1 = value;
    // Qiantai items use this formula too, but the time formulas look up only the TimeTool kind, so
    // no other item has to follow a change of theirs.
    if (in->R->goodsType == GoodsTypeEnum::TimeTool) RecomputeTimes(id, false);
    return value;
}

std::optional<float> WageShare(int id) {
    const auto in = Resolve(id);
    if (!in) return std::nullopt;
    const float value = Linear(in->C->getbase1, in->C->getadd1, in->L);
    in->R->staffSalaryPercent = value;
    if (in->R->goodsType == GoodsTypeEnum::StaffMoneyTool) RecomputeWages(id);
    return value;
}

std::optional<float> RoomPerfectBonus(int id) {
    const auto in = Resolve(id);
    if (!in) return std::nullopt;
    const float x = Linear(in->C->getbase1, in->C->getadd1, in->L);
    // The cascade works with the unrounded share, as PerfectOf and ClearPerfectOf round only their
    // final sum. The caller gets the rounded share, which DataRefresh then writes into the record.
    in->R->repairCarPerfectPercent2 = x;
    if (in->R->goodsType == GoodsTypeEnum::PerfectTool) RecomputeChances(id);
    return static_cast<float>(engine::Round3(x));
}

}  // namespace

int RepairMathHelper::CurretLevelUpMoney(int goodsID) { return LevelUpMoney(goodsID).value_or(0); }

double RepairMathHelper::ReduceTimePercent2(int goodsID) { return StaffTimeReduction(goodsID).value_or(0.0); }

double RepairMathHelper::AddStaffSpeed(int goodsID, int nextLevel) {
    const auto in = Resolve(goodsID);
    if (!in) return 0.0;
    // A nextLevel of 0 gives the present speed and 1 that of the following level. Rounding up
    // makes the speed rise on odd levels, where the staff's time share rises on even ones: level 4
    // makes 2 steps, level 5 makes 3.
    const double steps = std::ceil((in->R->currentLevel + nextLevel) * 0.5);
    return engine::Round3(engine::Round3(in->C->getbase2) + engine::Round3(steps * static_cast<double>(in->C->getadd2)));
}

int RepairMathHelper::CurrentStaffSalary(int goodsID) { return StaffSalaryOf(goodsID).value_or(0); }

double RepairMathHelper::PerfectProbability1(int goodsID) { return PerfectOf(goodsID).value_or(0.0); }

int RepairMathHelper::RepairCarExtraScore(int goodsID) {
    const auto in = Resolve(goodsID);
    return in ? engine::TruncToInt(Linear(in->C->getbase2, in->C->getadd2, in->L)) : 0;
}

double RepairMathHelper::RepairTime(int goodsID) { return RepairTimeOf(goodsID).value_or(0.0); }

float RepairMathHelper::ReduceTimePercent1(int goodsID) { return ToolTimeReduction(goodsID).value_or(0.0f); }

float RepairMathHelper::GetStaffSalaryPercent(int goodsID) { return WageShare(goodsID).value_or(0.0f); }

float RepairMathHelper::RepairRoomAddPerfectPercent(int goodsID) { return RoomPerfectBonus(goodsID).value_or(0.0f); }

double RepairMathHelper::ReduceCollectCarCost(int goodsID) {
    const auto in = Resolve(goodsID);
    // Missing inputs give 0 and not the neutral 1 of the record, so whoever stores the result has
    // to check the inputs first, as DataRefresh does.
    return in ? 1.0 - engine::Round3(Linear(in->C->getbase1, in->C->getadd1, in->L)) : 0.0;
}

float RepairMathHelper::ClearCarPerfect(int goodsID) { return ClearPerfectOf(goodsID).value_or(0.0f); }

int RepairMathHelper::GetShouxuFei(int goodsID) {
    const auto in = Resolve(goodsID);
    return in ? engine::TruncToInt(Linear(in->C->getbase1, in->C->getadd1, in->L)) : 0;
}

float RepairMathHelper::YanCheTime(int goodsID) { return YanCheTimeOf(goodsID).value_or(0.0f); }

float RepairMathHelper::SaleCarTime(int goodsID) {
    const auto in = Resolve(goodsID);
    if (!in) return 0.0f;
    const float lessTools = 1.0f - TimeTool(goodsID);
    // Adds nothing to the record: unlike the repair time, this figure is only returned, and no
    // cascade touches it.
    return static_cast<float>((static_cast<double>(lessTools) - StaffReduction(goodsID)) *
                              static_cast<double>(in->C->timebase));
}

void RepairMathHelper::DataRefresh(RepairItemInfo& record) {
    const int id = record.ID;
    // Comes ahead of the check below because an item at level 0 has a price even without a cost
    // row. When no price is found, the old one stays.
    if (const auto money = LevelUpMoney(id)) record.levelUpMoney = *money;
    // Leaving here keeps the old figures; going on would let the public methods overwrite them
    // with their 0 for missing inputs.
    if (record.goodsType == GoodsTypeEnum::None || !Resolve(id)) return;  // Resolve logs what is missing
    switch (record.goodsType) {
        case GoodsTypeEnum::Staff:
            record.timeReducePercent2 = ReduceTimePercent2(id);
            record.staffSpeed = AddStaffSpeed(id, 0);
            record.staffSalary = CurrentStaffSalary(id);
            break;
        case GoodsTypeEnum::XiuLi:
            record.repairCarPerfectPercent1 = PerfectProbability1(id);
            record.repairCarPerfectExtraScore = RepairCarExtraScore(id);
            record.repairCartime = RepairTime(id);
            break;
        case GoodsTypeEnum::TimeTool:
        case GoodsTypeEnum::Qiantai: record.timeReducePercent1 = ReduceTimePercent1(id); break;
        case GoodsTypeEnum::StaffMoneyTool: record.staffSalaryPercent = GetStaffSalaryPercent(id); break;
        case GoodsTypeEnum::PerfectTool: record.repairCarPerfectPercent2 = RepairRoomAddPerfectPercent(id); break;
        case GoodsTypeEnum::CheWei: record.reduceCollectCarCost = ReduceCollectCarCost(id); break;
        case GoodsTypeEnum::ClearCar1:
            record.clearCarPerfectPercent = ClearCarPerfect(id);
            record.clearCartime = RepairTime(id);
            break;
        case GoodsTypeEnum::ClearCar2: record.clearCarPerfectPercent = ClearCarPerfect(id); break;
        case GoodsTypeEnum::Extra: record.ShouXuMoney = GetShouxuFei(id); break;
        default: break;
    }
}
