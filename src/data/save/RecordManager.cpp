/*
 * Loads, creates and saves the game's system record, and sends progress figures to the analytics
 * bridge. LoadSystemRecord either keeps the stored record or builds a new one from the
 * configuration tables, then HandOver gives it to DataManager and repairs what an earlier session
 * left open. DataManager shares ownership of the record, while _mapData is a plain pointer into it
 * and must be set again whenever the record is replaced. SaveSystemRecord reports a failed write
 * through its result and a stored message, so the game can go on.
 */
#include "data/save/RecordManager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/DorvTool.h"
#include "core/VoSave.h"
#include "data/config/ConfigManager.h"
#include "data/save/RecordLayout.h"
#include "data/save/SaveSeams.h"
#include "data/state/DataManager.h"
#include "engine/io/SaveError.h"
#include "engine/util/BigInt.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"

namespace Veltrix {

using Data::DataManager;
using VoWork::VoSave;

namespace {

bool Contains(const std::vector<int>& list, int v) { return std::find(list.begin(), list.end(), v) != list.end(); }

// A table fault in one row must not stop a new game: log it and use 0.
template <class F>
int OrZero(F f, int itemId, std::string_view what) {
    // Only std::out_of_range is turned into 0; any other exception still reaches the caller.
    try {
        return f();
    } catch (const std::out_of_range&) {
        engine::Log::Error("RecordManager: item " + std::to_string(itemId) + " has no cost row for its " +
                           std::string(what));
        return 0;
    }
}

}  // namespace

std::shared_ptr<SystemData> RecordManager::LoadSystemRecord(bool startNewGame) {
    VoSave& save = VoSave::Instance();
    if (!save.RecordPath()) throw std::logic_error("RecordManager: no record file selected");
    const std::string file = *save.RecordPath();

    // Both throw for a file that cannot be read, before anything is written.
    const bool hadRecord = save.Settings().KeyExists(SaveKey, file);
    // The key must be looked up before this call, because loading a missing key writes a fresh
    // record and the key would then always be found.
    SystemData stored = RecordLayout::Load(save, SaveKey);
    // The backup is made once the record has proved readable and before CreateSystemData can
    // overwrite it. A record that was only just written is not backed up.
    if (hadRecord) save.CreateRecordBackup();

    // A stored record is kept only if it was fully set up and its completed guides include 1001. A
    // player who left before that point starts over, even without asking for a new game.
    const bool keep = !startNewGame && stored.isInit && Contains(stored.completeGuideList, 1001);
    if (keep) {
        _systemData = std::make_shared<SystemData>(std::move(stored));
    } else {
        CreateSystemData();
    }
    HandOver();
    return _systemData;
}

void RecordManager::HandOver() {
    DataManager* dm = DataManager::Instance();
    // DataManager must hold the new record before GetMapData is called, or the pointer would come
    // from the previous record.
    dm->systemData = _systemData;
    _mapData = dm->GetMapData();
    if (!_mapData) {
        engine::Log::Error("RecordManager: the record holds no map " + std::to_string(_systemData->curMapId));
        return;
    }
    const ConfigManager& config = ConfigManager::Instance();

    // Parts held for a merge that never happened go back to the inventory.
    for (int id : _systemData->willUseCardMergeList) {
        if (const auto* part = config.GetCardByID(id)) dm->SavePart(*part, true);
        else engine::Log::Warning("RecordManager: unknown part " + std::to_string(id) + " held for a merge dropped");
    }
    // Cleared after the parts went back, so the next load does not return them a second time.
    _systemData->willUseCardMergeList.clear();
    SettlePendingMerge();

    dm->SetRoomStateUnlockForLY();

    // Ids are collected first and scored after the loop, so scoring cannot disturb the walk over
    // repairItemDic.
    std::vector<int> ranked;
    for (const auto& [id, info] : _mapData->repairItemDic) {
        if (info.level == 0) continue;
        try {
            // An id that gives no valid room throws; that item is logged and left out while the
            // others are still ranked.
            if (dm->GetRoomLevel(DorvTool::Minus2Char(id)) == 3) ranked.push_back(id);
        } catch (const std::exception&) {
            engine::Log::Warning("RecordManager: item id " + std::to_string(id) + " names no room");
        }
    }
    for (int id : ranked) dm->SetCustomerRankScore(id);

    dm->SetAIMoveSpeed(1);
    ForOldUser();
}

// Finishes a failed merge that the player never confirmed. Each known part is paid out in coins,
// except that with the reborn skill one part drawn at random is returned instead.
void RecordManager::SettlePendingMerge() {
    std::vector<int>& pending = _systemData->pendingMergeCardList;
    if (pending.empty()) return;
    DataManager* dm = DataManager::Instance();
    const ConfigManager& config = ConfigManager::Instance();
    const int count = static_cast<int>(pending.size());
    // The draw is a position from 1 to count, and -999 matches none. With three parts and a draw
    // of 2, the part at index 1 is returned and the other two become coins.
    const int saved = dm->HaveRebornSkill() ? engine::Random::Shared().IntInclusive(1, count) : -999;
    for (int i = 0; i < count; ++i) {
        const auto* part = config.GetCardByID(pending[static_cast<size_t>(i)]);
        if (!part) {
            engine::Log::Warning("RecordManager: unknown part " + std::to_string(pending[static_cast<size_t>(i)]) +
                                 " of an unconfirmed merge dropped");
            // An unknown part gives neither coins nor a return, even when it was the one drawn;
            // the draw is not repeated.
            continue;
        }
        if (i + 1 == saved) dm->SavePart(*part, false);
        else dm->Currency().AddCoin(engine::BigInt::FromDouble(dm->GetCoinByMinGet(part->failReturnCoin)));
    }
    engine::Log::Info("RecordManager: an unconfirmed merge of " + std::to_string(count) + " parts settled");
    // The list is emptied before the save, so the written record holds the payout and the empty
    // list together and the next load does not pay again.
    pending.clear();
    SaveSystemRecord();
}

// Fills the collection of parts ever owned from the current inventory. It runs only while that
// collection is empty, so later loads leave a filled one alone.
void RecordManager::ForOldUser() {
    DataManager* dm = DataManager::Instance();
    MapData* map = dm->GetMapData();
    if (!map || !map->partHadDoneDict.empty()) return;
    // The ids are copied out first, so SavePartForTask may change the map without invalidating the
    // loops over partDict.
    std::vector<int> ids;
    for (const auto& [slot, qualities] : map->partDict)
        for (const auto& [quality, list] : qualities) ids.insert(ids.end(), list.begin(), list.end());
    const ConfigManager& config = ConfigManager::Instance();
    for (int id : ids) {
        if (const auto* part = config.GetCardByID(id)) dm->SavePartForTask(*part);
        else engine::Log::Warning("RecordManager: unknown part " + std::to_string(id) + " left out of the parts ever had");
    }
}

// Builds a new record for map 1 and saves it. The map is filled as a local value and then moved
// into the record; the steps after that work through _mapData. DataManager does not see the record
// until HandOver.
void RecordManager::CreateSystemData() {
    const ConfigManager& config = ConfigManager::Instance();
    const RowPakSpace::Table& table = *config.Config();
    constexpr int kMap = 1;

    MapData map;
    map.buildingLvDic = config.GetMapBuildingInitLvDic(kMap);
    map.roomLvDic = config.GetMapRoomInitLvDic(kMap);
    map.roomLvDoneDic = config.GetMapRoomInitDone(kMap);
    for (const auto& [room, level] : map.roomLvDic)
        if (level == 3) map.roomBuildItemLvDic.insert_or_assign(room, config.GetRoomItemInitLvDic(room));

    for (const RowPakSpace::WupinConfigData* row : config.GetAllRepairItem()) {
        RepairItemInfo info;
        info.ID = row->ID;
        info.grade = row->level;
        info.goodsType = row->goodsTypeEnum;
        info.aboutExtraGoods = row->extraGoodsList;
        info.isWokrer = row->isWokrer;
        info.staffSalary = OrZero([&] { return config.GetStaffSalary(row->ID); }, row->ID, "salary");
        // Turns the row's grade into a starting level: grade 2 gives 11, grade 3 gives 31 and
        // grade 4 gives 61. Only grades 0 and 1 set currentLevel as well; the others keep its
        // default, and the price pass below reads that value.
        switch (row->level) {
            case 0: info.level = 0; info.currentLevel = 0; break;
            case 1: info.level = 1; info.currentLevel = 1; break;
            case 2: info.level = 11; break;
            case 3: info.level = 31; break;
            case 4: info.level = 61; break;
            default:
                engine::Log::Error("数据配置错误，超出标准的数值" + std::to_string(row->level));
                info.level = 0;
                break;
        }
        map.repairItemDic.insert(row->ID, std::move(info));
    }

    for (const RowPakSpace::RoomConfigData& row : table.RoomConfigData) {
        RoomIconData icons;
        icons.ID = row.ID;
        // Locks and icons are paired by index. With three locks and two icons, two pairs are
        // stored, the mismatch is logged and the third lock is dropped.
        for (size_t i = 0; i < row.iconIsLockList.size(); ++i) {
            if (i >= row.iconList.size()) {
                engine::Log::Error("RecordManager: room " + std::to_string(row.ID) + " has more icon locks than icons");
                break;
            }
            icons.isLockDic.insert(row.iconList[i], row.iconIsLockList[i]);
        }
        map.roomIconDatas.push_back(std::move(icons));
    }

    map.partMarketFreeBoxNum = ConfigManager::partMarketFreeBoxNum;
    map.repairItemIsInit = false;
    // Prices get their own pass because each depends on the currentLevel set above; a missing cost
    // row leaves the price at 0.
    for (auto& [id, info] : map.repairItemDic)
        info.levelUpMoney = OrZero([&] { return config.LevelUpMoney(info.ID, info.currentLevel); }, id, "level-up price");

    _systemData = std::make_shared<SystemData>();
    _systemData->mapDataDic.insert(kMap, std::move(map));
    // A fresh stamp keeps the time before this game began from counting as time away.
    _systemData->offlineTime = DorvTool::GetTimeStamp(true);
    // The local map has been moved from, so the pointer must go to the stored copy. SaveCarData
    // and InitBargainDialog return without doing anything while it is null.
    _mapData = _systemData->mapDataDic.get(kMap);

    for (const RowPakSpace::CarConfigData& car : table.CarConfigData) {
        // Only cars whose table state is 3 are owned from the start; they are listed by car level
        // and get a save entry.
        if (car.state != 3) continue;
        _mapData->haveUnlockCarIDDict[car.carLevel].push_back(car.ID);
        SaveCarData(car, 1);
    }

    for (const RowPakSpace::TianFuConfigData& row : table.TianFuConfigData)
        _mapData->tianfuStateDict.insert_or_assign(row.ID, row.state);
    _mapData->tianfuHaveList.clear();

    InitBargainDialog();
    // Set last, just before the save: a record stored without it is thrown away by the next
    // LoadSystemRecord.
    _systemData->isInit = true;
    SaveSystemRecord();
}

void RecordManager::SaveCarData(const RowPakSpace::CarConfigData& car, int amount) {
    if (!_mapData) return;
    // An index outside the cost array gives 0, so a car with a short table row needs no experience
    // and nothing is read out of bounds.
    const auto expAt = [&](int index) {
        return index >= 0 && static_cast<size_t>(index) < car.costExArr.size() ? car.costExArr[static_cast<size_t>(index)]
                                                                                : 0;
    };
    if (CarDataSave* saved = _mapData->carSaveDict.get(car.ID)) {
        // The level stops at 3: level 2 raised by 2 gives 3, not 4. A car without an entry starts
        // at level 1 whatever the amount.
        saved->level = std::min(saved->level + amount, 3);
        saved->expNeed = expAt(saved->level);
        return;
    }
    CarDataSave fresh;
    fresh.level = 1;
    fresh.expHave = 0;
    fresh.expNeed = expAt(0);
    _mapData->carSaveDict.insert(car.ID, std::move(fresh));
}

// Ids are appended under their word type, so a second call on the same map would list each one
// twice.
void RecordManager::InitBargainDialog() {
    if (!_mapData) return;
    for (const RowPakSpace::BargainConfigData& row : ConfigManager::Instance().Config()->BargainConfigData)
        _mapData->diaBargainDict[row.wordType].push_back(row.strID);
}

bool RecordManager::IsRoomUnlocked(int roomId) { return DataManager::Instance()->GetRoomLevel(roomId) == 3; }

// Returns false when there is no record or the file cannot be written. The error text stays until
// a later save succeeds, and saveCount_ counts successful saves only.
bool RecordManager::SaveSystemRecord() {
    if (!_systemData) return false;
    try {
        VoSave::Instance().SaveRecord(SaveKey, *_systemData);
    } catch (const engine::SaveFileError& e) {
        lastSaveError_ = e.what();
        engine::Log::Error(std::string("RecordManager: the game could not be saved: ") + e.what());
        return false;
    }
    ++saveCount_;
    lastSaveError_.reset();
    return true;
}

// ---- analytics ----

void RecordManager::Report(const std::string& id, const std::string& name, const std::string& value) {
    engine::Seam<NativeBridge>().Report(id, name, value);
}

void RecordManager::SendRoomBuildEvent(int, int num) { Report("3001", "房间解锁进度", std::to_string(num)); }

void RecordManager::SendCarPuTongNumEvent(const MapData& map) {
    int count = 0;
    for (const auto& [id, car] : map.carSaveDict)
        if (car.carType != "teshu") ++count;
    Report("1301", "普通车辆的解锁总数", std::to_string(count));
    // Sending the ordinary count also sends the special one, so callers need only this method for
    // both.
    SendCarTeShuNumEvent(map);
}

void RecordManager::SendCarTeShuNumEvent(const MapData& map) {
    int count = 0;
    for (const auto& [id, car] : map.carSaveDict)
        if (car.carType == "teshu") ++count;
    Report("1401", "特殊车辆的解锁总数", std::to_string(count));
}

void RecordManager::SendCalAllLevelEvent(const MapData& map) {
    int sum = 0;
    for (const auto& [id, car] : map.carSaveDict) sum += car.level;
    Report("1201", "所有车辆的总等级", std::to_string(sum));
}

void RecordManager::SendChangZhangLVEvent() {
    const MapData* map = DataManager::Instance()->GetMapData();
    // Reported only while the level is exactly 9 or 20; a level jumped over sends nothing.
    if (map && (map->masterLv == 9 || map->masterLv == 20))
        Report("7001", "厂长等级数", std::to_string(map->masterLv));
}

void RecordManager::SendTaskEvent() {
    const MapData* map = DataManager::Instance()->GetMapData();
    if (!map) return;
    const size_t done = map->taskDoneList.size();
    // Reports at every multiple of 20, and 0 counts as one, so a call with no finished task also
    // sends a report.
    if (done % 20 == 0) Report("6001", "任务完成数", std::to_string(done));
}

void RecordManager::SendCardBoxEvent(int typeNum) {
    const MapData* map = DataManager::Instance()->GetMapData();
    if (!map) return;
    const int* bought = map->boxBuiedNumDict.get(typeNum);
    // A box type without an entry counts as 0 purchases, which passes the test for multiples of
    // ten and is reported.
    const int count = bought ? *bought : 0;
    if (count % 10 != 0) return;
    // The event id is built from the box type: type 2 gives 8002.
    const std::string id = std::to_string(8000 + typeNum);
    Report(id, "各个宝箱的购买次数", std::to_string(count));
    engine::Log::Error(id + "购买个数 " + std::to_string(count));
}

void RecordManager::SendGuidEvent(int guidID) {
    if (guidID < 9001 || guidID > 9003) return;
    // The value sent is the step within the tutorial, so 9002 is reported as 2; ids outside 9001
    // to 9003 are ignored.
    Report(std::to_string(guidID), "新手教程", std::to_string(guidID - 9000));
}

}  // namespace Veltrix
