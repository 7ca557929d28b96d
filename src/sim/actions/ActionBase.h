/*
 * Declares a two-level scheme: ActionBase finds the waypoint and its link and filters agents by
 * kind, and ActionConnectBase adds a list of other waypoints to act on. A concrete action picks
 * its callbacks in Init and does its work in the reach and leave methods. Holds share the pair
 * selector and curAI, the first to release with and the second to know whom. The disabled-leave
 * and occupancy classes keep references to one another, found at start-up, and signal through
 * IsOtherUsing.
 */
#pragma once
// Actions: components on a waypoint object that react when an agent reaches or
// leaves the waypoint. They bind their operations to the stop's callback lists
// once, when they start, and never unbind; the stop runs them in the order they
// were bound (so by start-up order, then component order).
//
// This file holds the two bases and the actions that shape the flow: holds that
// keep an agent until an event releases it, the disabled leave and occupancy
// group, and the end points where an agent leaves the scene.
#include <string_view>
#include <vector>

#include "core/EventManager.h"
#include "engine/loop/Routine.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "sim/agents/AgentEnums.h"

// Both link classes live in the global namespace, which is why code inside VoWork writes
// ::LinkSelector.
class LinkBase;
class LinkSelector;

namespace VoWork {

class VoAILerp;
class TargetBase;
class WaypointProgress;
class BoardingLeave;

// One list feeds both the enum and the traits at the end of the file, so a new trigger time is
// added here alone. The numbers are given explicitly; keep them when changing the order.
#define SG_TRIGGER_TIME_LIST(X) X(None, 0) X(Reach, 1) X(Leave, 2) X(Both, 3) X(Always, 4) X(Destroy, 5)
enum class TriggerTimeEnum : int { SG_TRIGGER_TIME_LIST(SG_ENUM_MEMBER) };

// A subclass must supply Init, ReachAction and LeaveAction. Having the two callbacks is not
// enough: they run only if Init binds them.
class ActionBase : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "VoWork.ActionBase";
    static void Describe(engine::Schema& s);

    // Set in OnInit, so it is empty before Start, whereas Target is already there from OnEnable.
    engine::Ref<engine::Transform> EffectRoot;
    engine::Ref<LinkBase> Link;
    engine::Ref<engine::Transform> Tr;
    engine::Ref<TargetBase> Target;
    std::vector<AIEnum> SpecifyAIList;
    std::vector<AIEnum> ExcludeAIList;

    // An override must call this version or set Link, EffectRoot and Tr itself before binding.
    virtual void OnInit();
    virtual void QueueNumChange() {}
    virtual void Init() = 0;
    virtual void ReachAction(VoAILerp* ai) = 0;
    virtual void LeaveAction(VoAILerp* ai) = 0;
    virtual void ReachMiddleAction(VoAILerp* ai) {}

    // The agent-kind filter: None in the specify list means every kind, None in
    // the exclude list switches the exclusion off.
    bool CheckAIEnum(VoAILerp* ai) const;

protected:
    // A subclass that overrides this has to call it, or Target stays empty and its handlers return
    // early.
    void OnEnable() override;
    void Start() override { OnInit(); }

    // Called from Init, after Link is set; with no Link they do nothing.
    void BindReach();
    void BindLeave();
    // The two-way (threeWay false) and three-way binding templates.
    void BindByTriggerTime(TriggerTimeEnum time, bool threeWay);
    // The selector proper on the object (none when the stop is another kind).
    ::LinkSelector* Selector() const;
};

// Splits the callbacks in two: the plain pair is empty here, and the Connect pair is what the
// BindConnect methods attach. A subclass that called BindReach without overriding ReachAction
// would get no effect.
class ActionConnectBase : public ActionBase {
public:
    static constexpr std::string_view kTypeName = "VoWork.ActionConnectBase";
    static void Describe(engine::Schema& s);

    // Filled from data; entries can be empty, so loops test each one before use.
    std::vector<engine::Ref<TargetBase>> ConnectTargets;

    void ReachAction(VoAILerp*) override {}
    void LeaveAction(VoAILerp*) override {}
    virtual void ConnectReachAction(VoAILerp* ai) = 0;
    virtual void ConnectLeaveAction(VoAILerp* ai) = 0;

protected:
    void BindConnectReach();
    void BindConnectLeave();
    void BindConnectByTriggerTime(TriggerTimeEnum time);
};

}  // namespace VoWork

// ---------------------------------------------------------------- holds

class ActionTriggerLeave : public VoWork::ActionBase {
public:
    static constexpr std::string_view kTypeName = "ActionTriggerLeave";
    static void Describe(engine::Schema& s);

    Veltrix::EventType EventName = Veltrix::EventType::VoPath_Area2_Trigger;
    // Copied to the selector's DynamicTargetGroup in Init; changing it afterwards has no effect.
    bool isDynamicTargetGroup = false;
    engine::Ref<::LinkSelector> selector;
    // The last agent to arrive. It is not cleared on leaving, so handlers also check that the
    // waypoint still has an agent.
    engine::Ref<VoWork::VoAILerp> curAI;

    void Init() override;
    void ReachAction(VoWork::VoAILerp* ai) override { curAI = ai; }
    void LeaveAction(VoWork::VoAILerp*) override {}
    void TriggerLeave(VoWork::VoAILerp* ai);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Announces an arriving agent with a broadcast and then holds it until EventName comes back.
class ActionADTriggerLeave : public VoWork::ActionBase {
public:
    static constexpr std::string_view kTypeName = "ActionADTriggerLeave";
    static void Describe(engine::Schema& s);

    Veltrix::EventType EventName = Veltrix::EventType::AD_WatchedAD_Car;
    // Sent with the broadcast on arrival; TriggerLeave doesn't compare it with anything.
    int ID = 0;
    engine::Ref<::LinkSelector> selector;
    engine::Ref<VoWork::VoAILerp> curAI;

    void Init() override;
    void ReachAction(VoWork::VoAILerp* ai) override;
    void LeaveAction(VoWork::VoAILerp*) override {}
    void TriggerLeave(bool watched, int scale);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class ActionEventTriggerLeave : public VoWork::ActionBase {
public:
    static constexpr std::string_view kTypeName = "ActionEventTriggerLeave";
    static void Describe(engine::Schema& s) { ActionBase::Describe(s); }

    engine::Ref<::LinkSelector> selector;
    engine::Ref<VoWork::VoAILerp> curAI;
    // Releases received while nobody could be released. An arriving agent uses up one and goes
    // straight on. The count is not reset when the component is disabled.
    int triggerLeaveCount = 0;

    void Init() override;
    void ReachAction(VoWork::VoAILerp* ai) override;
    void LeaveAction(VoWork::VoAILerp*) override {}
    void TriggerLeave(int roomId);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class ActionSpecialEventTrigger : public VoWork::ActionBase {
public:
    static constexpr std::string_view kTypeName = "ActionSpecialEventTrigger";
    static void Describe(engine::Schema& s);

    engine::Ref<::LinkSelector> selector;
    engine::Ref<VoWork::VoAILerp> curAI;
    // Hides the enum of the same name within the class, so the enum is written with its namespace
    // here.
    Veltrix::EventType EventType = Veltrix::EventType::AI_TuanGouMan_Leave;

    void Init() override;
    void ReachAction(VoWork::VoAILerp* ai) override { curAI = ai; }
    void LeaveAction(VoWork::VoAILerp*) override {}
    void LeaveByEvent();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Switches the selector's timer on and off by room, and never calls OnLeave itself: once unlocked,
// the selector ends the stop in its own time.
class ActionDynamicUnlockTarget : public VoWork::ActionBase {
public:
    static constexpr std::string_view kTypeName = "ActionDynamicUnlockTarget";
    static void Describe(engine::Schema& s) { ActionBase::Describe(s); }

    engine::Ref<::LinkSelector> selector;
    engine::Ref<VoWork::VoAILerp> curAI;

    void Init() override;
    // Not bound to the stop: only the lock of the timer takes effect.
    void ReachAction(VoWork::VoAILerp* ai) override { curAI = ai; }
    void LeaveAction(VoWork::VoAILerp*) override { curAI.Reset(); }
    // Despite the name it also locks: locked is written straight to the selector's ForbidenUpdate.
    void OnUnlock(int roomId, bool locked);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class ActionDynamicLeave : public VoWork::ActionBase {
public:
    static constexpr std::string_view kTypeName = "ActionDynamicLeave";
    static void Describe(engine::Schema& s);

    bool isDynamicTargetGroup = false;
    engine::Ref<::LinkSelector> selector;

    void Init() override;
    void ReachAction(VoWork::VoAILerp*) override {}
    void LeaveAction(VoWork::VoAILerp*) override {}
};

// ---------------------------------------------------------------- disabled leave and occupancy

class ActionConnectFrighten;
class ActionConnectOccupy;

// Holds back an agent that has already been given its next target and resumes it when
// ContinueLeave is called, normally by an ActionConnectLeave that lists this waypoint.
class ActionDisableLeave : public VoWork::ActionBase {
public:
    static constexpr std::string_view kTypeName = "ActionDisableLeave";
    // Decides when this component starts. Start is where callbacks are bound, so a change also
    // moves its place among the stop's callbacks.
    static constexpr int kExecutionOrder = 5;
    static void Describe(engine::Schema& s);

    engine::Ref<::LinkSelector> selector;
    bool hasSelector = false;
    engine::Ref<VoWork::VoAILerp> curAI;
    // When true, only agents with a FrightenCount above 0 are held back.
    bool ConsiderFrightenCount = false;
    engine::Ref<ActionConnectFrighten> connectFrighten;
    bool hasConnectFrighten = false;
    engine::Ref<ActionConnectOccupy> connectOccupy;
    bool hasConnectOccupy = false;
    // Taken from the ActionConnectOccupy beside it at Init; without one it stays false and
    // IsOtherUsing is never touched from here.
    bool isConnectOccupyCondiderFrighten = false;

    void Init() override;
    void ReachAction(VoWork::VoAILerp* ai) override;
    void LeaveAction(VoWork::VoAILerp* ai) override;
    void ContinueLeave();

private:
    // The routine behind ContinueLeave. It ends when the agent is released or gone, or when the
    // angry branch has run.
    engine::Routine Continue();
    void Release(VoWork::VoAILerp* ai);
    bool ConsidersCount(VoWork::VoAILerp* ai) const;
};

// Keeps the connected waypoints force-occupied while an agent is at this one. On an object that
// also has an ActionDisableLeave, departure doesn't free them; ReleaseOccupy must be called.
class ActionConnectOccupy : public VoWork::ActionConnectBase {
public:
    static constexpr std::string_view kTypeName = "ActionConnectOccupy";
    static void Describe(engine::Schema& s);

    bool ConsiderFrightenCount = false;
    // Written by the ActionDisableLeave on the same object and read by other occupiers that share
    // a target.
    bool IsOtherUsing = false;
    engine::Ref<ActionConnectFrighten> connectFrighten;
    bool hasConnectFrighten = false;
    engine::Ref<ActionDisableLeave> disableLeave;
    // Fixed at Init. Unlike the reference above it, it stays true even if that component is
    // destroyed later.
    bool hasDisableLeave = false;

    void Init() override;
    void ConnectReachAction(VoWork::VoAILerp* ai) override;
    void ConnectLeaveAction(VoWork::VoAILerp* ai) override;
    // Frees the targets that no other occupier is using, unlike ConnectLeaveAction, which frees
    // them without asking.
    void ReleaseOccupy();
    // These two act on a single waypoint given by the caller and apply neither the kind filter nor
    // the check for other occupiers.
    void ReleaseTarget(VoWork::TargetBase* target);
    void OccupyTarget(VoWork::TargetBase* target);

private:
    bool Counts(VoWork::VoAILerp* ai) const;
};

// The trigger of the group: an agent passing this waypoint lets the agents held at the connected
// ones go on.
class ActionConnectLeave : public VoWork::ActionConnectBase {
public:
    static constexpr std::string_view kTypeName = "ActionConnectLeave";
    static void Describe(engine::Schema& s);

    VoWork::TriggerTimeEnum TriggerTime = VoWork::TriggerTimeEnum::Reach;
    // Gathered from ConnectTargets at Init; components added to those waypoints later are not
    // picked up.
    std::vector<engine::Ref<ActionDisableLeave>> disableLeaveList;
    std::vector<engine::Ref<ActionConnectOccupy>> connectOccupyList;

    void Init() override;
    void ConnectReachAction(VoWork::VoAILerp* ai) override;
    void ConnectLeaveAction(VoWork::VoAILerp* ai) override;
    void ContinueLeaveAndReleaseOccupy();
};

class ActionConnectFrighten : public VoWork::ActionConnectBase {
public:
    static constexpr std::string_view kTypeName = "ActionConnectFrighten";
    // As with ActionDisableLeave, this also settles where its callbacks fall in the stop's lists.
    static constexpr int kExecutionOrder = 101;
    static void Describe(engine::Schema& s);

    VoWork::TriggerTimeEnum TriggerTime = VoWork::TriggerTimeEnum::Reach;
    std::vector<engine::Ref<::LinkSelector>> selectors;
    std::vector<engine::Ref<VoWork::WaypointProgress>> progresses;

    void Init() override;
    // Arrival and departure have the same effect; TriggerTime decides which of them is bound.
    void ConnectReachAction(VoWork::VoAILerp* ai) override { Frighten(ai); }
    void ConnectLeaveAction(VoWork::VoAILerp* ai) override { Frighten(ai); }

private:
    void Frighten(VoWork::VoAILerp* ai);
};

// ---------------------------------------------------------------- end points

class ActionConnectDestroy : public VoWork::ActionConnectBase {
public:
    static constexpr std::string_view kTypeName = "ActionConnectDestroy";
    static void Describe(engine::Schema& s);

    VoWork::TriggerTimeEnum TriggerTime = VoWork::TriggerTimeEnum::Reach;

    void Init() override;
    void ConnectReachAction(VoWork::VoAILerp* ai) override;
    void ConnectLeaveAction(VoWork::VoAILerp* ai) override;
    void TriggerDestroy();
};

// Removes the arriving agent after a delay, counted in Update from the moment isReached is set.
class ActionDestroy : public VoWork::ActionBase {
public:
    static constexpr std::string_view kTypeName = "ActionDestroy";
    static void Describe(engine::Schema& s);

    float DelayTime = 0;
    // Seconds gathered since arrival; returns to 0 when the delay is over.
    float addTime = 0;
    engine::Ref<VoWork::VoAILerp> curAI;
    bool isReached = false;

    void Init() override { BindReach(); }
    void ReachAction(VoWork::VoAILerp* ai) override;
    void LeaveAction(VoWork::VoAILerp*) override {}

protected:
    void Update() override;
};

// Removes the arriving agent at once and tells the boarding waypoint to leave. It takes the place
// of an ActionDestroy on the same object.
class ActionDriveAway : public VoWork::ActionBase {
public:
    static constexpr std::string_view kTypeName = "ActionDriveAway";
    static void Describe(engine::Schema& s);

    engine::Ref<VoWork::TargetBase> GetOnTarget;
    // Found on GetOnTarget at Init; empty when that waypoint is unset or has no such component,
    // and the agent is then removed without the Leave call.
    engine::Ref<VoWork::BoardingLeave> actionSpawnAI;

    void Init() override;
    void ReachAction(VoWork::VoAILerp* ai) override;
    void LeaveAction(VoWork::VoAILerp*) override {}
};

SG_ENUM_TRAITS(VoWork::TriggerTimeEnum, SG_TRIGGER_TIME_LIST, false);
