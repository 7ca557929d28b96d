// The hook that clears a service call once its robot offer was watched: the
// mess or the drunk passenger waiting at a called waypoint goes, or is sent
// on, when the claim's broadcast names the hook; anything else leaves the call.
#include "SimFixture.h"
#include "core/EventManager.h"
#include "engine/scene/Templates.h"
#include "platform/RewardOffers.h"
#include "sim/actions/FeedbackActions.h"
#include "sim/actions/FlowActions.h"

namespace simtest {
namespace {

using Veltrix::EventManager;
using Veltrix::EventType;
using VoWork::AIEnum;
using VoWork::AIStateEnum;
using VoWork::VoAILerp;
using VoWork::VoAIType;

// Sets up two waypoints by hand: one holds an agent with an open call, the other carries the hook
// and the connected actions that can clear it. A test broadcasts the end of an offer and then
// looks at the agent, the waypoint and the call together, since all three have to change or all
// three have to stay.
class RobotOfferTest : public SimTest {
protected:
    // The ID the hook is given in Build. A broadcast has to carry the same number to concern it.
    static constexpr int kHook = 7;

    // Make loads agents by these names, so they must be registered first. The rubbish and the
    // smoke are agents of customer type too, and AIName is what tells them from a customer.
    void SetUp() override {
        SimTest::SetUp();
        AgentTemplate("Rubbish", AIEnum::TestLaJi, VoAIType::Customer);
        AgentTemplate("Smoke", AIEnum::TestYanWu, VoAIType::Customer);
        AgentTemplate("Drunk", AIEnum::PassengerDrunk, VoAIType::Customer);
        AgentTemplate("Customer1", AIEnum::Customer, VoAIType::Customer);
        AgentTemplate("Robot", AIEnum::RobotQingJie, VoAIType::Worker);
    }

    VoAILerp* Make(const std::string& name) {
        return world().Instantiate(engine::Templates::Load("Prefabs/AI/" + name))->GetComponent<VoAILerp>();
    }

    // The called waypoint (its sign's call, a held leave towards a seat) and
    // the hook's own waypoint, where the robot would stand, connected to it as
    // the scene connects them. `connected` false leaves the progress action
    // without its waypoint.
    void Build(bool connected = true) {
        auto* calledGroup = Group("TestTG1");
        called_ = Point(calledGroup, {0, 0, 0}, 0.5f);
        engine::GameObject* c = called_->gameObject();
        // This is what holds the agent. The waypoint's delay is 0.5 s and Waiting lets a whole
        // second pass, so the delay alone would not keep it there.
        c->AddComponent<ActionDisableLeave>();
        call_ = c->AddComponent<ActionCallAI>();
        call_->actionCallEvent = ActionCallEventEnum::LaJi;
        call_->TargetGroupName = VoWork::TargetEnum::TestTG2;
        c->AddComponent<ActionEffectTouchableSign>();
        auto* seats = Group("TestTG3");
        seat_ = Point(seats, {30, 0, 0}, 100);
        // The seat is the only waypoint of the only next group, so an agent that is sent on has
        // just one place to go, and the test can name it.
        calledGroup->NextTargetGroupList = {seats};

        own_ = Point(Group("TestTG2"), {5, 0, 0}, -1);
        engine::GameObject* o = own_->gameObject();
        auto* progress = o->AddComponent<ActionConnectTouchableProgress>();
        // Only this action loses its target when connected is false. The destroy and leave actions
        // below keep theirs, so that case is about this one connection.
        if (connected) progress->ConnectTargets = {called_};
        progress->SpecifyAIList = {AIEnum::RobotQingJie};  // the robot's arrival, not the waiting agent's
        auto* destroy = o->AddComponent<ActionConnectDestroy>();
        destroy->ConnectTargets = {called_};
        // With None, no moment of the waypoint's own sets the action off, so it stays idle until
        // it is called for. The same holds for the leave action.
        destroy->TriggerTime = VoWork::TriggerTimeEnum::None;
        auto* leave = o->AddComponent<ActionConnectLeave>();
        leave->ConnectTargets = {called_};
        leave->TriggerTime = VoWork::TriggerTimeEnum::None;
        hook_ = o->AddComponent<CloseRobotAD>();
        hook_->ID = kHook;
        // Waking comes last, so that the components find their targets, IDs and trigger times
        // already set.
        Wake();
    }

    // An agent that reached the called waypoint and is held there; the player
    // then tapped its sign.
    VoAILerp* Waiting(const std::string& name, int frighten) {
        // The agent is placed and does not walk: its target, its state and the taken waypoint are
        // set as a walk would leave them, and then OnReach is called. The tap comes after a
        // second, when the agent has long arrived and is held.
        VoAILerp* ai = Make(name);
        ai->FrightenCount = frighten;
        ai->curTarget = called_;
        ai->AIState = AIStateEnum::ToTarget;
        called_->IsEmpty = false;
        called_->OnReach(ai);
        Seconds(1);
        call_->SetCallbackEvent();
        return ai;
    }

    TargetPoint* called_ = nullptr;
    TargetPoint* own_ = nullptr;
    TargetPoint* seat_ = nullptr;
    ActionCallAI* call_ = nullptr;
    CloseRobotAD* hook_ = nullptr;
};

TEST_F(RobotOfferTest, AWatchedOfferForTheHookClearsItsCall) {
    enum class Outcome { Kept, Removed, SentOn };
    struct Case {
        const char* what;
        const char* agent;
        int frighten;
        int id;
        bool watched;
        bool robotThere;  // the hook's own waypoint is taken
        Outcome outcome;
    };
    // A drunk passenger goes on with a count of 0 or 2 but stays with -1, so the border lies just
    // below 0. The last three rows each change one thing in the rubbish row: the ID, the watched
    // flag or the hook's waypoint.
    const Case cases[] = {
        {"rubbish", "Rubbish", 0, kHook, true, false, Outcome::Removed},
        {"smoke", "Smoke", 0, kHook, true, false, Outcome::Removed},
        {"a drunk passenger", "Drunk", 0, kHook, true, false, Outcome::SentOn},
        {"a drunk passenger who can still be frightened", "Drunk", 2, kHook, true, false, Outcome::SentOn},
        {"a drunk passenger below 0", "Drunk", -1, kHook, true, false, Outcome::Kept},
        {"a customer", "Customer1", 0, kHook, true, false, Outcome::Kept},
        {"another hook's offer", "Rubbish", 0, kHook + 1, true, false, Outcome::Kept},
        {"an offer not watched", "Rubbish", 0, kHook, false, false, Outcome::Kept},
        {"a robot on the hook's waypoint", "Rubbish", 0, kHook, true, true, Outcome::Kept},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework's own SetUp is undone first, so that no case sees the agents or the open
        // call of the one before. Build then renews the pointers, which died with the old world.
        TearDown();
        SetUp();
        Build();
        VoAILerp* ai = Waiting(c.agent, c.frighten);
        // These two must hold before the broadcast, or a case that expects no change would prove
        // nothing.
        ASSERT_EQ(called_->AI.Get(), ai);
        ASSERT_FALSE(ai->canMove);
        // The robot is put straight on the waypoint, without OnReach, so its arrival sets off no
        // action and the taken waypoint is the only difference.
        if (c.robotThere) {
            own_->AI = Make("Robot");
            own_->IsEmpty = false;
        }
        EventManager::Instance().Broadcast<EventType::AD_CloseRobotAD>(c.id, c.watched);
        Frames(2);
        switch (c.outcome) {
            case Outcome::Kept:
                EXPECT_EQ(called_->AI.Get(), ai);
                EXPECT_FALSE(ai->canMove);
                EXPECT_TRUE(call_->HasCalled()) << "the sign's call stays open";
                break;
            case Outcome::Removed:
                EXPECT_FALSE(called_->AI);
                EXPECT_TRUE(called_->IsEmpty);
                EXPECT_FALSE(ai->gameObject()->activeInHierarchy()) << "back to its pool";
                EXPECT_FALSE(call_->HasCalled());
                break;
            case Outcome::SentOn:
                EXPECT_TRUE(ai->gameObject()->activeInHierarchy());
                // Being active is not enough here: the agent must also be free to move and on its
                // way to the seat.
                EXPECT_EQ(ai->AIState, AIStateEnum::ToTarget);
                EXPECT_EQ(ai->curTarget.Get(), seat_);
                EXPECT_TRUE(ai->canMove);
                EXPECT_FALSE(call_->HasCalled());
                break;
        }
    }
}

TEST_F(RobotOfferTest, AHookWithoutItsConnectedWaypointSaysSoAndDoesNothing) {
    Build(false);
    VoAILerp* ai = Waiting("Rubbish", 0);
    EventManager::Instance().Broadcast<EventType::AD_CloseRobotAD>(kHook, true);
    Frames(2);
    // The log has been captured since SetUp. Only this part of the message is compared.
    EXPECT_TRUE(log_->Contains("上的 ActionConnectDestroy 组件的 ConnectTargets 参数配置有问题！"));
    // The other half of the test: after the message the agent is still in place and the call is
    // still open.
    EXPECT_EQ(called_->AI.Get(), ai);
    EXPECT_TRUE(call_->HasCalled());
}

}  // namespace
}  // namespace simtest
