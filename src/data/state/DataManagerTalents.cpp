// Talents, the master's counters, tasks, and the login and online-time rewards.
#include <algorithm>
#include <string>

#include "core/EventManager.h"
#include "data/config/ConfigManager.h"
#include "data/state/DataManager.h"
#include "data/state/StateIds.h"
#include "engine/util/Log.h"
#include "engine/util/Numeric.h"

namespace Veltrix::Data {

using Veltrix::EventManager;
using Veltrix::EventType;

namespace {
// Stored as plain ints in tianfuStateDict. GetTianFuState adds 0 for a talent with no entry.
enum TalentState { kCanBuy = 1, kBought = 2, kDisabled = 3 };

// Applies one effect code to the map's talent values or to the system data. Reset puts a field
// back to zero instead of subtracting v, which wipes the share of every talent with that code. It
// therefore suits only a reset of all talents, as ResetTianFuData does.
void ApplyEffect(int code, float v, bool isreset, TianFuSaveData& t, SystemData& s) {
    auto add = [isreset, v](float& field) { field = isreset ? 0.0f : field + v; };
    const int iv = engine::TruncToInt(v);
    switch (code) {
        case 1: add(t.repaireRankAddFactor); break;
        case 2: add(t.washRankAddFactor); break;
        case 3: add(t.repairePerfectAddFactor); break;
        case 4:
            t.canDropPartNotSpecial = !isreset;
            // Replaces the odds where code 13 adds to them: effects of 5 and then 10 leave 10
            // here, but 15 there.
            t.dropPartOddNotSpecial = isreset ? 0 : iv;
            break;
        // A pure switch: the value plays no part. Like codes 15 to 17 it changes SystemData, not
        // the map's own record.
        case 5: s.haveRebornSkill = !isreset; break;
        case 6: add(t.allAreaRankAddFactor); break;
        case 7: add(t.customerCreateAddFactor); break;
        case 8: add(t.tuHaoCreateMinusFactor); break;
        case 9: add(t.carSellFinalPriceFactor); break;
        case 10: add(t.customerNeedScoreReduceFactor); break;
        case 11: add(t.tuanGouCreateMinusFactor); break;
        case 12: add(t.carDiscountPriceAddFactor); break;
        case 13:
            t.canDropPartIsSpecial = !isreset;
            t.dropPartOddIsSpecial = isreset ? 0 : t.dropPartOddIsSpecial + iv;
            break;
        case 14: add(t.marketGaoJiCardAddFactor); break;
        case 15:
            s.haveGoldenEye = !isreset;
            s.goldenEyeOdd = isreset ? 0 : s.goldenEyeOdd + iv;
            break;
        case 16:
            s.haveGolenFinger = !isreset;
            s.goldFingerTimeCD = isreset ? 0 : s.goldFingerTimeCD + iv;
            break;
        case 17:
            s.havePlusOne = !isreset;
            s.plusOneTimeCD = isreset ? 0 : s.plusOneTimeCD + iv;
            break;
        case 18: add(t.mergeFailDieDaoAddFactor); break;
        case 19: add(t.chuanqoPartAddFactor); break;
        case 20: add(t.shishiPartAddFactor); break;
        case 21: add(t.mergeSuccessAddFactor); break;
        default: break;
    }
}

void BroadcastSkin() { EventManager::Instance().Broadcast<EventType::AI_ChangZhang_Skin_Change>(); }
}  // namespace

// ---- talents ----

int DataManager::GetTianFuState(int id) {
    MapData* map = GetMapData();
    if (!map) return 0;
    const int* state = map->tianfuStateDict.get(id);
    return state ? *state : 0;
}

void DataManager::BuyTianFu(int id) {
    MapData* map = MapFor("BuyTianFu");
    if (!map) return;
    // Looked up before anything is written, so an unknown id leaves the map unchanged.
    const auto* row = ConfigManager::Instance().GetTianFuDataByID(id);
    if (!row) {
        engine::Log::Error("BuyTianFu: no talent " + std::to_string(id));
        return;
    }
    // Neither the talent's state nor its price is checked here, so the caller decides whether the
    // purchase is allowed.
    map->tianfuHaveList.push_back(id);
    map->tianfuStateDict.insert_or_assign(id, kBought);
    DealTianFuSkill(*row, false);
    // Buying a talent opens its successors and shuts the one named by disable. The disable write
    // comes last, so it wins if an id is in both. The last talent of a line has neither step.
    if (!row->IsLast) {
        for (int next : row->unlockArr) map->tianfuStateDict.insert_or_assign(next, kCanBuy);
        map->tianfuStateDict.insert_or_assign(row->disable, kDisabled);
    }
    map->canResetTianFuPanel = true;
}

void DataManager::DealTianFuSkill(const RowPakSpace::TianFuConfigData& row, bool isreset) {
    MapData* map = MapFor("DealTianFuSkill");
    if (!map || !systemData) return;
    // Only buying a final talent changes the skin. On reset this block is passed over, and
    // ResetTianFuData restores the normal skin itself.
    if (!isreset && row.IsLast) {
        switch (row.ID) {
            case 100108: map->changZhangSkin = ChangZhangSkin::QingTianZhu; break;
            case 100208: map->changZhangSkin = ChangZhangSkin::HouGe; break;
            case 100308: map->changZhangSkin = ChangZhangSkin::DuShen; break;
            default: break;
        }
        Save();
        BroadcastSkin();
    }
    // skillArr and skillValueArr run in parallel: the value at index i belongs to the effect at
    // index i.
    for (size_t i = 0; i < row.skillArr.size(); ++i) {
        float v = 0.0f;
        if (i < row.skillValueArr.size()) {
            // A missing value skips the effect when buying, but not on reset, where the effect is
            // zeroed and v is not needed.
            v = row.skillValueArr[i];
        } else if (!isreset) {
            engine::Log::Error("DealTianFuSkill: talent " + std::to_string(row.ID) + " has no value for effect " +
                               std::to_string(row.skillArr[i]));
            continue;
        }
        ApplyEffect(row.skillArr[i], v, isreset, map->tianFuSkillValue, *systemData);
    }
}

void DataManager::ResetTianFuData() {
    MapData* map = MapFor("ResetTianFuData");
    if (!map) return;
    // The states are rebuilt from the config: each talent returns to its row's starting state, and
    // ids without a row disappear.
    map->tianfuStateDict.clear();
    map->canResetTianFuPanel = false;
    for (const auto& row : ConfigManager::Instance().Config()->TianFuConfigData) {
        // Runs for every talent, bought or not. Zeroing a field twice does no harm, and this way
        // no effect is left over.
        DealTianFuSkill(row, true);
        map->tianfuStateDict.insert_or_assign(row.ID, row.state);
    }
    // GetHaveCostedTianFuNum sums over this list, so a caller that needs the points spent must
    // read them before the reset.
    map->tianfuHaveList.clear();
    map->changZhangSkin = ChangZhangSkin::Normal;
    // DealTianFuSkill neither saves nor broadcasts on reset, so both happen once here, after all
    // fields are back.
    Save();
    BroadcastSkin();
}

int DataManager::GetHaveCostedTianFuNum() {
    MapData* map = GetMapData();
    if (!map) return 0;
    int sum = 0;
    // The sum uses the config's current prices, not those paid at the time; ids without a row add
    // nothing.
    for (int id : map->tianfuHaveList)
        if (const auto* row = ConfigManager::Instance().GetTianFuDataByID(id)) sum += row->costNum;
    return sum;
}

int DataManager::GetResetTianFuNum() {
    MapData* map = GetMapData();
    return map ? map->resetTianFuNum : 0;
}

void DataManager::AddResetTianFuNum() {
    // The counter stops at 20, so further resets leave it there.
    if (MapData* map = MapFor("AddResetTianFuNum")) map->resetTianFuNum = std::min(map->resetTianFuNum + 1, 20);
}

bool DataManager::HaveRebornSkill() { return systemData && systemData->haveRebornSkill; }

// ---- master ----

int DataManager::GetMasterLv() {
    MapData* map = GetMapData();
    return map ? map->masterLv : 0;
}

void DataManager::AddMasterLv(int n) {
    MapData* map = MapFor("AddMasterLv");
    if (!map) return;
    map->masterLv += n;
    // Sent after the change, so a report that reads the map sees the new level.
    engine::Seam<Analytics>().SendChangZhangLVEvent();
}

int DataManager::GetAllCurrentExp() {
    MapData* map = GetMapData();
    // Experience is kept as a double and cut to a whole number: 12.9 reads as 12.
    return map ? engine::TruncToInt(map->expNum) : 0;
}

int DataManager::GetStarNum() {
    MapData* map = GetMapData();
    return map ? map->starHaveNum : 0;
}

void DataManager::AddStarNum(int n) {
    if (MapData* map = MapFor("AddStarNum")) map->starHaveNum += n;
}

int DataManager::GetAllCurrentLevel() {
    MapData* map = GetMapData();
    if (!map) return 0;
    int sum = 0;
    // Items in locked rooms are left out. Levels 3 and 5 in unlocked rooms and 4 in a locked one
    // give 8.
    for (const auto& [id, info] : map->repairItemDic)
        if (IsRoomUnlocked(Ids::Parent(id))) sum += info.level;
    return sum;
}

int DataManager::GetGoldFingerCDTimer() {
    MapData* map = GetMapData();
    return map ? map->goldFingerCDTimer : 0;
}

void DataManager::SetGoldFingerCDTimer(int seconds) {
    // Held in the map, apart from goldFingerTimeCD in the system data, which talent effect 16
    // changes.
    if (MapData* map = MapFor("SetGoldFingerCDTimer")) map->goldFingerCDTimer = seconds;
}

int DataManager::GetOnePlusCDTimer() {
    MapData* map = GetMapData();
    return map ? map->onePlusCDTimer : 0;
}

void DataManager::SetOnePlusCDTimer(int seconds) {
    if (MapData* map = MapFor("SetOnePlusCDTimer")) map->onePlusCDTimer = seconds;
}

void DataManager::AddTaskDoneNum(int taskId) {
    MapData* map = MapFor("AddTaskDoneNum");
    if (!map) return;
    auto& done = map->taskDoneList;
    // Each task counts once. Returning here also keeps a repeat from sending a second analytics
    // event.
    if (std::find(done.begin(), done.end(), taskId) != done.end()) return;
    done.push_back(taskId);
    engine::Seam<Analytics>().SendTaskEvent();
}

// ---- login and online-time rewards ----

void DataManager::GrantLoginReward(const RowPakSpace::LoginConfigData& row, int multiple) {
    // bonusType selects the reward: 7 a car, 1 coins worked out by GetCoinByMinGet, 0 a fixed sum
    // of coins, and the rest parts.
    switch (row.bonusType) {
        case 7:
            // bonusNum is the car's id here, and multiple has no effect. A car that is already
            // unlocked, or an id without a row, gives nothing.
            if (const auto* car = ConfigManager::Instance().GetCarConfigDataById(row.bonusNum)) {
                if (!IsUnlockCar(*car)) UnlockCar(*car);
            }
            break;
        case 1:
            // Coins are not added to a balance in this method; the event carries the amount to its
            // listeners.
            EventManager::Instance().Broadcast<EventType::PlayCoinBloomWithParameter>(GetCoinByMinGet(static_cast<float>(row.bonusNum)) * multiple);
            break;
        case 0:
            // Converting before the multiplication keeps a large product from overflowing int.
            EventManager::Instance().Broadcast<EventType::PlayCoinBloomWithParameter>(static_cast<double>(row.bonusNum) * multiple);
            break;
        // Part types sit one above their quality, and the product must be a count that
        // GetPartOnlineAndLogin accepts. Type 3 with bonusNum 4 and multiple 2 asks for 8 parts of
        // quality 2.
        default: GetPartOnlineAndLogin(row.bonusType - 1, multiple * row.bonusNum); break;
    }
}

void DataManager::GrantOnlineReward(const RowPakSpace::OnLineRewardConfigData& row) {
    // Type 1 pays coins through the same event as the login reward; other types use the same shift
    // by one to reach the part quality.
    if (row.rewardType == 1)
        EventManager::Instance().Broadcast<EventType::PlayCoinBloomWithParameter>(GetCoinByMinGet(static_cast<float>(row.count)));
    else
        GetPartOnlineAndLogin(row.rewardType - 1, row.count);
}

}  // namespace Veltrix::Data
