// The mover: path requests and their cache, following a path, arrival, facing.
#include <cmath>
#include <stdexcept>

#include "SimFixture.h"
#include "engine/render/Camera.h"
#include "engine/scene/Templates.h"
#include "sim/agents/VoPathCache.h"

namespace simtest {
namespace {

using VoWork::AIEnum;
using VoWork::VoAILerp;
using VoWork::VoAIType;
using VoWork::VoPathCache;

// Agents get a fixed speed of 6 units a second, 0.1 a frame at 60 frames, so distances and arrival
// times can be worked out ahead.
class MoverTest : public SimTest {
protected:
    VoAILerp* Agent(const std::string& name = "Customer1", VoAIType type = VoAIType::Customer, engine::Vector3 at = {}) {
        // The template is made the first time a name is used. Later calls with that name reuse it
        // and ignore `type`, so agents of different types need different names.
        if (!engine::Templates::Load("Prefabs/AI/" + name)) AgentTemplate(name, AIEnum::Customer, type);
        auto* go = world().Instantiate(engine::Templates::Load("Prefabs/AI/" + name));
        go->transform()->SetPosition(at);
        auto* ai = go->GetComponent<VoAILerp>();
        // Both speeds are set, so a return to the original pace does not bring the random one
        // back.
        ai->speed = ai->originSpeed = 6;  // the customer's random pace left out
        return ai;
    }
};

// A cell is each coordinate doubled and cut toward zero: 1.2 and 1.4 give 2.4 and 2.8, both 2, and
// 3.9 and 3.6 give 7.8 and 7.2, both 7. The cut makes the cell around zero twice as wide, from
// -0.5 to 0.5.
TEST_F(MoverTest, PathsAreCachedByHalfUnitCells) {
    struct Case {
        engine::Vector3 a, b;
        bool same;
    };
    const Case cases[] = {
        {{1.2f, 0, 3.9f}, {1.4f, 0, 3.6f}, true},    // both (2, 0, 7)
        {{-0.4f, 0, 0}, {0.4f, 0, 0}, true},          // truncation toward zero: both 0
        {{0.4f, 0, 0}, {0.6f, 0, 0}, false},
        {{-0.6f, 0, 0}, {-0.4f, 0, 0}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(VoPathCache::Vector3Float2(c.a) == VoPathCache::Vector3Float2(c.b), c.same);
    EXPECT_EQ(VoPathCache::Vector3Float2({1.2f, 0, 3.9f}), (VoWork::Vector3Int{2, 0, 7}));

    // Two agents from one cell to one end share one path object, asked for once.
    VoAILerp* a = Agent("Customer1", VoAIType::Customer, {1.2f, 0, 3.9f});
    VoAILerp* b = Agent("Customer1", VoAIType::Customer, {1.4f, 0, 3.6f});
    Frames(1);
    a->MoveToPos({10, 0, 10});
    // The first agent's path must have come back before the second one asks, or there would be
    // nothing in the cache to share.
    Frames(2);
    ASSERT_TRUE(a->CurrentPath());
    b->MoveToPos({10, 0, 10});
    Frames(1);
    // This compares the path objects and not their points, so an equal path from a second search
    // would fail.
    EXPECT_EQ(a->CurrentPath(), b->CurrentPath());
    EXPECT_FALSE(b->pathPending());
}

TEST_F(MoverTest, TheAnswerComesInALaterFrameAndArrivalIsReportedOncePerPath) {
    auto* g = Group("TestTG1");
    TargetPoint* p = Point(g, {6, 0, 0}, -1);
    Wake();
    VoAILerp* ai = Agent();
    Frames(1);
    ai->curTarget = p;
    ai->MoveToPos(p->Position);
    Frames(1);  // the request goes out in this frame's step
    EXPECT_TRUE(ai->pathPending());
    EXPECT_FALSE(ai->hasPath());
    // Six units at 6 a second take one second; the rest is slack for the request.
    Seconds(2);
    EXPECT_TRUE(ai->reachedEndOfPath());
    EXPECT_EQ(recorder().CountAt(p->gameObject()->name()), 1u);
    EXPECT_NEAR(ai->transform()->position().x, 6, 1e-3);
    Seconds(1);
    EXPECT_EQ(recorder().CountAt(p->gameObject()->name()), 1u);

    // A destination where the agent stands: the path ends at once, no arrival.
    ai->MoveToPos(ai->transform()->position());
    Frames(2);
    EXPECT_TRUE(ai->reachedEndOfPath());
    EXPECT_EQ(recorder().CountAt(p->gameObject()->name()), 1u);
    // A new destination clears the end and a new arrival follows.
    Seconds(0.5f);  // one request per half second at most
    ai->MoveToPos({6, 0, 6});
    Frames(2);
    EXPECT_FALSE(ai->reachedEndOfPath());
    Seconds(2);
    // The second arrival is at (6, 0, 6) but is counted under the same waypoint, because arrivals
    // go by curTarget and that was left unchanged.
    EXPECT_EQ(recorder().CountAt(p->gameObject()->name()), 2u);
}

TEST_F(MoverTest, AnOffScreenCustomerStepsEveryTenthFrameCoveringTheSameDistance) {
    auto* cam = world().CreateObject("Main Camera", nullptr, false);
    cam->SetTag("MainCamera");
    // The camera sees five units up and down around the origin, so an agent at x = 500 is far
    // outside the view. The tag has to be set before Wake for this to be found as the main camera.
    cam->transform()->SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 5;
    Wake();
    VoAILerp* ai = Agent("Customer1", VoAIType::Customer, {500, 0, 0});
    Frames(1);
    ai->MoveToPos({500, 0, 100});
    Seconds(1);
    ASSERT_TRUE(ai->hasPath());
    EXPECT_EQ(ai->updateInterval, 10);
    // Walk frame by frame: it moves only on multiples of 10, by 10 frames' worth.
    float last = ai->transform()->position().z;
    int moves = 0;
    // Any 40 frames in a row hold exactly four multiples of 10, so the count of moves does not
    // depend on the frame the loop starts at.
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        const float z = ai->transform()->position().z;
        if (player().clock().frameCount() % 10 != 0) {
            EXPECT_EQ(z, last) << "frame " << player().clock().frameCount();
        } else {
            // Each step makes up for the skipped frames: 6 * 10 / 60 = 1 unit.
            EXPECT_NEAR(z - last, 6 * 10 * (1.0f / 60), 1e-3) << "frame " << player().clock().frameCount();
            ++moves;
        }
        last = z;
    }
    EXPECT_EQ(moves, 4);
    // A worker off screen steps every frame.
    VoAILerp* worker = Agent("Worker1", VoAIType::Worker, {500, 0, 0});
    Frames(2);
    worker->MoveToPos({500, 0, 50});
    Frames(3);
    EXPECT_EQ(worker->updateInterval, 1);
}

// Neither way of halting drops the path, so the agent walks on afterwards with no new request. The
// 30 units take 5 s, so it cannot reach the end during the test.
TEST_F(MoverTest, StoppedFreezesOnThePathAndNoMoveSkipsTheStep) {
    Wake();
    VoAILerp* ai = Agent();
    Frames(1);
    ai->MoveToPos({0, 0, 30});
    Frames(10);
    const float z = ai->transform()->position().z;
    EXPECT_GT(z, 0);
    ai->SetIsStopped(true);
    Frames(10);
    EXPECT_EQ(ai->transform()->position().z, z);
    EXPECT_TRUE(ai->hasPath());
    ai->SetIsStopped(false);
    ai->canMove = false;
    Frames(10);
    EXPECT_EQ(ai->transform()->position().z, z);
    ai->canMove = true;
    Frames(10);
    EXPECT_GT(ai->transform()->position().z, z);
}

TEST_F(MoverTest, ADrivenReversalStartsTheFrameAfterTheNextMove) {
    Wake();
    VoAILerp* ai = Agent("Car1", VoAIType::Car);
    Frames(1);
    ai->MoveToPos({0, 0, 20});
    // Twenty units take about 3.4 s, so the car has arrived and faces +z before it is reversed.
    Seconds(4);
    const engine::Vector3 facing = ai->transform()->forward();
    EXPECT_GT(facing.z, 0.9f);
    // This only prepares the reversal and holds the rotation. The direction flips in the frame
    // after the next MoveToPos, which the two checks around Frames(1) pin down.
    ai->ReverseRotateDirection();
    EXPECT_FALSE(ai->enableRotation);
    ai->MoveToPos({0, 0, 0});
    EXPECT_EQ(ai->RotateDirectionScale_Int, 1);
    Frames(1);
    EXPECT_EQ(ai->RotateDirectionScale_Int, -1);
    EXPECT_TRUE(ai->enableRotation);
    Seconds(2);
    // Backing toward -z with its nose still toward +z.
    EXPECT_LT(ai->transform()->position().z, 20);
    EXPECT_GT(ai->transform()->forward().z, 0.9f);
}

TEST_F(MoverTest, SetPathTakesFinishedOrUnstartedPathsOnly) {
    Wake();
    VoAILerp* ai = Agent();
    Frames(1);
    // A path that has not started is handed to the seeker, so it is pending at first and followed
    // after the next frame.
    auto unstarted = engine::Path::Construct(ai->position(), {0, 0, 5});
    ai->SetPath(unstarted);
    EXPECT_TRUE(ai->pathPending());
    Frames(1);
    EXPECT_TRUE(ai->hasPath());
    // The seeker's own path is delivered anyway; setting it again is refused.
    EXPECT_THROW(ai->SetPath(ai->seeker->GetCurrentPath()), std::invalid_argument);
    auto running = engine::Path::Construct({}, {1, 0, 0});
    // A path in the middle of its search is neither new nor usable, so it is refused.
    running->state = engine::PathState::Processing;
    EXPECT_THROW(ai->SetPath(running), std::invalid_argument);
    auto done = engine::Path::Construct({}, {1, 0, 0});
    // Points and state are filled in by hand to make a finished path, which is taken at once with
    // no search.
    done->vectorPath = {ai->position(), {3, 0, 0}};
    done->state = engine::PathState::Returned;
    ai->SetPath(done);
    EXPECT_EQ(ai->CurrentPath(), done);
    // A null path is allowed and clears the current one.
    ai->SetPath(nullptr);
    EXPECT_FALSE(ai->hasPath());
}

// All digits of the name are joined, including those of the model: CarAE861 gives 861 and not 1. A
// digit added to a template's name therefore changes its skin.
TEST_F(MoverTest, TheSkinIsTheDigitsOfTheName) {
    AgentTemplate("CarAE861", AIEnum::CarAE86, VoAIType::Car);
    AgentTemplate("Customer3", AIEnum::Customer, VoAIType::Customer);
    Wake();
    EXPECT_EQ(world().Instantiate(engine::Templates::Load("Prefabs/AI/CarAE861"))->GetComponent<VoAILerp>()->SkinIndex, 861);
    EXPECT_EQ(world().Instantiate(engine::Templates::Load("Prefabs/AI/Customer3"))->GetComponent<VoAILerp>()->SkinIndex, 3);
}

}  // namespace
}  // namespace simtest
