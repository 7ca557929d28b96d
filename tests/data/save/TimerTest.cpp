/*
 * Tests TimeCDTool directly, without a save or the ticker. A timer is created under an id from
 * NewTimerID and moves with each simulated frame in scaled game time, calling back when its
 * condition holds. It stays registered after running out, until someone deletes or replaces it by
 * id, and the id counter has to work around such leftovers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/config/ConfigManager.h"
#include "data/save/TimeCDTool.h"
#include "tests/support/TestGame.h"
#include "engine/util/Log.h"

using Veltrix::ConfigManager;

namespace {

class TimerTest : public ::testing::Test {
protected:
    void Frames(int n, double dt) {
        for (int i = 0; i < n; ++i) player.Step(dt);
    }
    // googletest builds a new fixture object for each test, so each starts with its own game. The
    // id test relies on the counter beginning at 0.
    testsupport::TestGame player;
};

TEST_F(TimerTest, CountdownCallsOnceWhenItRunsOutAndStaysRegisteredStopped) {
    TimeCDTool* tool = TimeCDTool::Instance();
    int calls = 0;
    const int id = TimeCDTool::NewTimerID();
    // The false makes it count down from 1 s to the 0 given last.
    tool->CreateTimer(id, false, 1, [&] { ++calls; }, 0);
    EXPECT_EQ(tool->TimeOf(id), 1.0f);
    Frames(3, 0.25);
    EXPECT_EQ(calls, 0);
    EXPECT_FLOAT_EQ(*tool->TimeOf(id), 0.25f);
    Frames(1, 0.25);
    EXPECT_EQ(calls, 1);
    // Two more seconds neither repeat the call nor take the timer below zero.
    Frames(8, 0.25);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(*tool->TimeOf(id), 0.0f);
    EXPECT_TRUE(tool->Has(id));

    // Scaled time: a frozen clock holds every countdown.
    const int other = TimeCDTool::NewTimerID();
    tool->CreateTimer(other, false, 1, [&] { ++calls; }, 0);
    player.clock().SetTimeScale(0);
    Frames(10, 0.25);
    EXPECT_FLOAT_EQ(*tool->TimeOf(other), 1.0f);
}

TEST_F(TimerTest, ZeroCountdownNeverCallsAndCountUpCallsFromItsCondition) {
    TimeCDTool* tool = TimeCDTool::Instance();
    int zeroCalls = 0;
    std::vector<float> upSeen;
    tool->CreateTimer(TimeCDTool::NewTimerID(), false, 0, [&] { ++zeroCalls; }, 0);
    const int up = TimeCDTool::NewTimerID();
    TimerQ* counting = nullptr;
    // The callback reads the pointer through a reference. It is still null here and is set below,
    // before the first frame can run the callback.
    tool->CreateTimer(up, true, 2, [&] { upSeen.push_back(counting->timer); }, 1);
    counting = tool->GetTimer(up);
    // Three seconds, one beyond the count-up's duration, so calls after 2.0 would show up in the
    // list.
    Frames(12, 0.25);
    EXPECT_EQ(zeroCalls, 0);
    // From the frame whose count truncates to 1 until it reaches its duration.
    EXPECT_EQ(upSeen, (std::vector<float>{1.0f, 1.25f, 1.5f, 1.75f, 2.0f}));
}

TEST_F(TimerTest, LongFrameRunsEveryDueCountdownOnce) {
    TimeCDTool* tool = TimeCDTool::Instance();
    std::vector<int> fired;
    // s is captured by value because the callbacks run after the loop has ended.
    for (int s : {1, 2, 3, 9}) tool->CreateTimer(TimeCDTool::NewTimerID(), false, s, [&fired, s] { fired.push_back(s); }, 0);
    Frames(1, 0.25);
    // 5.25 s have passed in total, so 1, 2 and 3 are due together and the last timer has 3.75 s
    // left. It fires in the first of the two frames below, and the second shows that it does not
    // repeat.
    player.Step(5.0);
    EXPECT_EQ(fired, (std::vector<int>{1, 2, 3}));
    Frames(2, 5.0);
    EXPECT_EQ(fired, (std::vector<int>{1, 2, 3, 9}));
}

TEST_F(TimerTest, CallbackMayDeleteItsOwnCountdown) {
    TimeCDTool* tool = TimeCDTool::Instance();
    bool cooling = true;
    const int id = TimeCDTool::NewTimerID();
    tool->CreateTimer(id, false, 1, [&, id] {
        cooling = false;
        // The id is free at once, while the timer's holder object stays until the end of the
        // frame.
        tool->DeleteTimerByID(id);
    }, 0);
    Frames(4, 0.25);
    EXPECT_FALSE(cooling);
    EXPECT_FALSE(tool->Has(id));
    Frames(2, 0.25);  // the holder is gone at the end of the frame
    EXPECT_EQ(tool->gameObject()->transform()->childCount(), 0u);
    tool->DeleteTimerByID(id);  // no longer registered: nothing
    tool->DeleteTimerByID(12345);
}

TEST_F(TimerTest, IdCounterWrapsAfterAThousandAndSkipsIdsStillRegistered) {
    TimeCDTool* tool = TimeCDTool::Instance();
    // Ids 0 and 1 ran out long ago and their owners never deleted them.
    tool->CreateTimer(TimeCDTool::NewTimerID(), false, 0, nullptr, 0);
    tool->CreateTimer(TimeCDTool::NewTimerID(), false, 0, nullptr, 0);
    // Puts the counter at its last value, so the next id is 1001 and the one after it wraps to 0.
    ConfigManager::startTimerID = 1001;
    const int high = TimeCDTool::NewTimerID();
    EXPECT_EQ(high, 1001);
    tool->CreateTimer(high, false, 5, nullptr, 0);
    EXPECT_EQ(TimeCDTool::NewTimerID(), 2);  // 0 and 1 are taken

    tool->DeleteTimerByID(0);
    ConfigManager::startTimerID = 1001;
    // 1001 has to be free again, or the counter would skip it. The next line takes it once more,
    // and the wrap then finds 0 free although 1 is still registered.
    tool->DeleteTimerByID(1001);
    tool->CreateTimer(TimeCDTool::NewTimerID(), false, 5, nullptr, 0);
    EXPECT_EQ(TimeCDTool::NewTimerID(), 0);  // free again

    // A caller that brings a taken id replaces the old countdown.
    engine::LogCapture log;
    // Id 1 still belongs to the zero-second timer from the start of the test. The new 7 s replace
    // it and the log notes the clash.
    tool->CreateTimer(1, false, 7, nullptr, 0);
    EXPECT_EQ(tool->TimeOf(1), 7.0f);
    EXPECT_TRUE(log.Contains("timer 1 was still registered"));
}

}  // namespace
