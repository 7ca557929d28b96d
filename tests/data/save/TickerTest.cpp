/*
 * Runs the ticker through simulated frames and checks what it does to the save record, the coins,
 * the timers and the screens. A test usually stores a record, starts the game from it and then
 * steps frames; the ticker itself starts in the first of them. Frames move game time and the wall
 * clock together, so a time scale of 0 or 2 shows which clock a deadline follows. Results are read
 * back through the data manager, and the countdowns through TimeCDTool by the ids the game keeps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SaveFixture.h"
#include "core/EventManager.h"
#include "data/config/ConfigManager.h"
#include "data/save/EventManagerQ.h"
#include "data/save/RecordManager.h"
#include "data/save/TimeCDTool.h"
#include "data/state/DataManager.h"
#include "engine/util/Log.h"
#include "engine/util/WallClock.h"

namespace savetest {
namespace {

using Veltrix::EventManager;
using Veltrix::EventType;
using Veltrix::RecordManager;

int Saves() { return RecordManager::Instance().SaveCount(); }

// A played game whose coins and guide state the test sets.
class TickerTest : public SaveTest {
protected:
    // The record has to be stored before StartGame, which loads it from the save folder.
    void StartPlayed(Veltrix::SystemData record = PlayedRecord()) {
        StoreRecord(record);
        StartGame();
    }
    // Samples the scores into the open window, then runs 1-s frames until the
    // ticker has closed it (and opened the next).
    void Window(const std::vector<int>& scores) {
        // The id is read before any frame runs, because closing a window opens the next under
        // another id. A window lasts 60 s, so 70 frames are enough, and the assertion catches one
        // that never closes. ASSERT leaves only this helper, so the calling test goes on after a
        // failure.
        for (int s : scores) dm().CalculateMinGet(s);
        const int open = ticker().minGetCDTimerID;
        for (int i = 0; i < 70 && ticker().minGetCDTimerID == open; ++i) Frames(1, 1.0);
        ASSERT_NE(ticker().minGetCDTimerID, open);
    }
    // Runs until the first window opens (120 s after the ticker starts).
    void UntilFirstWindow() {
        // One frame more than the 120 s, because the ticker starts during the first frame.
        Frames(121, 1.0);
        ASSERT_TRUE(TimeCDTool::Instance()->Has(ticker().minGetCDTimerID));
    }
};

TEST_F(TickerTest, AutosavesEveryMinuteOfRealTimeAndWaitsForARecord) {
    // Without a record the minute passes and the save waits for one.
    ticker();
    player().clock().SetTimeScale(0);  // real time, not game time
    // Ten seconds past the minute, so the save is overdue but has no record to write.
    Frames(70, 1.0);
    EXPECT_EQ(Saves(), 0);
    StoreRecord(PlayedRecord());
    RecordManager::Instance().LoadSystemRecord();
    engine::LogCapture log;
    // The overdue save runs in the first frame that finds a record: 70 + 1 frames give T0 + 71.
    Frames(1, 1.0);
    EXPECT_EQ(Saves(), 1);
    EXPECT_TRUE(log.Contains("1分钟存档保存"));
    EXPECT_EQ(ReadStored().offlineTime, T0 + 71);

    // The next minute counts from the late save, not from the missed deadline: 71 + 60 = 131, so
    // 59 more frames are still one short.
    Frames(59, 1.0);
    EXPECT_EQ(Saves(), 1);
    Frames(1, 1.0);
    EXPECT_EQ(Saves(), 2);
    EXPECT_EQ(ticker().autoSaveCount, 2);
    EXPECT_EQ(ReadStored().offlineTime, T0 + 131);
}

TEST_F(TickerTest, OneSecondStepCountsDownDoubleProfitAndOnlineRewards) {
    Veltrix::SystemData record = PlayedRecord();
    // The buff outlasts the counter by one step: three steps take 3 to 0 with the buff still 2,
    // and the fourth sets it to 1.
    record.allDoubleTimeSec = 3;
    // The second entry keeps its default time. The reward times are not held at zero: after four
    // steps 2 becomes -2 and 0 becomes -4.
    record.onlineItemDatas.resize(2);
    record.onlineItemDatas[0].time = 2;
    record.offlineTime = T0;  // no time away
    StartPlayed(record);
    std::vector<int> buff;
    for (int i = 0; i < 4; ++i) {
        Frames(4, 0.25);
        buff.push_back(sys().doubleProfitBuff);
    }
    EXPECT_EQ(sys().allDoubleTimeSec, 0);
    EXPECT_EQ(buff, (std::vector<int>{2, 2, 2, 1}));
    EXPECT_EQ(sys().onlineItemDatas[0].time, -2.0f);
    EXPECT_EQ(sys().onlineItemDatas[1].time, -4.0f);

    // A long frame makes one step, and the part above a second is dropped.
    sys().allDoubleTimeSec = 10;
    // If the spare 0.7 s were kept, the next frame would bring it to 1.45 s and make a second
    // step, leaving 8.
    Frames(1, 1.7);
    EXPECT_EQ(sys().allDoubleTimeSec, 9);
    Frames(1, 0.75);
    EXPECT_EQ(sys().allDoubleTimeSec, 9);
}

TEST_F(TickerTest, SalaryIsChargedEachGameMinuteAfterTheFirstGuideAndBookedOnlyWhenPaid) {
    OpenSave();
    RecordManager::Instance().LoadSystemRecord();  // a new game: staff 10010104 earns 40
    ticker();
    // At double speed 30 real seconds make one game minute, so each block of 30 frames below meets
    // one salary deadline.
    player().clock().SetTimeScale(2);  // game time
    Frames(30, 1.0);
    EXPECT_EQ(sys().coinNum, "1000");  // the first guide is not passed yet
    EXPECT_TRUE(map().historyItemDatas.empty());

    dm().Guide.SaveGuidStep(1001);
    // Less than the wage of 40. The charge is all or nothing, so the 30 coins stay.
    sys().coinNum = "30";
    Frames(30, 1.0);
    EXPECT_EQ(sys().coinNum, "30");
    EXPECT_TRUE(map().historyItemDatas.empty());  // nothing was taken, so nothing is booked

    sys().coinNum = "1000";
    // 29 frames are 58 game seconds. The next frame completes the minute and takes 1000 - 40 =
    // 960.
    Frames(29, 1.0);
    EXPECT_EQ(sys().coinNum, "1000");
    Frames(1, 1.0);
    EXPECT_EQ(sys().coinNum, "960");
    ASSERT_EQ(map().historyItemDatas.size(), 1u);
    EXPECT_EQ(map().historyItemDatas[0].historyType, Veltrix::HistoryType::StaffSalary);
    EXPECT_EQ(map().historyItemDatas[0].money, 40);
}

TEST_F(TickerTest, IncomeWindowsFollowTheMeanOfTheLastTenWithoutTheExtremes) {
    StartPlayed();
    dm().CalculateMinGet(99999);  // parked before the first window: dropped
    UntilFirstWindow();
    // A window's income is the sum of its samples, 1000 + 500, and its car count is the number of
    // samples.
    Window({1000, 500});  // one entry: its own mean
    EXPECT_EQ(map().minGet, 1500);
    EXPECT_EQ(map().minSaleCarNum, 2);
    EXPECT_EQ(map().minGet10List, (std::vector<double>{1500}));
    EXPECT_EQ(map().minGetForCoin, 1500);

    Window({});  // an empty window changes nothing
    EXPECT_EQ(map().minGet, 1500);
    EXPECT_EQ(map().minGet10List, (std::vector<double>{1500}));

    // (1500 + 500) / 2 = 1000 lies below the current 1500, so the rate stays.
    Window({500});  // two entries: mean 1000 over both; without bullets the rate only rises
    EXPECT_EQ(map().minGet, 500);
    EXPECT_EQ(map().minSaleCarNum, 1);
    EXPECT_EQ(map().minGetForCoin, 1500);
    // With three entries only the middle one is left, 1500, which changes nothing. With four, 500
    // and 3000 drop out and (1500 + 2000) / 2 = 1750 raises the rate.
    for (int s : {2000, 3000}) Window({s});
    // 500, 1500, 2000, 3000 without the extremes: 1750.
    EXPECT_EQ(map().minGetForCoin, 1750);
    EXPECT_EQ(dm().GetCoinByMinGet(2), 3500);

    // Eleventh window: the oldest goes.
    for (int s = 1; s <= 6; ++s) Window({s});
    ASSERT_EQ(map().minGet10List.size(), 10u);
    EXPECT_EQ(map().minGet10List.front(), 1500);
    Window({7});
    ASSERT_EQ(map().minGet10List.size(), 10u);
    EXPECT_EQ(map().minGet10List.front(), 500);
}

TEST_F(TickerTest, IncomeWindowExampleWithAndWithoutBullets) {
    for (int bullets : {0, 2}) {
        SCOPED_TRACE(bullets);
        // Each pass needs a fresh game, or the second would start with the first one's windows in
        // its list. The fixture is therefore torn down and set up again by hand.
        TearDown();
        SetUp();
        StartPlayed();
        UntilFirstWindow();
        // Kept at zero while the list is filled, so that these four windows cannot use up the
        // bullets meant for the last one.
        map().tianFuBulletNum = 0;
        for (int s : {100, 200, 300, 5000}) Window({s});
        map().tianFuBulletNum = bullets;
        map().minGetForCoin = 1000;
        Window({10});
        // A sorted copy of the list, in which 10 comes first although it arrived last. Without the
        // two ends the mean is (100 + 200 + 300) / 3 = 200.
        EXPECT_EQ(dm().tmpListFotCoin, (std::vector<double>{10, 100, 200, 300, 5000}));
        EXPECT_EQ(map().minGetForCoin, 1000);  // mean 200: unchanged, or raised to the floor
        // With bullets, the low window spends one, 2 to 1.
        EXPECT_EQ(map().tianFuBulletNum, bullets == 0 ? 0 : 1);
    }
}

TEST_F(TickerTest, AdSpeedUpCancelsTheWindowUntilItEnds) {
    StartPlayed();
    UntilFirstWindow();
    // Sampled into the open window, which is then cancelled, so the 800 never reaches the list.
    dm().CalculateMinGet(800);
    dm().haveStartedSpeedUp = true;
    ticker().RemoveMinTimerBySpeed();
    EXPECT_FALSE(TimeCDTool::Instance()->Has(ticker().minGetCDTimerID));
    dm().CalculateMinGet(900);  // not sampled while the agents run fast
    // Two window lengths pass, which shows that no window opens by itself during the speed-up.
    Frames(120, 1.0);
    EXPECT_EQ(map().minGet10List, (std::vector<double>{}));
    dm().haveStartedSpeedUp = false;
    ticker().StartMinGetCD();
    // The list then holds 300 alone, so neither the 800 nor the 900 was carried over.
    Window({300});
    EXPECT_EQ(map().minGet10List, (std::vector<double>{300}));
}

TEST_F(TickerTest, MarketCountdownAtLoadTakesOffTheTimeAwayOnce) {
    // One stored countdown and absence, with the state expected right after load. A negative
    // absence means the save is dated after the present clock.
    struct Case {
        const char* name;
        int64_t marketTime;
        bool first;
        int64_t away;
        bool refreshed;
        int64_t after;  // seconds of the countdown started at load
    };
    // The absence is taken off the stored seconds: 600 - 100 leaves 500, while 100 - 3600 runs out
    // and gives one refresh with a full 1200. A stored 5000 is cut to 1200 without a refresh, and
    // a negative absence adds nothing, so 100 stays 100.
    const Case cases[] = {
        {"long absence: one refresh", 100, false, 3600, true, 1200},
        {"short absence", 600, false, 100, false, 500},
        {"older setting, no absence", 5000, false, 0, false, 1200},
        {"never refreshed before", 0, true, 0, false, 1200},
        {"clock set back", 100, false, -3600, false, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Veltrix::SystemData record = PlayedRecord();
        record.peiJianMarketTime = c.marketTime;
        record.peiJianMarketTimeFirst = c.first;
        record.offlineTime = T0 - c.away;
        StartPlayed(record);
        EXPECT_EQ(sys().peiJianMarketTimeShowTip, c.refreshed);
        EXPECT_EQ(sys().peiJianMarketTimeCanRefreshItemBoxs, c.refreshed);
        EXPECT_FALSE(sys().peiJianMarketTimeFirst);
        EXPECT_EQ(sys().peiJianMarketTime, c.after);
        // No frame has run yet, so the timer still holds exactly the recorded seconds.
        EXPECT_EQ(TimeCDTool::Instance()->TimeOf(dm().peiJianMarketTimerID), static_cast<float>(c.after));
    }
}

TEST_F(TickerTest, MarketCountdownIsMirroredAndRefreshesWhenItRunsOut) {
    Veltrix::SystemData record = PlayedRecord();
    record.peiJianMarketTime = 10;
    record.offlineTime = T0;
    StartPlayed(record);
    // The countdown was created at load, so all four frames count: 10 - 4 = 6.
    Frames(4, 1.0);
    EXPECT_EQ(sys().peiJianMarketTime, 6);
    const int first = dm().peiJianMarketTimerID;
    Frames(6, 1.0);
    EXPECT_NE(dm().peiJianMarketTimerID, first);
    EXPECT_TRUE(sys().peiJianMarketTimeShowTip);
    EXPECT_EQ(sys().peiJianMarketTime, 1200);
    EXPECT_TRUE(TimeCDTool::Instance()->Has(first));  // the fired countdown stays, stopped
}

TEST_F(TickerTest, LongFrameCrossesEveryDeadlineOnce) {
    Veltrix::SystemData record = PlayedRecord();
    record.allDoubleTimeSec = 10;
    record.peiJianMarketTime = 100;
    record.offlineTime = T0;
    StartPlayed(record);
    // Taken after the load, so that only saves made by the frames below are compared.
    const int saves = Saves();
    // A tiny frame to let the ticker start, so that its deadlines exist before the long step.
    Frames(1, 1.0 / 64);
    // 200 s pass the autosave minute three times, the market's 100 s and the first window's 120 s.
    player().Step(200.0);
    EXPECT_EQ(Saves(), saves + 1);                // one autosave
    EXPECT_EQ(sys().allDoubleTimeSec, 9);         // one one-second step
    EXPECT_TRUE(sys().peiJianMarketTimeShowTip);  // the market refreshed
    EXPECT_EQ(sys().peiJianMarketTime, 1200);
    EXPECT_TRUE(TimeCDTool::Instance()->Has(ticker().minGetCDTimerID));  // the first window opened
    // The next frame's window step sees a fresh 60-s window, not one to close.
    const int window = ticker().minGetCDTimerID;
    Frames(1, 1.0);
    EXPECT_EQ(ticker().minGetCDTimerID, window);
}

TEST_F(TickerTest, SkillCooldownsResumeAndTheSpeedUpRunsOnce) {
    Veltrix::SystemData record = PlayedRecord();
    record.mapDataDic.at(1).goldFingerCDTimer = 5;
    StartPlayed(record);
    Frames(1, 1.0);  // the ticker starts
    EXPECT_TRUE(dm().canuseGoldenFingerCding);
    EXPECT_FALSE(dm().canusePlusOneCding);
    const int cd = dm().goldFingerCDID;
    // The cooldown is created in the frame that starts the ticker, so its 5 s are counted from the
    // next one: still running after four frames, gone after the fifth.
    Frames(4, 1.0);
    EXPECT_TRUE(dm().canuseGoldenFingerCding);
    Frames(1, 1.0);
    EXPECT_FALSE(dm().canuseGoldenFingerCding);
    EXPECT_FALSE(TimeCDTool::Instance()->Has(cd));

    EventManager::Instance().Broadcast<EventType::ShowAllSceneSpeedUpEF>(30.0f);
    const int speed = dm().isSpeedUpingTimerID;
    EXPECT_TRUE(dm().isSpeedUping);
    EventManager::Instance().Broadcast<EventType::ShowAllSceneSpeedUpEF>(90.0f);  // a repeat
    EXPECT_EQ(dm().isSpeedUpingTimerID, speed);
    // The speed-up ends 120 s after the first event, under the id that event created.
    Frames(119, 1.0);
    EXPECT_TRUE(dm().isSpeedUping);
    Frames(1, 1.0);
    EXPECT_FALSE(dm().isSpeedUping);
    EXPECT_FALSE(ticker().isSpeeding);
    EXPECT_FALSE(TimeCDTool::Instance()->Has(speed));
}

TEST_F(TickerTest, PanelEventsOpenTheirPanelsWithTheCameraRecord) {
    StartPlayed();
    // Lets the ticker start before the events are sent.
    Frames(1, 1.0);
    auto& bus = EventManager::Instance();
    bus.Broadcast<EventType::halfPanelShow>(100101, 10010101, 3.5f, engine::Vector3{1, 2, 3});
    // The repair panel takes the main panel's place.
    EXPECT_EQ(screens.hidden, std::vector<std::string>{"MainPanelUIQ"});
    bus.Broadcast<EventType::U_BuildRoomID>(100201, 2.0f, engine::Vector3{4, 5, 6});
    bus.Broadcast<EventType::U_BuildBuildingID>(1002, 1.5f, engine::Vector3{7, 8, 9});
    // The two build panels leave the main panel alone, so the count stays at the one hidden by the
    // repair panel.
    EXPECT_EQ(screens.hidden.size(), 1u);
    const auto repair = screens.Records("RepairUI");
    const auto rooms = screens.Records("BuildRoomPanelUIQ");
    const auto buildings = screens.Records("BuildBuildingPanelUIQ");
    ASSERT_EQ(repair.size(), 1u);
    EXPECT_EQ(repair[0].infoList, (std::vector<int>{100101, 10010101}));
    EXPECT_EQ(repair[0].zoom, 3.5f);
    EXPECT_EQ(repair[0].pos.y, 2.0f);
    ASSERT_EQ(rooms.size(), 1u);
    EXPECT_EQ(rooms[0].id, 100201);
    ASSERT_EQ(buildings.size(), 1u);
    EXPECT_EQ(buildings[0].id, 1002);
    EXPECT_EQ(buildings[0].pos.z, 9.0f);
}

}  // namespace
}  // namespace savetest
