// The guide's stages played on the shipped rows from the fixture saves, by the
// driver that taps what each step points at, as a player following it would.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "GuideDriver.h"
#include "core/EventManager.h"
#include "data/config/ConfigManager.h"
#include "data/save/SaveSeams.h"
#include "engine/object/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Graphic.h"
#include "engine/util/Log.h"
#include "guide/GuideWidgets.h"
#include "guide/VoGuidManager.h"
#include "panels/features/PartMarket.h"
#include "tests/support/PanelHarness.h"

namespace {

using RowPakSpace::VoGuidTriggerCondition;
using testsupport::Fixture;
using testsupport::PanelHarness;
using Veltrix::EventType;

class Reports final : public Veltrix::NativeBridge {
public:
    void Report(const std::string& id, const std::string&, const std::string&) override { ids.push_back(id); }
    std::vector<std::string> ids;
};

class GuideStages : public ::testing::Test {
protected:
    void Start(Fixture fixture) {
        h = std::make_unique<PanelHarness>(fixture);
        auto reports = std::make_unique<Reports>();
        sent = reports.get();
        h->run().game().Bind<Veltrix::NativeBridge>(std::move(reports));
        driver = std::make_unique<secondgear::GuideDriver>(h->world(), [this](const std::string& line) {
            lines.push_back(line);
        });
    }
    // The free part-box stage would follow the merge stage's revealing of the market's button.
    void FreeBoxStageDone() { h->data().systemData->cardFreeBoxGuideDone = true; }
    VoGuidManager* guide() { return h->world().FindFirstComponent<VoGuidManager>(); }
    VoGuidStageManager* stages() { return guide()->stageManager.Get(); }
    bool Passed(int step) {
        const auto* list = h->data().Guide.GetPassedGuides();
        return list && std::find(list->begin(), list->end(), step) != list->end();
    }
    // The row as the run's tables hold it, to change a step for a test.
    RowPakSpace::VoGuidData& Row(int id) {
        return *const_cast<RowPakSpace::VoGuidData*>(Veltrix::ConfigManager::Instance().GetGuidData(id));
    }
    // Frames with the driver playing, until `done` or `timeout` game seconds.
    bool Play(const std::function<bool()>& done, double timeout) {
        return h->Until(
            [&] {
                elapsed_ += PanelHarness::kFrame;
                EXPECT_TRUE(driver->Frame(elapsed_)) << driver->failure();
                return done();
            },
            timeout);
    }
    int Step() { return guide()->stageRunning() && guide()->guidData ? guide()->guidData->ID : 0; }
    int Parts() {
        int n = 0;
        for (const auto& [slot, qualities] : h->data().GetMapData()->partDict)
            for (const auto& [quality, ids] : qualities) n += static_cast<int>(ids.size());
        return n;
    }
    bool Blocking() {
        VoEventPermeate* blocker = guide()->EventPermeate.Get();
        return blocker && blocker->shown();
    }

    engine::LogCapture log;
    std::unique_ptr<PanelHarness> h;
    Reports* sent = nullptr;
    std::unique_ptr<secondgear::GuideDriver> driver;
    std::vector<std::string> lines;
    double elapsed_ = 0;
};

TEST_F(GuideStages, TheTalentStagePlaysAtTenMinutesOnlineAndIsRecordedWithItsMilestone) {
    Start(Fixture::BeforeTalentGuide);
    VoGuidStageManager* s = stages();
    ASSERT_FALSE(s->isGuiding);
    // Counted only after the first stage, in this launch, between stages.
    const float before = s->onlineTime;
    h->Frames(1);
    EXPECT_NEAR(s->onlineTime - before, 1.0f, 0.05f);
    s->onlineTime = 598;
    ASSERT_TRUE(Play([&] { return s->isGuiding; }, 4));
    EXPECT_TRUE(Passed(1301));  // recorded at once: it never runs twice
    ASSERT_TRUE(Play([&] { return Step() == 1304; }, 30));
    EXPECT_TRUE(Blocking());
    // A message while a stage runs is ignored, not kept for later.
    Veltrix::EventManager::Instance().Broadcast<EventType::VoGuide_FreeCardBox>();
    const float during = s->onlineTime;
    ASSERT_TRUE(Play([&] { return !guide()->stageRunning(); }, 60));
    EXPECT_FLOAT_EQ(s->onlineTime, during);  // not counted while the stage ran
    EXPECT_TRUE(Passed(1312));
    const auto& have = h->data().GetMapData()->tianfuHaveList;
    EXPECT_NE(std::find(have.begin(), have.end(), 100102), have.end());
    EXPECT_EQ(std::count(sent->ids.begin(), sent->ids.end(), "9003"), 1);
    // Released 3 s after the save, not before.
    EXPECT_TRUE(s->isGuiding);
    h->Frames(2.8);
    EXPECT_TRUE(s->isGuiding);
    h->Frames(0.4);
    EXPECT_FALSE(s->isGuiding);
    EXPECT_FALSE(Blocking());
    const std::vector<std::string> expected = {
        "[guide] guide step 1301 (line 56001301)",
        "[guide] guide step 1302 (line 56001302)",
        "[guide] guide step 1303 (tap CoinUI(Clone)/changZhang)",
        "[guide] guide step 1304 (tap TianFuPanel(Clone)/TianFuBtn_100102)",
        "[guide] guide step 1305 (tap TianFuPanel(Clone)/buyDesObjLittle/btnBuy)",
        "[guide] guide step 1306 (line 56001306)",
        "[guide] guide step 1307 (tap TianFuPanel(Clone)/btnBack)",
        "[guide] guide step 1312 (line 56001312)",
    };
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(GuideStages, TheMergeStageStartsAtTwoThousandCoinsAndPlaysTheMarketForFree) {
    Start(Fixture::BeforeMergeGuide);
    FreeBoxStageDone();
    VoGuidStageManager* s = stages();
    h->SetCoins(1999);
    h->Frames(2.5);
    EXPECT_FALSE(s->isGuiding);
    h->SetCoins(2000);
    ASSERT_TRUE(Play([&] { return s->isGuiding; }, 2.1));  // at the next check
    EXPECT_TRUE(Passed(1201));
    EXPECT_FALSE(h->data().GetMapData()->canShowMarketBtn);
    const int parts = Parts();
    ASSERT_TRUE(Play([&] { return Step() == 1208; }, 60));
    EXPECT_TRUE(h->data().GetMapData()->canShowMarketBtn);  // revealed by its step
    // The paid box costs nothing while the guide runs: it dearer than the coins, still bought.
    auto* paid = h->Object("PartMarketPanel(Clone)/PartMarketItem(Clone)1")->GetComponent<PartMarketitemUIQ>();
    ASSERT_TRUE(paid && paid->dataC);
    const double price = h->data().GetCoinByMinGet(static_cast<float>(paid->dataC->CostCount));
    h->SetCoins(engine::BigInt::FromDouble(price / 2));
    ASSERT_TRUE(Play([&] { return Step() == 1211; }, 30));
    EXPECT_EQ(Parts(), parts + 6);  // three cards from each box
    EXPECT_GE(h->events().Count(EventType::VoGuide_UIAnimationFinish), 2);
    ASSERT_TRUE(Play([&] { return Step() == 1215; }, 10));
    EXPECT_TRUE(h->data().GetMapData()->canShowMergeBtn);
}

// The whole merge stage on the shipped rows: the market, then the workshop's
// slots filled through the grid's tabs and a merge that cannot fail while the
// guide runs; once a free box is ready the free part-box stage follows.
TEST_F(GuideStages, TheMergeStagePlaysToANewModelAndTheFreeBoxStageFollows) {
    Start(Fixture::BeforeMergeGuide);
    Veltrix::Data::DataManager& dm = h->data();
    auto models = [&] {
        size_t n = 0;
        for (const auto& [tier, ids] : dm.GetMapData()->haveUnlockCarIDDict) n += ids.size();
        return n;
    };
    const size_t before = models();
    h->SetCoins(2000);
    ASSERT_TRUE(Play([&] { return stages()->isGuiding; }, 2.1));
    ASSERT_TRUE(Play([&] { return !guide()->stageRunning(); }, 240)) << "at step " << Step();
    EXPECT_TRUE(Passed(1228));
    EXPECT_EQ(models(), before + 1);
    EXPECT_TRUE(dm.systemData->willUseCardMergeList.empty());
    EXPECT_TRUE(dm.systemData->pendingMergeCardList.empty());
    EXPECT_EQ(std::count(sent->ids.begin(), sent->ids.end(), "9002"), 1);
    std::vector<int> played;
    for (const std::string& line : lines) played.push_back(std::stoi(line.substr(std::string("[guide] guide step ").size())));
    const std::vector<int> expected = {1201, 1202, 1203, 1204, 1205, 1206, 1207, 1208, 1209, 1210, 1211, 1214, 1215,
                                       1216, 1217, 1218, 1219, 1220, 1221, 1222, 1223, 1224, 1225, 1226, 1227, 1228};
    EXPECT_EQ(played, expected);
    // The slot steps that wait for their screen tell it themselves.
    EXPECT_GE(h->events().Count(EventType::VoGuide_UIAnimationFinish), 5);

    dm.canShowMarketRedDot = true;  // the free box ready again
    ASSERT_TRUE(Play([&] { return Passed(1710) && !guide()->stageRunning(); }, 60)) << "at step " << Step();
    EXPECT_EQ(h->events().Count(EventType::VoGuide_FreeCardBox), 1);
    EXPECT_TRUE(dm.systemData->cardFreeBoxGuideDone);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

// A screen target that never comes ends the stage 10 s after its search began,
// unrecorded: the blocker drops, the game is released 3 s later and the trigger
// is used up for this launch.
TEST_F(GuideStages, AScreenTargetThatNeverComesEndsTheStageUnrecorded) {
    Start(Fixture::BeforeMergeGuide);
    FreeBoxStageDone();
    Row(1203).UITarget = "mainPanel(Clone)/NoSuchButton";
    VoGuidStageManager* s = stages();
    h->SetCoins(5000);
    ASSERT_TRUE(Play([&] { return Step() == 1203; }, 30));
    EXPECT_TRUE(log.Count(engine::LogLevel::Info, "NoSuchButton") == 1);  // a first miss is expected
    h->Frames(9.5);
    EXPECT_TRUE(guide()->stageRunning());
    EXPECT_TRUE(h->Until([&] { return !guide()->stageRunning(); }, 1));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "NoSuchButton"), 1u);
    EXPECT_TRUE(h->Until([&] { return h->Object("mainPanel(Clone)/BtnPartMarket") != nullptr; }, 1));
    EXPECT_FALSE(Blocking());
    EXPECT_TRUE(s->isGuiding);
    h->Frames(3.1);
    EXPECT_FALSE(s->isGuiding);
    EXPECT_FALSE(Passed(1228));
    EXPECT_TRUE(std::none_of(s->triggerConditionDic.begin(), s->triggerConditionDic.end(),
                             [](const auto& e) { return e.first == VoGuidTriggerCondition::Money; }));
    h->Frames(5);
    EXPECT_FALSE(s->isGuiding);  // not again every few seconds
    EXPECT_EQ(std::count(sent->ids.begin(), sent->ids.end(), "9002"), 0);
}

TEST_F(GuideStages, AStageWhoseLastRowIsNotRecordedEndsOnTheTapAndReleasesTheGame) {
    Start(Fixture::BeforeMergeGuide);
    FreeBoxStageDone();
    Row(1202).NextID = 0;  // 1202, not recorded, is now the stage's last step
    VoGuidStageManager* s = stages();
    h->SetCoins(5000);
    ASSERT_TRUE(Play([&] { return Step() == 1202; }, 30));
    ASSERT_TRUE(Play([&] { return !guide()->stageRunning(); }, 10));
    EXPECT_FALSE(Blocking());
    h->Frames(3.1);
    EXPECT_FALSE(s->isGuiding);
    EXPECT_FALSE(Passed(1228));
    EXPECT_TRUE(s->realStageDataList.end() ==
                std::find_if(s->realStageDataList.begin(), s->realStageDataList.end(),
                             [](const auto& st) { return st.StartStep == 1201; }));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

// A scene target: its tap area five times as large while it waits and exactly
// its old size after the tap, which also opens the room as a tap on it does.
TEST_F(GuideStages, ASceneTargetWaitsWithAFiveTimesLargerTapAreaAndOpensTheRoom) {
    Start(Fixture::BeforeMergeGuide);
    FreeBoxStageDone();
    RowPakSpace::VoGuidData& row = Row(1202);
    row.DialogContentID = 0;
    row.SceneTarget = "Room_100201/交互区域";
    auto* area = h->Object("Room_100201/交互区域");
    ASSERT_TRUE(area);
    auto* box = area->GetComponent<engine::BoxCollider>();
    ASSERT_TRUE(box);
    const engine::Vector3 size = box->size;
    h->SetCoins(5000);
    ASSERT_TRUE(Play([&] { return Step() == 1202; }, 30));
    EXPECT_FLOAT_EQ(box->size.x, size.x * 5);
    EXPECT_FLOAT_EQ(box->size.z, size.z * 5);
    EXPECT_EQ(guide()->currentTarget(), area);
    ASSERT_TRUE(Play([&] { return Step() == 1203; }, 10));
    EXPECT_EQ(box->size.x, size.x);
    EXPECT_EQ(box->size.y, size.y);
    EXPECT_EQ(box->size.z, size.z);
    EXPECT_TRUE(h->Until([&] { return h->Object("RepairUI(Clone)") != nullptr; }, 2));
}

}  // namespace

namespace {

// The free part-box stage: told once, when the free box is ready and its
// button shows, at a time no stage runs.
TEST_F(GuideStages, TheFreeBoxStageComesOnceItsBoxIsReadyAndItsButtonShows) {
    Start(Fixture::BeforeMergeGuide);
    h->SetCoins(500);  // below the merge stage's trigger
    Veltrix::Data::DataManager& dm = h->data();
    dm.canShowMarketRedDot = true;
    h->Frames(0.5);
    EXPECT_EQ(h->events().Count(EventType::VoGuide_FreeCardBox), 0);  // its button still hidden
    dm.GetMapData()->canShowMarketBtn = true;
    ASSERT_TRUE(Play([&] { return stages()->isGuiding; }, 1));
    EXPECT_EQ(h->events().Count(EventType::VoGuide_FreeCardBox), 1);
    EXPECT_TRUE(dm.systemData->cardFreeBoxGuideDone);
    EXPECT_TRUE(Passed(1701));
    ASSERT_TRUE(Play([&] { return !guide()->stageRunning(); }, 30));
    EXPECT_TRUE(Passed(1710));
    h->Frames(5);
    EXPECT_EQ(h->events().Count(EventType::VoGuide_FreeCardBox), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

}  // namespace
