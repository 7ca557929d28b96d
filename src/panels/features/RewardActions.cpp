/*
 * Holds the rules for claiming the login reward, plain or doubled, and the online rewards. Each
 * action refuses in Check whatever may not be claimed and changes state only in Apply, which
 * relies on Check having passed. A doubled login reward takes two actions: the first marks the ask
 * and sends the request, the second pays twice and clears the mark.
 */
#include "panels/features/RewardActions.h"

#include <algorithm>

#include "data/config/ConfigManager.h"
#include "data/save/OfflineRevenue.h"
#include "data/state/DataManager.h"
#include "data/state/OnlineItemUIData.h"
#include "engine/util/WallClock.h"
#include "panels/economy/BoostActions.h"

using Veltrix::Refusal;
using Veltrix::RefusalReason;
using Veltrix::Data::DataManager;

namespace {
// Null while there is no DataManager or it has no record yet.
Veltrix::SystemData* Record() {
    DataManager* dm = DataManager::Existing();
    return dm ? dm->systemData.get() : nullptr;
}
}  // namespace

bool LoginRewardClaimed() {
    const Veltrix::SystemData* record = Record();
    // A missing record counts as claimed, so the login checks refuse and Apply may dereference
    // Record() without a test.
    return !record || record->isGetLoginReward;
}

bool LoginDoublePending(const LoginAsk& ask) { return RewardPending(ask.asked, kLoginDoublePos); }

// With 3 days claimed and today open, claimedItems and current are both 3. With 9 days and today
// claimed, claimedItems stops at 7, moreClaimed is true and current keeps its default.
LoginMarks LoginMarksOf(int claimedDays, bool todayClaimed) {
    LoginMarks m;
    m.claimedItems = std::clamp(claimedDays, 0, 7);
    m.moreClaimed = claimedDays > 7 && todayClaimed;
    if (!todayClaimed) m.current = m.claimedItems;
    return m;
}

std::optional<Refusal> AskDoubleLoginReward::Check() const {
    if (LoginRewardClaimed()) return Refusal::Silent(RefusalReason::Claimed, "today's reward is claimed");
    if (LoginDoublePending(ask_)) return Refusal::Silent(RefusalReason::Claimed, "its doubling is on its way");
    return std::nullopt;
}

void AskDoubleLoginReward::Apply() {
    // Marked before the request goes out, so a doubled claim arriving from within request_ already
    // finds the ask.
    ask_.asked = true;
    if (request_) request_();
}

void ClaimLoginReward::Describe(std::string& line) const {
    line += doubled_ ? "ClaimLoginReward doubled" : "ClaimLoginReward";
}

std::optional<Veltrix::ClaimKey> ClaimLoginReward::Claim() const {
    const Veltrix::SystemData* record = Record();
    // Names the day about to be claimed: after 4 claimed days the key carries 5.
    return Veltrix::ClaimKey{"LoginDay", record ? record->getLoginRewardDays + 1 : 0};
}

std::optional<Refusal> ClaimLoginReward::Check() const {
    if (LoginRewardClaimed()) return Refusal::Silent(RefusalReason::Claimed, "today's reward is claimed");
    if (doubled_ && !ask_.asked) return Refusal::Silent(RefusalReason::Missing, "no doubling was asked for");
    if (!doubled_ && RewardPending(ask_.asked, kLoginDoublePos))
        return Refusal::Silent(RefusalReason::Claimed, "its doubling is on its way");
    return std::nullopt;
}

void ClaimLoginReward::Apply() {
    ask_.asked = false;
    Veltrix::SystemData& record = *Record();
    record.isGetLoginReward = true;
    record.getSevenDayRewardList.push_back(Veltrix::Data::OfflineRevenue::DateText(engine::WallClock::Shared().Now()));
    // Raised before the payout, which goes by the new day number: the fifth claim pays day 5,
    // times 2 if doubled.
    record.getLoginRewardDays += 1;
    Veltrix::ConfigManager::Instance().GetLoginReward(record.getLoginRewardDays, doubled_ ? 2 : 1);
    if (after_) after_();
}

void ClaimOnlineReward::Describe(std::string& line) const {
    line += "ClaimOnlineReward ";
    line += std::to_string(item_.ID);
}

std::optional<Refusal> ClaimOnlineReward::Check() const {
    if (item_.isGet) return Refusal::Silent(RefusalReason::Claimed);
    // A time of exactly 0 is due.
    if (item_.time > 0) return Refusal::Silent(RefusalReason::Cooldown, "not due yet");
    return std::nullopt;
}

void ClaimOnlineReward::Apply() {
    Veltrix::ConfigManager::Instance().GetOnlineReward(item_.ID);
    item_.isGet = true;
}
