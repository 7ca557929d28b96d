/*
 * Checks and carries out buying a talent node and resetting the tree. Check reads state, points
 * and exp from DataManager and gives the reason for a refusal; Apply spends first and returns with
 * nothing else changed if the spend fails. Both Apply methods change the data before they
 * broadcast, because the listening buttons and boxes reread it in their handlers, and they save
 * the record last.
 */
#include "panels/features/TalentActions.h"

#include <cmath>

#include "core/EventManager.h"
#include "data/config/ConfigManager.h"
#include "data/save/RecordManager.h"
#include "data/state/DataManager.h"
#include "panels/features/MarketActions.h"

using Veltrix::EventManager;
using Veltrix::EventType;
using Veltrix::Refusal;
using Veltrix::RefusalReason;
using Veltrix::Data::DataManager;

namespace {

constexpr int kCanBuy = 1;
constexpr int kExpShortText = 260049;
// The first branch's header, selected after a reset.
constexpr int kFirstHeader = 100101;

}  // namespace

// ---- BuyTalent ----

void BuyTalent::Describe(std::string& line) const {
    line += "BuyTalent ";
    line += std::to_string(id_);
}

std::optional<Refusal> BuyTalent::Check() const {
    DataManager* dm = DataManager::Instance();
    const auto* row = Veltrix::ConfigManager::Instance().GetTianFuDataByID(id_);
    if (!dm->GetMapData() || !row) return Refusal::Silent(RefusalReason::Missing);
    if (row->isFenLei) return Refusal::Silent(RefusalReason::Locked, "a branch header");
    // State 2, already bought, is refused here too, so a second tap costs no points.
    if (dm->GetTianFuState(id_) != kCanBuy) return Refusal::Silent(RefusalReason::Locked, "not buyable");
    if (dm->Currency().GetTianFuNum() < row->costNum) return Refusal::Silent(RefusalReason::Points);
    return std::nullopt;
}

void BuyTalent::Apply() {
    DataManager* dm = DataManager::Instance();
    const auto& row = *Veltrix::ConfigManager::Instance().GetTianFuDataByID(id_);
    if (!dm->Currency().MinusTianFuNum(row.costNum)) return;
    dm->AddTianFuUsedNum(row.costNum);
    dm->BuyTianFu(row.ID);
    Veltrix::RecordManager::Instance().SendTianFuEvent();
    EventManager& bus = EventManager::Instance();
    // Node buttons answer this event by rereading GetTianFuState, so BuyTianFu must have run by
    // now.
    bus.Broadcast<EventType::TianFuBtnSelBuyDone>(row.ID);
    if (buttonHidden_) buttonHidden_();
    bus.Broadcast<EventType::TianFuBtnSelWillBuy>(row.ID);
    Veltrix::RecordManager::Instance().SaveSystemRecord();
}

// ---- ResetTalents ----

double TalentResetCost() {
    // Without a matching row the cost is 0, which any non-negative exp covers.
    const auto* row = Veltrix::ConfigManager::Instance().GetMasterConfigList(DataManager::Instance()->GetResetTianFuNum());
    return row ? row->costExp : 0;
}

std::optional<Refusal> ResetTalents::Check() const {
    DataManager* dm = DataManager::Instance();
    if (!dm->GetMapData()) return Refusal::Silent(RefusalReason::Missing);
    // Exp is rounded down before the comparison: 99.9 exp against a cost of 100 counts as 99 and
    // is refused.
    if (!MarketGuiding() && std::floor(dm->Currency().GetExp()) < TalentResetCost())
        return Refusal::Toast(RefusalReason::Points, kExpShortText);
    return std::nullopt;
}

void ResetTalents::Apply() {
    DataManager* dm = DataManager::Instance();
    // Read before ResetTianFuData, so the refund is what was spent up to this reset.
    const int refund = dm->GetHaveCostedTianFuNum();
    // While a guide stage runs the reset is free.
    if (!MarketGuiding() && !dm->Currency().MinusExp(TalentResetCost())) return;
    // The count may rise only after the price is paid, because TalentResetCost picks its row by
    // this count.
    dm->AddResetTianFuNum();
    dm->ResetTianFuData();
    EventManager& bus = EventManager::Instance();
    bus.Broadcast<EventType::TianFuBtnSelWillBuy>(kFirstHeader);
    bus.Broadcast<EventType::TianFuBtnSwicthSel>(kFirstHeader);
    dm->Currency().AddTianFuNum(refund);
    if (hide_) hide_();
    dm->SetResetBulletFotMinGet();
    Veltrix::RecordManager::Instance().SaveSystemRecord();
}
