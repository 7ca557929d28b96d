/*
 * Checks how the game accounts for time spent away: the stamp left in the record when play stops,
 * the interval measured from it on return, and the daily reset. Tests write a record whose
 * offlineTime lies a chosen distance before T0, start or resume the game, then compare the live
 * record, the stored one and the count of saves. The wall clock is set by hand, so the intervals
 * are exact seconds. The panel opens through a delayed action, so frames must run before it can be
 * seen.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "SaveFixture.h"
#include "data/save/EventManagerQ.h"
#include "data/save/OfflineRevenue.h"
#include "data/save/RecordManager.h"
#include "data/state/DataManager.h"
#include "engine/util/WallClock.h"

namespace savetest {
namespace {

using Veltrix::RecordManager;
using Veltrix::Data::OfflineRevenue;

// Counts saves made through RecordManager in this run; a record written by StoreRecord goes past
// it and is not counted.
int Saves() { return RecordManager::Instance().SaveCount(); }

// The threshold is inclusive: 299 s opens nothing, 300 s does. Double profit shrinks by the
// absence and stops at zero: 500 - 299 = 201, while 500 - 800 gives 0. A clock set back counts as
// no absence, so all 500 s remain.
TEST_F(SaveTest, AbsenceAtLoadOpensTheOfflinePanelFromFiveMinutesUnlessAGuideRuns) {
    struct Case {
        const char* name;
        int64_t away;
        bool guiding;
        int64_t interval;
        bool panel;
        int delayedSaves;  // saves of the delayed action
        int doubleLeft;    // of 500 s of double profit
    };
    const Case cases[] = {
        {"299 s", 299, false, 299, false, 0, 201},
        {"300 s", 300, false, 300, true, 0, 200},
        {"300 s during a guide stage", 300, true, 300, false, 1, 200},
        {"800 s", 800, false, 800, true, 0, 0},
        {"clock set back an hour", -3600, false, 0, false, 0, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs an empty folder and a new run, or the stamp and save count of the case
        // before would carry over.
        TearDown();
        SetUp();
        screens.shown.clear();
        guide.guiding = c.guiding;
        Veltrix::SystemData record = PlayedRecord();
        record.offlineTime = T0 - c.away;
        record.allDoubleTimeSec = 500;
        StoreRecord(record);
        StartGame();
        EXPECT_EQ(dm().OfflineInterval, c.interval);
        EXPECT_EQ(sys().offlineInterval, c.interval);
        EXPECT_EQ(sys().allDoubleTimeSec, c.doubleLeft);
        EXPECT_EQ(ReadStored().offlineTime, T0);  // re-stamped and saved in every case
        const int saves = Saves();
        EXPECT_EQ(saves, 1);
        Frames(1, 0.25);
        EXPECT_EQ(screens.Count("OfflineRevenueUI"), 0);  // 0.3 s later, not at once
        // The two frames add up to 0.375 s, just past the delay that 0.25 s had not reached.
        Frames(1, 0.125);
        EXPECT_EQ(screens.Count("OfflineRevenueUI"), c.panel ? 1 : 0);
        EXPECT_EQ(Saves(), saves + c.delayedSaves);
    }
}

TEST_F(SaveTest, PauseStampsAndResumeMeasuresTheAbsence) {

    Veltrix::SystemData record = PlayedRecord();
    // A stamp of T0 makes the absence at load zero, so that a panel seen later can only come from
    // a resume.
    record.offlineTime = T0;
    StoreRecord(record);
    StartGame();
    const int saves = Saves();

    engine::WallClock::Shared().Advance(10);
    player().SetPause(true);
    EXPECT_EQ(Saves(), saves + 1);
    EXPECT_EQ(ReadStored().offlineTime, T0 + 10);
    // The pause stamped T0 + 10 and the resume comes at T0 + 309, one second short of the panel.
    engine::WallClock::Shared().Advance(299);
    player().SetPause(false);
    EXPECT_EQ(dm().OfflineInterval, 299);
    EXPECT_EQ(ReadStored().offlineTime, T0 + 309);
    Frames(2, 0.25);
    EXPECT_EQ(screens.Count("OfflineRevenueUI"), 0);

    player().SetPause(true);
    engine::WallClock::Shared().Advance(300);
    player().SetPause(false);
    Frames(2, 0.25);
    EXPECT_EQ(screens.Count("OfflineRevenueUI"), 1);
    // Resumes change neither the double-profit time nor the market: only the load does.
    EXPECT_EQ(sys().allDoubleTimeSec, 0);
}

// Each case breaks a single condition and leaves the others met; the absence of 900 s would
// otherwise be long enough for the panel.
TEST_F(SaveTest, OfflineCheckWaitsForTheFirstGuideAndTheAccounting) {
    struct Case {
        const char* name;
        bool guidePassed;
        bool accounting;
        int64_t stamp;
    };
    const Case cases[] = {
        {"first guide not passed", false, true, T0 - 900},
        {"accounting not started", true, false, T0 - 900},
        {"never stamped", true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        StoreRecord(PlayedRecord());
        OpenSave();
        // StartGame would not do here, because it turns the accounting on and runs the offline
        // check itself.
        RecordManager::Instance().LoadSystemRecord();
        // Cleared only after the load, since a stored record without the first guide would be
        // replaced by a new game.
        if (!c.guidePassed) sys().completeGuideList.clear();
        sys().offlineTime = c.stamp;
        EventManagerQ::Instance()->canUpdateTimeHouTai = c.accounting;
        OfflineRevenue::ShowOffline(false);
        EXPECT_EQ(dm().OfflineInterval, 0);
        EXPECT_EQ(sys().offlineTime, c.stamp);
        EXPECT_EQ(Saves(), 0);
        // Going to the background stamps once the accounting runs, guide or not.
        OfflineRevenue::ShowOffline(true);
        EXPECT_EQ(Saves(), c.accounting ? 1 : 0);
    }
}

// The reset needs both a new date and a clock that is not behind the last check, kept in
// firstDatGetSecond. The fields get used-up values before each check, so that a reset, or its
// absence, shows.
TEST_F(SaveTest, NewDayAtLoadOpensTodaysRewardsOnce) {
    OpenSave();
    RecordManager::Instance().LoadSystemRecord();
    Veltrix::SystemData& r = sys();
    r.onlineItemDatas.resize(3);
    r.changZhangLoginDay = 4;
    map().partMarketFreeBoxNum = 0;
    r.isGetLoginReward = true;

    OfflineRevenue::IsNewDay();  // first check ever
    EXPECT_EQ(r.today, "2026-03-10");
    EXPECT_EQ(r.firstDatGetSecond, static_cast<double>(T0));
    EXPECT_TRUE(r.onlineItemDatas.empty());
    EXPECT_EQ(r.changZhangLoginDay, 5);
    EXPECT_EQ(map().partMarketFreeBoxNum, 3);
    EXPECT_FALSE(r.isGetLoginReward);

    // Later the same day, with today's login reward taken: nothing new.
    r.getSevenDayRewardList = {"2026-03-10"};
    r.isGetLoginReward = true;
    r.onlineItemDatas.resize(1);
    map().partMarketFreeBoxNum = 1;
    // Eleven hours after T0 it is still 2026-03-10.
    engine::WallClock::Shared().Set(static_cast<double>(T0 + 11 * 3600));
    OfflineRevenue::IsNewDay();
    EXPECT_EQ(r.changZhangLoginDay, 5);
    EXPECT_EQ(r.onlineItemDatas.size(), 1u);
    EXPECT_TRUE(r.isGetLoginReward);

    // The clock set back to the next day's date but before the last check: skipped.
    r.firstDatGetSecond = static_cast<double>(T0 + 48 * 3600);
    // The date is now 2026-03-11, but the last check is recorded 24 hours later than this, so the
    // day must not advance.
    engine::WallClock::Shared().Set(static_cast<double>(T0 + 24 * 3600));
    OfflineRevenue::IsNewDay();
    EXPECT_EQ(r.today, "2026-03-10");
    EXPECT_EQ(r.changZhangLoginDay, 5);

    // The next day after midnight (local time).
    r.firstDatGetSecond = static_cast<double>(T0);
    engine::WallClock::Shared().Set(static_cast<double>(T0 + 12 * 3600 + 1));
    OfflineRevenue::IsNewDay();
    EXPECT_EQ(r.today, "2026-03-11");
    EXPECT_EQ(r.changZhangLoginDay, 6);
    EXPECT_EQ(map().partMarketFreeBoxNum, 3);
    EXPECT_FALSE(r.isGetLoginReward);
}

// The load has already moved the stamp to T0, so T0 + 42 in the file can only come from quitting.
TEST_F(SaveTest, QuitStampsAndSavesThroughTheStateManager) {
    StoreRecord(PlayedRecord());
    StartGame();
    const int saves = Saves();
    engine::WallClock::Shared().Advance(42);
    player().Quit();
    EXPECT_EQ(Saves(), saves + 1);
    EXPECT_EQ(ReadStored().offlineTime, T0 + 42);
}

}  // namespace
}  // namespace savetest
