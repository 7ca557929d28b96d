/*
 * Turns offline time into coins and runs the ad-backed offers: doubled offline revenue and
 * double-profit time with its streak prize. Each action's Check returns a refusal or nullopt, and
 * Apply relies on a Check that passed, since it dereferences records without testing them. An ask
 * sets a flag on the shared offer or ask record and calls its callback; the follow-up action needs
 * that flag and clears it. Coins and diamonds are paid by broadcasting events.
 */
#include "panels/economy/BoostActions.h"

#include <algorithm>

#include "core/EventManager.h"
#include "data/config/ConfigManager.h"
#include "data/state/DataManager.h"
#include "engine/loop/Delay.h"
#include "engine/object/Object.h"
#include "engine/util/Numeric.h"
#include "platform/ADManager.h"

using Veltrix::EventManager;
using Veltrix::EventType;
using Veltrix::Refusal;
using Veltrix::RefusalReason;
using Veltrix::Data::DataManager;

int OfflineMinutes(int64_t seconds) {
    // Whole minutes, at most 90. 5460 s is 91 minutes, so 5459 s still truncates to 90 and the cap
    // joins without a jump; the cast only sees small values.
    if (seconds <= 0) return 0;
    return seconds < 5460 ? static_cast<int>(seconds / 60) : 90;
}

// minGet is raised to at least 100 and paid per six minutes: 3600 s at 250 gives 250 * 60 / 6 =
// 2500, while under a minute gives 0.
int64_t OfflineCoins(int64_t seconds, double minGet) {
    return engine::TruncToInt64(std::max(minGet, 100.0) * OfflineMinutes(seconds) / 6.0);
}

// The position must match too, so a result due for another placement doesn't block this offer.
// Without a manager nothing is pending.
bool RewardPending(bool asked, int pos) {
    const ADManager* manager = ADManager::Instance();
    return asked && manager && manager->ResultDue() && manager->LastPosition() == pos;
}

// ---- the offline revenue ----

void DoubleOfflineRevenue::Describe(std::string& line) const {
    line += "DoubleOfflineRevenue ";
    line += std::to_string(offer_.id);
}

std::optional<Refusal> DoubleOfflineRevenue::Check() const {
    if (Veltrix::Actions::Instance().IsClaimed({"OfflineRevenue", offer_.id}))
        return Refusal::Silent(RefusalReason::Claimed);
    if (RewardPending(offer_.doubleAsked, kOfflineDoublePos))
        return Refusal::Silent(RefusalReason::Claimed, "its doubling is on its way");
    return std::nullopt;
}

void DoubleOfflineRevenue::Apply() {
    // Set before the callback, so a result delivered inside it already passes
    // CollectOfflineRevenue's Check.
    offer_.doubleAsked = true;
    if (ask_) ask_();
}

void CollectOfflineRevenue::Describe(std::string& line) const {
    line += doubled_ ? "CollectOfflineRevenue doubled " : "CollectOfflineRevenue ";
    line += std::to_string(offer_.id);
}

std::optional<Refusal> CollectOfflineRevenue::Check() const {
    if (doubled_ && !offer_.doubleAsked) return Refusal::Silent(RefusalReason::Missing, "no doubling was asked for");
    // Plain collection is held back only while the result is due; after that an unanswered ask no
    // longer blocks it.
    if (!doubled_ && RewardPending(offer_.doubleAsked, kOfflineDoublePos))
        return Refusal::Silent(RefusalReason::Claimed, "its doubling is on its way");
    return std::nullopt;
}

void CollectOfflineRevenue::Apply() {
    offer_.doubleAsked = false;
    const double coins = static_cast<double>(offer_.coins) * (doubled_ ? 2 : 1);
    EventManager::Instance().Broadcast<EventType::PlayCoinBloomWithParameter>(coins);
    if (leave_) leave_();
}

// ---- the double-profit time ----

void BuyDoubleProfit::Describe(std::string& line) const {
    line += "BuyDoubleProfit ";
    // Apply raises the id, so before it runs this already names the id AddDoubleProfitTime will
    // print.
    line += std::to_string(ask_.id + 1);
}

std::optional<Refusal> BuyDoubleProfit::Check() const {
    if (!DataManager::Instance()->systemData) return Refusal::Silent(RefusalReason::Missing);
    if (RewardPending(ask_.asked, kDoubleProfitPos))
        return Refusal::Silent(RefusalReason::Cooldown, "a claim is on its way");
    return std::nullopt;
}

void BuyDoubleProfit::Apply() {
    ++ask_.id;
    ask_.asked = true;
    if (request_) request_();
}

void AddDoubleProfitTime::Describe(std::string& line) const {
    line += "AddDoubleProfitTime ";
    line += std::to_string(ask_.id);
}

std::optional<Refusal> AddDoubleProfitTime::Check() const {
    if (!ask_.asked || !DataManager::Instance()->systemData) return Refusal::Silent(RefusalReason::Missing, "nothing was asked for");
    return std::nullopt;
}

void AddDoubleProfitTime::Apply() {
    // Clearing the flag makes one ask good for one payment.
    ask_.asked = false;
    Veltrix::SystemData& record = *DataManager::Instance()->systemData;
    // The cap is a rule of the time bought, not a refusal: a watch at the cap
    // still counts towards the streak.
    const int64_t left = static_cast<int64_t>(record.allDoubleTimeSec) + Veltrix::ConfigManager::doubleProfitAddTime;
    // The sum is capped in 64 bits before narrowing, so it can't overflow int.
    record.allDoubleTimeSec = static_cast<int>(std::min<int64_t>(left, Veltrix::ConfigManager::doubleProfitMaxTime));
    record.watchAds = std::clamp(record.watchAds + 1, 0, kStreakLength);
    if (after_) after_();
}

std::optional<Refusal> PayDoubleProfitStreak::Check() const {
    const Veltrix::SystemData* record = DataManager::Instance()->systemData.get();
    if (!record) return Refusal::Silent(RefusalReason::Missing);
    if (record->watchAds < kStreakLength) return Refusal::Silent(RefusalReason::Locked, "the streak is short");
    return std::nullopt;
}

void PayDoubleProfitStreak::Apply() {
    // Zeroed now, not after the delay, so a second Check meanwhile finds the streak short.
    DataManager::Instance()->systemData->watchAds = 0;
    if (marks_) marks_();
    engine::Delay(owner_, kStreakPayDelay, [] {
        EventManager::Instance().Broadcast<EventType::PlayDiamondBloomWithParameter>(kStreakDiamonds);
    });
}
