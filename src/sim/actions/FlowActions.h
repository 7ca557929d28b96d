#pragma once
// Waypoint actions that steer agents rather than serve the money flow: the call
// board through which a tapped sign sends a service robot where it is needed, a
// stop that releases a bus load of agents, a stop whose agent follows an item's
// level, a detour to a special position, facing, rotation and speed changes,
// and actions that only send an event or a message.
#include <string>
#include <string_view>
#include <vector>

#include "core/EventManager.h"
#include "core/VoSingletonMono.h"
#include "engine/util/OrderedMap.h"
#include "sim/actions/ActionBase.h"
#include "sim/spawners/AIPool.h"
#include "sim/waypoints/TargetEnum.h"
#include "sim/waypoints/WaypointActions.h"
#include "world/EffectSeams.h"

#define SG_ACTION_CALL_EVENT_LIST(X) X(None, 0) X(LaJi, 1) X(ZuiJiu, 2) X(WeiXiu, 3) X(GuideLaJi, 10)
enum class ActionCallEventEnum : int { SG_ACTION_CALL_EVENT_LIST(SG_ENUM_MEMBER) };
SG_ENUM_TRAITS(ActionCallEventEnum, SG_ACTION_CALL_EVENT_LIST, false);

namespace VoWork {

// The call board of a run: per call kind, the groups that asked for a robot,
// oldest first. It lives with the map scene, so every run starts with an empty one.
class CallBoard : public VoSingletonMono<CallBoard> {
public:
    static constexpr std::string_view kTypeName = "VoWork.CallBoard";
    engine::OrderedMap<ActionCallEventEnum, std::vector<TargetEnum>> EventDic;
};

}  // namespace VoWork

class ActionCallAI : public VoWork::ActionBase, public VoWork::WaypointCall, public IServiceCallMarker {
public:
    static constexpr std::string_view kTypeName = "ActionCallAI";
    static void Describe(engine::Schema& s);

    VoWork::TriggerTimeEnum TriggerTime = VoWork::TriggerTimeEnum::Reach;
    ActionCallEventEnum actionCallEvent = ActionCallEventEnum::None;
    VoWork::TargetEnum TargetGroupName = VoWork::TargetEnum::None;

    void Init() override { BindByTriggerTime(TriggerTime, true); }
    void ReachAction(VoWork::VoAILerp*) override {}
    void LeaveAction(VoWork::VoAILerp*) override {}
    // Opens a call (the player tapped the waypoint's sign).
    void SetCallbackEvent() override;
    // A call is open; cleared when the sign hides.
    bool HasCalled() const override { return hasCalled_; }
    void ClearCall() { hasCalled_ = false; }
    const std::vector<VoWork::AIEnum>& CallSpecifyAIList() const override { return SpecifyAIList; }

private:
    bool hasCalled_ = false;
};

class ActionCallbackAI : public VoWork::ActionBase {
public:
    static constexpr std::string_view kTypeName = "ActionCallbackAI";
    static void Describe(engine::Schema& s);

    VoWork::TriggerTimeEnum TriggerTime = VoWork::TriggerTimeEnum::Reach;
    ActionCallEventEnum actionCallEvent = ActionCallEventEnum::None;
    bool hasSelector = false;

    static void SetEvent(ActionCallEventEnum actionCallEventEnum, VoWork::TargetEnum targetEnum);
    void Init() override;
    void ReachAction(VoWork::VoAILerp* ai) override;
    void LeaveAction(VoWork::VoAILerp* ai) override;
    void ProcessEvent();

protected:
    void Update() override;
};

class ActionSpawnAI : public VoWork::ActionBase, public VoWork::BoardingLeave {
public:
    static constexpr std::string_view kTypeName = "ActionSpawnAI";
    static void Describe(engine::Schema& s);

    bool AutoGoAway = false;
    bool TriggerByAd = false;
    Veltrix::EventType EventName = Veltrix::EventType::AD_WatchedAD_Car;
    int ID = 0;
    std::vector<engine::Ref<AIPool>> poolList;
    engine::Ref<VoWork::VoAILerp> curAI;
    engine::Ref<::LinkSelector> selector;

    void Init() override;
    void ReachAction(VoWork::VoAILerp* ai) override;
    void LeaveAction(VoWork::VoAILerp*) override {}
    void SpawnAIs(int rewardScale);
    void SpawnAIsByADEvent(bool lookedAD, int rewardScale);
    void ShowADIcon();
    void DosAutoGoAway();
    void Leave() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class ActionCheckLevel : public VoWork::ActionBase {
public:
    static constexpr std::string_view kTypeName = "ActionCheckLevel";
    static constexpr int kExecutionOrder = 5;
    static void Describe(engine::Schema& s);

    int ID = 0;
    std::vector<LevelPool> LevelPools;
    int prevLevel = 0;
    int curLevel = 0;
    engine::Ref<VoWork::VoAILerp> curAI;

    static int GetItemLevel(int id);
    void Init() override;
    void ReachAction(VoWork::VoAILerp* ai) override;
    void LeaveAction(VoWork::VoAILerp*) override {}
    void RefreshPool(int id);

protected:
    void OnEnable() override;

private:
    engine::Routine InitSpawn();
    // Activates the pool of the level and spawns one agent there; false when no pool has it.
    bool SwitchPools(int level);
};

class ActionMoveToSecialPos : public VoWork::ActionBase {
public:
    static constexpr std::string_view kTypeName = "ActionMoveToSecialPos";
    static void Describe(engine::Schema& s);

    VoWork::TriggerTimeEnum TriggerTime = VoWork::TriggerTimeEnum::Leave;
    std::string ReachTrigger, StayTrigger, LeaveTrigger;
    engine::Ref<VoWork::TargetBase> target;
    engine::Ref<::LinkSelector> selector;
    float timeCount = 0;

    void Init() override;
    void ReachAction(VoWork::VoAILerp* ai) override;
    void LeaveAction(VoWork::VoAILerp* ai) override;
};

class ActionFormatRotation : public VoWork::ActionBase {
public:
    static constexpr std::string_view kTypeName = "ActionFormatRotation";
    static void Describe(engine::Schema& s) { ActionBase::Describe(s); }

    engine::Ref<engine::Transform> tr;

    void Init() override;
    void ReachAction(VoWork::VoAILerp* ai) override;
    void LeaveAction(VoWork::VoAILerp* ai) override;
};

class ActionPersonMoveEnd : public VoWork::ActionBase {
public:
    static constexpr std::string_view kTypeName = "ActionPersonMoveEnd";
    static void Describe(engine::Schema& s);

    int RoomId = 0;
    VoWork::TriggerTimeEnum TriggerTime = VoWork::TriggerTimeEnum::None;
    engine::Ref<VoWork::VoAILerp> curAI;

    void Init() override { BindByTriggerTime(TriggerTime, false); }
    void ReachAction(VoWork::VoAILerp* ai) override;
    void LeaveAction(VoWork::VoAILerp* ai) override;
};

class ActionRotate : public VoWork::ActionBase {
public:
    static constexpr std::string_view kTypeName = "ActionRotate";
    static void Describe(engine::Schema& s);

    bool EnableRotate = false;

    void Init() override { BindReach(); }
    void ReachAction(VoWork::VoAILerp* ai) override;
    void LeaveAction(VoWork::VoAILerp*) override {}
};

class ActionRotationChange : public VoWork::ActionBase {
public:
    static constexpr std::string_view kTypeName = "ActionRotationChange";
    static void Describe(engine::Schema& s);

    float angle = 45;
    VoWork::TriggerTimeEnum TriggerTime = VoWork::TriggerTimeEnum::Leave;

    void Init() override { BindByTriggerTime(TriggerTime, false); }
    void ReachAction(VoWork::VoAILerp* ai) override { Turn(ai); }
    void LeaveAction(VoWork::VoAILerp* ai) override { Turn(ai); }

private:
    void Turn(VoWork::VoAILerp* ai);
};

class ActionSpeedChange : public VoWork::ActionBase {
public:
    static constexpr std::string_view kTypeName = "ActionSpeedChange";
    static void Describe(engine::Schema& s);

    float speedFactor = 1;
    VoWork::TriggerTimeEnum TriggerTime = VoWork::TriggerTimeEnum::Leave;

    void Init() override { BindByTriggerTime(TriggerTime, false); }
    void ReachAction(VoWork::VoAILerp* ai) override { Change(ai); }
    void LeaveAction(VoWork::VoAILerp* ai) override { Change(ai); }

private:
    void Change(VoWork::VoAILerp* ai);
};

class ActionSendEventMessage : public VoWork::ActionBase {
public:
    static constexpr std::string_view kTypeName = "ActionSendEventMessage";
    static void Describe(engine::Schema& s);

    VoWork::TriggerTimeEnum TriggerTime = VoWork::TriggerTimeEnum::None;
    Veltrix::EventType EventType = Veltrix::EventType::VoPath_Create_AI;
    bool HasEventID = true;
    int eventId = 0;

    void Init() override { BindByTriggerTime(TriggerTime, false); }
    void ReachAction(VoWork::VoAILerp* ai) override { Send(ai); }
    void LeaveAction(VoWork::VoAILerp* ai) override { Send(ai); }

private:
    void Send(VoWork::VoAILerp* ai);
};

struct ActionMessageData {
    std::string Message;
    int ID = 0;
    int Index = 0;
    static void Describe(engine::StructSchema<ActionMessageData>& s) {
        s.Field("Message", &ActionMessageData::Message).Field("ID", &ActionMessageData::ID).Field("Index", &ActionMessageData::Index);
    }
};

class ActionSendMessage : public VoWork::ActionBase {
public:
    static constexpr std::string_view kTypeName = "ActionSendMessage";
    static void Describe(engine::Schema& s);

    VoWork::TriggerTimeEnum TriggerTiming = VoWork::TriggerTimeEnum::None;
    std::vector<ActionMessageData> ReachMessages, LeaveMessages;

    void Init() override { BindByTriggerTime(TriggerTiming, true); }
    // The lists are held for the scene; nothing is sent.
    void ReachAction(VoWork::VoAILerp*) override {}
    void LeaveAction(VoWork::VoAILerp*) override {}
};

class ActionSendStringMessage : public VoWork::ActionBase {
public:
    static constexpr std::string_view kTypeName = "ActionSendStringMessage";
    static void Describe(engine::Schema& s);

    VoWork::TriggerTimeEnum TriggerTime = VoWork::TriggerTimeEnum::None;
    std::string Message;

    void Init() override { BindByTriggerTime(TriggerTime, true); }
    void ReachAction(VoWork::VoAILerp* ai) override { Send(ai, "reach"); }
    void LeaveAction(VoWork::VoAILerp* ai) override { Send(ai, "leave"); }

private:
    void Send(VoWork::VoAILerp* ai, const char* when);
};

class ActionTriggerAILeave : public VoWork::ActionBase {
public:
    static constexpr std::string_view kTypeName = "ActionTriggerAILeave";
    static void Describe(engine::Schema& s);

    VoWork::TriggerTimeEnum TriggerTime = VoWork::TriggerTimeEnum::None;

    void Init() override { BindByTriggerTime(TriggerTime, false); }
    void ReachAction(VoWork::VoAILerp* ai) override;
    void LeaveAction(VoWork::VoAILerp* ai) override;
};
