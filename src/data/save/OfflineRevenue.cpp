/*
 * Measures how long the player was away and detects a change of calendar day. ShowOffline stamps
 * the record when the app leaves, and on return turns that stamp into an interval that may open
 * the revenue panel. IsNewDay compares the stored date with today's and resets the daily state.
 * Both change the shared system record, but only ShowOffline saves it.
 */
#include "data/save/OfflineRevenue.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "core/DorvTool.h"
#include "data/config/ConfigManager.h"
#include "data/save/EventManagerQ.h"
#include "data/save/RecordManager.h"
#include "data/save/SaveSeams.h"
#include "data/state/DataManager.h"
#include "engine/loop/Delay.h"
#include "engine/util/WallClock.h"

namespace Veltrix::Data {

namespace {

void StampAndSave(SystemData& record) {
    record.offlineTime = DorvTool::GetTimeStamp(true);
    RecordManager::Instance().SaveSystemRecord();
}

}  // namespace

void OfflineRevenue::ShowOffline(bool focus) {
    DataManager* dm = DataManager::Instance();
    EventManagerQ* ticker = EventManagerQ::Instance();
    const bool accounting = ticker && ticker->canUpdateTimeHouTai;
    SystemData* record = dm->systemData.get();
    if (focus) {
        if (accounting && record) StampAndSave(*record);
        return;
    }
    // A stamp of 0 means no departure was recorded; measuring from it would give an interval of
    // decades.
    if (!record || !dm->Guide.DoesFirstGuideStagePassed() || !accounting || record->offlineTime == 0) return;

    const int64_t now = DorvTool::GetTimeStamp(true);
    const int64_t interval = std::max<int64_t>(0, now - record->offlineTime);
    dm->OfflineInterval = interval;
    record->offlineInterval = interval;
    if (interval >= ConfigManager::Offline_Award_Interval) {
        engine::Delay(dm, 0.3f, [] {
            // State is fetched again because the record may have changed or gone during the 0.3 s
            // delay.
            DataManager* state = DataManager::Instance();
            if (!state->systemData) return;
            if (engine::Seam<GuideQueries>().IsGuiding()) {
                // The panel cannot open over a guide step: the revenue is lost.
                StampAndSave(*state->systemData);
            } else {
                Screens::Bound().Show("OfflineRevenueUI", {});
            }
        });
    }
    // Moves the stamp to now so the same absence is not counted twice: left at 1000 and back at
    // 1400 gives 400, and another call at 1410 gives 10, not 410.
    StampAndSave(*record);
}

std::string OfflineRevenue::DateText(double unixSeconds) {
    const std::time_t t = static_cast<std::time_t>(std::floor(unixSeconds));
    std::tm local{};
    localtime_r(&t, &local);
    // Ten characters and the terminator fit for four-digit years.
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

void OfflineRevenue::IsNewDay() {
    DataManager* dm = DataManager::Instance();
    SystemData* record = dm->systemData.get();
    if (!record) return;
    const double now = engine::WallClock::Shared().Now();
    // The stored time only moves forward, so a clock set back cannot trigger another daily reset.
    // The negated form also returns when either value is not a number.
    if (!(record->firstDatGetSecond < now)) return;
    record->firstDatGetSecond = now;
    const std::string date = DateText(now);
    if (!record->today || record->today->empty() || *record->today != date) {
        record->today = date;
        record->onlineItemDatas.clear();
        record->changZhangLoginDay += 1;
        dm->ResetPartMarketFreeBoxUsedNum();
    }
    // The login reward is reopened unless today's date is already among the claimed ones, and this
    // is checked even when the day has not changed.
    const auto& got = record->getSevenDayRewardList;
    if (std::find(got.begin(), got.end(), date) == got.end()) record->isGetLoginReward = false;
}

}  // namespace Veltrix::Data
