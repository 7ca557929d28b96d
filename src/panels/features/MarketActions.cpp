/*
 * Carries out what a press in the part market changes: coins, cooldowns, counters, saved parts and
 * the market's countdown. Check answers a refusal without changing anything, and Apply expects
 * that Check has passed. Buying leaves the chosen row and the golden eye switch in DataManager
 * before the page's callable runs, and DrawPartCards picks them up from there. The reward refresh
 * is split into an ask and a take that share one MarketRefreshAsk.
 */
#include "panels/features/MarketActions.h"

#include "core/EventManager.h"
#include "data/config/GameConfig.h"
#include "data/save/EventManagerQ.h"
#include "data/save/RecordManager.h"
#include "data/save/TimeCDTool.h"
#include "data/save/SaveSeams.h"
#include "data/state/DataManager.h"
#include "engine/util/BigInt.h"
#include "platform/ADManager.h"

using RowPakSpace::CardBoxConfigData;
using Veltrix::EventManager;
using Veltrix::EventType;
using Veltrix::Refusal;
using Veltrix::RefusalReason;
using Veltrix::Data::DataManager;

namespace {

constexpr int kCoinsShortText = 260044;
constexpr int kRefreshRewardPosition = 1005;
constexpr int kFreeBoxType = 4;

engine::BigInt PriceOf(const CardBoxConfigData& box) {
    return engine::BigInt::FromDouble(DataManager::Instance()->GetCoinByMinGet(static_cast<float>(box.CostCount)));
}

void Save() { Veltrix::RecordManager::Instance().SaveSystemRecord(); }

}  // namespace

int CardBoxTypeNumber(const CardBoxConfigData& box) {
    if (box.BoxType == "免费") return kFreeBoxType;
    if (box.BoxType == "中级") return 2;
    if (box.BoxType == "高级") return 3;
    return 1;
}

int CardBoxCooldown(const CardBoxConfigData& box) { return box.TimesArr.empty() ? 0 : box.TimesArr.front(); }

// With no GuideQueries bound the answer is false, so boxes are charged and cards are rolled as in
// ordinary play.
bool MarketGuiding() {
    auto* guide = engine::TryBound<Veltrix::GuideQueries>();
    return guide && guide->IsGuiding();
}

// ---- BuyPartBox ----

void BuyPartBox::Describe(std::string& line) const {
    line += "BuyPartBox ";
    line += std::to_string(box_.ID);
}

std::optional<Refusal> BuyPartBox::Check() const {
    DataManager* dm = DataManager::Instance();
    if (!dm->GetMapData() || CardBoxTypeNumber(box_) == kFreeBoxType) return Refusal::Silent(RefusalReason::Missing);
    // Tested before the coins: a player short of coins who presses a cooling box gets no toast.
    if (dm->GetCardBoxCDLastTime(box_.ID) > 0) return Refusal::Silent(RefusalReason::Cooldown);
    if (!MarketGuiding() && !dm->Currency().IsSCoinEnough(PriceOf(box_)))
        return Refusal::Toast(RefusalReason::Coins, kCoinsShortText);
    return std::nullopt;
}

void BuyPartBox::Apply() {
    DataManager* dm = DataManager::Instance();
    EventManager& bus = EventManager::Instance();
    // While a guide stage runs the box costs nothing.
    if (!MarketGuiding()) dm->Currency().MinusCoin(PriceOf(box_), 0);
    // The free opening turns this switch off, so each purchase sets it again from the record,
    // before the draw reads it.
    dm->canuseGoldenEye = dm->systemData->haveGoldenEye;
    dm->selBoxPart = &box_;
    // The entry with this ID stores the cooldown and starts its countdown; the other paid entries
    // return at their ID test.
    bus.Broadcast<EventType::StartPartCardBoxCDTime>(box_.ID, CardBoxCooldown(box_));
    bus.Broadcast<EventType::StartTianFuSkillDTime>();
    if (openDraw_) openDraw_();
    const int type = CardBoxTypeNumber(box_);
    dm->BuyCardBox(type);
    Veltrix::RecordManager::Instance().SendCardBoxEvent(type);
}

// ---- OpenFreePartBox ----

void OpenFreePartBox::Describe(std::string& line) const {
    line += "OpenFreePartBox ";
    line += std::to_string(box_.ID);
}

std::optional<Refusal> OpenFreePartBox::Check() const {
    DataManager* dm = DataManager::Instance();
    if (!dm->GetMapData()) return Refusal::Silent(RefusalReason::Missing);
    // The pop-up turns canClickFree off when it shows and on again when its closing animation
    // ends, so a second press in between stops here.
    if (!dm->canClickFree) return Refusal::Silent(RefusalReason::Cooldown, "a box is opening");
    if (dm->IsPartMarketFreeBoxUsedNumOver()) return Refusal::Silent(RefusalReason::Claimed, "no free box left today");
    if (dm->GetCardBoxCDLastTime(box_.ID) > 0) return Refusal::Silent(RefusalReason::Cooldown);
    return std::nullopt;
}

void OpenFreePartBox::Apply() {
    DataManager* dm = DataManager::Instance();
    dm->BuyCardBox(kFreeBoxType);
    Veltrix::RecordManager::Instance().SendCardBoxEvent(kFreeBoxType);
    // Taken before open_ runs: the entry's StartPartCardBoxCDTime asks whether openings are left,
    // so after the day's last one it shows the used-up state instead of a cooldown.
    dm->CostPartMarketFreeBoxUsedNum();
    if (open_) open_();
}

// ---- RefreshPartMarket ----

std::optional<Refusal> RefreshPartMarket::Check() const {
    ADManager* ads = ADManager::Instance();
    if (!ads) return Refusal::Silent(RefusalReason::Missing);
    if (ads->ResultDue()) return Refusal::Silent(RefusalReason::Cooldown, "a claim is pending");
    return std::nullopt;
}

void RefreshPartMarket::Apply() {
    // The number goes into the ClaimKey of TakeMarketRefresh, so each ask is claimed under its own
    // key. Both fields are set before ShowAD, so a result that arrives during that call already
    // finds its ask.
    ++ask_.id;
    ask_.asked = true;
    ADManager::Instance()->ShowAD(screen_, kRefreshRewardPosition);
}

void TakeMarketRefresh::Describe(std::string& line) const {
    line += "TakeMarketRefresh ";
    line += std::to_string(ask_.id);
}

std::optional<Refusal> TakeMarketRefresh::Check() const {
    // Apply clears `asked`, so after ask 1 is taken a second result is refused until a new press
    // makes ask 2.
    if (!ask_.asked || !DataManager::Instance()->systemData)
        return Refusal::Silent(RefusalReason::Missing, "nothing was asked for");
    return std::nullopt;
}

void TakeMarketRefresh::Apply() {
    ask_.asked = false;
    RestartPartMarketCountdown();
}

void RestartPartMarketCountdown() {
    DataManager* dm = DataManager::Instance();
    if (dm->systemData) dm->systemData->peiJianMarketTime = 0;
    // -999 stands for no timer. The old one is deleted and its id reset before the ticker starts
    // the next, so the old countdown does not run on beside the new.
    if (dm->peiJianMarketTimerID != -999)
        if (TimeCDTool* timers = TimeCDTool::Instance()) timers->DeleteTimerByID(dm->peiJianMarketTimerID);
    dm->peiJianMarketTimerID = -999;
    if (EventManagerQ* ticker = EventManagerQ::Instance()) ticker->StartPeiJianMarketTimer();
    FreeRefreshedPartBoxes();
}

void FreeRefreshedPartBoxes() {
    Veltrix::SystemData* record = DataManager::Instance()->systemData.get();
    if (!record || !record->peiJianMarketTimeCanRefreshItemBoxs) return;
    // Cleared before the broadcast, so a listener that comes back here returns at the test above
    // instead of broadcasting again.
    record->peiJianMarketTimeCanRefreshItemBoxs = false;
    EventManager::Instance().Broadcast<EventType::RefreshPartCardBox>();
}

// ---- DrawPartCards ----

void DrawPartCards::Describe(std::string& line) const {
    line += "DrawPartCards";
    if (const CardBoxConfigData* box = DataManager::Instance()->selBoxPart) line += " " + std::to_string(box->ID);
}

std::optional<Refusal> DrawPartCards::Check() const {
    DataManager* dm = DataManager::Instance();
    if (!dm->selBoxPart || !dm->GetMapData()) return Refusal::Silent(RefusalReason::Missing);
    return std::nullopt;
}

void DrawPartCards::Apply() {
    DataManager* dm = DataManager::Instance();
    PartDraw::Switches on;
    on.guiding = MarketGuiding();
    // Copied before the mark is cleared below, so a guided free opening still gets the free box's
    // cards.
    on.fromFreeItem = dm->isFromFreeItem;
    // The guide's cards take the free box's mark once.
    if (on.guiding) dm->isFromFreeItem = false;
    on.goldenEye = dm->canuseGoldenEye;
    on.plusOne = dm->canusePlusOne;
    on.goldenFinger = dm->canuseGoldenFinger;
    on.goldenEyeOdd = dm->systemData->goldenEyeOdd;
    const Veltrix::TianFuSaveData& talents = dm->GetMapData()->tianFuSkillValue;
    if (rolls_) {
        out_ = PartDraw::Draw(*dm->selBoxPart, talents, on, *rolls_);
    } else {
        PartDraw::RunRolls run;
        out_ = PartDraw::Draw(*dm->selBoxPart, talents, on, run);
    }
    dm->SaveParts(out_.selList);
    Save();
}

// ---- RedoGoldenFinger ----

std::optional<Refusal> RedoGoldenFinger::Check() const {
    if (!GameConfig::isDebug) return Refusal::Silent(RefusalReason::Locked, "a developer key");
    if (draw_.selList.empty()) return Refusal::Silent(RefusalReason::Missing);
    return std::nullopt;
}

void RedoGoldenFinger::Apply() {
    const std::optional<PartDraw::Upgrade> up = PartDraw::GoldenFinger(draw_.selList, draw_.selListDeal);
    if (!up) return;
    const RowPakSpace::CardConfigData* now = draw_.selList[up->index].dataC;
    // GoldenFinger also answers when no better row exists and the part stayed the same; then there
    // is nothing to swap in the inventory.
    if (now == up->was) return;
    DataManager* dm = DataManager::Instance();
    dm->CostPart(*up->was, 1);
    dm->SavePart(*now, false);
    Save();
}
