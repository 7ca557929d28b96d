/*
 * Declares the waypoint base class and its four concrete kinds. The base keeps the shared flags
 * and link calls, while the virtual slots let a group treat seats and lines alike. Occupancy is
 * kept in two measures, places taken in total and agents actually there, and IsFull goes by the
 * first. Points derive both from a pair of flags, whereas a queue derives them from its line and a
 * count of orders. Awake and Start fill in the references, so the other calls belong after them.
 */
#pragma once
// Waypoints: one place an agent can be sent to, a single seat, a seat on a car
// model, or a waiting line. A waypoint keeps its occupancy flags and the agent
// on it, tells its stops (links) when an agent arrives and leaves, and when the
// agent is to go on asks it to move to its next target, freeing itself only
// when the agent really has somewhere to go.
#include <deque>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/util/Delegate.h"
#include "sim/agents/AgentEnums.h"
#include "sim/waypoints/WaypointActions.h"

class LinkBase;
class LinkSelector;
class ActionConnectOccupy;

namespace VoWork {

class VoAILerp;
class TargetGroupBase;
class ActionConnectBase;

// Called when the agent cannot move on (none: retry every second).
using WaitingAction = std::function<void()>;

class TargetBase : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "VoWork.TargetBase";
    static void Describe(engine::Schema& s);

    int RoomID = -1;
    // Set when an agent reaches the waypoint; in a queue it is the one at the head, not the whole
    // line. LockTarget waits for it to become null before switching a waypoint off.
    engine::Ref<VoAILerp> AI;
    engine::Vector3 Position;
    bool IsReach = false;
    // Read by a point's IsFull and TotalAICount. OnReach does not clear it; OccupyTarget does.
    bool IsEmpty = true;
    // Cleared by OnReach and read by a point's ActualAICount. When only IsEmpty has been cleared,
    // as SetEmptyFalse does, the point counts 1 in total and 0 actual.
    bool IsActualEmpty = true;
    bool IsQueue = false;
    bool ForceEmpty = false;
    bool IsConnectFull = false;
    bool IsBinded = false;
    engine::Ref<LinkBase> LinkObject;
    engine::Ref<LinkBase> LinkSelector;
    engine::Ref<TargetBase> BindTarget;
    engine::Ref<TargetGroupBase> Group;
    // When set, TryMoveOn leaves the agent Waiting here while its next group is full, and does not
    // call MoveToNextTarget.
    bool WaitOrAngryWhenNextFull = false;
    // Decided once in Start. It stays true if the selector object goes later, so users test the
    // reference as well.
    bool HasSelector = false;
    engine::Ref<::LinkSelector> RealLinkSelector;
    bool HasEffectProgress = false;
    engine::Ref<WaypointProgress> actionEffectProgress;
    bool hasActionAnimation = false;
    engine::Ref<WaypointAnimation> actionAnimation;
    std::vector<engine::Ref<ActionConnectBase>> ActionConnectList;
    std::vector<engine::Ref<WaypointCall>> ActionCallAIList;
    bool HasProcessedByCallbackAI = false;
    // A one-time request to keep AI through an immediate departure: that departure resets this
    // flag and leaves AI set.
    bool NotRealeaseAITemp = false;
    bool IsForceOccupy = false;
    std::vector<engine::Ref<ActionConnectOccupy>> OtherConnectOccupyList;
    bool HasOtherConnectOccupy = false;
    engine::MulticastDelegate<VoAILerp*> AngryAction;

    // ---- the virtual slots ----
    virtual float Weight() = 0;
    virtual bool IsFull() { return false; }
    virtual int TotalAICount() = 0;
    virtual int ActualAICount() = 0;
    virtual void Init() = 0;
    virtual void AngryFace(VoAILerp* ai) {}
    virtual void OnReach(VoAILerp* ai) = 0;
    // May return with the agent still on the waypoint; the freeing then comes later from a routine
    // or from the waiting action's owner.
    virtual void OnLeave(VoAILerp* ai, WaitingAction waitingAction) = 0;
    virtual void OnLeaveForDestroyFirstAI(VoAILerp* ai) = 0;
    virtual void OnLeaveForGetOn(VoAILerp* ai) {}
    // Orders count only in TargetQueue. Its OnReach takes one off for every agent arriving at the
    // queue, so each arrival needs an earlier AddOrderCount or the total drifts.
    virtual void AddOrderCount() {}
    virtual void SubOrderCount() {}
    virtual engine::Vector3 GetQueuePosByIndex(int index) { return {}; }
    virtual void NotifyAIQueueCallBack() {}

    bool IsProcessing();
    void OccupyTarget();
    void ReleaseTarget();
    void SetConnectOccupy(ActionConnectOccupy* occupy);
    engine::GameObject* Go() const { return gameObject(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

    // The agent's next group is full and the waypoint keeps it (WaitOrAngryWhenNextFull),
    // or it is asked to move on.
    void TryMoveOn(VoAILerp* ai);
    void ReachLinks(VoAILerp* ai);
    void ReachMiddleLinks(VoAILerp* ai);
    void LeaveLinks(VoAILerp* ai);
    void QueueChangedLinks();
};

// Timed routines of waypoints: every second until the agent has somewhere to go.
engine::Routine RetryEverySecond(engine::Ref<VoAILerp> ai, std::function<bool()> attempt,
                                 std::function<void()> done);

}  // namespace VoWork

class TargetPoint : public VoWork::TargetBase {
public:
    static constexpr std::string_view kTypeName = "TargetPoint";
    static void Describe(engine::Schema& s) { TargetBase::Describe(s); }

    engine::MulticastDelegate<VoWork::VoAILerp*> OnReachedAction;

    float Weight() override { return 1; }
    bool IsFull() override;
    int TotalAICount() override { return IsEmpty ? 0 : 1; }
    int ActualAICount() override { return IsActualEmpty ? 0 : 1; }
    void Init() override {}
    void AngryFace(VoWork::VoAILerp* ai) override { AngryAction.Invoke(ai); }
    void OnReach(VoWork::VoAILerp* ai) override;
    void OnLeave(VoWork::VoAILerp* ai, VoWork::WaitingAction waitingAction) override;
    void OnLeaveForDestroyFirstAI(VoWork::VoAILerp* ai) override;
    void OnLeaveForGetOn(VoWork::VoAILerp* ai) override;

private:
    // The last part of OnLeave; afterWait is true when the retry routine calls it, which also sets
    // the agent's canMove.
    void FinishLeave(VoWork::VoAILerp* ai, bool afterWait);
};

// Has the same counts as TargetPoint but does not derive from it, so a cast to TargetPoint fails.
class TargetCarPoint : public VoWork::TargetBase {
public:
    static constexpr std::string_view kTypeName = "TargetCarPoint";
    static void Describe(engine::Schema& s) { TargetBase::Describe(s); }

    engine::MulticastDelegate<VoWork::VoAILerp*> OnReachedAction;

    float Weight() override { return 1; }
    bool IsFull() override;
    int TotalAICount() override { return IsEmpty ? 0 : 1; }
    int ActualAICount() override { return IsActualEmpty ? 0 : 1; }
    void Init() override {}
    void OnReach(VoWork::VoAILerp* ai) override;
    void OnLeave(VoWork::VoAILerp* ai, VoWork::WaitingAction waitingAction) override;
    void OnLeaveForDestroyFirstAI(VoWork::VoAILerp* ai) override;
    void OnLeaveForGetOn(VoWork::VoAILerp* ai) override;
};

class TargetTakePoint : public TargetPoint {
public:
    static constexpr std::string_view kTypeName = "TargetTakePoint";
    static void Describe(engine::Schema& s);

    // Init copies this to BindTarget, which the two setters use; a change after Init does not
    // reach them.
    engine::Ref<VoWork::TargetBase> TargetTaken;

    void Init() override;
    void SetEmptyTrue(VoWork::VoAILerp* ai);
    void SetEmptyFalse(VoWork::VoAILerp* ai);
};

// Where a waiting line turns.
struct QueueCornerData {
    // The number of seats on the head's side of the turn. With 0 the turn lies past the last seat
    // and changes nothing.
    int Index = 0;
    VoWork::TargetDirectionEnum Direction = VoWork::TargetDirectionEnum::ZP;
    static void Describe(engine::StructSchema<QueueCornerData>& s) {
        s.Field("Index", &QueueCornerData::Index).Field("Direction", &QueueCornerData::Direction);
    }
};

class TargetQueue : public VoWork::TargetBase {
public:
    static constexpr std::string_view kTypeName = "TargetQueue";
    static void Describe(engine::Schema& s);

    // Seats laid out, whereas LimitCount is the number of agents admitted. Keep it at least as
    // large: with 10 admitted the highest index is 9, and an index without a seat gets a default
    // position.
    int MaxQueuePosCount = 11;
    int LimitCount = 10;
    std::deque<engine::Ref<VoWork::VoAILerp>> AIQueue;
    int OrderCount = 0;
    VoWork::TargetDirectionEnum QueueDirection = VoWork::TargetDirectionEnum::ZP;
    float QueueInterval = 2.0f;
    std::vector<QueueCornerData> QueueCornerList;
    std::vector<QueueCornerData> sortedQueueCornerList;
    std::vector<engine::Vector3> AIQueuePosList;
    // Once true, LayOutSeats reuses the sorted copy, so an edited QueueCornerList needs this reset
    // before a new layout.
    bool hasCornerlistSorted = false;

    // Leaves orders out, unlike IsFull. With a limit of 10, 7 in line and 3 on order, this gives 3
    // although the queue is already full.
    int EmptyPosCount() { return LimitCount - ActualAICount(); }
    // Ignores orders because it is asked on arrival, when the agent's own order is still counted.
    bool HasEmptyQueueSeat() const { return static_cast<int>(AIQueue.size()) < LimitCount; }

    float Weight() override { return static_cast<float>(LimitCount); }
    bool IsFull() override { return TotalAICount() >= LimitCount; }
    int TotalAICount() override { return static_cast<int>(AIQueue.size()) + OrderCount; }
    int ActualAICount() override { return static_cast<int>(AIQueue.size()); }
    void Init() override {}
    void AngryFace(VoWork::VoAILerp* ai) override { AngryAction.Invoke(ai); }
    void OnReach(VoWork::VoAILerp* ai) override;
    void OnLeave(VoWork::VoAILerp* ai, VoWork::WaitingAction waitingAction) override;
    void OnLeaveForDestroyFirstAI(VoWork::VoAILerp* ai) override;
    void OnLeaveForGetOn(VoWork::VoAILerp* ai) override;
    void AddOrderCount() override { ++OrderCount; }
    void SubOrderCount() override { --OrderCount; }
    engine::Vector3 GetQueuePosByIndex(int index) override;
    void NotifyAIQueueCallBack() override;

    // Lays out the seats (once, when the queue wakes).
    void LayOutSeats();

protected:
    void Awake() override;

private:
    void RemoveFromQueue(VoWork::VoAILerp* ai);
    void LeaveHead(VoWork::VoAILerp* ai);
    engine::Vector3 DirectionOf(VoWork::TargetDirectionEnum d, engine::Vector3 keep) const;
};
