/*
 * Passes agents on and off waypoints, using the agent's own AIState as the signal. OnReach records
 * the arriving agent and tells the links. For points and queues OnLeave calls TryMoveOn and then
 * reads AIState: ToTarget lets the waypoint free itself, otherwise the caller's waiting action or
 * RetryEverySecond takes over. Queues use the same two calls for walking from seat to seat, and
 * when the head goes NotifyAIQueueCallBack moves the rest up. Seats are laid out in Awake from the
 * position the base class has just stored.
 */
#include "sim/waypoints/TargetBase.h"

#include <algorithm>
#include <exception>

#include "engine/object/Transform.h"
#include "engine/util/Log.h"
#include "sim/actions/ActionBase.h"
#include "sim/agents/VoAILerp.h"
#include "sim/waypoints/LinkBase.h"
#include "sim/waypoints/TargetGroupBase.h"
#include "sim/waypoints/VoPath.h"

namespace VoWork {

void TargetBase::Describe(engine::Schema& s) {
    s.Field("RoomID", &TargetBase::RoomID)
        .Field("ForceEmpty", &TargetBase::ForceEmpty)
        .Field("WaitOrAngryWhenNextFull", &TargetBase::WaitOrAngryWhenNextFull);
}

// Position is a snapshot taken on waking, and LayOutSeats starts from it, so an override has to
// call this first. The group is looked for on the direct parent only and may be null.
void TargetBase::Awake() {
    Position = transform()->position();
    engine::GameObject* parent = gameObject()->parent();
    Group = parent ? parent->GetComponent<TargetGroupBase>() : nullptr;
    actionAnimation = GetComponent<WaypointAnimation>();
    hasActionAnimation = static_cast<bool>(actionAnimation);
}

void TargetBase::Start() {
    // A link that already names a target keeps it.
    if (LinkObject && !LinkObject->Target()) LinkObject->SetTarget(this);
    // Emptying the lists first keeps a second Start from entering the same components twice.
    ActionConnectList.clear();
    for (auto* a : gameObject()->GetComponents<ActionConnectBase>()) ActionConnectList.emplace_back(a);
    ActionCallAIList.clear();
    for (auto* c : gameObject()->GetComponents<WaypointCall>()) ActionCallAIList.emplace_back(c);
    actionEffectProgress = GetComponent<WaypointProgress>();
    HasEffectProgress = static_cast<bool>(actionEffectProgress);
    // The scene field accepts any LinkBase, so the cast decides whether HasSelector is set; the
    // reach and leave calls go to LinkSelector either way. The leading :: is needed because the
    // member of the same name hides the class.
    RealLinkSelector = dynamic_cast<::LinkSelector*>(LinkSelector.Get());
    HasSelector = static_cast<bool>(RealLinkSelector);
    // Init comes last so that a subclass can replace what was set above, as TargetTakePoint does
    // with LinkObject.
    Init();
}

void TargetBase::Update() {
    // While IsForceOccupy is set the flags are written again on each Update, so a ReleaseTarget
    // lasts only until the next one. Clearing IsForceOccupy does not free the waypoint by itself.
    if (!IsForceOccupy) return;
    IsEmpty = false;
    IsActualEmpty = false;
    IsConnectFull = true;
    IsBinded = true;
}

bool TargetBase::IsProcessing() {
    // With a selector the progress is not consulted, even if the selector object has since gone;
    // the answer is then false.
    if (HasSelector) return RealLinkSelector && RealLinkSelector->IsReached;
    if (HasEffectProgress) return actionEffectProgress && actionEffectProgress->IsProgressRunning();
    return false;
}

void TargetBase::OccupyTarget() {
    IsEmpty = false;
    IsActualEmpty = false;
    IsConnectFull = true;
    IsBinded = true;
}

void TargetBase::ReleaseTarget() {
    IsEmpty = true;
    IsActualEmpty = true;
    IsConnectFull = false;
    IsBinded = false;
}

void TargetBase::SetConnectOccupy(ActionConnectOccupy* occupy) {
    OtherConnectOccupyList.emplace_back(occupy);
    HasOtherConnectOccupy = true;
}

// Reports its outcome only through ai->AIState, which callers must read afterwards. An index
// outside the agent's list, or a group that is not found, skips the fullness check and leaves the
// decision to MoveToNextTarget.
void TargetBase::TryMoveOn(VoAILerp* ai) {
    if (WaitOrAngryWhenNextFull) {
        const int i = ai->curTargetGroupIndex;
        if (i >= 0 && i < static_cast<int>(ai->TargetGroupList.size())) {
            TargetGroupBase* next = VoPath::Instance()->GetTargetGroup(ai->TargetGroupList[static_cast<size_t>(i)]);
            if (next && next->IsFull()) {
                ai->AIState = AIStateEnum::Waiting;
                return;
            }
        }
    }
    ai->MoveToNextTarget(false, false);
}

void TargetBase::ReachLinks(VoAILerp* ai) {
    if (LinkObject) LinkObject->OnReach(ai);
    if (LinkSelector) LinkSelector->OnReach(ai);
}

void TargetBase::ReachMiddleLinks(VoAILerp* ai) {
    if (LinkObject) LinkObject->OnReachQueueMiddle(ai);
    if (LinkSelector) LinkSelector->OnReachQueueMiddle(ai);
}

void TargetBase::LeaveLinks(VoAILerp* ai) {
    if (LinkObject) LinkObject->TriggerLeaveAction(ai);
    if (LinkSelector) LinkSelector->TriggerLeaveAction(ai);
}

void TargetBase::QueueChangedLinks() {
    if (LinkSelector) LinkSelector->QueueNumChanged();
}

// The parameters are taken by value because the coroutine resumes after its caller has returned,
// when references to the caller's locals would dangle. The first attempt comes after one second,
// not at once. If the agent is gone after a wait, the routine ends without calling done.
engine::Routine RetryEverySecond(engine::Ref<VoAILerp> ai, std::function<bool()> attempt,
                                 std::function<void()> done) {
    engine::WaitForSeconds second(1);
    while (true) {
        co_await second;
        if (!ai) co_return;
        if (attempt()) break;
    }
    done();
}

}  // namespace VoWork

using VoWork::AIStateEnum;
using VoWork::VoAILerp;

// ---------------------------------------------------------------- points

bool TargetPoint::IsFull() { return !gameObject()->activeInHierarchy() || !IsEmpty; }

void TargetPoint::OnReach(VoAILerp* ai) {
    HasProcessedByCallbackAI = false;
    IsActualEmpty = false;
    // Set before the links and OnReachedAction run, so that they find the agent on the waypoint.
    AI = ai;
    // Idle is skipped only when the waypoint has its own animation and that one is not triggered
    // by a connect.
    if (!(actionAnimation && !actionAnimation->TriggerByConnect())) ai->PlayAnimIdel();
    ReachLinks(ai);
    OnReachedAction.Invoke(ai);
}

void TargetPoint::FinishLeave(VoAILerp* ai, bool afterWait) {
    ai->PlayAnimZou();
    IsEmpty = true;
    IsActualEmpty = true;
    // TryMoveOn has run by now, so curTarget may already be the next waypoint; if its connection
    // is full, this one's flag is kept too.
    if (!(ai->curTarget && ai->curTarget->IsConnectFull)) IsConnectFull = false;
    if (afterWait) ai->canMove = true;
    LeaveLinks(ai);
    // Comes after LeaveLinks, so the links still see AI. After a wait AI is cleared whatever
    // NotRealeaseAITemp says.
    if (!afterWait && NotRealeaseAITemp) NotRealeaseAITemp = false;
    else AI.Reset();
}

void TargetPoint::OnLeave(VoAILerp* ai, VoWork::WaitingAction waitingAction) {
    // Dropped before it is known whether the agent can go. The occupancy flags stay until
    // FinishLeave, so an occupied point remains full during the wait.
    IsBinded = false;
    TryMoveOn(ai);
    if (ai->AIState == AIStateEnum::ToTarget) {
        FinishLeave(ai, false);
        return;
    }
    // A caller that passes an action takes over the waiting: no retry is started here.
    if (waitingAction) {
        waitingAction();
        return;
    }
    engine::Ref<VoAILerp> agent(ai);
    engine::StartRoutine(this, VoWork::RetryEverySecond(
                                   agent,
                                   [this, agent] {
                                       // Sent on by someone else while it waited (a worker called
                                       // to a car): that move stands, and the waypoint lets it go.
                                       if (agent->AIState == AIStateEnum::ToTarget) return true;
                                       TryMoveOn(agent.Get());
                                       return agent->AIState == AIStateEnum::ToTarget;
                                   },
                                   [this, agent] { FinishLeave(agent.Get(), true); }));
}

void TargetPoint::OnLeaveForDestroyFirstAI(VoAILerp* ai) {
    ReleaseTarget();
    if (ai) ai->DestroySelf();
    AI.Reset();
}

void TargetPoint::OnLeaveForGetOn(VoAILerp*) {
    ReleaseTarget();
    AI.Reset();
}

bool TargetCarPoint::IsFull() { return !gameObject()->activeInHierarchy() || !IsEmpty; }

void TargetCarPoint::OnReach(VoAILerp* ai) {
    HasProcessedByCallbackAI = false;
    IsActualEmpty = false;
    AI = ai;
    ai->PlayAnimIdel();
    ReachLinks(ai);
    OnReachedAction.Invoke(ai);
}

// Unlike TargetPoint, this frees the seat without asking for a next target and ignores the waiting
// action. AI is already null when the links are told, so they have to use the agent passed to
// them.
void TargetCarPoint::OnLeave(VoAILerp* ai, VoWork::WaitingAction) {
    ReleaseTarget();
    AI.Reset();
    ai->PlayAnimZou();
    LeaveLinks(ai);
}

void TargetCarPoint::OnLeaveForDestroyFirstAI(VoAILerp* ai) {
    ReleaseTarget();
    if (ai) ai->DestroySelf();
    AI.Reset();
}

void TargetCarPoint::OnLeaveForGetOn(VoAILerp*) {
    ReleaseTarget();
    AI.Reset();
}

void TargetTakePoint::Describe(engine::Schema& s) {
    TargetPoint::Describe(s);
    s.Field("TargetTaken", &TargetTakePoint::TargetTaken);
}

void TargetTakePoint::Init() {
    BindTarget = TargetTaken;
    // A link on the same object replaces the one set in the scene; without one the scene's link
    // stays.
    if (auto* link = GetComponent<LinkBase>()) LinkObject = link;
}

void TargetTakePoint::SetEmptyTrue(VoAILerp*) {
    // Only IsEmpty changes: a bound point's TotalAICount drops to 0 while its ActualAICount and AI
    // stay as they are.
    if (BindTarget) BindTarget->IsEmpty = true;
}

void TargetTakePoint::SetEmptyFalse(VoAILerp*) {
    if (BindTarget) BindTarget->IsEmpty = false;
}

// ---------------------------------------------------------------- queues

void TargetQueue::Describe(engine::Schema& s) {
    TargetBase::Describe(s);
    s.Field("MaxQueuePosCount", &TargetQueue::MaxQueuePosCount)
        .Field("LimitCount", &TargetQueue::LimitCount)
        .Field("QueueDirection", &TargetQueue::QueueDirection)
        .Field("QueueInterval", &TargetQueue::QueueInterval)
        .Field("QueueCornerList", &TargetQueue::QueueCornerList);
}

void TargetQueue::Awake() {
    TargetBase::Awake();
    IsQueue = true;
    LayOutSeats();
}

// Directions follow the queue object's own axes, so turning the object before it wakes turns the
// line. A value outside the four names returns keep, which makes a corner go on in the direction
// before it.
engine::Vector3 TargetQueue::DirectionOf(VoWork::TargetDirectionEnum d, engine::Vector3 keep) const {
    using VoWork::TargetDirectionEnum;
    switch (d) {
        case TargetDirectionEnum::XP: return transform()->right();
        case TargetDirectionEnum::XN: return -transform()->right();
        case TargetDirectionEnum::ZP: return transform()->forward();
        case TargetDirectionEnum::ZN: return -transform()->forward();
    }
    return keep;
}

// Seats are laid outward from the waypoint and then reversed, so the head, index 0, is last along
// the line and the highest index is next to the waypoint. With 11 seats and one corner of Index 4,
// the loop lays 11 - 4 = 7 seats in the start direction and the final call lays 4 in the corner's
// direction; after the reversal these are seats 10 to 4 and 3 to 0.
void TargetQueue::LayOutSeats() {
    if (!hasCornerlistSorted) {
        sortedQueueCornerList = QueueCornerList;
        std::stable_sort(sortedQueueCornerList.begin(), sortedQueueCornerList.end(),
                         [](const QueueCornerData& a, const QueueCornerData& b) { return a.Index < b.Index; });
        hasCornerlistSorted = true;
    }
    AIQueuePosList.clear();
    const engine::Vector3 start = DirectionOf(QueueDirection, engine::Vector3{});
    engine::Vector3 point = Position;
    engine::Vector3 direction = start;
    int count = MaxQueuePosCount;
    auto lay = [&](int n) {
        for (int k = 0; k < n; ++k) {
            point = point + direction * QueueInterval;
            AIQueuePosList.push_back(point);
        }
    };
    // Runs from the highest Index down because laying starts at the tail. Keep each Index between
    // 0 and MaxQueuePosCount so that the stretches add up to that count. Of two corners with the
    // same Index the one listed first decides, since the other lays 0 seats.
    for (auto it = sortedQueueCornerList.rbegin(); it != sortedQueueCornerList.rend(); ++it) {
        lay(count - it->Index);
        count = it->Index;
        direction = DirectionOf(it->Direction, direction);
    }
    lay(count);
    std::reverse(AIQueuePosList.begin(), AIQueuePosList.end());
}

engine::Vector3 TargetQueue::GetQueuePosByIndex(int index) {
    if (index < 0 || index >= static_cast<int>(AIQueuePosList.size())) return {};
    return AIQueuePosList[static_cast<size_t>(index)];
}

void TargetQueue::RemoveFromQueue(VoAILerp* ai) {
    auto it = std::find_if(AIQueue.begin(), AIQueue.end(), [ai](const auto& r) { return r.Get() == ai; });
    if (it != AIQueue.end()) AIQueue.erase(it);
}

void TargetQueue::OnReach(VoAILerp* ai) {
    // The state tells which arrival this is: ToTarget at the queue itself, the other two at a
    // seat.
    switch (ai->AIState) {
        case AIStateEnum::ToTarget: {
            ai->PlayAnimZou();
            if (HasEmptyQueueSeat()) {
                // The size before insertion is the new index: with three in line the newcomer gets
                // 3.
                ai->QueueIndex = static_cast<int>(AIQueue.size());
                AIQueue.emplace_back(ai);
                IsActualEmpty = false;
                QueueChangedLinks();
                ai->MoveToPos(GetQueuePosByIndex(ai->QueueIndex));
                // Without this change the next OnReach would enter the agent into the line a
                // second time.
                ai->AIState = AIStateEnum::ToRealPos;
            } else {
                // Has to be in place before MoveToAngryTarget is called. Without an angry group
                // the agent's own list is left as it is.
                if (Group && Group->AngryTargetGroup)
                    ai->QueueAngryTargetGroupList = {Group->AngryTargetGroup->TargetType()};
                ai->MoveToAngryTarget();
                // AngryFace runs only if the agent gets away at once; one left Waiting is tried
                // again every second without it.
                if (ai->AIState == AIStateEnum::ToTarget) {
                    AngryFace(ai);
                } else if (ai->AIState == AIStateEnum::Waiting) {
                    engine::Ref<VoAILerp> agent(ai);
                    engine::StartRoutine(this, VoWork::RetryEverySecond(
                                                   agent,
                                                   [agent] {
                                                       agent->MoveToAngryTarget();
                                                       return agent->AIState == AIStateEnum::ToTarget;
                                                   },
                                                   [] {}));
                }
            }
            // The order ends whether the agent was seated or turned away. Seating leaves the total
            // unchanged: 3 in line and 2 on order make 5, as do 4 and 1 afterwards.
            SubOrderCount();
            break;
        }
        case AIStateEnum::ToRealPos:
        case AIStateEnum::ToNextPos:
            ai->PlayAnimIdel();
            ai->AIState = AIStateEnum::Waiting;
            // Judged by the current index, since the agent may have been moved up while still
            // walking.
            if (ai->QueueIndex == 0) {
                AI = ai;
                ReachLinks(ai);
            } else {
                ReachMiddleLinks(ai);
            }
            break;
        default: break;
    }
}

void TargetQueue::LeaveHead(VoAILerp* ai) {
    RemoveFromQueue(ai);
    QueueChangedLinks();
    LeaveLinks(ai);
}

void TargetQueue::OnLeave(VoAILerp* ai, VoWork::WaitingAction waitingAction) {
    if (ai->QueueIndex > 0) {
        ai->MoveToPos(GetQueuePosByIndex(ai->QueueIndex - 1));
        ai->AIState = AIStateEnum::ToNextPos;
        --ai->QueueIndex;
    } else if (ai->QueueIndex == 0) {
        TryMoveOn(ai);
        if (ai->AIState == AIStateEnum::ToTarget) {
            ai->PlayAnimZou();
            // Must come before NotifyAIQueueCallBack, so that the departed head is no longer in
            // the line being moved up.
            LeaveHead(ai);
            if (NotRealeaseAITemp) NotRealeaseAITemp = false;
            else AI.Reset();
            NotifyAIQueueCallBack();
        } else if (ai->AIState == AIStateEnum::Waiting) {
            ai->PlayAnimIdel();
            if (waitingAction) {
                waitingAction();
            } else {
                engine::Ref<VoAILerp> agent(ai);
                engine::StartRoutine(this, VoWork::RetryEverySecond(
                                               agent,
                                               [this, agent] {
                                                   TryMoveOn(agent.Get());
                                                   return agent->AIState == AIStateEnum::ToTarget;
                                               },
                                               [this, agent] {
                                                   agent->canMove = true;
                                                   LeaveHead(agent.Get());
                                                   AI.Reset();
                                                   NotifyAIQueueCallBack();
                                               }));
                ReachMiddleLinks(ai);
            }
        }
    }
    if (AIQueue.empty()) {
        IsConnectFull = false;
        IsEmpty = true;
        IsActualEmpty = true;
    }
}

// Called once the head is out of the line. Each remaining agent goes through the first branch of
// OnLeave, so indices 1, 2, 3 become 0, 1, 2.
void TargetQueue::NotifyAIQueueCallBack() {
    try {
        const auto line = AIQueue;  // the move-up may change the line
        for (const auto& ref : line) {
            VoAILerp* a = ref.Get();
            if (!a) continue;
            a->AIState = AIStateEnum::ToNextPos;
            OnLeave(a, nullptr);
        }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("TargetQueue NotifyAIQueueCallBack: ") + e.what());
        // The queue is a parameter and not a capture because the closure is a temporary, gone
        // before the next frame, while a coroutine keeps its parameters.
        engine::StartRoutine(this, [](TargetQueue* self) -> engine::Routine {
            co_await engine::NextFrame();
            self->NotifyAIQueueCallBack();
        }(this));
    }
}

void TargetQueue::OnLeaveForDestroyFirstAI(VoAILerp* ai) {
    if (!ai) return;
    // An agent behind the head only moves up a seat; the branch below is the one that destroys.
    if (ai->QueueIndex > 0) {
        ai->MoveToPos(GetQueuePosByIndex(ai->QueueIndex - 1));
        ai->AIState = AIStateEnum::ToNextPos;
        --ai->QueueIndex;
    } else {
        ai->DestroySelf();
        RemoveFromQueue(ai);
        QueueChangedLinks();
        AI.Reset();
        NotifyAIQueueCallBack();
    }
    if (AIQueue.empty()) {
        IsConnectFull = false;
        IsEmpty = true;
    }
}

// Expects the head. Were another agent removed, the one still at index 0 would be asked to move on
// by the call that shifts the line.
void TargetQueue::OnLeaveForGetOn(VoAILerp* ai) {
    RemoveFromQueue(ai);
    QueueChangedLinks();
    AI.Reset();
    NotifyAIQueueCallBack();
}
