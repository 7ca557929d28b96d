#pragma once
// Stops: the component beside a waypoint that turns arrivals and departures
// into callbacks for the waypoint's actions and, for the timed kinds, holds the
// agent for a while and then decides where it goes next.
#include <string_view>
#include <vector>

#include "data/state/AIEnum.h"
#include "engine/object/Component.h"
#include "engine/util/Delegate.h"
#include "sim/waypoints/TargetEnum.h"

namespace VoWork {
class VoAILerp;
class TargetBase;
class TargetGroupBase;
class TargetArea;
}  // namespace VoWork

class LinkBase : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "LinkBase";
    static void Describe(engine::Schema& s) { s.Field("DelayTime", &LinkBase::DelayTime); }

    float DelayTime = 1;
    engine::MulticastDelegate<VoWork::VoAILerp*> ReachAction;
    engine::MulticastDelegate<VoWork::VoAILerp*> ReachMiddleAction;
    engine::MulticastDelegate<VoWork::VoAILerp*> LeaveAction;
    engine::MulticastDelegate<> QueueNumChangeAction;
    float TimeScale = 1;
    bool isQueue = false;

    VoWork::TargetBase* Target() const { return target_.Get(); }
    void SetTarget(VoWork::TargetBase* t);

    virtual void QueueNumChanged();
    virtual void OnReach(VoWork::VoAILerp* ai);
    virtual void OnReachQueueMiddle(VoWork::VoAILerp* ai);
    virtual void OnLeave(VoWork::VoAILerp* ai);
    virtual void TriggerLeaveAction(VoWork::VoAILerp* ai);

protected:
    void Awake() override;

    engine::Ref<VoWork::TargetBase> target_;
};

// The three timed stops share their timer and their agent-kind filter.
class LinkTimedBase : public LinkBase {
public:
    static constexpr std::string_view kTypeName = "LinkTimedBase";
    static void Describe(engine::Schema& s);

    bool FormatRotation = false;
    std::vector<VoWork::AIEnum> SpecifyAIList;
    std::vector<VoWork::AIEnum> ExcludeAIList;
    float addTime = 0;
    float curAddTimeScale = 0;
    bool IsReached = false;
    engine::Ref<VoWork::VoAILerp> curAI;
    engine::Ref<VoWork::TargetGroupBase> thisGroup;
    engine::Ref<VoWork::TargetGroupBase> minGroup;
    bool ForbidenUpdate = false;

    bool CheckAIEnum(VoWork::VoAILerp* ai) const;
    void OnReach(VoWork::VoAILerp* ai) override;
    // The per-frame step of the timer (on the loop object's chain for the life of the scene).
    void UpdateStop();

protected:
    void Awake() override;
    virtual bool TakesAngryGroup() const { return true; }
};

class LinkSelector : public LinkTimedBase {
public:
    static constexpr std::string_view kTypeName = "LinkSelector";
    static void Describe(engine::Schema& s);

    bool EnableAngry = true;
    bool ForbidenSetCanMoveTrue = false;
    bool HasAngryTarget = false;
    bool DynamicTargetGroup = false;
    std::vector<VoWork::TargetGroupBase*> randomList;

    void QueueNumChanged() override { LinkBase::QueueNumChanged(); }
    void OnLeave(VoWork::VoAILerp* ai) override;
    void UpdateDelayTime(float time);
    void ForceGo();
    bool CheckAngry() const { return HasAngryTarget && EnableAngry; }

    // Puts the next group into the agent's route. False when the agent has nothing
    // left to do here: its visits of the chosen group are used up and no angry group is set.
    bool SelectNextGroupOrArea(VoWork::VoAILerp* ai);
    VoWork::TargetGroupBase* GetNextTargetGroupNormal(VoWork::VoAILerp* ai);
    VoWork::TargetGroupBase* GetNextTargetGroupDynamic(VoWork::VoAILerp* ai);
    VoWork::TargetGroupBase* GetNextTargetGroupAtArea(VoWork::VoAILerp* ai, VoWork::TargetArea* area);
    VoWork::TargetEnum CheckTargetGroupLimit(VoWork::VoAILerp* ai, VoWork::TargetEnum id);
    void WaitingAngryAction();

protected:
    void Awake() override;
};

class LinkRandomSelector : public LinkTimedBase {
public:
    static constexpr std::string_view kTypeName = "LinkRandomSelector";
    static void Describe(engine::Schema& s) { LinkTimedBase::Describe(s); }

    void QueueNumChanged() override { LinkBase::QueueNumChanged(); }
    void OnLeave(VoWork::VoAILerp* ai) override;
    void SkipWaitAction();

protected:
    bool TakesAngryGroup() const override { return false; }
};

class LinkCarPoint : public LinkTimedBase {
public:
    static constexpr std::string_view kTypeName = "LinkCarPoint";
    static void Describe(engine::Schema& s) { LinkTimedBase::Describe(s); }

    bool ForbidenSetCanMoveTrue = false;
    bool HasAngryTarget = false;
    bool DynamicTargetGroup = false;

    void OnLeave(VoWork::VoAILerp* ai) override;
    void UpdateDelayTime(float time);
    void ForceGo();

protected:
    void Awake() override;
};

class LinkSpeedChange : public LinkBase {
public:
    static constexpr std::string_view kTypeName = "LinkSpeedChange";
    static void Describe(engine::Schema& s) {
        LinkBase::Describe(s);
        s.Field("SpeedScale", &LinkSpeedChange::SpeedScale);
    }

    float SpeedScale = 1;

    void OnReach(VoWork::VoAILerp* ai) override;
};
