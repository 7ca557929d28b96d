// Map 1's waypoint network as it ships: sound by the network checks, and walked
// by the customers and workers of a new game.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "WorldFixture.h"
#include "engine/nav/NavGraph.h"
#include "guide/VoGuidManager.h"
#include "sim/SimSeams.h"
#include "sim/agents/VoAILerp.h"
#include "sim/waypoints/NetworkCheck.h"
#include "sim/waypoints/TargetBase.h"
#include "sim/waypoints/TargetGroupBase.h"
#include "world/ActiveVoPath.h"

namespace worldtest {
namespace {

using VoWork::AIEnum;
using VoWork::VoAILerp;

class MapFlowTest : public WorldTest {
protected:
    // The simulation and the scene's guide take part here.
    void SetUp() override {
        WorldTest::SetUp();
        VoWork::BindSimSeams(player().game());
        BindGuideSeams(player().game());
    }
    engine::GameObject* PathRoot() { return At("/Environment/VoPath"); }
    // What the loading screen does at 60 %: the guide, then the network wakes.
    void ShowPath() {
        At("/Environment")->GetComponent<ActiveVoPath>()->ShowPath();
        Frames(1);
    }
    std::vector<VoAILerp*> Active(AIEnum kind) {
        std::vector<VoAILerp*> out;
        for (VoAILerp* ai : world().FindComponents<VoAILerp>(false))
            if (ai->AIName == kind) out.push_back(ai);
        return out;
    }
};

TEST_F(MapFlowTest, TheShippedNetworkPassesTheChecksAndHoldsTheGroupsOfTheMap) {
    LoadMap();
    ASSERT_TRUE(PathRoot());
    for (const std::string& problem : VoWork::CheckNetwork(*PathRoot())) ADD_FAILURE() << problem;
    std::set<std::string> names;
    for (const auto* g : PathRoot()->GetComponentsInChildren<VoWork::TargetGroupBase>(true)) names.insert(g->Name);
    for (const char* name : {"GuKe1", "GuKe2", "GuKe3", "GuKe4", "GuKe5", "YanCheArea1", "YanChe1", "ChuChang1",
                             "XiuCheArea1", "XiuCheArea2", "XiuCheArea3", "XiuChe1", "XiCheArea", "XiChe1", "YuanGong1"})
        EXPECT_TRUE(names.count(name)) << name;
}

TEST_F(MapFlowTest, ANewGamesCustomersWalkInAndLeaveAndTheWorkersOfTheBuiltRoomsGoToWork) {
    LoadMap();
    dm().Guide.SaveGuidStep(1001);  // the first guide stage passed: the pools open
    ShowPath();
    std::set<const VoAILerp*> customers, returned;
    std::map<std::string, int> reached;  // group name -> customers that stood at one of its waypoints
    std::set<std::pair<const VoAILerp*, const VoWork::TargetBase*>> counted;
    for (int f = 0; f < 64 * 150; ++f) {
        Frames(1);
        for (VoAILerp* ai : Active(AIEnum::Customer)) {
            customers.insert(ai);
            const VoWork::TargetBase* at = ai->curTarget.Get();
            if (!at) continue;
            const engine::Vector3 d = ai->transform()->position() - at->transform()->position();
            const bool there = at->IsQueue || d.x * d.x + d.z * d.z < 0.25f;
            if (there && counted.insert({ai, at}).second)
                ++reached[at->gameObject()->parent()->GetComponent<VoWork::TargetGroupBase>()->Name];
        }
        for (const VoAILerp* c : customers)
            if (!c->gameObject()->activeInHierarchy()) returned.insert(c);
    }
    EXPECT_GE(customers.size(), 5u);
    EXPECT_GE(returned.size(), 3u) << "customers that left went back to their pool";
    // No car in the garage of a new game: they queue, leave angry and go.
    EXPECT_GT(reached["GuKe1"], 0);
    EXPECT_GT(reached["GuKe2"], 0);
    EXPECT_GT(reached["GuKe4"], 0);
    // One worker for each built room with staff; each at work in its own room.
    const auto workers = Active(AIEnum::Worker);
    EXPECT_GE(workers.size(), 3u);
    for (const VoAILerp* w : workers) {
        ASSERT_TRUE(w->curTarget) << w->gameObject()->name();
        EXPECT_EQ(w->curTarget->RoomID, w->RoomID) << w->gameObject()->name();
    }
    for (const auto& e : log_->Entries()) EXPECT_NE(e.level, engine::LogLevel::Error) << e.message;
}

}  // namespace
}  // namespace worldtest
