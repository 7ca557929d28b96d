// Agents walking a small network from their pool and back to it.
#include <algorithm>
#include <map>

#include "SimFixture.h"
#include "core/VoPool.h"
#include "engine/scene/Templates.h"

namespace simtest {
namespace {

using VoWork::AIEnum;
using VoWork::AIStateEnum;
using VoWork::VoAILerp;

// area (two groups) -> queue -> exit, fed by a customer pool.
struct FlowNet {
    VoWork::TargetArea* area;
    VoWork::TargetGroup *left, *right, *queueGroup, *exit;
    TargetQueue* queue;
    AIPoolAuto* pool;
};

class FlowTest : public SimTest {
protected:
    FlowNet Build(int customers) {
        CustomerTemplates();
        FlowNet n;
        n.area = Area("TestArea1");
        n.left = Group("TestTG1", n.area->gameObject());
        Point(n.left, {-3, 0, 10});
        Point(n.left, {-5, 0, 10});
        n.right = Group("TestTG2", n.area->gameObject());
        Point(n.right, {3, 0, 10});
        n.queueGroup = Group("TestTG3");
        n.queue = Queue(n.queueGroup, {0, 0, 20}, 3, 0.5f);
        n.exit = Group("TestTG4");
        for (float x : {-4.0f, 0.0f, 4.0f}) Exit(n.exit, {x, 0, 30});
        n.left->NextTargetGroupList = {n.queueGroup};
        n.right->NextTargetGroupList = {n.queueGroup};
        n.queueGroup->NextTargetGroupList = {n.exit};
        n.pool = MakePool<AIPoolAuto>(AIEnum::Customer, {n.area});
        n.pool->SpawnCount = customers;
        n.pool->SpawnTime = 0.5f;
        Wake();
        return n;
    }
};

TEST_F(FlowTest, ACustomerPoolFeedsAnAreaAQueueAStopAndTheLeave) {
    FlowNet n = Build(4);
    Seconds(60);

    // Each customer went area point -> queue head -> exit, and all four left.
    std::map<const VoAILerp*, std::vector<std::string>> routes;
    for (const auto& v : recorder().reached) routes[v.ai].push_back(v.at);
    ASSERT_EQ(routes.size(), 4u);
    for (const auto& [ai, route] : routes) {
        ASSERT_EQ(route.size(), 3u);
        EXPECT_TRUE(route[0].rfind("TestTG1", 0) == 0 || route[0].rfind("TestTG2", 0) == 0) << route[0];
        EXPECT_EQ(route[1].rfind("TestTG3_Q", 0), 0u) << route[1];
        EXPECT_EQ(route[2].rfind("TestTG4_P", 0), 0u) << route[2];
    }
    // The area shared the load between its groups.
    size_t leftVisits = 0;
    for (const auto& v : recorder().reached) leftVisits += v.at.rfind("TestTG1", 0) == 0;
    EXPECT_GT(leftVisits, 0u);
    EXPECT_LT(leftVisits, 4u);

    // Everyone is back in its pool, inactive, and every waypoint is free again.
    EXPECT_TRUE(ActiveAgents().empty());
    size_t pooled = 0;
    for (const auto& item : *VoWork::VoPool::Instance()->PooledObjects.get("Prefabs/AI/Customer1")) {
        ASSERT_TRUE(item.poolObject);
        EXPECT_FALSE(item.poolObject->activeInHierarchy());
        ++pooled;
    }
    EXPECT_GE(pooled, 2u);
    for (auto* t : world().FindComponents<VoWork::TargetBase>(true)) {
        EXPECT_TRUE(t->IsEmpty) << t->gameObject()->name();
        EXPECT_TRUE(t->IsActualEmpty) << t->gameObject()->name();
        EXPECT_FALSE(t->AI) << t->gameObject()->name();
    }
    EXPECT_TRUE(n.queue->AIQueue.empty());
    EXPECT_EQ(n.queue->OrderCount, 0);
    EXPECT_EQ(n.pool->SpawnCount, 4);  // restored from its cache when the run ended
    EXPECT_EQ(log_->Count(engine::LogLevel::Error), 0u);
}

TEST_F(FlowTest, TheSameSeedGivesTheSameWalk) {
    auto run = [this] {
        Build(5);
        Seconds(20);
        // Visits by agent order of appearance, with their frames.
        std::vector<std::string> trace;
        std::map<const VoAILerp*, int> index;
        for (const auto& v : recorder().reached) {
            auto it = index.emplace(v.ai, static_cast<int>(index.size())).first;
            trace.push_back(std::to_string(it->second) + "@" + v.at + "#" + std::to_string(v.frame));
        }
        for (auto* ai : ActiveAgents()) {
            const auto p = ai->transform()->position();
            trace.push_back("at " + std::to_string(p.x) + "," + std::to_string(p.z));
        }
        return trace;
    };
    const auto first = run();
    TearDown();
    SetUp();
    const auto second = run();
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, second);
}

// A 1 s stop at 60 frames per second ends in the first frame whose summed
// frame time exceeds 1 (not at exactly 1), and the timer restarts at 0.
TEST_F(FlowTest, AOneSecondStopEndsWhenItsTimeFirstExceedsTheDelay) {
    AgentTemplate("Worker1", AIEnum::Customer, VoWork::VoAIType::Customer);
    auto* g = Group("TestTG1");
    TargetPoint* p = Point(g, {0, 0, 0}, 1);
    Wake();
    auto* agentObject = world().Instantiate(engine::Templates::Load("Prefabs/AI/Worker1"));
    auto* ai = agentObject->GetComponent<VoAILerp>();
    Frames(1);
    auto* stop = p->GetComponent<LinkSelector>();
    p->OnReach(ai);
    ASSERT_TRUE(stop->IsReached);
    EXPECT_FALSE(ai->canMove);

    const float dt = 1.0f / 60;
    float sum = 0;
    int expected = 0;
    while (!(sum > 1)) {
        sum += dt;
        ++expected;
    }
    int frames = 0;
    while (stop->IsReached && frames < 200) {
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(frames, expected);
    EXPECT_EQ(stop->addTime, 0);
}

}  // namespace
}  // namespace simtest
