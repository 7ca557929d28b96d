// Car parts: inventory, reward parts, the quality roll, drops and part boxes.
#include <algorithm>
#include <string>

#include "core/DorvTool.h"
#include "data/config/ConfigManager.h"
#include "data/state/DataManager.h"
#include "engine/util/Log.h"
#include "engine/util/Numeric.h"
#include "engine/util/Random.h"

namespace Veltrix::Data {

namespace {
// The type is a key of boxBuiedNumDict and the id a key of carBoxCdTimeDict, so the two numbers
// are not interchangeable.
constexpr int kFreeBoxType = 4;
constexpr int kFreeBoxId = 6;
constexpr int kSpecialQuality = 6;

using PartShelf = decltype(MapData::partDict);

// A shelf holds a few slots of a few qualities each: walking them is quicker
// than a hash at every part drawn.
template <class Map>
auto* Entry(Map& map, int key) {
    // Finds the key's value or adds an empty one. The pointer leads into the map's own storage, so
    // use it before the map changes again.
    for (auto& [k, v] : map)
        if (k == key) return &v;
    // The line below takes the last entry, so it relies on a new key landing at the end.
    map.insert(key, {});
    return &(map.end() - 1)->second;
}

// Creates the slot and quality levels when they are missing. Each copy is one list element, so a
// second copy of a part adds its ID again and the list length is the count.
void AppendPart(PartShelf& shelf, const RowPakSpace::CardConfigData& part) {
    Entry(*Entry(shelf, part.cardType), part.pingzhi)->push_back(part.ID);
}

// GetCardByCardType is given a quality here, while the slot is matched against the row's cardType.
// The first match wins; a pair with no row gives null.
const RowPakSpace::CardConfigData* FirstOfSlot(int quality, int slot) {
    for (const auto* row : ConfigManager::Instance().GetCardByCardType(quality))
        if (row->cardType == slot) return row;
    return nullptr;
}
}  // namespace

// ---- inventory ----

void DataManager::SavePart(const RowPakSpace::CardConfigData& part, bool isUnusedDown) {
    MapData* map = MapFor("SavePart");
    if (!map) return;
    AppendPart(map->partDict, part);
    // With isUnusedDown true the part only goes back into stock. With false it also counts in
    // partHadDoneDict, which CostPart does not reduce.
    if (!isUnusedDown) SavePartForTask(part);
}

void DataManager::SaveParts(std::span<const CardConfigDataMy> cards) {
    MapData* map = MapFor("SaveParts");
    // Equals SavePart with isUnusedDown false for each card. Every card must have a dataC, since
    // it is dereferenced unchecked.
    if (!map) return;
    // Shelf by shelf: each keeps the cards' order, so the record is the same.
    for (const CardConfigDataMy& card : cards) AppendPart(map->partDict, *card.dataC);
    for (const CardConfigDataMy& card : cards) AppendPart(map->partHadDoneDict, *card.dataC);
}

void DataManager::SavePartForTask(const RowPakSpace::CardConfigData& part) {
    if (MapData* map = MapFor("SavePartForTask")) AppendPart(map->partHadDoneDict, part);
}

void DataManager::CostPart(const RowPakSpace::CardConfigData& part, int n) {
    MapData* map = MapFor("CostPart");
    if (!map) return;
    // The slot's entry is never erased below, so one lookup is enough. The quality's entry can be,
    // so its list is looked up again on each pass.
    auto* qualities = map->partDict.get(part.cardType);
    for (int i = 0; i < n; ++i) {
        auto* ids = qualities ? qualities->get(part.pingzhi) : nullptr;
        // Copies already taken stay taken: asking for 3 with 2 in stock removes both, then logs
        // and stops.
        if (!ids || ids->empty()) {
            engine::Log::Error("CostPart: part " + std::to_string(part.ID) + " has no copy left");
            return;
        }
        ids->erase(ids->begin());
        // Dropping the emptied list means a used-up quality leaves no entry behind. It also ends
        // the life of ids, which the next pass fetches anew.
        if (ids->empty()) qualities->erase(part.pingzhi);
    }
}

// Treats each slot and quality list as copies of one part: the first ID becomes the key and the
// length the count, so a list of three 203s gives 203 -> 3.
engine::OrderedMap<int, int> DataManager::GetAllHaveParts() {
    engine::OrderedMap<int, int> result;
    if (MapData* map = GetMapData())
        for (const auto& [slot, qualities] : map->partDict)
            for (const auto& [quality, ids] : qualities)
                if (!ids.empty()) result.insert_or_assign(ids.front(), static_cast<int>(ids.size()));
    return result;
}

int DataManager::GetPartNumByPartId(int partId) {
    // The full table is rebuilt for this one lookup, so a caller that needs many counts does
    // better to call GetAllHaveParts once.
    const auto all = GetAllHaveParts();
    const int* count = all.get(partId);
    return count ? *count : 0;
}

// Joins the lists of all slots into a fresh vector, one element per copy, so repeated IDs are
// normal.
std::vector<int> DataManager::GetPartsByPingZhi(int pingzhi) {
    std::vector<int> result;
    if (MapData* map = GetMapData())
        for (const auto& [slot, qualities] : map->partDict)
            if (const auto* ids = qualities.get(pingzhi)) result.insert(result.end(), ids->begin(), ids->end());
    return result;
}

// Counts from the record of parts gained, so parts since spent through CostPart are still
// included.
int DataManager::GetPartYouHadDoneByPingZhi(int pingzhi) {
    int count = 0;
    if (MapData* map = GetMapData())
        for (const auto& [slot, qualities] : map->partHadDoneDict)
            if (const auto* ids = qualities.get(pingzhi)) count += static_cast<int>(ids->size());
    return count;
}

int DataManager::GetPartNum(int cardType) {
    MapData* map = GetMapData();
    // cardType is the slot, the outer key of partDict; the sum then runs over its qualities.
    const auto* qualities = map ? map->partDict.get(cardType) : nullptr;
    if (!qualities) return 0;
    int count = 0;
    for (const auto& [quality, ids] : *qualities) count += static_cast<int>(ids.size());
    return count;
}

// ---- reward parts ----

void DataManager::GetPartOnlineAndLogin(int pingzhi, int count) {
    // Count picks a mode: 8 gives every part of the quality twice, 4 gives each once, and 2 gives
    // two different ones at random. With four parts in the quality, the first two modes yield
    // exactly 8 and 4. Other counts give nothing.
    if (count != 8 && count != 4 && count != 2) return;
    std::vector<const RowPakSpace::CardConfigData*> rows = ConfigManager::Instance().GetCardByCardType(pingzhi);
    if (rows.empty()) {
        engine::Log::Error("GetPartOnlineAndLogin: no part of quality " + std::to_string(pingzhi));
        return;
    }
    // Shuffling the local list and keeping its front means the same row cannot be drawn twice.
    if (count == 2) {
        DorvTool::RandomSort(rows);
        if (rows.size() < 2) engine::Log::Error("GetPartOnlineAndLogin: fewer than two parts of quality " + std::to_string(pingzhi));
        // The min keeps resize from padding a one-row list with a null pointer, which the loop
        // would dereference. That single part is still granted.
        rows.resize(std::min<size_t>(rows.size(), 2));
        for (const auto* row : rows) SavePart(*row, false);
        return;
    }
    const int passes = count == 8 ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass)
        for (const auto* row : rows) SavePart(*row, false);
}

// ---- quality roll and drops ----

int DataManager::DecidePingZhi(int min, int max) {
    MapData* map = MapFor("DecidePingZhi");
    if (!map) return 1;
    // Index i holds the weight of quality i + 1. The list is filled from the config only while
    // empty and then stays in the map's record, so later calls reuse it.
    auto& odds = map->partDropPingZhiOddList;
    if (odds.empty()) {
        for (int q = 1; q <= 5; ++q) {
            const auto rows = ConfigManager::Instance().GetCardByCardType(q);
            if (rows.empty()) {
                engine::Log::Error("DecidePingZhi: no part of quality " + std::to_string(q) + ", its weight is 0");
                // The zero holds the place, so the weights of higher qualities keep their index.
                odds.push_back(0);
            } else {
                // The first row's dropOdds stands for the whole quality.
                odds.push_back(engine::TruncToInt(rows.front()->dropOdds));
            }
        }
    }
    auto weight = [&odds](size_t i) { return i < odds.size() ? odds[i] : 0; };
    if (odds.size() < 5) engine::Log::Error("DecidePingZhi: only " + std::to_string(odds.size()) + " quality weights");
    const TianFuSaveData& talents = map->tianFuSkillValue;
    // Running totals turn weights into ranges. Weights 50, 30, 15, 4, 1 give bounds 50, 80, 95,
    // 99, 100. A talent bonus of 2 on quality 4 moves the last two to 101 and 102, so quality 5
    // keeps its width of 1.
    int bounds[5];
    bounds[0] = weight(0);
    bounds[1] = bounds[0] + weight(1);
    bounds[2] = bounds[1] + weight(2);
    bounds[3] = bounds[2] + weight(3) + engine::TruncToInt(talents.chuanqoPartAddFactor);
    bounds[4] = bounds[3] + weight(4) + engine::TruncToInt(talents.shishiPartAddFactor);
    // When max is outside 1 to 5, g stays 0 and, with non-negative weights, the loop below returns
    // quality 1.
    int g = 0;
    if (max >= 1 && max <= 5) {
        // Drawing only up to the bound of max rules out higher qualities and keeps the proportions
        // below it. With bounds 50, 80, 95 and max 3, a draw of 82 gives quality 3.
        const int top = bounds[max - 1];
        // Without this check the draw would ask for a range that ends before it starts.
        if (top < 1) {
            engine::Log::Error("DecidePingZhi: the qualities up to " + std::to_string(max) + " have no weight");
            return 1;
        }
        g = engine::Random::Shared().IntInclusive(1, top);
    }
    // The first bound that reaches g wins. A quality of weight 0 shares its predecessor's bound,
    // so a draw passes over it.
    for (int q = 1; q <= 5; ++q)
        if (g <= bounds[q - 1]) return q;
    return 1;
}

const RowPakSpace::CardConfigData* DataManager::DropPartAtRepaireArea() {
    MapData* map = MapFor("DropPartAtRepaireArea");
    // Null means no drop: the talent is missing, the roll failed, or no row fits the quality and
    // slot. A hit is only returned, not put into stock.
    if (!map || !map->tianFuSkillValue.canDropPartNotSpecial) return nullptr;
    // The roll passes at or below the odds, so odds of 10 let through the 11 values 0 to 10 out of
    // 101.
    if (engine::Random::Shared().IntInclusive(0, 100) > map->tianFuSkillValue.dropPartOddNotSpecial) return nullptr;
    const int quality = DecidePingZhi(0, map->tianFuSkillValue.dropPartPinzhi);
    const int slot = engine::Random::Shared().IntInclusive(1, 4);
    return FirstOfSlot(quality, slot);
}

const RowPakSpace::CardConfigData* DataManager::DropPartAtSaleArea() {
    MapData* map = MapFor("DropPartAtSaleArea");
    if (!map || !map->tianFuSkillValue.canDropPartIsSpecial) return nullptr;
    // The scale here is 10000, not 100: odds of 200 are roughly 2 percent.
    if (engine::Random::Shared().IntInclusive(0, 10000) > map->tianFuSkillValue.dropPartOddIsSpecial) return nullptr;
    // Quality is fixed here, so DecidePingZhi is not used; only the slot, 10 to 13, is random.
    const int slot = engine::Random::Shared().IntInclusive(10, 13);
    return FirstOfSlot(kSpecialQuality, slot);
}

// ---- part boxes and the market ----

void DataManager::BuyCardBox(int boxType) {
    MapData* map = MapFor("BuyCardBox");
    if (!map) return;
    if (int* count = map->boxBuiedNumDict.get(boxType))
        *count += 1;
    else
        map->boxBuiedNumDict.insert_or_assign(boxType, 1);
}

int DataManager::GetPartBoxNum() {
    int sum = 0;
    if (MapData* map = GetMapData())
        for (const auto& [type, count] : map->boxBuiedNumDict)
            if (type != kFreeBoxType) sum += count;
    return sum;
}

int DataManager::GetCardBoxCDLastTime(int boxId) {
    if (!systemData) return 0;
    // A box that never had a cooldown reads as 0, which StartFreeBoxCD takes as ready.
    const int* seconds = systemData->carBoxCdTimeDict.get(boxId);
    return seconds ? *seconds : 0;
}

void DataManager::SetCardBoxCDLastTime(int boxId, int seconds) {
    if (systemData) systemData->carBoxCdTimeDict.insert_or_assign(boxId, seconds);
}

void DataManager::CostPartMarketFreeBoxUsedNum() {
    if (MapData* map = MapFor("CostPartMarketFreeBoxUsedNum")) map->partMarketFreeBoxNum -= 1;
}

bool DataManager::IsPartMarketFreeBoxUsedNumOver() {
    MapData* map = GetMapData();
    // Without a map the free boxes count as used up, which keeps the red dot off.
    return !map || map->partMarketFreeBoxNum <= 0;
}

void DataManager::StartFreeBoxCD() {
    // Tested before the cooldown, so with no free box left the dot stays off and no timer starts.
    if (IsPartMarketFreeBoxUsedNumOver()) {
        canShowMarketRedDot = false;
        return;
    }
    const int seconds = GetCardBoxCDLastTime(kFreeBoxId);
    if (seconds <= 0) {
        canShowMarketRedDot = true;
        return;
    }
    canShowMarketRedDot = false;
    // Every start takes a fresh number from the shared counter. The callback captures this, so the
    // DataManager must outlive the timer.
    timerFreeBoxID = ConfigManager::startTimerID++;
    engine::Seam<TimerRegistry>().CreateTimer(timerFreeBoxID, false, seconds, [this] { canShowMarketRedDot = true; }, 0);
}

void DataManager::ShowMarketBoxBtn() {
    if (MapData* map = MapFor("ShowMarketBoxBtn")) map->canShowMarketBtn = true;
}

void DataManager::ShowMergeBoxBtn() {
    if (MapData* map = MapFor("ShowMergeBoxBtn")) map->canShowMergeBtn = true;
}

void DataManager::TestChouKa() {
    for (int q = 1; q <= 6; ++q) {
        const auto rows = ConfigManager::Instance().GetCardByCardType(q);
        if (rows.empty()) continue;
        // Only the first four rows of a quality can be drawn, with repeats allowed. IntExclusive
        // leaves out its upper end, so the index stays in range.
        const int choices = static_cast<int>(std::min<size_t>(rows.size(), 4));
        for (int i = 0; i < 5; ++i)
            SavePart(*rows[static_cast<size_t>(engine::Random::Shared().IntExclusive(0, choices))], false);
    }
    // One save covers the whole batch of up to 30 parts.
    Save();
}

}  // namespace Veltrix::Data
