/*
 * Decides on and carries out the purchases of buildings, rooms and item levels. Check reads config
 * and game state and returns a Refusal, or nothing when the action may go ahead; Apply charges the
 * coins, changes the state and broadcasts the result. Apply repeats none of the tests and
 * dereferences config rows and map entries directly, so it may run only after a Check that refused
 * nothing. LevelItem::Apply relies on the two grade functions to tell when an item steps up.
 */
#include "world/PlayerActions.h"

#include "core/DorvTool.h"
#include "core/EventManager.h"
#include "data/config/ConfigManager.h"
#include "data/config/RepairConstant.h"
#include "data/save/RecordManager.h"
#include "data/state/DataManager.h"
#include "data/state/RepairMathHelper.h"
#include "data/state/StateIds.h"
#include "engine/util/BigInt.h"
#include "engine/util/Log.h"

using Veltrix::EventManager;
using Veltrix::EventType;
using Veltrix::Refusal;
using Veltrix::RefusalReason;
using Veltrix::Data::DataManager;

namespace {

// The toast of a build pop-up whose price the coins do not cover.
constexpr int kCoinsShortText = 260044;
// Where the equipment panel sends a player short of coins: coins for an ad.
constexpr std::string_view kCoinsForAdPanel = "AdMoneyPanel";
constexpr int kLevelUpSound = 110;

// The price check of the build pop-ups. Taking a price of 0 is refused too,
// so such a purchase is refused without a word.
std::optional<Refusal> CoinsCover(int price) {
    DataManager* dm = DataManager::Instance();
    if (dm->Currency().IsSCoinEnough(engine::BigInt(price))) return std::nullopt;
    if (price <= 0) return Refusal::Silent(RefusalReason::Coins);
    return Refusal::Toast(RefusalReason::Coins, kCoinsShortText);
}

// The state of a building or room as the game keeps it: 0 locked, 1 may be
// bought, 3 built.
std::optional<Refusal> MayBeBought(int level) {
    // 3 is tested first so that a finished one is told apart as Claimed; whatever else is not 1,
    // such as 0 or 2, counts as Locked.
    if (level == 3) return Refusal::Silent(RefusalReason::Claimed);
    if (level != 1) return Refusal::Silent(RefusalReason::Locked);
    return std::nullopt;
}

void Save() { Veltrix::RecordManager::Instance().SaveSystemRecord(); }

}  // namespace

// ---- BuyBuilding ----

void BuyBuilding::Describe(std::string& line) const {
    line += "BuyBuilding ";
    line += std::to_string(id_);
}

std::optional<Refusal> BuyBuilding::Check() const {
    const auto* row = Veltrix::ConfigManager::Instance().GetBuild(id_);
    DataManager* dm = DataManager::Instance();
    if (!row || !dm->GetMapData()) return Refusal::Silent(RefusalReason::Missing);
    // State comes before price, so a building already built is refused silently instead of with
    // the toast about coins.
    if (auto refusal = MayBeBought(dm->GetBuildLevel(id_))) return refusal;
    return CoinsCover(row->costMoney);
}

void BuyBuilding::Apply() {
    DataManager* dm = DataManager::Instance();
    dm->Currency().MinusCoin(engine::BigInt(Veltrix::ConfigManager::Instance().GetBuild(id_)->costMoney), 0);
    dm->BuyBuilding(id_);
    // The purchase is already in the game state here, so listeners that read the level while
    // redrawing see the new one.
    EventManager::Instance().Broadcast<EventType::G_Update_Building>(id_);
    if (leave_) leave_();
    Save();
}

// ---- BuyRoom ----

void BuyRoom::Describe(std::string& line) const {
    line += "BuyRoom ";
    line += std::to_string(id_);
}

std::optional<Refusal> BuyRoom::Check() const {
    const auto* row = Veltrix::ConfigManager::Instance().GetRoom(id_);
    DataManager* dm = DataManager::Instance();
    if (!row || !dm->GetMapData()) return Refusal::Silent(RefusalReason::Missing);
    if (auto refusal = MayBeBought(dm->GetRoomLevel(id_))) return refusal;
    return CoinsCover(row->costBuy);
}

void BuyRoom::Apply() {
    DataManager* dm = DataManager::Instance();
    dm->Currency().MinusCoin(engine::BigInt(Veltrix::ConfigManager::Instance().GetRoom(id_)->costBuy), 0);
    dm->BuyRoom(id_, true);
    EventManager::Instance().Broadcast<EventType::G_Update_Room>(id_);
    if (leave_) leave_();
    Save();
}

// ---- LevelItem ----

int GetNeedLevelUpValue(int grade) {
    switch (grade) {
        case 0: return RepairConstant::FIRST_GRADE;
        case 1: return RepairConstant::FIRST_GRADE;
        case 2: return RepairConstant::SECOND_GRADE;
        case 3: return RepairConstant::THIRD_GRADE;
        case 4: return RepairConstant::FOURTH_GRADE;
    }
    engine::Log::Error("Repair UI GetNeedLevelUpValue Error");
    return 0;
}

// Subtracts the level at which the grade begins: level 35 in grade 3 gives 5. Grades 0 and 1 both
// count from 0, as grade 0 is left with the first level.
int GetCurrentLevelValue(int grade, int level) {
    switch (grade) {
        case 0: return level;
        case 1: return level;
        case 2: return level - 10;
        case 3: return level - 30;
        case 4: return level - 60;
    }
    engine::Log::Error("Repair UI GetCurrentLevelValue Error");
    return 0;
}

void LevelItem::Describe(std::string& line) const {
    line += "LevelItem ";
    line += std::to_string(id_);
}

std::optional<Refusal> LevelItem::Check() const {
    DataManager* dm = DataManager::Instance();
    Veltrix::MapData* map = dm->GetMapData();
    const Veltrix::RepairItemInfo* info = map ? map->repairItemDic.get(id_) : nullptr;
    if (!info) return Refusal::Silent(RefusalReason::Missing);
    // Ids::Parent gives the item's room, and that room must be built (level 3) before its items
    // can be bought or levelled.
    if (dm->GetRoomLevel(Veltrix::Data::Ids::Parent(id_)) != 3) return Refusal::Silent(RefusalReason::Locked);
    if (info->level >= RepairConstant::MAX_LEVEL) return Refusal::Silent(RefusalReason::LevelCap, "[RepairUI]当前已满级");
    if (!dm->Currency().IsSCoinEnough(engine::BigInt(info->levelUpMoney)))
        return Refusal::Popup(RefusalReason::Coins, kCoinsForAdPanel);
    return std::nullopt;
}

void LevelItem::Apply() {
    DataManager* dm = DataManager::Instance();
    EventManager& bus = EventManager::Instance();
    Veltrix::RepairItemInfo& info = *dm->GetMapData()->repairItemDic.get(id_);
    const auto* row = Veltrix::ConfigManager::Instance().GetWuPin(id_);
    const bool staff = row ? row->isWokrer : info.isWokrer;
    const int room = Veltrix::Data::Ids::Parent(id_);
    // Captures info by reference, so the grade sent is the one at the moment of the call; a grade
    // step must therefore be made before calling it. A worker update carries room and grade, an
    // item update just the item id.
    const auto gradeUp = [&] {
        if (staff) bus.Broadcast<EventType::G_Update_Worker>(room, info.grade);
        else bus.Broadcast<EventType::G_Update_Item_Lv>(id_);
    };

    dm->Currency().MinusCoin(engine::BigInt(info.levelUpMoney));

    bus.Broadcast<EventType::UpdateStarSlider>();
    if (row)
        if (Veltrix::RoomIconData* icons = dm->GetCurrentRoomIconData(room))
            if (bool* lit = icons->isLockDic.get(row->iconId)) *lit = true;
    if (!staff) bus.Broadcast<EventType::PlayLevelSpecialEffects>(id_);
    DorvTool::PlaySound(kLevelUpSound);

    // A first purchase moves grade 0 to 1 here, so the threshold test below already measures level
    // 1 against grade 1.
    if (info.level == 0) {
        if (!staff) dm->AddWuPinState(id_);
        ++info.grade;
        if (!staff) bus.Broadcast<EventType::G_Unlock_Item>(id_);
        gradeUp();
        dm->SetCustomerRankScore(id_);
    }
    ++info.level;
    // Going from level 9 to 10 in grade 1 gives 10 >= 10 and lifts the item to grade 2, where the
    // same level counts as 0. At the cap grade 4 reaches its threshold too, but there is no grade
    // 5, so the grade stays and the cap is only announced.
    if (GetCurrentLevelValue(info.grade, info.level) >= GetNeedLevelUpValue(info.grade) &&
        info.level != RepairConstant::MAX_LEVEL) {
        ++info.grade;
        if (!staff) dm->AddWuPinState(id_);
        gradeUp();
    }
    if (info.level == RepairConstant::MAX_LEVEL) gradeUp();

    // Has to follow the grade step: at level 10 it stores 0 for grade 2, not 10 for grade 1.
    info.currentLevel = GetCurrentLevelValue(info.grade, info.level);
    RepairMathHelper::Instance()->DataRefresh(info);
    Veltrix::RecordManager::Instance().SendWuPinLevelEvent();
}
