// The lock and unlock gates, and the guide's answers to the simulation.
#include "SimFixture.h"
#include "core/EventManager.h"
#include "data/config/ConfigManager.h"
#include "engine/scene/Templates.h"
#include "guide/GuideWidgets.h"
#include "guide/VoGuidManager.h"
#include "sim/waypoints/TargetGates.h"

namespace simtest {
namespace {

using Veltrix::EventManager;
using Veltrix::EventType;
using VoWork::AIEnum;

// Both items belong to room 100201, the id divided by 100: 10020101 / 100 = 100201. Buy files the
// level under that room.
constexpr int kItemA = 10020101, kItemB = 10020102;

// Purchases are imitated by writing the item's level and sending the event, so no coins or shop
// are involved and a test controls exactly what a gate hears.
class GateTest : public SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        auto& map = *dm().GetMapData();
        // Building and room stand at level 3, so neither is below the highest item level used
        // here.
        map.buildingLvDic.insert_or_assign(1002, 3);
        map.roomLvDic.insert_or_assign(100201, 3);
    }
    void Buy(int item, int level = 1) {
        // The level is written before the broadcast, so a gate that looks it up while handling the
        // event finds the new value.
        dm().GetMapData()->roomBuildItemLvDic[item / 100].insert_or_assign(item, level);
        EventManager::Instance().Broadcast<EventType::G_Unlock_Item>(item);
    }
    template <class Gate>
    Gate* GateOn(VoWork::TargetGroup* g) {
        // The gate sits on the group's own object, next to the TargetGroup whose members it shows
        // and hides.
        return g->gameObject()->AddComponent<Gate>();
    }
};

TEST_F(GateTest, AnUnlockGateShowsWaypointsWhenAllTheirItemsAreBought) {
    auto* g = Group("TestTG1");
    TargetPoint* w = Point(g, {0, 0, 0});
    TargetPoint* after = Point(g, {1, 0, 0});
    TargetPoint* both = Point(g, {2, 0, 0});
    auto* gate = GateOn<UnlockTarget>(g);
    // The order in this list matters: `both` stands before `after`, so a waypoint that is still
    // waiting also holds back the ones behind it.
    gate->IDTargets.insert_or_assign(kItemA, std::vector<engine::Ref<engine::GameObject>>{w->gameObject(), both->gameObject(),
                                                                                          after->gameObject()});
    // The reverse map names all the items a waypoint needs. Without this entry nothing here would
    // tell the gate that `both` needs B as well as A.
    gate->TargetIDs.insert_or_assign(engine::Ref<engine::GameObject>(both->gameObject()), std::vector<int>{kItemA, kItemB});
    gate->IDTargets.insert_or_assign(kItemB, std::vector<engine::Ref<engine::GameObject>>{both->gameObject()});
    // The maps are filled before Wake, because the gate hides its waypoints when it starts.
    Wake();
    EXPECT_FALSE(w->gameObject()->activeSelf());
    EXPECT_TRUE(g->TargetList.empty());

    // Item A: w shows; `both` still waits for B, so the waypoints after it stay as they are.
    Buy(kItemA);
    EXPECT_TRUE(w->gameObject()->activeSelf());
    EXPECT_FALSE(both->gameObject()->activeSelf());
    EXPECT_FALSE(after->gameObject()->activeSelf());
    Buy(kItemB);
    EXPECT_TRUE(both->gameObject()->activeSelf());
    // The two members are `w` and `both`. `after` stays hidden, as it is listed under item A only
    // and B's purchase does not reach it.
    ASSERT_EQ(g->TargetList.size(), 2u);  // the group rebuilt its members
}

TEST_F(GateTest, AnUnlockLevelDelaysTheChange) {
    auto* g = Group("TestTG1");
    TargetPoint* w = Point(g, {0, 0, 0});
    auto* gate = GateOn<UnlockTarget>(g);
    gate->IDTargets.insert_or_assign(kItemA, std::vector<engine::Ref<engine::GameObject>>{w->gameObject()});
    gate->IDUnlockLevel.insert_or_assign(kItemA, 3);
    Wake();
    // Levels 1 and 2 are below the required 3, so neither event changes the waypoint.
    Buy(kItemA, 1);
    Buy(kItemA, 2);
    EXPECT_FALSE(w->gameObject()->activeSelf());
    // The third level arrives as an upgrade event and not as a purchase, so the gate has to listen
    // to both kinds.
    dm().GetMapData()->roomBuildItemLvDic[kItemA / 100].insert_or_assign(kItemA, 3);
    EventManager::Instance().Broadcast<EventType::G_Update_Item_Lv>(kItemA);
    EXPECT_TRUE(w->gameObject()->activeSelf());
}

TEST_F(GateTest, ALockGateHidesAnOccupiedWaypointOnlyAfterItsAgentLeft) {
    AgentTemplate("Customer1", AIEnum::Customer, VoWork::VoAIType::Customer);
    auto* g = Group("TestTG1");
    TargetPoint* w = Point(g, {0, 0, 0});
    // A second waypoint that no item locks; it is the one member left in the group at the end.
    Point(g, {1, 0, 0});
    auto* gate = GateOn<LockTarget>(g);
    gate->IDTargets.insert_or_assign(kItemA, std::vector<engine::Ref<engine::GameObject>>{w->gameObject()});
    Wake();
    EXPECT_TRUE(w->gameObject()->activeSelf());
    auto* ai = world().Instantiate(engine::Templates::Load("Prefabs/AI/Customer1"))->GetComponent<VoWork::VoAILerp>();
    // Setting the occupant directly is enough to make the waypoint count as used; the agent need
    // not walk there.
    w->AI = ai;
    Buy(kItemA);
    Seconds(2);
    EXPECT_TRUE(w->gameObject()->activeSelf());
    w->AI.Reset();
    // No event tells the gate that the agent has left. It has to notice within 31 frames, just
    // over half a second.
    Frames(31);
    EXPECT_FALSE(w->gameObject()->activeSelf());
    EXPECT_EQ(g->TargetList.size(), 1u);
}

// The guide on a scene object, with the stage table's first-run stage.
class GuideTest : public SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        // The manager hands out a const table, so the cast is needed to append the stage. The
        // stage must be there before a guide object starts and looks for one.
        auto* table = const_cast<RowPakSpace::Table*>(Veltrix::ConfigManager::Instance().Config());
        RowPakSpace::VoGuidStageData first;
        first.StartStep = 1001;
        first.EndStep = 1030;
        first.SceneID = 1;
        first.TriggerCondition = RowPakSpace::VoGuidTriggerCondition::Scene;
        table->VoGuidStageData.push_back(first);
        BindGuideSeams(player().game());  // the scene's own guide answers from now on
    }
    // The object stays off until the dialogue is attached. Leaving out the scheduler gives the
    // guide that cannot go on, which the second test needs.
    engine::GameObject* GuideObject(bool withScheduler) {
        auto* o = world().CreateObject("VoGuid", nullptr, false);
        o->SetActive(false);
        auto* manager = o->AddComponent<VoGuidManager>();
        if (withScheduler) o->AddComponent<VoGuidStageManager>();
        // Without its dialogue a guide object destroys itself.
        manager->Dialog = world().CreateObject("Dialog", o, true)->AddComponent<VoGuidDialog>();
        o->SetActive(true);
        Frames(1);
        return o;
    }
};

TEST_F(GuideTest, APendingFirstRunShutsThePoolsUntilItIsPassed) {
    GuideObject(true);
    EXPECT_TRUE(VoWork::Guide::DoseNeedGuid());
    EXPECT_TRUE(VoWork::Guide::DoseCloseAIPool());
    // A pending stage is not a running one: the pools are shut although no guiding has begun.
    EXPECT_FALSE(VoWork::Guide::IsGuiding());
    // Saving the stage's first step, 1001 of 1001 to 1030, is already enough for it to count as
    // passed.
    dm().Guide.SaveGuidStep(1001);
    EXPECT_FALSE(VoWork::Guide::DoseNeedGuid());
    EXPECT_FALSE(VoWork::Guide::DoseCloseAIPool());  // open for the rest of the run
}

TEST_F(GuideTest, WithoutASchedulerTheGuideIsDestroyedAndThePoolsStayShut) {
    // Held as a Ref, which turns false once the object is destroyed. The object is still there
    // after the first frame and gone after the next.
    engine::Ref<engine::GameObject> o = GuideObject(false);
    EXPECT_FALSE(VoWork::Guide::DoseNeedGuid());
    Frames(1);
    EXPECT_FALSE(o);
    // The answer stays shut with no guide object left, so it does not depend on one being alive.
    EXPECT_TRUE(VoWork::Guide::DoseCloseAIPool());

    // A shut pool makes nothing unless it is forced.
    CustomerTemplates();
    auto* g = Group("TestTG1");
    Point(g, {0, 0, 5});
    auto* pool = MakePool<AIPool>(AIEnum::Customer, {g});
    Wake();
    pool->CreateOne();
    EXPECT_TRUE(ActiveAgents().empty());
    pool->ForceSpawn = true;
    pool->CreateOne();
    EXPECT_EQ(ActiveAgents().size(), 1u);
}

TEST_F(GuideTest, ATriggerDrivenPoolIsRemovedWhileTheFirstRunIsPending) {
    GuideObject(true);
    CustomerTemplates();
    auto* g = Group("TestTG1");
    Point(g, {0, 0, 5});
    auto* pool = MakePool<AIPoolAuto>(AIEnum::Customer, {g});
    pool->SpawnCount = -1;
    // The Ref is taken before Wake, since the raw pool pointer is of no use once the pool has been
    // removed.
    engine::Ref<engine::GameObject> poolObject = pool->gameObject();
    poolObject->AddComponent<AIPoolAutoTrigger>();
    Wake();
    // The frame lets the removal take effect before the Ref is checked.
    Frames(1);
    EXPECT_FALSE(poolObject);
    EXPECT_TRUE(ActiveAgents().empty());
}

}  // namespace
}  // namespace simtest
