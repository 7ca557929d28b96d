/*
 * Raises a car model's level by spending copies of parts, through three actions that share one bar
 * calculation, LvUpFeed. Feeding changes just the pending record in DataManager (a part ID and a
 * count) and tells the listeners. Confirming replays that count over the stored bar, spends the
 * copies and saves. The one-click action drops the pending record and spends and stores part by
 * part. The last two dereference in Apply what their Check has tested, so Apply needs a passed
 * Check first.
 */
#include "panels/economy/LvUpActions.h"

#include "core/EventManager.h"
#include "data/config/ConfigEvents.h"
#include "data/config/ConfigManager.h"
#include "data/save/RecordManager.h"
#include "data/state/DataManager.h"

using RowPakSpace::CarConfigData;
using RowPakSpace::CardConfigData;
using Veltrix::EventManager;
using Veltrix::EventType;
using Veltrix::Refusal;
using Veltrix::RefusalReason;
using Veltrix::Data::DataManager;

namespace {

// LvUpPanel.cpp keeps its own copies of both values, so a change here has to be made there too.
constexpr int kMaxLevel = 4, kAll = -999;

// Level 1 reads entry 0. A level outside the table needs 0, and level 0 also ends there because
// the subtraction wraps to a huge index.
int NeedAt(const std::vector<int>& costExArr, int level) {
    const size_t i = static_cast<size_t>(level - 1);
    return i < costExArr.size() ? costExArr[i] : 0;
}

const CardConfigData* Part(int id) { return Veltrix::ConfigManager::Instance().GetCardByID(id); }

}  // namespace

// With costs {10, 20, 30}, a bar at level 1 with 4/10 fed 9 holds 13, pays 10 and becomes level 2
// with 3/20. Fed 45 instead, it becomes level 2 with 39/20: over full, and raised again only by
// the next feed.
LvUpBar LvUpFeed(LvUpBar bar, const std::vector<int>& costExArr, int exp) {
    if (bar.level >= kMaxLevel) return bar;
    bar.exp += exp;
    if (bar.level == 3) {
        if (bar.exp >= NeedAt(costExArr, 3)) bar.level = kMaxLevel;
    } else if (bar.exp >= NeedAt(costExArr, bar.level)) {
        bar.exp -= NeedAt(costExArr, bar.level);
        ++bar.level;
        bar.need = NeedAt(costExArr, bar.level);
    }
    return bar;
}

// The bar is a copy, so it keeps the old level and experience while an Apply saves new ones.
std::optional<LvUpBar> StoredLvUpBar(const CarConfigData& car) {
    const Veltrix::CarDataSave* saved = DataManager::Instance()->GetCarSaveData(car.ID);
    if (!saved) return std::nullopt;
    return LvUpBar{saved->level, saved->expHave, saved->expNeed};
}

std::optional<LvUpBar> PreviewLvUpBar(const CarConfigData& car) {
    std::optional<LvUpBar> bar = StoredLvUpBar(car);
    const auto& pending = DataManager::Instance()->nowUsedCardConfigForMergeLvup;
    const CardConfigData* part = Part(pending.configID);
    // With no known pending part the stored bar itself is the preview.
    if (!bar || !part) return bar;
    for (int i = 0; i < pending.usedCount; ++i) *bar = LvUpFeed(*bar, car.costExArr, part->expForTuJian);
    return bar;
}

// ---- FeedLvUpPart ----

void FeedLvUpPart::Describe(std::string& line) const {
    line += "FeedLvUpPart " + std::to_string(car_.ID) + " " + std::to_string(part_.ID);
}

std::optional<Refusal> FeedLvUpPart::Check() const {
    DataManager* dm = DataManager::Instance();
    const std::optional<LvUpBar> stored = StoredLvUpBar(car_);
    if (!stored) return Refusal::Silent(RefusalReason::Missing);
    if (stored->level >= kMaxLevel) return Refusal::Silent(RefusalReason::LevelCap);
    const auto& pending = dm->nowUsedCardConfigForMergeLvup;
    // Copies pending for another part do not count here, because Apply drops them when the part
    // changes.
    const int fed = pending.configID == part_.ID ? pending.usedCount : 0;
    if (fed > 0 && PreviewLvUpBar(car_)->level >= kMaxLevel)
        return Refusal::Silent(RefusalReason::LevelCap, "the preview is at the top level");
    // Feeding takes nothing from the stock, so the pending copies are compared with the full
    // number held: with 3 held, the fourth feed is refused.
    if (dm->GetPartNumByPartId(part_.ID) <= fed) return Refusal::Silent(RefusalReason::Missing, "no copy left");
    return std::nullopt;
}

void FeedLvUpPart::Apply() {
    auto& pending = DataManager::Instance()->nowUsedCardConfigForMergeLvup;
    if (pending.configID != part_.ID) {
        pending.usedCount = 0;
        pending.configID = part_.ID;
    }
    ++pending.usedCount;
    // The item counts before the broadcast. During the broadcast the pop-up may reach level 4 and
    // switch the item's button off, and a count made afterwards could switch it on again.
    if (counted_) counted_();
    EventManager::Instance().Broadcast<EventType::MergeLvupItemClick>(&part_);
}

// ---- ConfirmLvUp ----

void ConfirmLvUp::Describe(std::string& line) const { line += "ConfirmLvUp " + std::to_string(car_.ID); }

std::optional<Refusal> ConfirmLvUp::Check() const {
    DataManager* dm = DataManager::Instance();
    const std::optional<LvUpBar> stored = StoredLvUpBar(car_);
    if (!stored) return Refusal::Silent(RefusalReason::Missing);
    if (stored->level >= kMaxLevel) return Refusal::Silent(RefusalReason::LevelCap);
    const auto& pending = dm->nowUsedCardConfigForMergeLvup;
    if (pending.usedCount <= 0 || !Part(pending.configID)) return Refusal::Silent(RefusalReason::Missing, "nothing fed");
    // The stock is compared again here, since pending copies are not reserved and may have been
    // spent since they were fed.
    if (dm->GetPartNumByPartId(pending.configID) < pending.usedCount)
        return Refusal::Silent(RefusalReason::Missing, "fewer copies held than fed");
    return std::nullopt;
}

void ConfirmLvUp::Apply() {
    DataManager* dm = DataManager::Instance();
    auto& pending = dm->nowUsedCardConfigForMergeLvup;
    const CardConfigData& part = *Part(pending.configID);
    const LvUpBar stored = *StoredLvUpBar(car_);
    // What the copies bring until the top level: the rest of them still go.
    int added = 0;
    LvUpBar bar = stored;
    // With costs {10, 20, 30}, a bar at 4/10 and three copies of 9, the steps are level 2 with
    // 3/20, level 2 with 12/20, and level 3 with 1/30. The experience added is 27, and 4 + 27 - 10
    // - 20 leaves the same 1.
    for (int i = 0; i < pending.usedCount && bar.level < kMaxLevel; ++i) {
        bar = LvUpFeed(bar, car_.costExArr, part.expForTuJian);
        added += part.expForTuJian;
    }
    if (bars_) bars_();
    dm->CostPart(part, pending.usedCount);
    // Each level taken off the stored experience in turn leaves the previewed bar.
    dm->SaveCarExp(car_, added);
    for (int lv = stored.level; lv < bar.level; ++lv) dm->SaveCarData(car_, 1);
    EventManager& bus = EventManager::Instance();
    // The maximum is announced first, so that the items, which reset on the second event, already
    // find isMAX set and leave their buttons off.
    if (bar.level >= kMaxLevel) bus.Broadcast<EventType::MergeLvUpMaxLV>(kAll);
    bus.Broadcast<EventType::MergeLvUpEnterClick>();
    // The count is cleared last because the loop and CostPart need it. The part ID stays, so
    // feeding the same part again counts from zero.
    pending.usedCount = 0;
    Veltrix::RecordManager::Instance().SaveSystemRecord();
}

// ---- OneClickLvUp ----

namespace {

// Quality 1 stands first so that it is used up before quality 2. Apply spends one copy per entry.
std::vector<int> OneClickParts() {
    DataManager* dm = DataManager::Instance();
    std::vector<int> ids = dm->GetPartsByPingZhi(1);
    const std::vector<int> fine = dm->GetPartsByPingZhi(2);
    ids.insert(ids.end(), fine.begin(), fine.end());
    return ids;
}

}  // namespace

void OneClickLvUp::Describe(std::string& line) const { line += "OneClickLvUp " + std::to_string(car_.ID); }

std::optional<Refusal> OneClickLvUp::Check() const {
    const std::optional<LvUpBar> stored = StoredLvUpBar(car_);
    if (!stored) return Refusal::Silent(RefusalReason::Missing);
    if (stored->level >= kMaxLevel) return Refusal::Silent(RefusalReason::LevelCap);
    if (OneClickParts().empty()) return Refusal::Silent(RefusalReason::Missing, "no part of quality 1 or 2");
    return std::nullopt;
}

void OneClickLvUp::Apply() {
    DataManager* dm = DataManager::Instance();
    dm->nowUsedCardConfigForMergeLvup = {};
    EventManager& bus = EventManager::Instance();
    for (int id : OneClickParts()) {
        // Read again for each part, because the pass before has changed the stored bar.
        const LvUpBar stored = *StoredLvUpBar(car_);
        const CardConfigData* part = Part(id);
        if (stored.level >= kMaxLevel) break;
        if (!part) continue;
        // One feed raises the bar by at most one level, so the difference saved below is 0 or 1.
        const LvUpBar bar = LvUpFeed(stored, car_.costExArr, part->expForTuJian);
        dm->CostPart(*part, 1);
        dm->SaveCarExp(car_, part->expForTuJian);
        if (bar.level > stored.level) dm->SaveCarData(car_, bar.level - stored.level);
        if (bar.level >= kMaxLevel) bus.Broadcast<EventType::MergeLvUpMaxLV>(kAll);
        bus.Broadcast<EventType::MergeLvUpEnterClick>();
        if (redraw_) redraw_();
    }
    // One save covers the whole run, also when it stopped early at the top level.
    Veltrix::RecordManager::Instance().SaveSystemRecord();
}
