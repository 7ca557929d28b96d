// The network checks catch a network that would strand agents before it ships.
#include <gtest/gtest.h>

#include "SimFixture.h"
#include "engine/nav/NavGraph.h"
#include "sim/waypoints/NetworkCheck.h"

namespace simtest {
namespace {

using VoWork::AIEnum;

// The fixture wires a network under a root that is still inactive, and the check reads it as it
// stands: no frame runs. The using lines make inherited members public because the spoil functions
// below reach them through a NetworkCheckTest reference, which would not give access to protected
// ones.
class NetworkCheckTest : public SimTest {
public:
    using SimTest::Group;
    using SimTest::Point;
    using SimTest::SetUp;
    using SimTest::TearDown;

    // A sound little network: a stop, then an exit; corridors around a wall.
    void SetUp() override {
        SimTest::SetUp();
        visit = Group("GuKe1");
        Point(visit, {0, 0, 10}, 1);
        leave = Group("GuKe5");
        Exit(leave, {10, 0, 10});
        visit->NextTargetGroupList.emplace_back(leave);
        pool = MakePool<AIPoolAuto>(AIEnum::Customer, {visit}, {0, 0, 0});
        graph = root()->AddComponent<engine::NavGraph>();
        // Links are a flat list read in pairs: 0-1 is link 0 and 1-2 is link 1. The corridor ends
        // at z 15, short of the box placed at z 20.
        graph->nodes = {{-5, 0, 5}, {5, 0, 5}, {5, 0, 15}};
        graph->links = {0, 1, 1, 2};
        graph->obstacles = {{{0, 0, 20}, {30, 2, 1}}};
    }
    // Joins the problems into one text, a line each, so that a sound network gives the empty
    // string and a case can search for its own message.
    std::string Problems() {
        std::string all;
        for (const auto& p : VoWork::CheckNetwork(*root())) all += p + "\n";
        return all;
    }
    VoWork::TargetGroup* visit = nullptr;
    VoWork::TargetGroup* leave = nullptr;
    AIPoolAuto* pool = nullptr;
    engine::NavGraph* graph = nullptr;
};

TEST_F(NetworkCheckTest, ASoundNetworkHasNoProblems) { EXPECT_EQ(Problems(), ""); }

TEST_F(NetworkCheckTest, EachFaultIsNamedWhereItIs) {
    struct Case {
        const char* what;
        std::function<void(NetworkCheckTest&)> spoil;
        const char* expected;
    };
    // A path such as /VoPath/GuKe1 is made of object names, while the quoted name is the group's
    // Name field. The two naming cases change only Name, so the path still shows which object is
    // meant.
    const Case cases[] = {
        {"a missing next group", [](NetworkCheckTest& t) { t.visit->NextTargetGroupList.emplace_back(nullptr); },
         "/VoPath/GuKe1: NextTargetGroupList[1] names no group"},
        {"a group without waypoints", [](NetworkCheckTest& t) { t.visit->NextTargetGroupList.emplace_back(t.Group("GuKe3")); },
         "/VoPath/GuKe3: a group without waypoints"},
        {"a dead end", [](NetworkCheckTest& t) { t.visit->NextTargetGroupList.clear(); },
         "/VoPath/Pool: the route reaches /VoPath/GuKe1, a dead end"},
        {"a loop without a way out",
         [](NetworkCheckTest& t) {
             // The only edge to the exit goes, and GuKe1 and GuKe2 then lead to each other.
             // Neither is a dead end, so this needs a search for a way out and not just a look for
             // empty lists.
             t.visit->NextTargetGroupList.clear();
             auto* back = t.Group("GuKe2");
             t.Point(back, {0, 0, 12}, 1);
             t.visit->NextTargetGroupList.emplace_back(back);
             back->NextTargetGroupList.emplace_back(t.visit);
         },
         "/VoPath/Pool: the route reaches /VoPath/GuKe1, from where no way leads out"},
        {"a name that is no group name", [](NetworkCheckTest& t) { t.visit->Name = "GuKe99"; },
         "/VoPath/GuKe1: the name \"GuKe99\" is no group name"},
        {"a name taken twice", [](NetworkCheckTest& t) { t.leave->Name = "GuKe1"; },
         "/VoPath/GuKe5: the name \"GuKe1\" is taken by /VoPath/GuKe1"},
        {"a corridor through a wall", [](NetworkCheckTest& t) { t.graph->nodes[2] = {5, 0, 25}; },
         "/VoPath: link 1 ((5, 5) to (5, 25)) crosses solid box 0 at (0, 20)"},
        {"a waypoint walled in",
         [](NetworkCheckTest& t) {
             // The box is placed on the exit's waypoint, and the corridor nodes at x 5 lie outside
             // it, so every line of sight between them has to cross the box.
             t.graph->obstacles.push_back({{10, 0, 10}, {4, 2, 4}});
             t.leave->gameObject()->GetChild(0)->transform()->SetPosition({10, 0, 10});
         },
         "the waypoint sees no corridor node"},
        {"a corridor cut off", [](NetworkCheckTest& t) { t.graph->links = {0, 1}; },
         "/VoPath: node 2 at (5, 15) is cut off from the rest of the corridors"},
        {"no pools", [](NetworkCheckTest& t) { engine::DestroyImmediate(t.pool->gameObject()); },
         "/VoPath: no pools: nobody comes"},
        {"no groups",
         [](NetworkCheckTest& t) {
             engine::DestroyImmediate(t.pool->gameObject());
             engine::DestroyImmediate(t.visit->gameObject());
             engine::DestroyImmediate(t.leave->gameObject());
         },
         "/VoPath: no waypoint groups"},
    };
    for (const Case& c : cases) {
        // The framework has already called SetUp once and calls TearDown once more at the end, so
        // this order keeps the calls paired and gives each case an unspoiled network.
        TearDown();
        SetUp();
        c.spoil(*this);
        // A search and not a comparison, since one fault may bring further messages with it. The
        // second call only supplies the text for a failure.
        EXPECT_NE(Problems().find(c.expected), std::string::npos) << c.what << ":\n" << Problems();
    }
}

}  // namespace
}  // namespace simtest
