// Buildings, rooms, items and staff.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/EventManager.h"
#include "data/config/ConfigManager.h"
#include "data/config/GameConfig.h"
#include "data/state/DataManager.h"
#include "data/state/RepairMathHelper.h"
#include "data/state/StateIds.h"
#include "engine/util/Log.h"
#include "engine/util/Numeric.h"
#include "engine/util/Random.h"

namespace Veltrix::Data {

using Veltrix::EventManager;
using Veltrix::EventType;

namespace {
// Rooms with either id are left out of CountedRooms, so they neither raise nor lower the mean of
// GetAllRoomProcess, even at level 3.
constexpr int kExcludedRoomA = 100101;
constexpr int kExcludedRoomB = 101001;

// A key with no entry reads as 0, so a building, room or item that was not yet written to the
// record looks the same as one stored at level 0.
template <class Map>
int ValueOr0(const Map& dic, int key) {
    const auto* v = dic.get(key);
    return v ? *v : 0;
}
}  // namespace

// ---- queries ----

int DataManager::GetBuildLevel(int buildingId) {
    MapData* map = GetMapData();
    return map ? ValueOr0(map->buildingLvDic, buildingId) : 0;
}

// Level 3 marks a bought building, as BuyBuilding writes it; UnlockBuilding writes 1 for one that
// is open but not yet bought.
bool DataManager::IsBuildBuildingDone(int buildingId) { return GetBuildLevel(buildingId) == 3; }

// The parent building gates the answer: a room stored at 3 still reads as 0 here until its
// building is at 3 as well.
int DataManager::GetRoomLevel(int roomId) {
    MapData* map = GetMapData();
    if (!map || GetBuildLevel(Ids::Parent(roomId)) != 3) return 0;
    return ValueOr0(map->roomLvDic, roomId);
}

bool DataManager::IsRoomUnlocked(int roomId) { return GetRoomLevel(roomId) == 3; }

// Two lookups, first the room's own table and then the item in it; a miss in either gives 0, which
// IsBuyDone takes as not bought.
int DataManager::GetWuPinLevel(int itemId) {
    MapData* map = GetMapData();
    if (!map) return 0;
    const auto* items = map->roomBuildItemLvDic.get(Ids::Parent(itemId));
    return items ? ValueOr0(*items, itemId) : 0;
}

bool DataManager::IsBuyDone(int itemId) { return GetWuPinLevel(itemId) > 0; }

// The pointer leads into the record itself, so a write through it changes the saved icon. It is
// null when there is no map or no icon has the id.
RoomIconData* DataManager::GetCurrentRoomIconData(int roomId) {
    if (MapData* map = GetMapData()) {
        for (auto& icon : map->roomIconDatas)
            if (icon.ID == roomId) return &icon;
    }
    engine::Log::Info("当前房间不存在ID为" + std::to_string(roomId) + "的ID");
    return nullptr;
}

RepairItemInfo* DataManager::GetRepairItemInfoByID(int itemId) {
    if (MapData* map = GetMapData())
        if (RepairItemInfo* info = map->repairItemDic.get(itemId)) return info;
    engine::Log::Error("当前物品ID不存在" + std::to_string(itemId));
    return nullptr;
}

// Looks the item up directly and not through GetRepairItemInfoByID, so a missing item gives 0
// without an error log.
int DataManager::GetRepairItemLevel(int itemId) {
    MapData* map = GetMapData();
    if (!map) return 0;
    const RepairItemInfo* info = map->repairItemDic.get(itemId);
    return info ? info->level : 0;
}

// The pointers refer to the entries inside repairItemDic, not to copies.
std::vector<RepairItemInfo*> DataManager::GetCurrentRoomItemsInfo(int roomId) {
    std::vector<RepairItemInfo*> result;
    MapData* map = GetMapData();
    if (!map) return result;
    for (auto& [id, info] : map->repairItemDic)
        if (Ids::FirstSixDigits(id) == roomId) result.push_back(&info);
    return result;
}

// The lowest answer for a missing map or staff entry is grade 1, not 0.
int DataManager::GetWorkerLv(int roomId) {
    MapData* map = GetMapData();
    if (!map) return 1;
    const RepairItemInfo* staff = map->repairItemDic.get(Ids::Child(roomId, Ids::kStaffSuffix));
    return staff ? staff->grade : 1;
}

// Staff of a room that IsRoomUnlocked rejects are left out, so GetStaffMoney charges no salary for
// a room that is unbought or whose building is not at level 3.
std::vector<RepairItemInfo*> DataManager::GetAllStaffs() {
    std::vector<RepairItemInfo*> result;
    MapData* map = GetMapData();
    if (!map) return result;
    for (auto& [id, info] : map->repairItemDic)
        if (info.isWokrer && IsRoomUnlocked(Ids::FirstSixDigits(id))) result.push_back(&info);
    return result;
}

int DataManager::GetStaffMoney() {
    int sum = 0;
    for (const RepairItemInfo* staff : GetAllStaffs()) sum += staff->staffSalary;
    return sum;
}

float DataManager::GetCurrentRoomProcess(int roomId) {
    const auto items = GetCurrentRoomItemsInfo(roomId);
    if (items.empty()) {
        // No items: the average would be 0 / 0.
        engine::Log::Error("GetCurrentRoomProcess: room " + std::to_string(roomId) + " has no items");
        return 0.0f;
    }
    int sum = 0;
    for (const RepairItemInfo* info : items) sum += info->level;
    // Each item counts for up to 100 points. Two items at levels 50 and 25 give 75 of 200, which
    // is 37.5 and is floored to 37.
    const int full = static_cast<int>(items.size()) * 100;
    return std::floor(static_cast<float>(sum) / static_cast<float>(full) * 100.0f);
}

namespace {
// The rooms that count in the mean progress.
std::vector<int> CountedRooms(const MapData& map) {
    std::vector<int> rooms;
    for (const auto& [room, level] : map.roomLvDic)
        if (level == 3 && room != kExcludedRoomA && room != kExcludedRoomB) rooms.push_back(room);
    return rooms;
}
}  // namespace

// A plain mean over rooms, not weighted by how many items each holds: rooms at 37 and 60 give
// 48.5. A counted room without items adds 0 and logs an error.
float DataManager::GetAllRoomProcess() {
    MapData* map = GetMapData();
    const std::vector<int> rooms = map ? CountedRooms(*map) : std::vector<int>{};
    if (rooms.empty()) {
        engine::Log::Error("GetAllRoomProcess: no room counts");
        return 0.0f;
    }
    float sum = 0.0f;
    for (int room : rooms) sum += GetCurrentRoomProcess(room);
    return sum / static_cast<float>(rooms.size());
}

bool DataManager::WorkerDialogIsGood(int roomId) {
    MapData* map = GetMapData();
    // Tested first so that a map with no counted room answers false without the error log of
    // GetAllRoomProcess.
    if (!map || CountedRooms(*map).empty()) return false;
    return GetCurrentRoomProcess(roomId) >= GetAllRoomProcess();
}

// The draw comes before the null checks, so a call uses up one random number even when it then
// returns false for want of a map or item.
bool DataManager::RepairTroubleIsPrefect(int itemId) {
    const float r = engine::Random::Shared().FloatInclusive(0.0f, 100.0f);
    MapData* map = GetMapData();
    const RepairItemInfo* info = GetRepairItemInfoByID(itemId);
    if (!map || !info) return false;
    // Both terms are fractions of 1: 0.25 from the item and 0.5 from talents make 0.75, which wins
    // when the draw is below 75. The strict comparison means a chance of 0 cannot win, even on a
    // draw of 0.
    const double p = info->repairCarPerfectPercent1 + static_cast<double>(map->tianFuSkillValue.repairePerfectAddFactor);
    return p * 100.0 > static_cast<double>(r);
}

int DataManager::GetRepairTroubleAddScore(int itemId) { return RepairMathHelper::Instance()->RepairCarExtraScore(itemId); }

float DataManager::GetRepairTroubleTimeFactor(int itemId) {
    return RepairMathHelper::Instance()->SaleCarTime(itemId) / 10.0f;
}

int DataManager::GetCustomerRankScore(bool isCreate) {
    // The factor acts as a percentage: at 20, the draws 0 to 19 out of 0 to 99 give a customer
    // with no score demand. When isCreate is false nothing is drawn.
    if (isCreate && engine::Random::Shared().IntInclusive(0, 99) < GameConfig::CUSTOMER_SCORE_NO_LIMIT_FACTOR) return 0;
    MapData* map = MapFor("GetCustomerRankScore");
    if (!map) return 0;
    // Talents lower the demand by a fraction: a reduction of 0.25 on a score of 50 leaves 37.5,
    // cut to 37.
    const float keep = 1.0f - map->tianFuSkillValue.customerNeedScoreReduceFactor;
    return engine::TruncToInt(keep * static_cast<float>(map->customerRankeScore));
}

// ---- changes ----

void DataManager::BuyBuilding(int buildingId) {
    MapData* map = MapFor("BuyBuilding");
    if (!map) return;
    const auto* row = ConfigManager::Instance().GetBuild(buildingId);
    // Must be stored before BuyRoom runs: that call ends up in SetRoomStateUnlockForLY, which
    // would put the first room back to 1 if this building were still at 1.
    map->buildingLvDic.insert_or_assign(buildingId, 3);
    BuyRoom(Ids::Child(buildingId, 1), false);
    // An unlockID of -999 means the row unlocks nothing; type 1 means the id names a building.
    if (row && row->unlockID != -999 && row->unlockType == 1) UnlockBuilding(row->unlockID);
    // BuyRoom has already run this once, but before the building above was unlocked; this second
    // pass opens the first room of that new building.
    SetRoomStateUnlockForLY();
}

void DataManager::BuyRoom(int roomId, bool isBuiedBuilding) {
    MapData* map = MapFor("BuyRoom");
    if (!map) return;
    const auto* row = ConfigManager::Instance().GetRoom(roomId);
    SetDropDropPartAtRepaireAreaPinZhiMax(roomId);
    map->roomLvDic.insert_or_assign(roomId, 3);
    map->roomLvDoneDic.insert_or_assign(roomId, 3);
    // Sent after the insert, so the count includes this room. As roomLvDoneDic is keyed by room,
    // buying the same one again does not raise it.
    engine::Seam<Analytics>().SendRoomBuildEvent(roomId, static_cast<int>(map->roomLvDoneDic.size()));
    AddBuiedRoomWuPin(roomId);
    // Type 2 unlocks another room and type 1 a building. The isBuiedBuilding flag only decides
    // whether the room unlock is broadcast; BuyBuilding passes false.
    if (row && row->unlockID != -999) {
        if (row->unlockType == 2)
            UnlockRoom(row->unlockID, isBuiedBuilding);
        else if (row->unlockType == 1)
            UnlockBuilding(row->unlockID);
    }
    SetRoomStateUnlockForLY();
    // A purchase during a running speed-up announces the effect again with the time still left,
    // cut to a whole number (12.7 becomes 12). If the timer is gone, nothing is sent.
    if (isSpeedUping) {
        if (const std::optional<float> left = engine::Seam<TimerRegistry>().TimeLeft(isSpeedUpingTimerID))
            EventManager::Instance().Broadcast<EventType::ShowAllSceneSpeedUpEF>(static_cast<float>(engine::TruncToInt(*left)));
    }
}

void DataManager::UnlockBuilding(int buildingId) {
    MapData* map = MapFor("UnlockBuilding");
    if (!map) return;
    map->buildingLvDic.insert_or_assign(buildingId, 1);
    EventManager::Instance().Broadcast<EventType::G_Update_Building>(buildingId);
}

void DataManager::UnlockRoom(int roomId, bool needSendRoomUpdate) {
    MapData* map = MapFor("UnlockRoom");
    if (!map) return;
    map->roomLvDic.insert_or_assign(roomId, 1);
    if (needSendRoomUpdate) EventManager::Instance().Broadcast<EventType::G_Update_Room>(roomId);
}

void DataManager::SetRoomStateUnlockForLY() {
    MapData* map = MapFor("SetRoomStateUnlockForLY");
    if (!map) return;
    std::vector<int> unlocked;
    for (const auto& [building, level] : map->buildingLvDic)
        if (level == 1) unlocked.push_back(building);
    // Overwrites whatever level the first room had. Buildings at 3 were not collected, so their
    // rooms keep their levels.
    for (int building : unlocked) map->roomLvDic.insert_or_assign(Ids::Child(building, 1), 1);
}

void DataManager::AddBuiedRoomWuPin(int roomId) {
    MapData* map = MapFor("AddBuiedRoomWuPin");
    if (!map) return;
    auto items = ConfigManager::Instance().GetRoomItemInitLvDic(roomId);
    // The ids are copied out first because the table itself is moved into the record before the
    // scores are raised.
    std::vector<int> ids;
    for (const auto& [id, level] : items) ids.push_back(id);
    // Replaces the room's whole item table, so running this again for the same room puts its items
    // back to their configured starting levels.
    map->roomBuildItemLvDic.insert_or_assign(roomId, std::move(items));
    for (int id : ids) SetCustomerRankScore(id);
}

void DataManager::SetCustomerRankScore(int itemId) {
    MapData* map = MapFor("SetCustomerRankScore");
    if (!map) return;
    const auto* row = ConfigManager::Instance().GetWuPinForRank(itemId);
    if (!row) {
        engine::Log::Error("数据为空");
        return;
    }
    // The score can only rise here: with 40 stored, an item worth 30 changes nothing.
    map->customerRankeScore = std::max(map->customerRankeScore, row->rankScore);
}

void DataManager::SetDropDropPartAtRepaireAreaPinZhiMax(int roomId) {
    MapData* map = MapFor("SetDropDropPartAtRepaireAreaPinZhiMax");
    if (!map) return;
    // The room's first item carries the part quality. A row with -999 leaves the earlier quality
    // in place; any other value replaces it, even a higher one.
    const auto* row = ConfigManager::Instance().GetWuPinForRank(Ids::Child(roomId, 1));
    if (row && row->pingzhi != -999) map->tianFuSkillValue.dropPartPinzhi = row->pingzhi;
}

void DataManager::AddWuPinState(int itemId) {
    MapData* map = MapFor("AddWuPinState");
    if (!map) return;
    const int room = Ids::Parent(itemId);
    auto* items = map->roomBuildItemLvDic.get(room);
    if (!items) {
        engine::OrderedMap<int, int> fresh;
        fresh.insert_or_assign(itemId, 1);
        map->roomBuildItemLvDic.insert_or_assign(room, std::move(fresh));
        return;
    }
    // A first purchase stores 1 and later ones add 1 up to the cap of 4, so an item at 4 stays
    // there.
    if (int* state = items->get(itemId))
        *state = std::min(*state + 1, 4);
    else
        items->insert_or_assign(itemId, 1);
}

}  // namespace Veltrix::Data
