/*
 * Carries out garage expansion and car sales as actions split in two: Check refuses without
 * changing anything, and Apply then makes the change and runs the view's callback. Apply uses the
 * map or car that Check found without testing it again, so it must follow a Check that passed. The
 * sales share an order: fix the price, remove the cars, announce the new list, open the garage
 * point if there is room, then send the coins. The two sell-all actions also share a GarageSale,
 * whose rewardAsked flag links the ask to the full-price sale.
 */
#include "panels/economy/GaragePanelActions.h"

#include <algorithm>
#include <cmath>

#include "core/EventManager.h"
#include "data/config/ConfigManager.h"
#include "data/config/GameConfig.h"
#include "data/save/RecordManager.h"
#include "data/state/DataManager.h"
#include "engine/util/BigInt.h"
#include "panels/economy/BoostActions.h"

using Veltrix::CarSaveData;
using Veltrix::EventManager;
using Veltrix::EventType;
using Veltrix::Refusal;
using Veltrix::RefusalReason;
using Veltrix::Data::DataManager;

namespace {

// Looks for this very record by pointer, so an equal car with the same model and score does not
// count.
bool InGarage(const std::shared_ptr<CarSaveData>& car) {
    const Veltrix::MapData* map = DataManager::Instance()->GetMapData();
    if (!map || !car) return false;
    return std::find(map->mCarSaveList.begin(), map->mCarSaveList.end(), car) != map->mCarSaveList.end();
}

// After a sale the garage point lets the car waiting on it move on, as after a customer's purchase.
void OpenGaragePointWhenRoom() {
    if (!DataManager::Instance()->CarGarageIsFull())
        EventManager::Instance().Broadcast<EventType::VoPath_Dynamic_Unlock_Target>(GameConfig::CAR_GARAGE_POINT, false);
}

}  // namespace

// A score of 99 gives 79.2 and so 79.
int GarageCarPrice(int score) { return static_cast<int>(std::floor(static_cast<float>(score) * 0.8f)); }

GarageTotal SumGarage(const std::vector<std::shared_ptr<CarSaveData>>& cars) {
    // The cut is taken once from the sum, so it can exceed the single prices added up: two cars of
    // score 7 make 14 * 4 / 5 = 11, while each alone sells for 5.
    GarageTotal t;
    for (const auto& car : cars)
        if (car) t.all += car->score;
    // Scores are never negative, so the integer quotient is the floor.
    t.eighty = t.all * 4 / 5;
    return t;
}

std::vector<std::shared_ptr<CarSaveData>> GarageRowOrder(const std::vector<std::shared_ptr<CarSaveData>>& cars) {
    std::vector<std::shared_ptr<CarSaveData>> rows;
    // Null entries are dropped here because the comparison below dereferences both sides.
    for (const auto& car : cars)
        if (car) rows.push_back(car);
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        if (a->isBindTuanGou != b->isBindTuanGou) return !a->isBindTuanGou;
        return static_cast<int>(a->aiName) < static_cast<int>(b->aiName);
    });
    return rows;
}

// ---- ExpandGarage ----

void ExpandGarage::Describe(std::string& line) const {
    line += "ExpandGarage";
    if (const Veltrix::MapData* map = DataManager::Instance()->GetMapData())
        line += " " + std::to_string(map->garage.level);
}

std::optional<Refusal> ExpandGarage::Check() const {
    DataManager* dm = DataManager::Instance();
    const Veltrix::MapData* map = dm->GetMapData();
    if (!map) return Refusal::Silent(RefusalReason::Missing);
    if (map->garage.maxCount >= kGarageCapacityCap) return Refusal::Silent(RefusalReason::LevelCap);
    const int price = Veltrix::ConfigManager::Instance().GetKuoJianMoney(map->garage.level);
    if (!dm->Currency().IsSCoinEnough(engine::BigInt(price)))
        return Refusal::Silent(RefusalReason::Coins, price <= 0 ? "no expansion at this level" : "");
    return std::nullopt;
}

void ExpandGarage::Apply() {
    DataManager* dm = DataManager::Instance();
    Veltrix::MapData& map = *dm->GetMapData();
    const auto& config = Veltrix::ConfigManager::Instance();
    // The price belongs to the level being left, so it is charged before the level goes up; a
    // failed charge leaves the garage as it was.
    if (!dm->Currency().MinusCoin(engine::BigInt(config.GetKuoJianMoney(map.garage.level)), 0)) return;
    map.garage.level += 1;
    map.garage.maxCount = config.GetGarageMaxCount(map.garage.level);
    dm->AddCarGarageMaxCount();
    // The callback redraws the expand button, which the broadcast below does not: GarageUI answers
    // that one by rebuilding its rows.
    if (refresh_) refresh_();
    EventManager::Instance().Broadcast<EventType::RefreshCarGarage>();
    Veltrix::RecordManager::Instance().SaveSystemRecord();
}

// ---- SellGarageCar ----

void SellGarageCar::Describe(std::string& line) const {
    line += "SellGarageCar";
    if (car_) line += " " + std::to_string(car_->id) + " score " + std::to_string(car_->score);
}

std::optional<Refusal> SellGarageCar::Check() const {
    if (!InGarage(car_)) return Refusal::Silent(RefusalReason::Missing, "the car has left the garage");
    return std::nullopt;
}

void SellGarageCar::Apply() {
    DataManager* dm = DataManager::Instance();
    auto& bus = EventManager::Instance();
    const int price = GarageCarPrice(car_->score);
    // The record itself leaves: another stored car of the same model and score stays.
    bus.Broadcast<EventType::DestroyGarageCar>(car_->id, car_->score);
    // Removed before the broadcast and the room test, so that both see the list without this car.
    dm->RemoveGarageCar(car_);
    bus.Broadcast<EventType::ResetCarGarageData>();
    OpenGaragePointWhenRoom();
    bus.Broadcast<EventType::PlayCoinBloomWithParameter>(static_cast<double>(price));
    if (leave_) leave_();
}

// ---- the sale of every car ----

void AskFullPriceSale::Describe(std::string& line) const {
    line += "AskFullPriceSale ";
    line += std::to_string(sale_.id);
}

std::optional<Refusal> AskFullPriceSale::Check() const {
    // The same name and id as SellAllGarageCars::Claim returns; changing one without the other
    // would let a sold showing ask again.
    if (Veltrix::Actions::Instance().IsClaimed({"SellAllGarageCars", sale_.id}))
        return Refusal::Silent(RefusalReason::Claimed);
    if (RewardPending(sale_.rewardAsked, kSellAllRewardPos))
        return Refusal::Silent(RefusalReason::Claimed, "its reward is on its way");
    return std::nullopt;
}

void AskFullPriceSale::Apply() {
    // Set before asking, since the full sale is refused while the flag is off, even if the reward
    // came back within the call.
    sale_.rewardAsked = true;
    if (ask_) ask_();
}

void SellAllGarageCars::Describe(std::string& line) const {
    line += full_ ? "SellAllGarageCars full " : "SellAllGarageCars ";
    line += std::to_string(sale_.id);
}

std::optional<Refusal> SellAllGarageCars::Check() const {
    if (!DataManager::Instance()->GetMapData()) return Refusal::Silent(RefusalReason::Missing);
    if (full_ && !sale_.rewardAsked) return Refusal::Silent(RefusalReason::Missing, "no reward was asked for");
    if (!full_ && RewardPending(sale_.rewardAsked, kSellAllRewardPos))
        return Refusal::Silent(RefusalReason::Claimed, "its reward is on its way");
    return std::nullopt;
}

void SellAllGarageCars::Apply() {
    sale_.rewardAsked = false;
    auto& bus = EventManager::Instance();
    // Read before the cars go: the broadcast below makes an open GarageUI refresh, which has the
    // sell-all view recompute this same total from an empty garage, giving 0.
    const int64_t coins = full_ ? sale_.total.all : sale_.total.eighty;
    DataManager::Instance()->ClearGarageCars();
    bus.Broadcast<EventType::ResetCarGarageData>();
    OpenGaragePointWhenRoom();
    bus.Broadcast<EventType::PlayCoinBloomWithParameter>(static_cast<double>(coins));
    if (leave_) leave_();
}
