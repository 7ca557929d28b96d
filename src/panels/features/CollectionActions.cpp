/*
 * Completes a car model's current collection step, either for coins or for a claimed reward. On
 * the reward route AskCollectionReward marks the shared CollectionRewardAsk and shows the ad;
 * CompleteCollectionStep then needs that mark and uses it up. Both actions refuse through
 * StepRefusal, so a reward cannot be asked for a step that could not be completed at that moment.
 */
#include "panels/features/CollectionActions.h"

#include "core/EventManager.h"
#include "data/save/RecordManager.h"
#include "data/state/DataManager.h"
#include "engine/util/BigInt.h"
#include "panels/features/TuJian.h"
#include "platform/ADManager.h"

using RowPakSpace::CarConfigData;
using Veltrix::Refusal;
using Veltrix::RefusalReason;
using Veltrix::Data::DataManager;

namespace {

constexpr int kStepRewardPosition = 1008;

// What refuses any step of the model: the top level, and an unmet requirement.
std::optional<Refusal> StepRefusal(const CarConfigData& car) {
    DataManager* dm = DataManager::Instance();
    if (!dm || !dm->GetMapData()) return Refusal::Silent(RefusalReason::Missing);
    const int level = CollectionRules::Level(car);
    // Tested before Step is called, so Step gets no level of 4 or more here.
    if (level >= 4) return Refusal::Silent(RefusalReason::LevelCap);
    if (!CollectionRules::RequirementMet(car, CollectionRules::Step(level)))
        return Refusal::Silent(RefusalReason::Locked, "requirement not met");
    return std::nullopt;
}

// Check and Apply both price the step here, so the amount tested is the amount charged. It follows
// the current level, so it must be read before the level rises. The cast drops a fraction.
engine::BigInt PriceOf(const CarConfigData& car) {
    return engine::BigInt(
        static_cast<int64_t>(CollectionRules::StepPrice(car, CollectionRules::Step(CollectionRules::Level(car)))));
}

}  // namespace

// ---- CompleteCollectionStep ----

void CompleteCollectionStep::Describe(std::string& line) const {
    line += "CompleteCollectionStep " + std::to_string(car_.ID) + (route_ == Route::Paid ? " paid" : " rewarded");
}

std::optional<Veltrix::ClaimKey> CompleteCollectionStep::Claim() const {
    // A paid step has no claim key; repeated reward claims for one ask share its id.
    if (route_ == Route::Paid || !ask_) return std::nullopt;
    return Veltrix::ClaimKey{"CollectionReward", ask_->id};
}

std::optional<Refusal> CompleteCollectionStep::Check() const {
    if (auto refused = StepRefusal(car_)) return refused;
    if (route_ == Route::Paid && !DataManager::Instance()->Currency().IsSCoinEnough(PriceOf(car_)))
        return Refusal::Silent(RefusalReason::Coins);
    if (route_ == Route::Reward && (!ask_ || !ask_->asked))
        return Refusal::Silent(RefusalReason::Missing, "nothing was asked for");
    return std::nullopt;
}

void CompleteCollectionStep::Apply() {
    // Uses up the ask, so Check refuses another reward until AskCollectionReward runs again.
    if (ask_) ask_->asked = false;
    DataManager* dm = DataManager::Instance();
    // Charged before the model changes: if the coins cannot be taken, no unlock, level or callback
    // follows.
    if (route_ == Route::Paid && !dm->Currency().MinusCoin(PriceOf(car_), 0)) return;
    if (!dm->IsUnlockCar(car_)) {
        // Saves the record itself.
        dm->UnlockCar(car_);
    } else {
        dm->SaveCarData(car_, 1);
        Veltrix::RecordManager::Instance().SaveSystemRecord();
    }
    if (after_) after_();
    Veltrix::EventManager::Instance().Broadcast<Veltrix::EventType::ReshefAllTuJianPeiZhi>();
    if (again_) again_();
}

// ---- AskCollectionReward ----

void AskCollectionReward::Describe(std::string& line) const {
    line += "AskCollectionReward " + std::to_string(car_.ID);
}

std::optional<Refusal> AskCollectionReward::Check() const {
    if (auto refused = StepRefusal(car_)) return refused;
    ADManager* ads = ADManager::Instance();
    if (!ads) return Refusal::Silent(RefusalReason::Missing);
    if (ads->ResultDue()) return Refusal::Silent(RefusalReason::Cooldown, "a claim is pending");
    return std::nullopt;
}

void AskCollectionReward::Apply() {
    // Number and mark are set before the ad is shown, so a callback that comes at once already
    // finds the ask.
    ++ask_.id;
    ask_.asked = true;
    ADManager::Instance()->ShowAD(screen_, kStepRewardPosition);
}
