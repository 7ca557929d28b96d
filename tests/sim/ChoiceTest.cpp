// Which waypoint a group hands out, which group a list of candidates gives,
// and how a queue lays out and fills its seats.
#include "SimFixture.h"

namespace simtest {
namespace {

using VoWork::AIEnum;
using VoWork::AIStateEnum;
using VoWork::DependOnPhaseEnum;
using VoWork::TargetBase;
using VoWork::TargetGroupBase;
using VoWork::VoAILerp;

class ChoiceTest : public SimTest {
protected:
    VoAILerp* Agent() {
        if (!agent_) agent_ = world().CreateObject("Agent", nullptr, false)->AddComponent<VoAILerp>();
        return agent_;
    }
    // n points in a row under a new group.
    VoWork::TargetGroup* Row(const std::string& name, int n, engine::GameObject* parent = nullptr) {
        auto* g = Group(name, parent);
        for (int i = 0; i < n; ++i) Point(g, {static_cast<float>(i), 0, 0});
        return g;
    }
    TargetBase* At(TargetGroupBase* g, size_t i) { return g->TargetList[i].Get(); }

private:
    VoAILerp* agent_ = nullptr;
};

TEST_F(ChoiceTest, APlainGroupHandsOutAndReservesItsWaypoints) {
    auto* one = Row("TestTG1", 1);
    auto* fifty = Row("TestTG2", 50);
    auto* five = Row("TestTG3", 5);
    Wake();

    TargetBase* only = one->GetNextTarget(Agent(), false);
    EXPECT_EQ(only, At(one, 0));
    EXPECT_FALSE(only->IsEmpty);
    EXPECT_EQ(one->GetNextTarget(Agent(), false), nullptr);  // its only waypoint is reserved

    // Fifty or more: the last free one, every time.
    for (size_t i = 0; i < 50; ++i) At(fifty, i)->IsEmpty = i == 3 || i == 40;
    EXPECT_EQ(fifty->GetNextTarget(Agent(), false), At(fifty, 40));
    EXPECT_EQ(fifty->GetNextTarget(Agent(), false), At(fifty, 3));
    EXPECT_EQ(fifty->GetNextTarget(Agent(), false), nullptr);

    // A free connect-full (must-pass) waypoint comes before any ordinary free one.
    At(five, 2)->IsConnectFull = true;
    for (int draw = 0; draw < 5; ++draw) {
        TargetBase* t = five->GetNextTarget(Agent(), false);
        EXPECT_EQ(t, At(five, 2));
        t->IsEmpty = true;
    }
    // ForceEmpty: chosen but never reserved.
    At(five, 2)->ForceEmpty = true;
    five->GetNextTarget(Agent(), false);
    EXPECT_TRUE(At(five, 2)->IsEmpty);
}

TEST_F(ChoiceTest, AQueueGroupTakesTheFirstFreeQueueElseTheLeastLoaded) {
    auto* g = Group("TestTG1");
    TargetQueue* a = Queue(g, {0, 0, 0}, 4);
    TargetQueue* b = Queue(g, {5, 0, 0}, 2);
    TargetQueue* c = Queue(g, {9, 0, 0}, 4);
    Wake();
    EXPECT_TRUE(g->IsQueue);
    a->IsEmpty = false;
    EXPECT_EQ(g->GetNextTarget(Agent(), false), b);
    EXPECT_EQ(b->OrderCount, 1);

    // All reserved: the smallest load per seat, the first of equals.
    a->OrderCount = 2;  // 2 / 4
    b->OrderCount = 1;  // 1 / 2, as loaded
    c->IsEmpty = false;
    c->OrderCount = 3;  // 3 / 4
    EXPECT_EQ(g->GetNextTarget(Agent(), false), a);
    EXPECT_EQ(a->OrderCount, 3);
    // A full queue group is still available to the candidate choice.
    EXPECT_TRUE(VoWork::VoPath::DoseSwitchMinGroupByDependOnPhase(g));
}

TEST_F(ChoiceTest, QueueSeatsAreLaidOutFromTheFarEnd) {
    auto* g = Group("TestTG1");
    TargetQueue* straight = Queue(g, {0, 0, 0}, 10);
    straight->MaxQueuePosCount = 11;
    straight->QueueInterval = 2;
    TargetQueue* corner = Queue(g, {100, 0, 0}, 10);
    corner->MaxQueuePosCount = 11;
    corner->QueueInterval = 1;
    corner->QueueCornerList = {{3, VoWork::TargetDirectionEnum::XP}};
    Wake();
    ASSERT_EQ(straight->AIQueuePosList.size(), 11u);
    EXPECT_EQ(straight->GetQueuePosByIndex(0), (engine::Vector3{0, 0, 22}));
    EXPECT_EQ(straight->GetQueuePosByIndex(10), (engine::Vector3{0, 0, 2}));
    // Eight seats forward, then three to the right; seat 0 is the right leg's far end.
    ASSERT_EQ(corner->AIQueuePosList.size(), 11u);
    EXPECT_EQ(corner->GetQueuePosByIndex(0), (engine::Vector3{103, 0, 8}));
    EXPECT_EQ(corner->GetQueuePosByIndex(2), (engine::Vector3{101, 0, 8}));
    EXPECT_EQ(corner->GetQueuePosByIndex(3), (engine::Vector3{100, 0, 8}));
    EXPECT_EQ(corner->GetQueuePosByIndex(10), (engine::Vector3{100, 0, 1}));
}

TEST_F(ChoiceTest, TheLeastLoadedCandidateRules) {
    auto* a = Row("TestTG1", 4);
    auto* b = Row("TestTG2", 4);
    auto* c = Row("TestTG3", 1);
    Wake();
    engine::Ref<TargetGroupBase> min;
    std::vector<TargetGroupBase*> scratch;
    auto choose = [&](std::vector<TargetGroupBase*> list) {
        std::vector<engine::Ref<TargetGroupBase>> refs(list.begin(), list.end());
        return TargetGroupBase::ChooseGroup(Agent(), refs, false, true, true, min, scratch, nullptr);
    };
    // Equal load per weight: the first stays.
    At(a, 0)->IsEmpty = At(a, 1)->IsEmpty = false;
    b->Weight = 1.5f;
    for (int i = 0; i < 4; ++i) At(b, i)->IsEmpty = i == 3;
    EXPECT_EQ(choose({a, b}), a);
    EXPECT_EQ(min.Get(), a);
    // The first full, the second free: the second.
    At(c, 0)->IsEmpty = false;
    EXPECT_EQ(choose({c, a}), a);
    // Every candidate full: the last eligible one.
    for (int i = 0; i < 4; ++i) At(a, i)->IsEmpty = false;
    At(b, 3)->IsEmpty = false;
    EXPECT_EQ(choose({a, c, b}), b);
    // An inactive candidate is passed over.
    At(b, 3)->IsEmpty = true;
    b->gameObject()->SetActive(false);
    EXPECT_EQ(choose({a, b}), a);
}

TEST_F(ChoiceTest, SelectFirstWinsUnlessAnotherGroupFeedsIt) {
    auto* first = Row("TestTG1", 2);
    auto* feeder = Row("TestTG2", 2);
    auto* other = Row("TestTG3", 2);
    first->SelectFirst = true;
    Wake();
    engine::Ref<TargetGroupBase> min;
    std::vector<TargetGroupBase*> scratch;
    std::vector<engine::Ref<TargetGroupBase>> list{other, first, feeder};
    EXPECT_EQ(TargetGroupBase::ChooseGroup(Agent(), list, false, true, true, min, scratch, nullptr), first);
    // The feeder lists it next, has an agent and a free connect-full waypoint: it wins.
    feeder->NextTargetGroupList = {first};
    At(feeder, 0)->IsEmpty = false;
    At(feeder, 1)->IsConnectFull = true;
    EXPECT_EQ(TargetGroupBase::ChooseGroup(Agent(), list, false, true, true, min, scratch, nullptr), feeder);
    EXPECT_EQ(TargetGroupBase::ChooseGroup(Agent(), list, true, true, true, min, scratch, nullptr), feeder);
}

TEST_F(ChoiceTest, AnAreaLimitedChoiceAndItsLinkTestReorder) {
    auto* area = Area("TestArea1");
    auto* g0 = Row("TestTG1", 1, area->gameObject());
    Row("TestTG2", 1, area->gameObject());
    auto* g2 = Row("TestTG3", 1, area->gameObject());
    Wake();
    ASSERT_EQ(area->TargetGroupList.size(), 3u);
    At(g2, 0)->IsEmpty = false;
    EXPECT_EQ(area->GetLimitNextTargetGroup({2, 0}), g0);
    At(g0, 0)->IsEmpty = false;
    TargetGroupBase* any = area->GetLimitNextTargetGroup({2, 0});
    EXPECT_TRUE(any == g0 || any == g2);
    EXPECT_EQ(area->GetLimitNextTargetGroup({}), nullptr);
    // Children register under their names when the area wakes.
    EXPECT_EQ(VoWork::VoPath::Instance()->GetTargetGroup(VoWork::TargetEnum::TestTG2), area->TargetGroupList[1].Get());
}

TEST_F(ChoiceTest, AChainStartGroupEntersOnlyWithAFreeEndAhead) {
    auto* start = Row("TestTG1", 2);
    auto* end = Row("TestTG2", 1);
    start->DependOnNext = true;
    start->DependOnPhase = DependOnPhaseEnum::Start;
    start->NextTargetGroupList = {end};
    Wake();
    At(end, 0)->IsEmpty = false;
    EXPECT_EQ(start->GetNextTarget(Agent(), false), nullptr);
    EXPECT_FALSE(At(end, 0)->IsConnectFull);
    At(end, 0)->IsEmpty = true;
    TargetBase* t = start->GetNextTarget(Agent(), false);
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(At(end, 0)->IsConnectFull);
    EXPECT_EQ(Agent()->DependOnTarget.Get(), At(end, 0));
    // A middle node is available only while its reach is all connect-full.
    end->DependOnPhase = DependOnPhaseEnum::Middle;
    EXPECT_TRUE(VoWork::VoPath::DoseSwitchMinGroupByDependOnPhase(end));
    At(end, 0)->IsConnectFull = false;
    EXPECT_FALSE(VoWork::VoPath::DoseSwitchMinGroupByDependOnPhase(end));
}

TEST_F(ChoiceTest, AFullQueueTurnsTheNewcomerToTheAngryGroup) {
    CustomerTemplates();
    auto* line = Group("TestTG1");
    TargetQueue* q = Queue(line, {0, 0, 10}, 2, 100);
    auto* angry = Group("TestTG2");
    Exit(angry, {10, 0, 0});
    line->AngryTargetGroup = angry;
    auto* pool = MakePool<AIPoolAuto>(AIEnum::Customer, {line});
    pool->SpawnCount = 3;
    pool->SpawnTime = 0.1f;
    Wake();
    Frames(45);
    // The queue counts those on their way: after two the third already meets a full queue.
    EXPECT_EQ(q->OrderCount, 3);
    EXPECT_TRUE(q->IsFull());
    Seconds(10);
    ASSERT_EQ(q->AIQueue.size(), 2u);
    EXPECT_EQ(q->OrderCount, 0);
    EXPECT_EQ(recorder().CountAt(angry->TargetList[0]->gameObject()->name()), 1u);
    EXPECT_EQ(q->AIQueue[0]->QueueIndex, 0);
    EXPECT_EQ(q->AIQueue[1]->QueueIndex, 1);
}

TEST_F(ChoiceTest, AUsedUpVisitCountSendsTheAgentToTheAngryGroup) {
    auto* here = Row("TestTG1", 1);
    auto* next = Row("TestTG2", 1);
    auto* angry = Row("TestTG3", 1);
    here->NextTargetGroupList = {next};
    here->AngryTargetGroup = angry;
    Wake();
    VoAILerp* ai = Agent();
    ai->TargetGroupLimitDic.insert_or_assign(VoWork::TargetEnum::TestTG2, 1);
    auto* stop = At(here, 0)->GetComponent<LinkSelector>();
    stop->curAI = ai;
    stop->SelectNextGroupOrArea(ai);
    ASSERT_EQ(ai->TargetGroupList.size(), 1u);
    EXPECT_EQ(ai->TargetGroupList[0], VoWork::TargetEnum::TestTG2);
    EXPECT_EQ(ai->TargetGroupLimitDic.get(VoWork::TargetEnum::TestTG2) ? *ai->TargetGroupLimitDic.get(VoWork::TargetEnum::TestTG2) : -1, 0);
    ai->TargetGroupList.clear();
    stop->SelectNextGroupOrArea(ai);
    ASSERT_EQ(ai->TargetGroupList.size(), 1u);
    EXPECT_EQ(ai->TargetGroupList[0], VoWork::TargetEnum::TestTG3);
}

}  // namespace
}  // namespace simtest
