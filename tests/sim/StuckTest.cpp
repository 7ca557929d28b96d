// Agents that must never be left standing for good: several of them waiting at
// their pool, a path that failed once, an area that looks like a plain group,
// and a visit count that runs out where no angry group is set.
#include "SimFixture.h"
#include "engine/nav/NavGraph.h"
#include "engine/scene/Templates.h"
#include "sim/agents/PropertySex.h"

namespace simtest {
namespace {

using VoWork::AIEnum;
using VoWork::VoAILerp;
using VoWork::VoAIType;

class StuckTest : public SimTest {
protected:
    // The agent template the pools of these tests take ("Prefabs/AI/TestMan1").
    VoAILerp& ManTemplate() {
        AgentTemplate("TestMan1", AIEnum::TestMan, VoAIType::Customer);
        return *engine::Templates::Load("Prefabs/AI/TestMan1")->GetComponent<VoAILerp>();
    }
    // Everyone has left and every waypoint is free again.
    void ExpectAllGoneAndFree() {
        EXPECT_TRUE(ActiveAgents().empty());
        for (auto* t : world().FindComponents<VoWork::TargetBase>(true)) {
            EXPECT_TRUE(t->IsEmpty) << t->gameObject()->name();
            EXPECT_FALSE(t->AI) << t->gameObject()->name();
        }
    }
};

// One stop with room for one, three agents made at once: the second and the
// third wait at the pool, and each of them gets its turn.
TEST_F(StuckTest, EveryAgentWaitingAtItsPoolGetsItsTurn) {
    ManTemplate();
    auto* stop = Group("TestTG1");
    TargetPoint* p = Point(stop, {5, 0, 0}, 1);
    auto* exit = Group("TestTG2");
    for (float z : {-3.0f, 0.0f, 3.0f}) Exit(exit, {12, 0, z});
    stop->NextTargetGroupList = {exit};
    auto* pool = MakePool(AIEnum::TestMan, {stop});
    Wake();
    for (int i = 0; i < 3; ++i) pool->CreateOne();
    ASSERT_EQ(ActiveAgents().size(), 3u);

    Seconds(30);
    EXPECT_EQ(recorder().CountAt(p->gameObject()->name()), 3u);
    ExpectAllGoneAndFree();
}

// A wall with no way round: the first agent's search fails and it stands. Once
// the way is open, the next agent from the same cell to the same end walks.
TEST_F(StuckTest, AFailedPathIsNotHandedToTheNextAgent) {
    auto* graph = root()->AddComponent<engine::NavGraph>();
    graph->obstacles = {{{5, 0, 0}, {1, 2, 40}}};
    graph->Rebuild();
    Wake();
    ManTemplate();
    auto spawn = [this](engine::Vector3 at) {
        auto* go = world().Instantiate(engine::Templates::Load("Prefabs/AI/TestMan1"));
        go->transform()->SetPosition(at);
        return go->GetComponent<VoAILerp>();
    };
    VoAILerp* first = spawn({0, 0, 0});
    Frames(1);
    first->MoveToPos({10, 0, 0});
    Seconds(2);
    EXPECT_FALSE(first->hasPath());
    EXPECT_NEAR(first->transform()->position().x, 0, 1e-3);

    graph->obstacles.clear();
    graph->Rebuild();
    VoAILerp* second = spawn({0.2f, 0, 0.2f});
    Frames(1);
    second->MoveToPos({10, 0, 0});
    Seconds(4);
    ASSERT_TRUE(second->hasPath());
    EXPECT_TRUE(second->reachedEndOfPath());
    EXPECT_NEAR(second->transform()->position().x, 10, 1e-3);
}

// An area carries a sex mark and a chain phase without being in a chain: it
// takes neither, as a plain group would. A man is sent into it, and it keeps its phase.
TEST_F(StuckTest, AnAreaTakesNoSexFilterAndKeepsItsPhase) {
    ManTemplate().gameObject()->AddComponent<VoWork::PropertySex>()->Sex = VoWork::VoAIPropertySex::Male;
    auto* stop = Group("TestTG1");
    Point(stop, {5, 0, 0}, 0.2f);
    auto* area = Area("TestArea1");
    area->gameObject()->AddComponent<VoWork::PropertySex>()->Sex = VoWork::VoAIPropertySex::Female;
    area->DependOnPhase = VoWork::DependOnPhaseEnum::Start;
    auto* inside = Group("TestTG2", area->gameObject());
    TargetPoint* out = Exit(inside, {12, 0, 0});
    stop->NextTargetGroupList = {area};
    auto* pool = MakePool(AIEnum::TestMan, {stop});
    Wake();
    EXPECT_FALSE(area->HasSex);
    EXPECT_EQ(area->DependOnPhase, VoWork::DependOnPhaseEnum::Start);

    pool->CreateOne();
    Seconds(10);
    EXPECT_EQ(recorder().CountAt(out->gameObject()->name()), 1u);
    ExpectAllGoneAndFree();
    EXPECT_EQ(log_->Count(engine::LogLevel::Error), 0u);
}

// Two stops that send an agent back and forth; it may enter the second once.
// When that visit is used up and no angry group is set, it leaves the scene
// instead of standing at the stop and logging at every retry.
TEST_F(StuckTest, AUsedUpVisitCountWithoutAnAngryGroupSendsTheAgentAway) {
    ManTemplate().TargetGroupCountLimit = {{"TestTG2", 1}};
    auto* here = Group("TestTG1");
    TargetPoint* a = Point(here, {5, 0, 0}, 0.2f);
    auto* there = Group("TestTG2");
    TargetPoint* b = Point(there, {5, 0, 6}, 0.2f);
    here->NextTargetGroupList = {there};
    there->NextTargetGroupList = {here};
    auto* pool = MakePool(AIEnum::TestMan, {here});
    Wake();
    pool->CreateOne();

    Seconds(20);
    EXPECT_EQ(recorder().CountAt(a->gameObject()->name()), 2u);
    EXPECT_EQ(recorder().CountAt(b->gameObject()->name()), 1u);
    ExpectAllGoneAndFree();
    EXPECT_EQ(log_->Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace simtest
