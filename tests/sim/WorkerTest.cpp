// A room's worker between its post, its work points and the cars it is called
// to: a call while it walks or while it waits never leaves a waypoint taken for
// nobody, and the waypoint it waited on does not take the call back.
#include "SimFixture.h"
#include "core/EventManager.h"
#include "sim/SimEvents.h"

namespace simtest {
namespace {

using Veltrix::EventManager;
using Veltrix::EventType;
using VoWork::AIEnum;
using VoWork::AIStateEnum;
using VoWork::VoAILerp;

constexpr int kRoom = 100201;

class WorkerTest : public SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        AgentTemplate("Worker1", AIEnum::Worker, VoWork::VoAIType::Worker);
        post_ = Group("YuanGong1");
        work_ = Group("YuanGong2");
        postPoint_ = StaffPoint(post_, {0, 0, 0});
        workPoint_ = StaffPoint(work_, {12, 0, 0});
        // The car's point the worker is called to: somewhere else.
        engine::GameObject* car = Object("Car", nullptr, {-20, 0, 6});
        call_ = Object("Point1", Object("交互点位", car), {-20, 0, 6})->AddComponent<TargetCarPoint>();
        pool_ = MakePool(AIEnum::Worker, {post_, work_}, {0, 0, -2});
        pool_->roomId = kRoom;
        pool_->gameObject()->AddComponent<AITargetDic>()->AiTargetDic.insert_or_assign(1, workPoint_);
        Wake();
        pool_->CreateOne();
        worker_ = pool_->curAI.Get();
        ASSERT_TRUE(worker_);
        ASSERT_EQ(worker_->RoomID, kRoom);
    }
    // A point of the room where the worker stands a second.
    TargetPoint* StaffPoint(VoWork::TargetGroup* g, engine::Vector3 at) {
        engine::GameObject* o = Object(g->gameObject()->name() + "Point", g->gameObject(), at);
        auto* p = o->AddComponent<TargetPoint>();
        p->RoomID = kRoom;
        o->AddComponent<LinkRandomSelector>()->DelayTime = 1;
        return p;
    }
    void Call() { EventManager::Instance().Broadcast<EventType::RoomAI_Move_To_Target>(kRoom, call_); }

    VoWork::TargetGroup *post_ = nullptr, *work_ = nullptr;
    TargetPoint *postPoint_ = nullptr, *workPoint_ = nullptr;
    TargetCarPoint* call_ = nullptr;
    AIPool* pool_ = nullptr;
    VoAILerp* worker_ = nullptr;
};

TEST_F(WorkerTest, ACallWhileTheWorkerWalksToAWorkPointFreesThatPoint) {
    // At the post, then off to the work point, which it reserves.
    for (int f = 0; f < 60 * 10 && worker_->curTarget.Get() != workPoint_; ++f) Frames(1);
    ASSERT_EQ(worker_->curTarget.Get(), workPoint_);
    ASSERT_FALSE(workPoint_->IsEmpty);
    Call();
    EXPECT_EQ(worker_->curTarget.Get(), call_);
    EXPECT_TRUE(workPoint_->IsEmpty) << "the work point stays taken by a worker that is not coming";
}

TEST_F(WorkerTest, ACallWhileTheWorkerWaitsAtItsPostForAFullWorkGroupStands) {
    workPoint_->IsEmpty = false;  // taken: the worker waits at its post
    for (int f = 0; f < 60 * 10 && worker_->AIState != AIStateEnum::Waiting; ++f) Frames(1);
    ASSERT_EQ(worker_->AIState, AIStateEnum::Waiting);
    Call();
    ASSERT_EQ(worker_->curTarget.Get(), call_);
    Seconds(2.5f);  // the post's retries come and go
    EXPECT_EQ(worker_->curTarget.Get(), call_) << "the post's retry took the call back";
    EXPECT_EQ(worker_->AIState, AIStateEnum::ToTarget);
    EXPECT_TRUE(postPoint_->IsEmpty);
}

}  // namespace
}  // namespace simtest
