#pragma once
// Stops for two movements a timed stop cannot express.
//
// Boarding: a vehicle waits at its stop (LinkGetOnNotify) while passengers at
// waiting points (LinkGetOnWaiting) walk to a boarding point (LinkGetOnDestroy)
// and vanish into it; it leaves when enough have boarded or its boarding time
// is over, or at once when an agent reaches a force point (LinkGetOnForceGo).
//
// Transfer: an agent reaching a transfer start leaves the scene there and, after
// a delay, a new agent of the end's pool with the same skin comes out at the
// transfer end and goes on to the end's next group.
#include <string_view>
#include <vector>

#include "engine/loop/Routine.h"
#include "sim/waypoints/LinkBase.h"

class AIPool;

class LinkGetOnNotify : public LinkBase {
public:
    static constexpr std::string_view kTypeName = "LinkGetOnNotify";
    static void Describe(engine::Schema& s);

    int LimitCount = 10;
    float LimitTime = 5;
    int CurCount = 0;
    int OrderCount = 0;
    bool FormatRotation = false;
    bool EnableAngry = true;
    bool IsReached = false;
    engine::Ref<VoWork::VoAILerp> curAI;
    float addTime = 0;
    bool hasAngryTarget = false;
    engine::Ref<VoWork::TargetGroupBase> thisGroup;
    engine::Ref<VoWork::TargetGroupBase> minGroup;
    std::vector<VoWork::TargetGroupBase*> randomList;

    void OnReach(VoWork::VoAILerp* ai) override;
    void OnLeave(VoWork::VoAILerp* ai) override;
    void AIGetOn();
    void ForceGo();
    void AddOrderCount();
    bool IsOrderCountEnough() const { return OrderCount >= LimitCount; }
    bool IsAICountEnough() const { return CurCount >= LimitCount; }
    void RunGetNextTarget(VoWork::VoAILerp* ai);
    VoWork::TargetGroupBase* GetNextTargetGroupNormal(VoWork::VoAILerp* ai);
    VoWork::TargetEnum CheckTargetGroupLimit(VoWork::VoAILerp* ai, VoWork::TargetEnum id);
    void WaitingAngryAction();

protected:
    void Awake() override;
    void Update() override;

private:
    void Depart();
};

class LinkGetOnDestroy;

class LinkGetOnWaiting : public LinkBase {
public:
    static constexpr std::string_view kTypeName = "LinkGetOnWaiting";
    static void Describe(engine::Schema& s);

    engine::Ref<VoWork::TargetBase> DestroyTarget;
    engine::Ref<VoWork::TargetBase> NotifyTarget;
    engine::Ref<LinkGetOnNotify> linkGetOnNotify;
    engine::Ref<LinkGetOnDestroy> linkGetOnDestroy;

    void OnReach(VoWork::VoAILerp* ai) override;
    void OnLeave(VoWork::VoAILerp* ai) override { LinkBase::OnLeave(ai); }

protected:
    void Start() override;

private:
    engine::Routine WaitForWindow(engine::Ref<VoWork::VoAILerp> ai);
};

class LinkGetOnDestroy : public LinkBase {
public:
    static constexpr std::string_view kTypeName = "LinkGetOnDestroy";
    static void Describe(engine::Schema& s) { LinkBase::Describe(s); }

    engine::Ref<LinkGetOnNotify> linkGetOnNotify;

    void OnReach(VoWork::VoAILerp* ai) override;
};

class LinkGetOnForceGo : public LinkBase {
public:
    static constexpr std::string_view kTypeName = "LinkGetOnForceGo";
    static void Describe(engine::Schema& s);

    engine::Ref<LinkGetOnNotify> GetOnNotifyTarget;

    void OnReach(VoWork::VoAILerp* ai) override;
};

class LinkTransferEnd;

class LinkTransferStart : public LinkBase {
public:
    static constexpr std::string_view kTypeName = "LinkTransferStart";
    static void Describe(engine::Schema& s) { LinkBase::Describe(s); }

    engine::Ref<VoWork::TargetGroupBase> thisGroup;
    engine::Ref<VoWork::TargetGroupBase> minGroup;
    bool hasAngryTarget = false;
    engine::Ref<LinkTransferEnd> curTransferEnd;
    engine::Ref<VoWork::TargetBase> endTarget;
    std::vector<VoWork::TargetGroupBase*> randomList;

    void OnReach(VoWork::VoAILerp* ai) override;
    VoWork::TargetGroupBase* GetNextTargetGroup(VoWork::VoAILerp* ai);

protected:
    void Start() override;

private:
    engine::Routine Transfer(engine::Ref<VoWork::VoAILerp> ai);
    // Hands the agent to a free end waypoint of the group; false when there is none yet.
    bool TryHandOver(VoWork::VoAILerp* ai, VoWork::TargetGroupBase* group);
};

class LinkTransferEnd : public LinkBase {
public:
    static constexpr std::string_view kTypeName = "LinkTransferEnd";
    static void Describe(engine::Schema& s) { LinkBase::Describe(s); }

    bool IsSpawning = false;
    engine::Ref<AIPool> aiPool;
    VoWork::TargetEnum linkTargetGroupEnum = VoWork::TargetEnum::None;
    engine::Ref<VoWork::TargetBase> targetBase;
    engine::Ref<VoWork::TargetGroupBase> thisGroup;
    engine::Ref<VoWork::TargetGroupBase> minGroup;
    bool hasAngryTarget = false;
    std::vector<VoWork::TargetGroupBase*> randomList;

    void SpawnAI(VoWork::VoAILerp* ai);
    VoWork::TargetGroupBase* GetNextTargetGroup(VoWork::VoAILerp* ai);

protected:
    void OnEnable() override;

private:
    engine::Routine Spawn(engine::Ref<VoWork::VoAILerp> ai);
};
