// The task bar on the main screen, from the fixture saves on the shipped task
// table: which task it shows under the guide's hold, what each kind counts, the
// counts it shows, its jumps and its claims.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/GameActions.h"
#include "data/config/ConfigManager.h"
#include "data/state/DataManager.h"
#include "engine/util/Log.h"
#include "panels/economy/EconomyViews.h"
#include "panels/features/FeatureViews.h"
#include "panels/features/TaskCtrlBarUIQ.h"
#include "tests/support/PanelHarness.h"

namespace {

using RowPakSpace::TaskConfigData;
using testsupport::Fixture;
using testsupport::PanelHarness;
using Veltrix::EventType;

constexpr const char* kBar = "mainPanel(Clone)/taskBar";
// The go and claim buttons sit under separate parents, so which of the two paths is found tells
// the bar's state.
const std::string kGo = std::string(kBar) + "/doingObj/btnDoing";
const std::string kClaim = std::string(kBar) + "/getObj/btnGet";

// The helpers are static and take the harness, because each test builds its own, some of them
// several with different saves.
class TaskBarTest : public ::testing::Test {
protected:
    static TaskCtrlBarUIQ* Bar(PanelHarness& h) {
        engine::GameObject* o = h.Object(kBar);
        // Gives null when the bar is not on show, so callers check it before use.
        return o ? o->GetComponent<TaskCtrlBarUIQ>() : nullptr;
    }
    static const TaskConfigData& Task(int id) {
        for (const TaskConfigData* t : Veltrix::ConfigManager::Instance().GetAllTask(TaskRules::kTaskSet))
            if (t->ID == id) return *t;
        // Throws instead of returning a default, so an id missing from the table stops the test
        // with its number.
        throw std::runtime_error("no task " + std::to_string(id));
    }
    // Every task before `id` in the bar's order claimed, and the bar on `id`.
    static void StartAt(PanelHarness& h, int id) {
        auto& done = h.data().systemData->taskData.taskDoneList;
        // OpenTasks is asked once, before the list of done tasks grows. Tasks the guide holds back
        // are not in it and therefore stay unclaimed.
        for (const TaskConfigData* t : TaskRules::OpenTasks()) {
            if (t->ID == id) break;
            done.push_back(t->ID);
        }
        TaskCtrlBarUIQ* bar = Bar(h);
        ASSERT_TRUE(bar);
        // The done list was filled behind the bar's back, so the bar is told to choose its task
        // again.
        bar->GetFirstData();
        h.Frame();
        // A failed ASSERT only leaves this helper, not the test that called it.
        ASSERT_TRUE(bar->dataNow && bar->dataNow->ID == id);
    }
    static std::vector<int> Ids(const std::vector<const TaskConfigData*>& rows) {
        std::vector<int> ids;
        for (const TaskConfigData* t : rows) ids.push_back(t->ID);
        return ids;
    }

    engine::LogCapture quiet_;
};

TEST_F(TaskBarTest, TheGuideHoldsBackOwnCarAndPartTasksThenEventTasksAndTheRestComeBySortNum) {
    struct Case {
        Fixture fixture;
        bool owned;   // own-car and own-part tasks shown
        bool events;  // event tasks shown
    };
    for (const Case c : {Case{Fixture::BeforeMergeGuide, false, true}, Case{Fixture::BeforeTalentGuide, true, false},
                         Case{Fixture::Default, true, true}}) {
        PanelHarness h(c.fixture);
        const auto open = TaskRules::OpenTasks();
        bool owned = false, events = false;
        // Only the presence of a kind matters here, so one matching task sets the flag.
        for (const TaskConfigData* t : open) {
            owned |= t->taskFenLie1 == "拥有车" || t->taskFenLie1 == "拥有零件";
            events |= t->taskFenLie1 == "活动";
        }
        EXPECT_EQ(owned, c.owned) << testsupport::FixtureName(c.fixture);
        EXPECT_EQ(events, c.events) << testsupport::FixtureName(c.fixture);
        // Checks for no step down in sortNum, so tasks with equal numbers may stand in either
        // order.
        EXPECT_TRUE(std::is_sorted(open.begin(), open.end(),
                                   [](auto* a, auto* b) { return a->sortNum < b->sortNum; }));
        if (c.fixture == Fixture::BeforeMergeGuide) {
            // After the tenth task the own-part (sort 11) and own-car (12) tasks are passed over.
            StartAt(h, 1013);
            // StartAt claimed only what the list offered, so the two held tasks were stepped over
            // and not marked as done.
            EXPECT_EQ(Ids(TaskRules::OpenTasks()).front(), 1013);
        }
    }
}

TEST_F(TaskBarTest, EachKindCountsWhatTheGameStateHoldsAndAnUnknownOneCountsNothing) {
    PanelHarness h;
    Veltrix::SystemData& sys = *h.data().systemData;
    // Seven different numbers, so a kind that reads its neighbour's counter gives a wrong count.
    sys.TaskRepairCarCount = 1;
    sys.TaskWashCarCount = 2;
    sys.TaskSalePkCarCount = 3;
    sys.TaskSalePcCarCount = 4;
    sys.TaskSaleJcCarCount = 5;
    sys.TaskSalePerfectCarCount = 6;
    sys.TaskSaleSpecialCarCount = 7;
    h.data().GetMapData()->starHaveNum = 2;
    struct Case {
        const char* kind;
        const char* sub;
        int count;
    };
    const Case cases[] = {
        {"车辆数目处理", "修理车辆", 1}, {"车辆数目处理", "清洗车辆", 2},     {"车辆数目处理", "售出皮卡车辆", 3},
        {"车辆数目处理", "售出跑车车辆", 4}, {"车辆数目处理", "售出轿车车辆", 5}, {"车辆数目处理", "售出完美车辆", 6},
        {"车辆数目处理", "售出特殊车辆", 7}, {"车辆数目处理", "洗车", 0},        {"修理厂升星", "", 2},
        {"活动", "不知道", 0},               {"拥有车", "5级车", 0},            {"拥有零件", "金级零件", 0},
        {"送礼", "", 0},
    };
    for (const Case& c : cases) {
        // A copy of a shipped row, so the changes below do not reach the shared table.
        TaskConfigData row = Task(1002);
        row.taskFenLie1 = c.kind;
        row.taskFenLie2 = c.sub;
        // A need above every count keeps the progress below full: 7 of 100 must give 0.07.
        row.taskNeedNum = 100;
        EXPECT_EQ(TaskRules::Count(row), c.count) << c.kind << " " << c.sub;
        EXPECT_FLOAT_EQ(TaskRules::Progress(row), c.count / 100.0f) << c.kind << " " << c.sub;
    }
    // A build task counts the bought items of its list and leads to the first one not bought.
    TaskConfigData build = Task(1014);
    // The second id is the first of the task's own list, and the checks below make sure that one
    // item is bought and the other is not.
    const int bought = 10020103, unbought = build.desCheckIDArr.front();
    ASSERT_TRUE(h.data().IsBuyDone(bought));
    ASSERT_FALSE(h.data().IsBuyDone(unbought));
    // The bought item stands first, so JumpId has to pass over it and cannot simply return the
    // head of the list.
    build.desCheckIDArr = {bought, unbought};
    EXPECT_EQ(TaskRules::Count(build), 1);
    EXPECT_EQ(TaskRules::JumpId(build), unbought);
    build.desCheckIDArr = {bought};
    // With every item bought there is nowhere left to lead, and -1 says so.
    EXPECT_EQ(TaskRules::JumpId(build), -1);
}

TEST_F(TaskBarTest, EveryShippedNeedShowsTheCountCappedAtTheNeedAndIsFinishedExactlyAtIt) {
    PanelHarness h;
    // The wash task's count can be set directly, so it stands in for every other task; only the
    // need is borrowed from each.
    TaskConfigData wash = Task(1018);
    for (const TaskConfigData* t : Veltrix::ConfigManager::Instance().GetAllTask(TaskRules::kTaskSet)) {
        const int need = t->taskNeedNum;
        wash.taskNeedNum = need;
        // Runs one past the need to test the cap: for a need of 100, a count of 101 still reads
        // "100/100".
        for (int count = 0; count <= need + 1; ++count) {
            h.data().systemData->TaskWashCarCount = count;
            const std::string want = std::to_string(std::min(count, need)) + "/" + std::to_string(need);
            ASSERT_EQ(TaskRules::NumText(wash), want) << "task " << t->ID;
            // Progress is a fraction compared with 1, so this guards against rounding: 99 of 100
            // must stay below 1 and 100 of 100 must reach it.
            ASSERT_EQ(TaskRules::Progress(wash) >= 1, count >= need) << "task " << t->ID << " at " << count;
        }
    }
}

TEST_F(TaskBarTest, ANeedOfZeroShowsNoProgressAndIsReportedOnce) {
    PanelHarness h;
    // A capture of its own, made once the harness is up, so that the count below covers only the
    // calls in this test.
    engine::LogCapture log;
    TaskConfigData row = Task(1018);
    // A need of zero would make the progress a division by zero; with a count of 5 it must read 0
    // and not finished.
    row.taskNeedNum = 0;
    h.data().systemData->TaskWashCarCount = 5;
    EXPECT_EQ(TaskRules::Progress(row), 0);
    EXPECT_EQ(TaskRules::Progress(row), 0);
    EXPECT_EQ(TaskRules::NumText(row), "0/0");
    // Progress was asked twice and the text once, yet the bad row is reported a single time. The
    // bar asks again and again, so repeats would flood the log.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    // A progress of 0 never reaches 1, so a row without a need cannot be claimed for free.
    EXPECT_FALSE(Veltrix::Actions::Run(ClaimTask(row, {})));
}

TEST_F(TaskBarTest, TheWashTaskShowsItsCountAndGoesClaimableAtItsNeed) {
    PanelHarness h;
    StartAt(h, 1018);
    h.data().systemData->TaskWashCarCount = 15;
    // The count is changed without an event; the bar picks it up on its next frame.
    h.Frame();
    EXPECT_EQ(h.Text(std::string(kBar) + "/txtNum"), "15/100");
    EXPECT_TRUE(h.Object(kGo));
    EXPECT_FALSE(h.Object(kClaim));
    // Nothing to claim yet: the go button leads nowhere for this kind.
    EXPECT_FALSE(Veltrix::Actions::Run(ClaimTask(Task(1018), {})));
    h.data().systemData->TaskWashCarCount = 100;
    h.Frame();
    EXPECT_EQ(h.Text(std::string(kBar) + "/txtNum"), "100/100");
    // At exactly the need, the claim button takes the place of the go button.
    EXPECT_TRUE(h.Object(kClaim));
    EXPECT_EQ(h.Text(kClaim + "/txtGetCoinNum"), "+5000");
}

TEST_F(TaskBarTest, AClaimPaysOnceAndShowsTheNextTaskAndTheLastOneShowsAllDoneAndStillPays) {
    PanelHarness h;
    StartAt(h, 1023);
    // Level 3 makes building 1004 count as built, which finishes task 1023.
    h.data().GetMapData()->buildingLvDic[1004] = 3;
    ASSERT_TRUE(h.data().IsBuildBuildingDone(1004));
    h.Frame();
    engine::BigInt coins = h.Coins();
    h.events().Clear();
    ASSERT_TRUE(h.Click(kClaim));
    // No frame lies between the two taps. The bar has already moved to 1024, which is not
    // finished, so there is no claim button to hit.
    EXPECT_FALSE(h.Click(kClaim));
    EXPECT_EQ(h.events().Count(EventType::PlayCoinBloomWithParameter), 1);
    EXPECT_TRUE(TaskRules::IsDone(1023));
    EXPECT_EQ(Bar(h)->dataNow->ID, 1024);
    // The action refuses a claimed task as well, without help from the bar.
    EXPECT_FALSE(Veltrix::Actions::Run(ClaimTask(Task(1023), {})));
    // The balance is compared after a wait, since the coins need time to arrive.
    h.Frames(1.5);
    EXPECT_EQ(h.Coins(), coins + engine::BigInt(100000));

    // One star finishes 1024, the last task in the order.
    h.data().GetMapData()->starHaveNum = 1;
    h.Frame();
    // Read again, so that the second payment is measured by itself.
    coins = h.Coins();
    ASSERT_TRUE(h.Click(kClaim));
    h.Frames(1.5);
    EXPECT_EQ(h.Coins(), coins + engine::BigInt(200000));
    // With no task left, the bar shows its closing look instead of either button.
    EXPECT_TRUE(h.Object(std::string(kBar) + "/allDoneObj"));
    EXPECT_FALSE(h.Object(kGo));
    EXPECT_FALSE(h.Object(kClaim));
    EXPECT_TRUE(h.data().systemData->taskData.done);
    const auto& tally = h.data().GetMapData()->taskDoneList;
    // The map's own list holds the last task exactly once, so it was neither missed nor added
    // twice.
    EXPECT_EQ(std::count(tally.begin(), tally.end(), 1024), 1);
}

TEST_F(TaskBarTest, TheGoButtonOpensTheItemsRoomOnlyWhenTheRoomIsBuiltAndThePanelsByNumber) {
    {
        // The first task levels an item of a built room: its equipment panel opens on it.
        PanelHarness h;
        // No task comes before the first, so nothing is claimed here.
        StartAt(h, 1001);
        h.events().Clear();
        ASSERT_TRUE(h.Click(kGo));
        // The event goes out within the tap, while the panel itself may take up to two seconds to
        // show.
        EXPECT_EQ(h.events().Count(EventType::halfPanelShow), 1);
        EXPECT_TRUE(h.Until([&] { return h.Shown<RepairUI>() != nullptr; }, 2));
    }
    {
        // This one levels an item of the body shop, whose building is not built: nothing happens.
        PanelHarness h;
        StartAt(h, 1020);
        // The case rests on the room being locked, so that is checked first.
        ASSERT_FALSE(h.data().IsRoomUnlocked(100301));
        h.events().Clear();
        ASSERT_TRUE(h.Click(kGo));
        // A second passes before the checks, so a panel or camera move that starts late would be
        // seen.
        h.Frames(1);
        EXPECT_EQ(h.events().Count(EventType::halfPanelShow), 0);
        EXPECT_EQ(h.events().Count(EventType::G_UIToFocusRoom), 0);
        EXPECT_FALSE(h.Shown<RepairUI>());
    }
    {
        // An own-part task opens the part market (3).
        PanelHarness h;
        StartAt(h, 1011);
        ASSERT_TRUE(h.Click(kGo));
        EXPECT_TRUE(h.Until([&] { return h.Shown<PartMarketPanelUIq>() != nullptr; }, 2));
    }
}

}  // namespace
