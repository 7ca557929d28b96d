// Cars: the garage of repaired cars, payment, group buy, the collection and the
// bargain lines.
#include <algorithm>
#include <string>

#include "core/EventManager.h"
#include "engine/util/Format.h"
#include "data/config/ConfigManager.h"
#include "data/config/GameConfig.h"
#include "data/state/DataManager.h"
#include "data/state/StateIds.h"
#include "engine/util/Log.h"
#include "engine/util/Numeric.h"
#include "engine/util/Random.h"

namespace Veltrix::Data {

using Veltrix::EventManager;
using Veltrix::EventType;

namespace {
// Rooms with a lower id count as repair rooms in GetRepairTroubleRandomScore; this id and those
// above it use the wash scores.
constexpr int kFirstWashRoom = 100701;

void BroadcastGarage() { EventManager::Instance().Broadcast<EventType::RefreshCarGarage>(); }

// True closes the garage point and false opens it.
void SetGarageWaypointLocked(bool locked) {
    EventManager::Instance().Broadcast<EventType::VoPath_Dynamic_Unlock_Target>(GameConfig::CAR_GARAGE_POINT, locked);
}

// The entry at index of a list from the tables, or 0 with an error log when the
// list is too short.
int EntryOr0(const std::vector<int>& list, int index, std::string_view what, int id) {
    // The sign is tested before the cast, since a negative index turned into size_t would become a
    // huge number. An index of -1 comes from a car that is not in the collection.
    if (index >= 0 && static_cast<size_t>(index) < list.size()) return list[static_cast<size_t>(index)];
    engine::Log::Error(std::string(what) + " of car " + std::to_string(id) + " has no entry " + std::to_string(index));
    return 0;
}

// A saved car may have no type set; it then does not count as special.
bool IsTeShu(const CarDataSave& car) { return car.carType && *car.carType == "teshu"; }
}  // namespace

// ---- garage ----

void DataManager::CarGarageInCar(std::shared_ptr<CarSaveData> data, bool isCount) {
    MapData* map = MapFor("CarGarageInCar");
    if (!map || !data) return;
    map->mCarSaveList.push_back(data);
    CalculateMinGetForTongJiPanel(data->score);
    CalculateMinGetForCoinXiShu(data->score);
    // With isCount false the car is stored and enters the income figures without adding to the
    // repaired total. The perfect counter below does not depend on that flag.
    if (isCount) CountRepairedCar(1);
    if (data->isPrefect) CountRepairedPerfectCar(1);
    BroadcastGarage();
    // Tested after the car was added, so the one that takes the last place closes the point and
    // also triggers the tip sent by CarGarageIsFull.
    if (CarGarageIsFull()) SetGarageWaypointLocked(true);
}

void DataManager::CarGarageOutCar(std::shared_ptr<CarSaveData> data) {
    MapData* map = MapFor("CarGarageOutCar");
    if (!map || !data) return;
    auto& list = map->mCarSaveList;
    // Removal compares pointers, not contents, so another car with the same id and score stays.
    // The sale is counted below even if the garage did not hold the car.
    list.erase(std::remove(list.begin(), list.end(), data), list.end());
    CountSaleCar(1);
    if (data->isPrefect) CountTaskSalePerfectCarCount(1);
    // The type comes from the car table; a car without a row there still counts as a sale, but
    // under no type.
    if (const auto* row = ConfigManager::Instance().GetCarConfigDataById(data->id)) {
        const std::string& type = row->carType;
        if (type == "suv")
            CountTaskSaleSuvCarCount(1);
        else if (type == "pika")
            CountTaskSalePkCarCount(1);
        else if (type == "paoche")
            CountTaskSalePcCarCount(1);
        else if (type == "jiaoche")
            CountTaskSaleJcCarCount(1);
        else if (type == "teshu")
            CountTaskSaleSpecialCarCount(1);
    }
    BroadcastGarage();
    if (!CarGarageIsFull()) SetGarageWaypointLocked(false);
}

bool DataManager::RemoveGarageCar(const std::shared_ptr<CarSaveData>& data) {
    MapData* map = MapFor("RemoveGarageCar");
    if (!map || !data) return false;
    auto& list = map->mCarSaveList;
    const auto at = std::find(list.begin(), list.end(), data);
    if (at == list.end()) return false;
    // The caller's reference may be the very list element being erased. After the erase it could
    // name a neighbouring car, so the held list is searched with this copy.
    const std::shared_ptr<CarSaveData> keep = data;  // the list may hold the last reference
    list.erase(at);
    auto& held = map->mCarSellList;
    held.erase(std::remove(held.begin(), held.end(), keep), held.end());
    BroadcastGarage();
    return true;
}

void DataManager::ClearGarageCars() {
    MapData* map = MapFor("ClearGarageCars");
    if (!map) return;
    map->mCarSaveList.clear();
    map->mCarSellList.clear();
    BroadcastGarage();
}

// Not a silent query: each call that finds the garage full also broadcasts the tip. The test is
// >=, so a list longer than the limit counts as full too.
bool DataManager::CarGarageIsFull() {
    MapData* map = MapFor("CarGarageIsFull");
    if (!map) return false;
    const bool full = static_cast<int>(map->mCarSaveList.size()) >= map->garage.maxCount;
    if (full) EventManager::Instance().Broadcast<EventType::ShowCarCountMaxTip>();
    return full;
}

// The limit itself is not changed here; a raised maxCount has to be in the record before the call,
// which then opens the point if there is room.
void DataManager::AddCarGarageMaxCount() {
    if (!GetMapData()) return;
    if (!CarGarageIsFull()) SetGarageWaypointLocked(false);
}

void DataManager::RestoreCarGaragePoint() {
    MapData* map = MapFor("RestoreCarGaragePoint");
    if (!map) return;
    // Not through CarGarageIsFull: a load is no moment for its garage-full tip.
    SetGarageWaypointLocked(static_cast<int>(map->mCarSaveList.size()) >= map->garage.maxCount);
}

bool DataManager::ChangZhangDialogIsGood() {
    MapData* map = MapFor("ChangZhangDialogIsGood");
    if (!map) return false;
    // Good means less than half full: with a limit of 5, two cars pass and three do not; with a
    // limit of 4, two cars are exactly half and fail.
    return map->garage.maxCount * 0.5 > static_cast<double>(map->mCarSaveList.size());
}

int DataManager::CustomerBuyCarCost(int carScore, int triggerItemId) {
    MapData* map = MapFor("CustomerBuyCarCost");
    if (!map || !systemData) return 0;
    const float f = map->tianFuSkillValue.carSellFinalPriceFactor;
    const RepairItemInfo* payPoint = GetRepairItemInfoByID(triggerItemId);
    // Without a pay point the sale still goes through, just with no fee.
    const int fee = payPoint ? payPoint->ShouXuMoney : 0;
    // The talent factor raises only the car's score, not the fee: a fee of 20, a factor of 0.25
    // and a score of 100 give 20 + 125 = 145. The profit buff then multiplies the whole sum, so a
    // buff of 2 pays 290.
    const int v = engine::TruncToInt(static_cast<float>(fee) + (f + 1.0f) * static_cast<float>(carScore));
    // Multiplied in 64 bits and clamped before narrowing, as the product of two ints may not fit
    // in an int. The amount credited and the amount returned are the same.
    const long long product = static_cast<long long>(systemData->doubleProfitBuff) * v;
    const int amount = static_cast<int>(std::clamp<long long>(product, INT32_MIN, INT32_MAX));
    Currency().AddCoin(engine::BigInt(amount));
    return amount;
}

// ---- group buy ----

bool DataManager::TuanGouEventTriggerEnable() {
    MapData* map = GetMapData();
    // A group buy needs at least two stored cars.
    return map && map->mCarSaveList.size() > 1;
}

void DataManager::CacheTuanGouCar() {
    MapData* map = MapFor("CacheTuanGouCar");
    if (!map) return;
    auto& garage = map->mCarSaveList;
    // Sorts the garage list itself, cheapest first, so the new order stays after the group buy.
    // Cars with equal scores keep their relative order.
    std::stable_sort(garage.begin(), garage.end(), [](const auto& a, const auto& b) { return a->score < b->score; });
    map->mCarSellList.clear();
    // Takes fewer when the garage is short. With scores 50, 20 and 35 and a count of 2, the cars
    // at 20 and 35 are held.
    const size_t bound = std::min(garage.size(), static_cast<size_t>(GameConfig::TUAN_GOU_CAR_COUNT));
    for (size_t i = 0; i < bound; ++i) {
        // Both lists share the same car objects, so the mark shows in the garage as well; the cars
        // stay there until TuanGouSuccess.
        garage[i]->isBindTuanGou = true;
        map->mCarSellList.push_back(garage[i]);
    }
    BroadcastGarage();
}

void DataManager::TuanGouSuccess() {
    MapData* map = MapFor("TuanGouSuccess");
    if (!map) return;
    auto& garage = map->mCarSaveList;
    // A held car that has already left the garage is simply not found. The held list keeps its
    // entries here; the next CacheTuanGouCar empties it before filling it.
    for (const auto& sold : map->mCarSellList)
        garage.erase(std::remove(garage.begin(), garage.end(), sold), garage.end());
    BroadcastGarage();
    if (!CarGarageIsFull()) SetGarageWaypointLocked(false);
}

void DataManager::TuanGouFail() {
    MapData* map = MapFor("TuanGouFail");
    if (!map) return;
    // Clears the mark on the whole garage, not only on the held cars, so no stored car stays
    // bound.
    for (const auto& car : map->mCarSaveList) car->isBindTuanGou = false;
    map->mCarSellList.clear();
    BroadcastGarage();
}

// ---- job score ----

int DataManager::GetRepairTroubleRandomScore(int carId, int itemId, bool isPrefect) {
    const auto* row = ConfigManager::Instance().GetCarConfigDataById(carId);
    if (!row) {
        engine::Log::Info(engine::Format(" CarConfigDataByID 没有找到 ID： {0} 的数据 ", carId));
        return 0;
    }
    const bool repairRoom = Ids::Parent(itemId) < kFirstWashRoom;
    const std::vector<int>& scores = repairRoom ? row->RepairScore : row->WashScore;
    // Levels start at 1 and the list at 0: a level 2 car reads entry 1, while a car not in the
    // collection has level 0 and gives -1.
    const int index = GetCarLevel(carId) - 1;
    // Kept apart from the value because EntryOr0 returns 0 for a missing entry, and the draw below
    // would then get the empty range 1 to -1.
    const bool listed = index >= 0 && static_cast<size_t>(index) < scores.size();
    const int v = EntryOr0(scores, index, repairRoom ? "RepairScore" : "WashScore", carId);
    if (isPrefect || !listed) return v;  // a missing entry adds nothing
    // An imperfect job earns less than the full entry: an entry of 10 pays 10 when perfect and 1
    // to 9 otherwise.
    return engine::Random::Shared().IntInclusive(1, v - 1);
}

// ---- collection ----

int DataManager::GetCarLevel(int carId) {
    const CarDataSave* car = GetCarSaveData(carId);
    return car ? car->level : 0;
}

// Points into the record, so SaveCarExp changes the saved car through it. Null means the car is
// not in the collection, which GetCarLevel turns into level 0.
CarDataSave* DataManager::GetCarSaveData(int carId) {
    MapData* map = GetMapData();
    return map ? map->carSaveDict.get(carId) : nullptr;
}

bool DataManager::IsUnlockCar(const RowPakSpace::CarConfigData& car) {
    MapData* map = GetMapData();
    if (!map) return false;
    const auto* ids = map->haveUnlockCarIDDict.get(car.carLevel);
    return ids && std::find(ids->begin(), ids->end(), car.ID) != ids->end();
}

void DataManager::UnlockCar(const RowPakSpace::CarConfigData& car) {
    MapData* map = MapFor("UnlockCar");
    if (!map) return;
    auto* ids = map->haveUnlockCarIDDict.get(car.carLevel);
    // The first car of a carLevel has no list yet, so an empty one is inserted and looked up again
    // to get a pointer to the stored copy.
    if (!ids) {
        map->haveUnlockCarIDDict.insert_or_assign(car.carLevel, std::vector<int>{});
        ids = map->haveUnlockCarIDDict.get(car.carLevel);
    }
    ids->push_back(car.ID);
    nowUnlockCariId = car.ID;
    // For a car not yet saved this creates the entry at level 1; the 1 passed as addLv is used
    // only when an entry exists.
    SaveCarData(car, 1);
    engine::Seam<Analytics>().SendCarPuTongNumEvent();
    // Comes last so that the save includes both the unlocked id and the car's entry.
    Save();
}

void DataManager::SaveCarData(const RowPakSpace::CarConfigData& car, int addLv) {
    MapData* map = MapFor("SaveCarData");
    if (!map) return;
    CarDataSave* saved = map->carSaveDict.get(car.ID);
    if (!saved) {
        CarDataSave fresh;
        fresh.level = 1;
        fresh.expHave = 0;
        fresh.expNeed = EntryOr0(car.costExArr, 0, "costExArr", car.ID);
        fresh.carType = car.carType;
        map->carSaveDict.insert_or_assign(car.ID, fresh);
        saved = map->carSaveDict.get(car.ID);
    } else {
        // Pays the cost of the level just finished and carries the rest over: 130 held against 100
        // needed leaves 30. It has to run before expNeed is replaced below.
        saved->expHave = std::max(0, saved->expHave - saved->expNeed);
        saved->level += addLv;
        // Level 2 reads entry 1 and level 3 reads entry 2. A level above 3 is held to entry 2, so
        // the lookup does not go past the third cost.
        saved->expNeed = EntryOr0(car.costExArr, std::min(3, saved->level) - 1, "costExArr", car.ID);
    }
    // Level 4 is the ceiling. Experience is set equal to the need there, so a finished car shows
    // as full.
    if (saved->level > 3) {
        saved->level = 4;
        saved->expHave = saved->expNeed;
    }
    engine::Seam<Analytics>().SendCalAllLevelEvent();
}

// Only adds experience and does not raise the level; that is left to SaveCarData. True means the
// amount was stored, not that the car has enough for the next level.
bool DataManager::SaveCarExp(const RowPakSpace::CarConfigData& car, int exp) {
    if (exp < 0) {
        engine::Log::Error("SaveCarExp: negative experience " + std::to_string(exp));
        return false;
    }
    CarDataSave* saved = GetCarSaveData(car.ID);
    if (!saved) return false;
    saved->expHave += exp;
    return true;
}

bool DataManager::IsMaxLvCar(int carId) {
    const CarDataSave* car = GetCarSaveData(carId);
    return car && car->level > 3;
}

float DataManager::GetCurCarPrice(int carId) {
    const auto* row = ConfigManager::Instance().GetCarConfigDataById(carId);
    if (!row) {
        engine::Log::Error("GetCurCarPrice: no car " + std::to_string(carId));
        return 0.0f;
    }
    const CarDataSave* car = GetCarSaveData(carId);
    // Entry 0 is the price of a car not in the collection. Levels 1 and 2 read their own entry,
    // and both 3 and 4 read entry 3.
    const int index = car ? std::min(car->level, 3) : 0;
    return static_cast<float>(EntryOr0(row->carScoreShangxian, index, "carScoreShangxian", carId));
}

std::vector<int> DataManager::GetUnlockCarList() {
    std::vector<int> result;
    if (MapData* map = GetMapData())
        for (const auto& [level, ids] : map->haveUnlockCarIDDict) result.insert(result.end(), ids.begin(), ids.end());
    return result;
}

int DataManager::GetCarMaxLevel() {
    int count = 0;
    if (MapData* map = GetMapData())
        for (const auto& [level, ids] : map->haveUnlockCarIDDict)
            if (ids.size() > 3) ++count;
    return std::min(1 + count, 4);
}

int DataManager::GetCarNumByCarPinZhi(int carLevel) {
    MapData* map = GetMapData();
    if (!map) return 0;
    const auto* ids = map->haveUnlockCarIDDict.get(carLevel);
    return ids ? static_cast<int>(ids->size()) : 0;
}

bool DataManager::AllCarUnlockDone() {
    MapData* map = GetMapData();
    // Counts saved cars against a fixed 20, not against the car table, so a change in the number
    // of cars has to be made here too.
    return map && map->carSaveDict.size() >= 20;
}

int DataManager::GetUnlockCarNum() {
    MapData* map = GetMapData();
    return map ? static_cast<int>(map->carSaveDict.size()) : 0;
}

int DataManager::GetTeShuCarUnlockNum() {
    int count = 0;
    if (MapData* map = GetMapData())
        for (const auto& [id, car] : map->carSaveDict)
            if (IsTeShu(car)) ++count;
    return count;
}

int DataManager::GetTaskCarNum(int taskType) {
    if (!systemData) return 0;
    switch (taskType) {
        case 1: return systemData->TaskRepairCarCount;
        case 2: return systemData->TaskWashCarCount;
        case 3: return systemData->TaskSalePkCarCount;
        case 4: return systemData->TaskSalePcCarCount;
        case 5: return systemData->TaskSaleJcCarCount;
        case 6: return systemData->TaskSalePerfectCarCount;
        case 7: return systemData->TaskSaleSpecialCarCount;
        default: return 0;
    }
}

// ---- bargain lines ----

int DataManager::GetDiaForBargain(int wordType) {
    MapData* map = GetMapData();
    const std::vector<int>* lines = map ? map->diaBargainDict.get(wordType) : nullptr;
    if (!lines || lines->empty()) {
        engine::Log::Error("没有找见对应的对话类型");
        return 0;
    }
    // The list of used lines is shared by the word types, so an id that appears under two types
    // counts as used in both.
    auto used = [this](int id) {
        return std::find(haveUsedDiaStridList.begin(), haveUsedDiaStridList.end(), id) != haveUsedDiaStridList.end();
    };
    const bool anyUnused = std::any_of(lines->begin(), lines->end(), [&](int id) { return !used(id); });
    const int size = static_cast<int>(lines->size());
    int id = (*lines)[static_cast<size_t>(engine::Random::Shared().IntExclusive(0, size))];
    // Once every line of the type has been said, a used one is said again.
    while (anyUnused && used(id)) id = (*lines)[static_cast<size_t>(engine::Random::Shared().IntExclusive(0, size))];
    // A repeated line is not added again, so the list holds each id once.
    if (!used(id)) haveUsedDiaStridList.push_back(id);
    return id;
}

}  // namespace Veltrix::Data
