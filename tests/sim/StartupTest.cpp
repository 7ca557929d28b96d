// The start-up order of the scene components, the registry walk, and networks
// with faults: the agent goes where the rules send it and play goes on.
#include "SimFixture.h"
#include "engine/scene/Templates.h"

namespace simtest {
namespace {

using VoWork::AIEnum;
using VoWork::AIStateEnum;
using VoWork::TargetEnum;
using VoWork::VoAILerp;

// Notes what it finds when it starts, at a chosen start-up order.
template <int Order>
class Probe : public engine::Component {
public:
    static constexpr std::string_view kTypeName = Order == 85 ? "SimTest.Probe85" : "SimTest.Probe110";
    static constexpr int kExecutionOrder = Order;
    bool started = false, registryDone = false;
    size_t areaChildren = 0;
    engine::Ref<VoWork::TargetArea> area;

protected:
    void Start() override {
        started = true;
        registryDone = VoWork::VoPath::Instance()->TargetGroupMgr()->Inited();
        areaChildren = area ? area->TargetGroupList.size() : 0;
    }
};

class StartupTest : public SimTest {};

TEST_F(StartupTest, GroupsAndAreasAreReadyBeforeTheWalkAndTheWalkBeforeThePools) {
    // The probes come first in the hierarchy: only the start-up order puts them after.
    auto* late = Object("Late", nullptr)->AddComponent<Probe<110>>();
    auto* between = Object("Between", nullptr)->AddComponent<Probe<85>>();
    auto* area = Area("TestArea1");
    Point(Group("TestTG1", area->gameObject()), {0, 0, 0});
    Point(Group("TestTG2", area->gameObject()), {1, 0, 0});
    late->area = area;
    between->area = area;
    Wake();
    ASSERT_TRUE(late->started && between->started);
    EXPECT_EQ(between->areaChildren, 2u);
    EXPECT_FALSE(between->registryDone);
    EXPECT_TRUE(late->registryDone);
    EXPECT_EQ(late->areaChildren, 2u);
}

TEST_F(StartupTest, TheWalkRegistersEachNameOnceAndSkipsInactiveGroups) {
    auto* area = Area("TestArea1");
    auto* inArea = Group("TestTG1", area->gameObject());
    auto* holder = Object("Plain", nullptr);
    auto* twin = Group("TestTG1", holder);           // the area's child already holds the name
    auto* first = Group("TestTG2", holder);
    auto* second = Group("TestTG2", Object("Later", nullptr));
    auto* off = Group("TestTG3");
    off->gameObject()->SetActive(false);
    auto* unnamed = Group("NoSuchGroup");
    (void)twin;
    (void)second;
    (void)unnamed;
    Wake();
    auto* path = VoWork::VoPath::Instance();
    EXPECT_EQ(path->GetTargetGroup(TargetEnum::TestTG1), inArea);
    EXPECT_EQ(path->GetTargetGroup(TargetEnum::TestTG2), first);
    EXPECT_EQ(path->GetTargetGroup(TargetEnum::TestArea1), area);
    EXPECT_EQ(log_->Count("ERROR：InitTargetGroup() 重复包含路点组名称：TestTG1 at: Plain/TestTG1"), 1u);
    EXPECT_EQ(log_->Count("ERROR：InitTargetGroup() 重复包含路点组名称：TestTG2 at: Later/TestTG2"), 1u);
    EXPECT_EQ(path->GetTargetGroup(TargetEnum::TestTG3), nullptr);
    EXPECT_EQ(log_->Count("TargetGroupMgr 未包含名为 TestTG3 的路点组名称"), 1u);
    EXPECT_TRUE(log_->Contains("未找到 TargetGroup/Area：NoSuchGroup，请确认是否在 VoPathConfig 正确命名"));
}

TEST_F(StartupTest, AMissingOrEmptyGroupLeavesTheAgentWaitingAndItsPoolRetrying) {
    CustomerTemplates();
    Group("TestTG6");  // a group without waypoints
    auto* lostPool = MakePool<AIPool>(AIEnum::Customer, {});
    auto* emptyPool = MakePool<AIPool>(AIEnum::Customer, {});
    Wake();
    // The pool's route is rebuilt from its groups at each spawn; give the agents theirs by hand.
    lostPool->CreateOne();
    VoAILerp* lost = lostPool->curAI.Get();
    ASSERT_NE(lost, nullptr);
    lost->TargetGroupList = {TargetEnum::TestTG5};
    emptyPool->CreateOne();
    VoAILerp* waiting = emptyPool->curAI.Get();
    ASSERT_NE(waiting, nullptr);
    waiting->TargetGroupList = {TargetEnum::TestTG6};
    waiting->MoveToNextTarget(true, false);
    EXPECT_EQ(waiting->AIState, AIStateEnum::Waiting);

    Seconds(0.6f);
    const size_t first = log_->Count("TargetGroupMgr 未包含名为 TestTG5 的路点组名称");
    EXPECT_GE(first, 1u);
    Seconds(3);
    EXPECT_GT(log_->Count("TargetGroupMgr 未包含名为 TestTG5 的路点组名称"), first);  // retried every 0.5 s
    EXPECT_EQ(lost->AIState, AIStateEnum::Waiting);
    EXPECT_EQ(waiting->AIState, AIStateEnum::Waiting);
    EXPECT_TRUE(lost->gameObject()->activeInHierarchy());
}

TEST_F(StartupTest, ADeadEndKeepsTheAgentOnItsWaypointRetryingEverySecond) {
    CustomerTemplates();
    auto* g = Group("TestTG1");
    TargetPoint* p = Point(g, {0, 0, 5}, 0.2f);
    auto* pool = MakePool<AIPoolAuto>(AIEnum::Customer, {g});
    pool->SpawnCount = 1;
    Wake();
    Seconds(3);
    EXPECT_TRUE(log_->Contains("下个目的地已满或未解锁，想去生气点，但是未配置生气点！"));
    ASSERT_TRUE(p->AI);
    EXPECT_EQ(p->AI->AIState, AIStateEnum::Waiting);
    EXPECT_FALSE(p->IsEmpty);
    // An exit added later lets it go at the next retry.
    auto* exitGroup = Group("TestTG2");
    Exit(exitGroup, {0, 0, 15});
    exitGroup->gameObject()->SetActive(true);
    exitGroup->AwakeManual();
    VoWork::VoPath::Instance()->TargetGroupMgr()->TargetGroupDic.insert_or_assign(TargetEnum::TestTG2,
                                                                                 engine::Ref<VoWork::TargetGroupBase>(exitGroup));
    VoAILerp* stuck = p->AI.Get();
    stuck->InsertNextTarget(TargetEnum::TestTG2);
    Seconds(1.1f);
    EXPECT_EQ(stuck->AIState, AIStateEnum::ToTarget);
    EXPECT_TRUE(p->IsEmpty);
    Seconds(5);
    EXPECT_FALSE(stuck->gameObject()->activeInHierarchy());
}

}  // namespace
}  // namespace simtest
