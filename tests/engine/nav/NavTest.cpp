#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "tests/support/TestRuntime.h"
#include "engine/nav/NavGraph.h"
#include "engine/nav/Path.h"
#include "engine/nav/Seeker.h"
#include "engine/object/World.h"

namespace {

using engine::NavBox;
using engine::NavGraph;
using engine::Path;
using engine::PathInterpolator;
using engine::PathPtr;
using engine::PathState;
using engine::Seeker;
using engine::Vector3;

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(PathInterpolator, WalksCornersByDistance) {
    PathInterpolator p;
    EXPECT_FALSE(p.valid());
    p.SetPath({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}});
    ASSERT_TRUE(p.valid());
    EXPECT_FLOAT_EQ(p.totalDistance(), 20);
    ExpectNear(p.tangent(), {1, 0, 0});

    p.SetDistance(15);
    ExpectNear(p.position(), {10, 0, 5});
    ExpectNear(p.tangent(), {0, 0, 1});
    EXPECT_FLOAT_EQ(p.remainingDistance(), 5);
    std::vector<Vector3> rest;
    p.GetRemainingPath(rest);
    ASSERT_EQ(rest.size(), 2u);
    ExpectNear(rest[0], {10, 0, 5});
    ExpectNear(rest[1], {10, 0, 10});

    // Back over a corner, and past either end.
    p.SetDistance(3);
    ExpectNear(p.position(), {3, 0, 0});
    p.SetDistance(30);
    ExpectNear(p.position(), {10, 0, 10});
    EXPECT_FLOAT_EQ(p.remainingDistance(), 0);
    p.SetRemainingDistance(18);
    ExpectNear(p.position(), {2, 0, 0});

    p.MoveToClosestPoint({12, 0, 7});
    EXPECT_FLOAT_EQ(p.distance(), 17);
    p.MoveToClosestPoint({4, 0, 3});
    EXPECT_FLOAT_EQ(p.distance(), 4);
    ExpectNear(p.endPoint(), {10, 0, 10});

    p.ClearPath();
    EXPECT_FALSE(p.valid());
    p.GetRemainingPath(rest);
    EXPECT_TRUE(rest.empty());
}

TEST(PathInterpolator, DegeneratePaths) {
    PathInterpolator p;
    p.SetPath({{2, 0, 2}});
    ExpectNear(p.position(), {2, 0, 2});
    ExpectNear(p.tangent(), {0, 0, 0});
    EXPECT_FLOAT_EQ(p.remainingDistance(), 0);

    // A repeated first corner: the tangent is that of the first real segment.
    p.SetPath({{0, 0, 0}, {0, 0, 0}, {0, 0, 5}});
    ExpectNear(p.tangent(), {0, 0, 1});
    EXPECT_FLOAT_EQ(p.remainingDistance(), 5);
}

TEST(NavGraph, SegmentAgainstBox) {
    const NavBox box{{0, 0, 0}, {4, 3, 2}};  // x in [-2, 2], z in [-1, 1]
    struct Case {
        Vector3 a, b;
        bool crosses;
    };
    const Case cases[] = {
        {{-5, 0, 0}, {5, 0, 0}, true},     // straight through
        {{-5, 0, 1}, {5, 0, 1}, false},    // along the edge
        {{-5, 0, 3}, {5, 0, 3}, false},    // beside it
        {{-5, 0, 0}, {0, 0, 0}, true},     // ends inside
        {{-5, 5, -5}, {5, 9, 5}, true},    // height does not matter
        {{-3, 0, -2}, {3, 0, 2}, true},    // diagonal through the middle
        {{-3, 0, 0}, {-2.5f, 0, 0}, false} // stops short
    };
    for (const auto& c : cases) EXPECT_EQ(NavGraph::SegmentCrossesBox(c.a, c.b, box), c.crosses);
}

// The graph files its boxes by ground cells; a line must still meet every box it
// crosses, whatever cells the two share (long lines, lines along cell borders,
// lines outside the boxes' reach, flat boxes, boxes added after a search).
TEST(NavGraph, IsClearMeetsEveryBoxALineCrosses) {
    NavGraph graph;
    uint32_t seed = 12345;
    auto next = [&seed](float lo, float hi) {
        seed = seed * 1664525u + 1013904223u;
        return lo + (hi - lo) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < 40; ++i)
        graph.obstacles.push_back({{next(-60, 60), 0, next(-30, 30)}, {next(0.5f, 12), 2, next(0.5f, 12)}});
    graph.obstacles.push_back({{0, 0, 0}, {0, 2, 50}});  // flat: stops nothing
    graph.obstacles.push_back({{100, 0, 100}, {2, 2, 2}});  // far from the rest
    auto bruteForce = [&graph](Vector3 a, Vector3 b) {
        for (const NavBox& box : graph.obstacles)
            if (NavGraph::SegmentCrossesBox(a, b, box)) return false;
        return true;
    };
    int blocked = 0;
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 3000; ++i) {
            const float reach = i % 3 == 0 ? 150.0f : 20.0f;
            const Vector3 a{next(-80, 110), 0, next(-40, 110)};
            const Vector3 b = i % 7 == 0 ? Vector3{a.x, 0, next(-40, 110)}  // straight along z
                                         : Vector3{a.x + next(-reach, reach), 0, a.z + next(-reach, reach)};
            const bool clear = graph.IsClear(a, b);
            ASSERT_EQ(clear, bruteForce(a, b)) << "round " << round << " line " << i << " (" << a.x << ", " << a.z
                                               << ") to (" << b.x << ", " << b.z << ")";
            blocked += !clear;
        }
        graph.obstacles.push_back({{20, 0, 20}, {30, 2, 3}});  // one more, after searches, without Rebuild
    }
    EXPECT_GT(blocked, 500);  // the lines did meet boxes
    EXPECT_FALSE(graph.IsClear({100, 0, 95}, {100, 0, 105}));
    EXPECT_TRUE(graph.IsClear({-200, 0, -200}, {-150, 0, -200}));
    // A line from no place at all (an agent's broken position) gets an answer, not a read outside the cells.
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    graph.IsClear({nan, 0, nan}, {10, 0, 10});
    graph.IsClear({-inf, 0, 0}, {inf, 0, 0});
}

// A wall with a gap on either side: nodes go round it.
struct WallFixture {
    NavGraph graph;
    WallFixture() {
        graph.obstacles = {{{0, 0, 0}, {4, 3, 22}}};  // x in [-2, 2], z in [-11, 11]
        graph.nodes = {{-3, 0, 12}, {3, 0, 12}, {-3, 0, -12}, {3, 0, -12}};
        graph.links = {0, 1, 2, 3};
        graph.Rebuild();
    }
};

bool AllClear(const NavGraph& g, const std::vector<Vector3>& corners) {
    for (size_t i = 0; i + 1 < corners.size(); ++i)
        if (!g.IsClear(corners[i], corners[i + 1])) return false;
    return true;
}

TEST(NavGraph, FindsAWayRoundTheWallAndPullsItTight) {
    WallFixture f;
    std::vector<Vector3> corners;
    ASSERT_TRUE(f.graph.FindPath({-5, 0, 8}, {5, 0, 8}, corners));
    ASSERT_EQ(corners.size(), 4u);  // start, both northern nodes, end
    ExpectNear(corners.front(), {-5, 0, 8});
    ExpectNear(corners[1], {-3, 0, 12});
    ExpectNear(corners[2], {3, 0, 12});
    ExpectNear(corners.back(), {5, 0, 8});
    EXPECT_TRUE(AllClear(f.graph, corners));

    // Near the southern end the southern nodes are shorter.
    ASSERT_TRUE(f.graph.FindPath({-5, 0, -8}, {5, 0, -9}, corners));
    ExpectNear(corners[1], {-3, 0, -12});
    EXPECT_TRUE(AllClear(f.graph, corners));

    // A clear line is the path.
    ASSERT_TRUE(f.graph.FindPath({-5, 0, 0}, {-5, 0, 9}, corners));
    EXPECT_EQ(corners.size(), 2u);
}

TEST(NavGraph, NoWayIsAFailedPath) {
    WallFixture f;
    f.graph.links.clear();  // the nodes on each side no longer join
    f.graph.Rebuild();
    std::vector<Vector3> corners;
    EXPECT_FALSE(f.graph.FindPath({-5, 0, 8}, {5, 0, 8}, corners));
    auto path = Path::Construct({-5, 0, 8}, {5, 0, 8});
    f.graph.Search(*path);
    EXPECT_TRUE(path->error);
    EXPECT_TRUE(path->vectorPath.empty());
}

// A seeker on an object of a running world.
struct SeekerFixture {
    testsupport::TestRuntime player;
    engine::GameObject* go = player.world().CreateObject("Agent", nullptr, false);
    Seeker* seeker = go->AddComponent<Seeker>();
    std::vector<PathPtr> delivered;

    // The owner of the completion callback.
    struct Listener : engine::Component {
        static constexpr std::string_view kTypeName = "NavTest.Listener";
        SeekerFixture* f = nullptr;
        void OnPath(const PathPtr& p) { f->delivered.push_back(p); }
    };
    Listener* listener = go->AddComponent<Listener>();

    SeekerFixture() {
        listener->f = this;
        seeker->pathCallback.Add(engine::Delegate<const PathPtr&>::Bind(listener, &Listener::OnPath));
        player.Step(1.0 / 60);  // the seeker starts
    }
};

TEST(Seeker, AnswersInALaterFrameNeverInsideTheCall) {
    SeekerFixture f;
    PathPtr p = f.seeker->StartPath({0, 0, 0}, {4, 0, 0});
    EXPECT_EQ(p->state, PathState::PathQueue);
    EXPECT_FALSE(f.seeker->IsDone());
    EXPECT_TRUE(f.delivered.empty());
    f.player.Step(1.0 / 60);
    ASSERT_EQ(f.delivered.size(), 1u);
    EXPECT_EQ(f.delivered[0], p);
    EXPECT_EQ(p->state, PathState::Returned);
    EXPECT_FALSE(p->error);
    EXPECT_EQ(p->vectorPath.size(), 2u);  // no graph: the straight line
    EXPECT_TRUE(f.seeker->IsDone());
    EXPECT_EQ(f.seeker->GetCurrentPath(), p);
}

TEST(Seeker, ANewRequestOrACancelDropsThePendingOne) {
    SeekerFixture f;
    PathPtr first = f.seeker->StartPath({0, 0, 0}, {4, 0, 0});
    PathPtr second = f.seeker->StartPath({0, 0, 0}, {8, 0, 0});
    EXPECT_TRUE(first->error);
    f.player.Step(1.0 / 60);
    ASSERT_EQ(f.delivered.size(), 1u);
    EXPECT_EQ(f.delivered[0], second);

    f.seeker->StartPath({0, 0, 0}, {1, 0, 0});
    f.seeker->CancelCurrentPathRequest();
    f.player.Step(1.0 / 60);
    EXPECT_EQ(f.delivered.size(), 1u);
}

TEST(Seeker, PreparedPathsAdjusterAndGraph) {
    SeekerFixture f;
    auto* graphObject = f.player.world().CreateObject("Graph", nullptr, false);
    auto* graph = graphObject->AddComponent<NavGraph>();
    graph->obstacles = {{{0, 0, 0}, {4, 3, 22}}};
    graph->nodes = {{-3, 0, 12}, {3, 0, 12}};
    graph->links = {0, 1};
    graph->Rebuild();
    f.seeker->SetStartPointAdjuster(f.listener, [](Vector3 p) { return p + Vector3{0, 0, 1}; });

    PathPtr prepared = Path::Construct({-5, 0, 8}, {5, 0, 8});
    EXPECT_TRUE(f.seeker->StartPath(prepared));
    EXPECT_FALSE(f.seeker->StartPath(prepared));  // no longer a new path
    f.player.Step(1.0 / 60);
    ASSERT_EQ(f.delivered.size(), 1u);
    EXPECT_EQ(prepared->vectorPath.size(), 4u);  // round the wall, through the graph

    PathPtr adjusted = f.seeker->StartPath({-5, 0, 0}, {-5, 0, 5});
    ExpectNear(adjusted->startPoint, {-5, 0, 1});
    // A dead adjuster owner leaves starts alone; a dead callback owner hears nothing.
    f.player.world().DestroyImmediate(f.listener);
    f.player.Step(1.0 / 60);
    EXPECT_EQ(f.delivered.size(), 1u);
    PathPtr plain = f.seeker->StartPath({-5, 0, 0}, {-5, 0, 5});
    ExpectNear(plain->startPoint, {-5, 0, 0});
}

}  // namespace
