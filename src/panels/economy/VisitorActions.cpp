/*
 * Works out the prices and answers of the group buyer's haggle and carries out what the player
 * decides with the special visitors. Each action's Check only reads state and may refuse, while
 * Apply changes state, broadcasts the payment and runs the panel's callback. Haggle and NpcOffer
 * are held by reference and shared with the panel, so they must outlive the action. The claim keys
 * link the actions: an offer is refused once EndHaggle's key is claimed, and an ask once
 * TakeNpcReward's is.
 */
#include "panels/economy/VisitorActions.h"

#include <algorithm>

#include "core/EventManager.h"
#include "data/state/DataManager.h"
#include "panels/economy/BoostActions.h"

using Veltrix::EventManager;
using Veltrix::EventType;
using Veltrix::Refusal;
using Veltrix::RefusalReason;
using Veltrix::Data::DataManager;

// ---- the haggle's numbers ----

HaggleNumbers HaggleFrom(const std::vector<int>& scores, float r1, float r2) {
    // Scores 100 and 200 with r1 1.2 and r2 0.5 give an average of 150, a = 180, b = 80 / 0.5 +
    // 100 = 260 and a spread of 80 / 3 = 26. Dividing by r2 puts a at that fraction of the slider,
    // here the middle, so r2 must not be 0.
    HaggleNumbers n;
    // No cars leaves all numbers at 0 and avoids the division by the count below.
    if (scores.empty()) return n;
    n.count = static_cast<int>(scores.size());
    int lowest = scores.front();
    for (int s : scores) {
        lowest = std::min(lowest, s);
        n.sum += s;
    }
    const int64_t avg = n.sum / n.count;
    const int a = static_cast<int>(r1 * static_cast<float>(avg));
    const int b = static_cast<int>(static_cast<float>(a - lowest) / r2 + static_cast<float>(lowest));
    n.spread = static_cast<int>((b - a) / 3.0);
    n.basePrice = lowest;
    n.maxPrice = b;
    n.firstRange1Price = a;
    // A first bound with d = 1; the real d can be drawn only now, as its range depends on the
    // spread.
    HaggleDrawRange2(n, 1);
    return n;
}

// Starts from firstRange1Price each time, so a second draw replaces the first and does not add to
// it. With a = 180, spread 26 and d = 10 the bound is 216.
void HaggleDrawRange2(HaggleNumbers& n, int d) {
    n.firstRange2Price = n.firstRange1Price + n.spread + (n.spread <= 1 ? 1 : d);
}

// Value 0 gives the lowest score and 1 the top price; the value is not clamped here.
double HagglePrice(const HaggleNumbers& n, float value) { return n.basePrice + (n.maxPrice - n.basePrice) * value; }

// Both limits are inclusive: with bounds 180 and 216, 180 costs nothing, 216 one heart and 217
// two.
int HaggleDamage(const HaggleNumbers& n, double price) {
    if (price <= n.firstRange1Price) return 0;
    return price <= n.firstRange2Price ? 1 : 2;
}

// Takes the hearts after the damage was subtracted: 5 hearts less 2 leaves 3 and gives kind 3,
// another 2 leaves 1 and gives kind 4. Kind 4 also stands for no hearts left, so it does not by
// itself tell that the haggle is over.
int HaggleAnswerKind(int heartsLeft, int damage) {
    if (heartsLeft <= 0) return 4;
    const bool many = heartsLeft > 2;
    switch (damage) {
        case 2: return many ? 3 : 4;
        case 1: return many ? 5 : 6;
        default: return many ? 7 : 8;
    }
}

double HagglePayout(double price, int count, float sellFactor) {
    return price * count * static_cast<double>(1.0f + sellFactor);
}

// ---- the haggle ----

void OfferHagglePrice::Describe(std::string& line) const {
    line += "OfferHagglePrice ";
    line += std::to_string(haggle_.id);
}

std::optional<Refusal> OfferHagglePrice::Check() const {
    if (Veltrix::Actions::Instance().IsClaimed({"Haggle", haggle_.id})) return Refusal::Silent(RefusalReason::Claimed);
    if (haggle_.linePlaying) return Refusal::Silent(RefusalReason::Cooldown, "a line is playing");
    return std::nullopt;
}

void OfferHagglePrice::Apply() {
    // Raised before play_ runs, so an offer made during the line is already refused. This action
    // does not lower it again.
    haggle_.linePlaying = true;
    if (play_) play_();
}

void EndHaggle::Describe(std::string& line) const {
    line += success_ ? "EndHaggle success " : "EndHaggle fail ";
    line += std::to_string(haggle_.id);
}

void EndHaggle::Apply() {
    DataManager* dm = DataManager::Instance();
    if (success_) {
        // The payout was fixed when the action was built, so selling the cars afterwards cannot
        // change it.
        EventManager::Instance().Broadcast<EventType::PlayCoinBloomWithParameter>(payout_);
        dm->TuanGouSuccess();
        // A group buy counts when it sells, not when its panel opens.
        dm->AddCarSaleTuanGouNum(1);
        if (hide_) hide_();
    } else {
        if (hide_) hide_();
        dm->TuanGouFail();
    }
    EventManager::Instance().Broadcast<EventType::AI_TuanGouMan_Leave>();
}

// ---- the rich visitor ----

void TakeRichVisitorGift::Describe(std::string& line) const {
    line += "TakeRichVisitorGift ";
    line += std::to_string(visit_);
}

void TakeRichVisitorGift::Apply() {
    EventManager& bus = EventManager::Instance();
    bus.Broadcast<EventType::PlayCoinBloomWithParameter>(coins_);
    bus.Broadcast<EventType::PopBtnHideLeft>(1, true);
    DataManager::Instance()->AddTuHaoGameNum(1);
    if (close_) close_();
}

// ---- the NPC ----

double NpcAdCoins() {
    DataManager* dm = DataManager::Instance();
    // Without a map there is no income to reckon from, so the offer is worth 0.
    return dm->GetMapData() ? dm->GetCoinByMinGet(8) : 0;
}

void AskNpcReward::Describe(std::string& line) const {
    line += "AskNpcReward ";
    line += std::to_string(offer_.id);
}

std::optional<Refusal> AskNpcReward::Check() const {
    if (Veltrix::Actions::Instance().IsClaimed({"NpcReward", offer_.id})) return Refusal::Silent(RefusalReason::Claimed);
    if (RewardPending(offer_.adAsked, kNpcAdPos)) return Refusal::Silent(RefusalReason::Claimed, "its reward is on its way");
    return std::nullopt;
}

void AskNpcReward::Apply() {
    // Set before ask_ runs, because the coins are refused without it, even if the reward should
    // arrive inside that call.
    offer_.adAsked = true;
    if (ask_) ask_();
}

void TakeNpcReward::Describe(std::string& line) const {
    line += coins_ ? "TakeNpcReward coins " : "TakeNpcReward diamonds ";
    line += std::to_string(offer_.id);
}

std::optional<Refusal> TakeNpcReward::Check() const {
    // Coins need an earlier ask, and diamonds must not be taken while one is pending. Both use the
    // same claim key, so one showing cannot pay both.
    if (coins_ && !offer_.adAsked) return Refusal::Silent(RefusalReason::Missing, "no reward was asked for");
    if (!coins_ && RewardPending(offer_.adAsked, kNpcAdPos))
        return Refusal::Silent(RefusalReason::Claimed, "its reward is on its way");
    return std::nullopt;
}

void TakeNpcReward::Apply() {
    // Clears the ask, so that a taken offer no longer counts as waiting for its reward.
    offer_.adAsked = false;
    if (coins_) EventManager::Instance().Broadcast<EventType::PlayCoinBloomWithParameter>(offer_.coins);
    else EventManager::Instance().Broadcast<EventType::PlayDiamondBloomWithParameter>(kNpcDiamonds);
    if (hide_) hide_();
}
