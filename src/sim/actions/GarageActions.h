#pragma once
// The garage's business at the waypoints where it happens: a car reaching a
// workshop room starts its repair, the intake worker inspects and buys the car
// in, a repaired car is stored in the garage, a customer pays for the car it
// bought, trouble looks switch along the repair line, satisfied customers drop
// comment stars, staff speak a mood bubble, and the attendant tells a running
// visitor event that its visitor is served.
#include <string>
#include <string_view>

#include "core/EventManager.h"
#include "sim/actions/ActionBase.h"
#include "world/EffectEnums.h"

namespace VoWork {

#define SG_ANIM_TRIGGER_STATE_LIST(X) X(None, 0) X(Show, 1) X(Hide, 2)
enum class AnimTriggerState : int { SG_ANIM_TRIGGER_STATE_LIST(SG_ENUM_MEMBER) };

// A comment star dropped by a customer (the star's own behaviour belongs to the
// comment-star panel); it is told the building it counts for.
class CommentStarTarget {
public:
    virtual ~CommentStarTarget() = default;
    virtual void SetBarID(int barId) = 0;
};

}  // namespace VoWork

SG_ENUM_TRAITS(VoWork::AnimTriggerState, SG_ANIM_TRIGGER_STATE_LIST, false);

class ActionCarReachOrLeave : public VoWork::ActionBase {
public:
    static constexpr std::string_view kTypeName = "ActionCarReachOrLeave";
    static void Describe(engine::Schema& s);

    VoWork::TriggerTimeEnum TriggerTime = VoWork::TriggerTimeEnum::None;
    Veltrix::EventType EventName = Veltrix::EventType::VoPath_Area2_Trigger;

    void Init() override { BindByTriggerTime(TriggerTime, false); }
    void ReachAction(VoWork::VoAILerp* ai) override;
    void LeaveAction(VoWork::VoAILerp* ai) override;
};

class ActionWorkerReachOrLeave : public VoWork::ActionBase {
public:
    static constexpr std::string_view kTypeName = "ActionWorkerReachOrLeave";
    static void Describe(engine::Schema& s);

    VoWork::TriggerTimeEnum TriggerTime = VoWork::TriggerTimeEnum::None;
    Veltrix::EventType EventName = Veltrix::EventType::VoPath_Area2_Trigger;

    void Init() override { BindByTriggerTime(TriggerTime, false); }
    void ReachAction(VoWork::VoAILerp* ai) override;
    void LeaveAction(VoWork::VoAILerp* ai) override;

private:
    // The car whose inspection point this waypoint is.
    VoWork::VoAILerp* Car() const;
};

class ActionCarStatisticData : public VoWork::ActionBase {
public:
    static constexpr std::string_view kTypeName = "ActionCarStatisticData";
    static void Describe(engine::Schema& s);

    VoWork::TriggerTimeEnum TriggerTime = VoWork::TriggerTimeEnum::Leave;

    void Init() override { BindByTriggerTime(TriggerTime, false); }
    void ReachAction(VoWork::VoAILerp* ai) override { Store(ai); }
    void LeaveAction(VoWork::VoAILerp* ai) override { Store(ai); }

private:
    void Store(VoWork::VoAILerp* ai);
};

class ActionCustomerReachOrLeave : public VoWork::ActionBase {
public:
    static constexpr std::string_view kTypeName = "ActionCustomerReachOrLeave";
    static void Describe(engine::Schema& s);

    VoWork::TriggerTimeEnum TriggerTime = VoWork::TriggerTimeEnum::None;
    int triggerItemId = 0;

    void Init() override { BindByTriggerTime(TriggerTime, true); }
    void ReachAction(VoWork::VoAILerp* ai) override;
    void LeaveAction(VoWork::VoAILerp* ai) override;
};

class ActionCarAnimate : public VoWork::ActionBase {
public:
    static constexpr std::string_view kTypeName = "ActionCarAnimate";
    static void Describe(engine::Schema& s);

    float delayTime = 0;
    float lastTime = 0;
    VoWork::TriggerTimeEnum TriggerTime = VoWork::TriggerTimeEnum::None;
    VoWork::AnimTriggerState ReachTriggerState = VoWork::AnimTriggerState::None;
    VoWork::AnimTriggerState LeaveTriggerState = VoWork::AnimTriggerState::None;
    VoWork::CarRepairEnum CarRepairType = VoWork::CarRepairEnum::None;

    void Init() override { BindByTriggerTime(TriggerTime, false); }
    void ReachAction(VoWork::VoAILerp* ai) override;
    void LeaveAction(VoWork::VoAILerp* ai) override;
};

class ActionSpawnStar : public VoWork::ActionBase {
public:
    static constexpr std::string_view kTypeName = "ActionSpawnStar";
    static void Describe(engine::Schema& s);

    int BarID = 1001;
    VoWork::TriggerTimeEnum TriggerTime = VoWork::TriggerTimeEnum::None;
    std::string poolName = "CommentStar";
    float mood = 0;
    engine::Ref<VoWork::VoAILerp> curAI;

    void Init() override;
    void ReachAction(VoWork::VoAILerp* ai) override { Drop(ai); }
    void LeaveAction(VoWork::VoAILerp* ai) override { Drop(ai); }

private:
    void Drop(VoWork::VoAILerp* ai);
    void OneStar();
};

class ActionTriggerDialog : public VoWork::ActionBase {
public:
    static constexpr std::string_view kTypeName = "ActionTriggerDialog";
    static void Describe(engine::Schema& s);

    VoWork::TriggerTimeEnum TriggerTime = VoWork::TriggerTimeEnum::Leave;
    DialogEnum curDialogEnum = DialogEnum::None;
    float DelayTime = 0;
    VoWork::AIEnum CurAiName = VoWork::AIEnum::None;
    int RandomIndex = 100;

    void Init() override { BindByTriggerTime(TriggerTime, false); }
    void ReachAction(VoWork::VoAILerp* ai) override { Speak(ai); }
    void LeaveAction(VoWork::VoAILerp* ai) override { Speak(ai); }

    // The role bubble's kind for the speaker, None when it says nothing.
    static DialogEnum RoleDialog(VoWork::AIEnum speaker, int roomId, bool& happy);

private:
    void Speak(VoWork::VoAILerp* ai);
    static void ShowBubble(VoWork::VoAILerp* ai, DialogEnum kind, bool happy);
};

class ActionFwyReach : public VoWork::ActionBase {
public:
    static constexpr std::string_view kTypeName = "ActionFwyReach";
    static void Describe(engine::Schema& s);

    VoWork::TriggerTimeEnum TriggerTime = VoWork::TriggerTimeEnum::Reach;

    void Init() override { BindByTriggerTime(TriggerTime, false); }
    void ReachAction(VoWork::VoAILerp* ai) override;
    void LeaveAction(VoWork::VoAILerp*) override {}
};
