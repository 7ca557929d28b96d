// Holds that keep an agent until an event, the disabled leave, occupancy,
// fright, and the end points.
#include "SimFixture.h"
#include "core/EventManager.h"
#include "sim/SimEvents.h"
#include "engine/scene/Templates.h"

namespace simtest {
namespace {

using Veltrix::EventManager;
using Veltrix::EventType;
using VoWork::AIEnum;
using VoWork::AIStateEnum;
using VoWork::TargetBase;
using VoWork::VoAILerp;

// The tests put agents straight onto waypoints and then watch what holds or frees them. Most
// checks compare curTarget with the point: as long as they are equal, the agent has not been sent
// on.
class HoldTest : public SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        AgentTemplate("Customer1", AIEnum::Customer, VoWork::VoAIType::Customer);
    }
    // An agent standing on a waypoint it was sent to.
    VoAILerp* Arrive(TargetBase* t) {
        // Imitates a finished walk. The target, the state and the taken flag are set before
        // OnReach, because OnReach can send the agent on at once and would otherwise have its
        // result overwritten.
        auto* ai = world().Instantiate(engine::Templates::Load("Prefabs/AI/Customer1"))->GetComponent<VoAILerp>();
        ai->curTarget = t;
        ai->AIState = AIStateEnum::ToTarget;
        t->IsEmpty = false;
        t->OnReach(ai);
        return ai;
    }
    // A point whose stop sends agents on to an exit group.
    TargetPoint* HeldPoint(const std::string& name, float delay = 1) {
        auto* g = Group(name);
        auto* exit = Group("TestTG9");
        // Three exits give three agents in a row a place each, so a full exit group cannot be
        // mistaken for a hold.
        for (float z : {0.0f, 3.0f, 6.0f}) Exit(exit, {20, 0, z});
        g->NextTargetGroupList = {exit};
        return Point(g, {0, 0, 0}, delay);
    }
};

// Two releases for room 7 arrive before any agent does. The first two agents use them up and leave
// inside OnReach; the third finds none left and is held.
TEST_F(HoldTest, RoomReleasesAreBankedForTheNextAgentsOneEach) {
    TargetPoint* p = HeldPoint("TestTG1");
    p->RoomID = 7;
    p->gameObject()->AddComponent<ActionEventTriggerLeave>();
    Wake();
    auto& bus = EventManager::Instance();
    bus.Broadcast<EventType::Trigger_Leave_By_RoomID>(7);
    bus.Broadcast<EventType::Trigger_Leave_By_RoomID>(8);  // another room
    bus.Broadcast<EventType::Trigger_Leave_By_RoomID>(7);

    VoAILerp* a = Arrive(p);
    EXPECT_EQ(a->AIState, AIStateEnum::ToTarget);
    EXPECT_NE(a->curTarget.Get(), p);
    VoAILerp* b = Arrive(p);
    EXPECT_NE(b->curTarget.Get(), p);
    VoAILerp* c = Arrive(p);
    EXPECT_EQ(c->curTarget.Get(), p);
    // The held stop's timer never runs; the next release lets it go.
    Seconds(3);
    EXPECT_EQ(c->curTarget.Get(), p);
    bus.Broadcast<EventType::Trigger_Leave_By_RoomID>(7);
    EXPECT_NE(c->curTarget.Get(), p);
    // The last release went to the waiting agent and was not also saved for a later one.
    EXPECT_EQ(p->GetComponent<ActionEventTriggerLeave>()->triggerLeaveCount, 0);
}

TEST_F(HoldTest, ATriggerLeaveOnlyHearsItsOwnAgent) {
    TargetPoint* p = HeldPoint("TestTG1");
    p->gameObject()->AddComponent<ActionTriggerLeave>()->EventName = EventType::VoPath_Area2_Trigger;
    Wake();
    VoAILerp* on = Arrive(p);
    auto* other = world().Instantiate(engine::Templates::Load("Prefabs/AI/Customer1"))->GetComponent<VoAILerp>();
    // The event carries an agent that never stood here, so the hold must compare agents and not
    // just hear the event.
    EventManager::Instance().Broadcast<EventType::VoPath_Area2_Trigger>(other);
    EXPECT_EQ(on->curTarget.Get(), p);
    EventManager::Instance().Broadcast<EventType::VoPath_Area2_Trigger>(on);
    EXPECT_NE(on->curTarget.Get(), p);
    EXPECT_TRUE(p->IsEmpty);
}

// The stop lasts 60 frames. It is locked after 24, so 36 remain, and the unlock must let those run
// on and not start the stop again.
TEST_F(HoldTest, AGarageLockPausesTheStopAndTheRestRunsAfterTheUnlock) {
    TargetPoint* p = HeldPoint("TestTG1", 1);
    p->RoomID = 101101;
    p->gameObject()->AddComponent<ActionDynamicUnlockTarget>();
    Wake();
    Arrive(p);
    auto* stop = p->GetComponent<LinkSelector>();
    Frames(24);  // 0.4 s of the 1 s stop
    EventManager::Instance().Broadcast<EventType::VoPath_Dynamic_Unlock_Target>(101101, true);
    Seconds(5);
    EXPECT_TRUE(stop->IsReached);
    // An unlock for another room must not end the pause, even though it is the same event.
    EventManager::Instance().Broadcast<EventType::VoPath_Dynamic_Unlock_Target>(999, false);  // another room
    Seconds(1);
    EXPECT_TRUE(stop->IsReached);
    EventManager::Instance().Broadcast<EventType::VoPath_Dynamic_Unlock_Target>(101101, false);
    int frames = 0;
    // The limit of 200 frames lets the test fail when the stop does not end, and not hang.
    while (stop->IsReached && frames < 200) {
        Frames(1);
        ++frames;
    }
    // 60 - 24 = 36, with one frame of slack on either side. A restarted stop would take about 60,
    // and one that ran on during the lock would end at once.
    EXPECT_GE(frames, 35);
    EXPECT_LE(frames, 37);
}

TEST_F(HoldTest, AnOccupiedWaypointIsReleasedOnlyWhenNoOtherOccupierUsesIt) {
    auto* g = Group("TestTG1");
    TargetPoint* shared = Point(g, {0, 0, 0});
    TargetPoint* first = Point(g, {5, 0, 0}, -1);
    TargetPoint* second = Point(g, {9, 0, 0}, -1);
    auto* o1 = first->gameObject()->AddComponent<ActionConnectOccupy>();
    auto* o2 = second->gameObject()->AddComponent<ActionConnectOccupy>();
    // The links are set before Wake, which is when each occupier signs itself up in the shared
    // waypoint's list.
    o1->ConnectTargets = {shared};
    o2->ConnectTargets = {shared};
    Wake();
    ASSERT_EQ(shared->OtherConnectOccupyList.size(), 2u);
    Arrive(first);
    Frames(1);
    EXPECT_TRUE(shared->IsForceOccupy);
    EXPECT_FALSE(shared->IsEmpty);
    EXPECT_TRUE(shared->IsConnectFull);

    // The second occupier is marked as in use by hand, with no agent on it. The first one's
    // release then has to leave the waypoint taken.
    o2->IsOtherUsing = true;
    o1->ReleaseOccupy();
    Frames(1);
    EXPECT_FALSE(shared->IsEmpty);
    o2->IsOtherUsing = false;
    // The same release is called again now that nobody else uses the waypoint, and this time it
    // takes effect in the next frame.
    o1->ReleaseOccupy();
    Frames(1);
    EXPECT_TRUE(shared->IsEmpty);
    EXPECT_FALSE(shared->IsForceOccupy);
}

// One visit takes two from the agent's count, one on reach and one on leave, and whether the
// waiting agent is scared depends on the count: 1 ends at -1 and scares nobody, 3 ends at 1 and
// does.
TEST_F(HoldTest, FrightUsesTheAgentsCountOnReachAndLeave) {
    auto* g = Group("TestTG1");
    TargetPoint* waiting = Point(g, {0, 0, 0}, 100);
    TargetPoint* scare = Point(g, {5, 0, 0}, -1);
    auto* fright = scare->gameObject()->AddComponent<ActionConnectFrighten>();
    fright->TriggerTime = VoWork::TriggerTimeEnum::Both;
    // The action sits on the second waypoint but acts on the stop of the first, whose 100 s would
    // otherwise outlast the test.
    fright->ConnectTargets = {waiting};
    Wake();
    Arrive(waiting);
    auto* stop = waiting->GetComponent<LinkSelector>();
    auto* link = scare->GetComponent<LinkBase>();

    VoAILerp* brave = world().Instantiate(engine::Templates::Load("Prefabs/AI/Customer1"))->GetComponent<VoAILerp>();
    brave->FrightenCount = 1;
    link->OnReach(brave);
    link->OnLeave(brave);
    EXPECT_EQ(brave->FrightenCount, -1);
    EXPECT_LT(stop->addTime, 100);

    VoAILerp* scary = world().Instantiate(engine::Templates::Load("Prefabs/AI/Customer1"))->GetComponent<VoAILerp>();
    scary->FrightenCount = 3;
    link->OnReach(scary);
    // The elapsed time is pushed far past the delay of 100, so the stop ends through its usual
    // step and not inside this call.
    EXPECT_EQ(stop->addTime, 9999);
    link->OnLeave(scary);
    EXPECT_EQ(scary->FrightenCount, 1);
    Frames(1);
    EXPECT_FALSE(stop->IsReached);  // the waiting agent was sent on at the stop's next step
}

// The point is freed one frame before the agent is switched off, so for that frame the agent is
// active with no waypoint holding it.
TEST_F(HoldTest, ADestroyWithoutDelayTakesTheAgentOutAtItsNextStep) {
    auto* g = Group("TestTG1");
    TargetPoint* p = Exit(g, {0, 0, 0});
    Wake();
    EXPECT_NE(p->GetComponent<LinkBase>(), nullptr);  // a plain stop was added for the action
    VoAILerp* ai = Arrive(p);
    EXPECT_EQ(p->AI.Get(), ai);
    Frames(1);
    EXPECT_TRUE(p->IsEmpty);
    EXPECT_FALSE(p->AI);
    EXPECT_TRUE(ai->gameObject()->activeInHierarchy());  // back to its pool one frame later
    Frames(1);
    EXPECT_FALSE(ai->gameObject()->activeInHierarchy());
}

TEST_F(HoldTest, AHeldAgentWhoseNextGroupIsFullRetriesEverySecond) {
    auto* g = Group("TestTG1");
    // The stop ends after 0.5 s, so after one second only the disabled leave can be holding the
    // agent.
    TargetPoint* p = Point(g, {0, 0, 0}, 0.5f);
    auto* disable = p->gameObject()->AddComponent<ActionDisableLeave>();
    auto* next = Group("TestTG2");
    TargetPoint* seat = Point(next, {30, 0, 0}, 100);
    g->NextTargetGroupList = {next};
    Wake();
    VoAILerp* ai = Arrive(p);
    Seconds(1);
    // The stop ended and the agent got its seat, but the disabled leave keeps it here.
    EXPECT_EQ(ai->LastTarget.Get(), p);
    EXPECT_FALSE(ai->canMove);
    EXPECT_FALSE(p->IsEmpty);
    // Held agents do not reserve their next place, which is why someone else can take the seat
    // before the leave goes on.
    EXPECT_TRUE(seat->IsEmpty);

    seat->IsEmpty = false;  // someone else takes the seat
    disable->ContinueLeave();
    Frames(2);
    EXPECT_EQ(ai->AIState, AIStateEnum::Waiting);
    // With the two frames above, 92 have passed since the continue. The retry at 60 found the seat
    // taken, and the one at 120 is still to come.
    Frames(90);  // 1.5 s: one retry failed
    seat->IsEmpty = true;
    // Freeing the seat does not wake the agent; it looks again only at its next retry.
    EXPECT_EQ(ai->AIState, AIStateEnum::Waiting);
    // 92 + 32 = 124 frames, just past the retry at 120.
    Frames(32);  // the next retry, about 2 s after the continue
    EXPECT_EQ(ai->AIState, AIStateEnum::ToTarget);
    EXPECT_EQ(ai->curTarget.Get(), seat);
    EXPECT_TRUE(ai->canMove);
    EXPECT_TRUE(p->IsEmpty);
}

// An empty list sets no limit, and None anywhere in a list switches that list off: excluding
// Customer and None still lets a customer through. When both lists name the kind, the exclusion
// wins.
TEST_F(HoldTest, TheAgentKindFilter) {
    auto* g = Group("TestTG1");
    auto* action = Exit(g, {0, 0, 0})->GetComponent<ActionDestroy>();
    Wake();
    auto* ai = world().Instantiate(engine::Templates::Load("Prefabs/AI/Customer1"))->GetComponent<VoAILerp>();
    struct Case {
        std::vector<AIEnum> specify, exclude;
        bool passes;
    };
    const Case cases[] = {
        {{}, {}, true},
        {{AIEnum::None}, {}, true},
        {{AIEnum::Worker}, {}, false},
        {{AIEnum::Customer}, {}, true},
        {{}, {AIEnum::Customer}, false},
        {{}, {AIEnum::Customer, AIEnum::None}, true},
        {{AIEnum::Customer}, {AIEnum::Customer}, false},
    };
    for (const auto& c : cases) {
        // The lists are swapped after Wake, so the check has to read them on every call.
        action->SpecifyAIList = c.specify;
        action->ExcludeAIList = c.exclude;
        EXPECT_EQ(action->CheckAIEnum(ai), c.passes);
    }
}

}  // namespace
}  // namespace simtest
