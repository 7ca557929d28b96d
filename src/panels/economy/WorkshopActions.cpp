/*
 * Moves car parts between the inventory, the merge slots and a merge being resolved, and rolls
 * what a merge yields. An action's Apply counts on its Check having passed, since it uses the map
 * and record data without testing them again. MergeParts empties the slots, passes their rows to
 * MergeRule::Decide, then unlocks the chosen model or records the parts as pending.
 * ConfirmMergeResult settles the cards it is given and clears the pending list. The lists, the
 * pity bonus and the special-part flag are shared through DataManager.
 */
#include "panels/economy/WorkshopActions.h"

#include <algorithm>

#include "core/EventManager.h"
#include "data/config/ConfigEvents.h"
#include "data/config/ConfigManager.h"
#include "data/save/RecordManager.h"
#include "data/save/SaveSeams.h"
#include "data/state/DataManager.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"

using RowPakSpace::CarConfigData;
using RowPakSpace::CardConfigData;
using Veltrix::ConfigManager;
using Veltrix::EventManager;
using Veltrix::EventType;
using Veltrix::Refusal;
using Veltrix::RefusalReason;
using Veltrix::Data::DataManager;

namespace {

constexpr int kSpecialSlot = 6;
// Stands for "no special part placed". IsSpecial needs a cardType above 4, so no special type can
// equal it.
constexpr int kNoSpecial = -999;
constexpr int kAllUnlockedText = 260050, kSpecialDoneText = 260040, kTierDoneText = 260041;

void Save() { Veltrix::RecordManager::Instance().SaveSystemRecord(); }

bool IsSpecial(const CardConfigData& part) { return part.cardType > 4; }

bool Guiding() {
    auto* guide = engine::TryBound<Veltrix::GuideQueries>();
    return guide && guide->IsGuiding();
}

std::vector<int>* Placed() {
    DataManager* dm = DataManager::Instance();
    return dm->systemData ? &dm->systemData->willUseCardMergeList : nullptr;
}

// The placed parts' rows, in placement order (an id the tables lack is skipped).
std::vector<const CardConfigData*> PlacedParts() {
    std::vector<const CardConfigData*> out;
    if (const std::vector<int>* ids = Placed())
        for (int id : *ids)
            if (const CardConfigData* row = ConfigManager::Instance().GetCardByID(id)) out.push_back(row);
    return out;
}

// Looks up by type, then by quality. One id under that pair is enough; part.ID itself is not
// compared.
bool Holds(const CardConfigData& part) {
    const Veltrix::MapData* map = DataManager::Instance()->GetMapData();
    const auto* qualities = map ? map->partDict.get(part.cardType) : nullptr;
    const auto* ids = qualities ? qualities->get(part.pingzhi) : nullptr;
    return ids && !ids->empty();
}

std::vector<const CarConfigData*> LockedOfLevel(int level) {
    return ConfigManager::Instance().GetCarConfigDataByLevel(level, level);
}

// Back into the inventory, and saved: the slot's list first, so that no save
// holds the part in both places.
void GiveBack(const CardConfigData& part) {
    DataManager* dm = DataManager::Instance();
    if (std::vector<int>* ids = Placed()) {
        const auto it = std::find(ids->begin(), ids->end(), part.ID);
        if (it != ids->end()) ids->erase(it);
    }
    dm->SavePart(part, true);
    Save();
    EventManager& bus = EventManager::Instance();
    bus.Broadcast<EventType::CardClickForUse>(part.cardType);
    bus.Broadcast<EventType::Btn_Swicth2>(part.cardType);
    // PlaceMergePart::Apply has to set this flag again when one special part replaces another.
    if (IsSpecial(part)) dm->haveSepcialPart = false;
}

}  // namespace

namespace MergeRule {

int RunRolls::Below(int n) { return n > 0 ? engine::Random::Shared().IntExclusive(0, n) : 0; }

int SlotOf(const CardConfigData& part) { return part.pingzhi == 6 ? kSpecialSlot : part.cardType; }

float CappedPity(float pity) { return std::min(pity, ConfigManager::maxmergeFailDieDao); }

// With successAdd 0.25, pity 0.25 and four parts of weight 10 this gives (0.25 + 1.25) x 40 = 60.
// If choseOdd is 100, the roll is 0 to 99 and Decide accepts 60 itself, so 61 of the 100 values
// succeed.
int Threshold(float successAdd, float pity, int oddsSum) {
    const float t = (successAdd + (pity + 1.0f)) * static_cast<float>(oddsSum);
    return static_cast<int>(t);
}

// Draws from `rolls` in a fixed order, the model first and the success second, so a scripted
// source must supply them that way. While guiding, the second draw is skipped.
Verdict Decide(const std::vector<const CardConfigData*>& parts, int carTier, float successAdd, float pity, bool guiding,
               Rolls& rolls) {
    int sum = 0, special = kNoSpecial;
    for (const CardConfigData* p : parts) {
        sum += p->mergeSuccessOdds;
        if (IsSpecial(*p)) special = p->cardType;
    }
    // A special part's cardType doubles as the level of the models it can develop, and it
    // overrides carTier.
    std::vector<const CarConfigData*> candidates = LockedOfLevel(special != kNoSpecial ? special : carTier);
    if (candidates.empty()) candidates = ConfigManager::Instance().GetCarConfigDataByLevelForOver();
    Verdict v;
    if (candidates.empty()) {
        engine::Log::Error("merge: no locked model left to develop");
        return v;
    }
    // Clamped because another Rolls could return a number outside the range, which would index
    // past the list.
    v.car = candidates[static_cast<size_t>(std::clamp(rolls.Below(static_cast<int>(candidates.size())), 0,
                                                      static_cast<int>(candidates.size()) - 1))];
    if (guiding) {
        v.ok = true;
        return v;
    }
    const int roll = rolls.Below(v.car->choseOdd);
    // A teshu model needs the special part of its own level; otherwise it fails even on a winning
    // roll.
    const bool wrongSpecial = v.car->carType == "teshu" && v.car->carLevel != special;
    v.ok = roll <= Threshold(successAdd, CappedPity(pity), sum) && !wrongSpecial;
    return v;
}

}  // namespace MergeRule

double MergeRefund(const CardConfigData& part) { return DataManager::Instance()->GetCoinByMinGet(part.failReturnCoin); }

// ---- PlaceMergePart ----

void PlaceMergePart::Describe(std::string& line) const { line += "PlaceMergePart " + std::to_string(part_.ID); }

std::optional<Refusal> PlaceMergePart::Check() const {
    DataManager* dm = DataManager::Instance();
    if (!dm->GetMapData() || !dm->systemData) return Refusal::Silent(RefusalReason::Missing);
    if (dm->AllCarUnlockDone()) return Refusal::Toast(RefusalReason::Locked, kAllUnlockedText);
    if (!Holds(part_)) return Refusal::Silent(RefusalReason::Missing, "the part is not held");
    return std::nullopt;
}

void PlaceMergePart::Apply() {
    DataManager* dm = DataManager::Instance();
    if (IsSpecial(part_)) dm->haveSepcialPart = true;
    // The slot's part goes back first.
    for (const CardConfigData* held : PlacedParts())
        if (MergeRule::SlotOf(*held) == MergeRule::SlotOf(part_)) {
            // PlacedParts returned a separate vector, so erasing from the slot list here does not
            // disturb the loop. One match ends it, since a slot holds one part.
            GiveBack(*held);
            break;
        }
    Placed()->push_back(part_.ID);
    // GiveBack clears the flag when the part it returned was special, so it is set again here.
    if (IsSpecial(part_)) dm->haveSepcialPart = true;
    EventManager& bus = EventManager::Instance();
    bus.Broadcast<EventType::UsedCardForMerge>(&part_);
    // The part leaves the inventory before the save; saving first would record it both there and
    // in the slot.
    dm->CostPart(part_, 1);
    Save();
    bus.Broadcast<EventType::CardClickForUse>(part_.cardType);
}

// ---- GiveBackMergePart ----

void GiveBackMergePart::Describe(std::string& line) const { line += "GiveBackMergePart " + std::to_string(part_.ID); }

// GiveBack stores the part even when it finds no slot holding it, so this test is what keeps a
// part from being duplicated.
std::optional<Refusal> GiveBackMergePart::Check() const {
    const std::vector<int>* ids = Placed();
    if (!DataManager::Instance()->GetMapData() || !ids || std::find(ids->begin(), ids->end(), part_.ID) == ids->end())
        return Refusal::Silent(RefusalReason::Missing, "the part is not placed");
    return std::nullopt;
}

void GiveBackMergePart::Apply() { GiveBack(part_); }

// ---- MergeParts ----

std::optional<Refusal> MergeParts::Check() const {
    DataManager* dm = DataManager::Instance();
    if (!dm->GetMapData() || !dm->systemData) return Refusal::Silent(RefusalReason::Missing);
    if (!dm->mergeCardList.empty() || !dm->systemData->pendingMergeCardList.empty())
        return Refusal::Silent(RefusalReason::Cooldown, "a merge waits for its confirm");
    if (dm->AllCarUnlockDone()) return Refusal::Silent(RefusalReason::Locked, "every model is unlocked");
    int ordinary = 0, special = kNoSpecial;
    for (const CardConfigData* p : PlacedParts()) {
        if (IsSpecial(*p)) special = p->cardType;
        else ++ordinary;
    }
    if (ordinary < 4) return Refusal::Silent(RefusalReason::Missing, "fewer than four ordinary parts");
    // Picks the level as Decide does: the special part's type if one is placed, else the car tier.
    // A merge with no locked model there stops before its parts are spent.
    if (special != kNoSpecial && LockedOfLevel(special).empty())
        return Refusal::Toast(RefusalReason::Locked, kSpecialDoneText);
    if (special == kNoSpecial && LockedOfLevel(dm->GetCarMaxLevel()).empty())
        return Refusal::Toast(RefusalReason::Locked, kTierDoneText);
    return std::nullopt;
}

void MergeParts::Apply() {
    DataManager* dm = DataManager::Instance();
    std::vector<int>& placed = dm->systemData->willUseCardMergeList;
    dm->mergeCardList.insert(dm->mergeCardList.end(), placed.begin(), placed.end());
    // Read before the clear, since PlacedParts looks the rows up from this same list.
    const std::vector<const CardConfigData*> parts = PlacedParts();
    placed.clear();
    if (screen_.fly) screen_.fly();
    EventManager& bus = EventManager::Instance();
    for (const CardConfigData* p : parts) {
        bus.Broadcast<EventType::CardClickForUse>(p->cardType);
        bus.Broadcast<EventType::Btn_Swicth2>(p->cardType);
        if (IsSpecial(*p)) dm->haveSepcialPart = false;
    }

    const bool guiding = Guiding();
    // The stored pity is cut back to the cap before the roll, while a failure below adds to it
    // uncapped. With a cap of 0.4 and a factor of 0.05 it can stand at 0.45 until the next
    // unguided merge takes it down to 0.4.
    if (!guiding) dm->mergeFailDieDao = MergeRule::CappedPity(dm->mergeFailDieDao);
    const Veltrix::TianFuSaveData& talents = dm->GetMapData()->tianFuSkillValue;
    MergeRule::RunRolls run;
    verdict_ = MergeRule::Decide(parts, dm->GetCarMaxLevel(), talents.mergeSuccessAddFactor, dm->mergeFailDieDao, guiding,
                                 rolls_ ? *rolls_ : run);
    // A verdict without a model takes the failure branch too, so its parts stay pending.
    if (verdict_.ok && verdict_.car) {
        dm->UnlockCar(*verdict_.car);
        dm->mergeFailDieDao = 0;
        dm->mergeCardList.clear();
    } else {
        dm->mergeFailDieDao += talents.mergeFailDieDaoAddFactor;
        // Until the failure is confirmed the record holds its parts: a quit
        // before that settles them at the next start.
        dm->systemData->pendingMergeCardList = dm->mergeCardList;
    }
    if (screen_.effect) screen_.effect(verdict_);
    // ConfirmMergeResult uses this count as its claim number, so raising it gives the next confirm
    // a key of its own. It goes into the same save as the outcome.
    dm->AddMergeCarNum(1);
    Save();
}

// ---- ConfirmMergeResult ----

void ConfirmMergeResult::Describe(std::string& line) const {
    line += "ConfirmMergeResult " + std::to_string(DataManager::Instance()->GetMergeCarNum());
}

std::optional<Veltrix::ClaimKey> ConfirmMergeResult::Claim() const {
    return Veltrix::ClaimKey{"MergeResult", DataManager::Instance()->GetMergeCarNum()};
}

std::optional<Refusal> ConfirmMergeResult::Check() const {
    if (!DataManager::Instance()->systemData) return Refusal::Silent(RefusalReason::Missing);
    return std::nullopt;
}

void ConfirmMergeResult::Apply() {
    DataManager* dm = DataManager::Instance();
    EventManager& bus = EventManager::Instance();
    // A saved part returns to the inventory. For another, the amount goes out as an event and
    // nothing here adds the coins. A card without a part is skipped, its coins included.
    for (const Card& c : cards_) {
        if (!c.part) continue;
        if (c.saved) dm->SavePart(*c.part, false);
        else bus.Broadcast<EventType::PlayCoinBloomWithParameter>(c.coins);
    }
    // Cleared before the save, so the record that gains a saved part no longer lists it as
    // pending.
    dm->systemData->pendingMergeCardList.clear();
    Save();
    bus.Broadcast<EventType::MergeHideEffectPanel>();
    if (close_) close_();
}
