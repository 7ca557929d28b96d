#pragma once
// The plain waypoint group (its children are waypoints) and its three
// specialised kinds: drive-away pick-up points, pick-up points and drop-off
// points. A group picks one waypoint for an agent and reserves it at once.
#include <string_view>
#include <vector>

#include "sim/waypoints/TargetGroupBase.h"

class TargetTakePoint;

namespace VoWork {

class TargetGroup : public TargetGroupBase {
public:
    static constexpr std::string_view kTypeName = "VoWork.TargetGroup";
    static void Describe(engine::Schema& s) { TargetGroupBase::Describe(s); }

    engine::Ref<VoAILerp> curAI;
    std::vector<TargetBase*> notFullTargetList;
    engine::Ref<TargetBase> curMinTarget;
    std::vector<TargetBase*> tmpTargetList;
    std::vector<TargetBase*> tmpMustPassTargetList;

    void AwakeManual() override;
    TargetBase* GetNextTarget(VoAILerp* ai, bool isCallbackAI) override;
    TargetBase* GetNextAngryTarget(VoAILerp* ai) override;
    bool IsLinkGroupFullAndMark(VoAILerp* ai) override;
    bool IsGroupFull() override;
    bool IsSelfGroupFull() override;
    bool IsDependConnectFull() override;
    int GetTotalAICount() override;
    int GetDependOnTargetListCount() override;
    int GetTargetListCount() override;
    bool HasActiveTargetIterat() override;

    virtual TargetBase* GetEmptyOrMinTarget(bool isCallbackAI);
    TargetBase* GetEmptyOrMinAngryTarget() { return GetEmptyOrMinTarget(false); }

    // Reserves a chosen waypoint (counts a queue's order; ForceEmpty keeps it free).
    static void Reserve(TargetBase* t);

protected:
    void Awake() override { AwakeManual(); }
    bool Chained() const { return HasNext() && DependOnNext; }
};

class TargetDriveAwayGroup : public TargetGroup {
public:
    static constexpr std::string_view kTypeName = "VoWork.TargetDriveAwayGroup";
    static void Describe(engine::Schema& s) { TargetGroup::Describe(s); }

    std::vector<TargetBase*> pairTargetList;
    engine::Ref<TargetBase> minTarget;

    TargetBase* GetEmptyOrMinTarget(bool isCallbackAI) override;
};

}  // namespace VoWork

class TargetTakeOnGroup : public VoWork::TargetGroup {
public:
    static constexpr std::string_view kTypeName = "TargetTakeOnGroup";
    static constexpr int kExecutionOrder = 100;
    static void Describe(engine::Schema& s) { VoWork::TargetGroup::Describe(s); }

    std::vector<VoWork::TargetBase*> targetList;
    engine::Ref<::TargetTakePoint> minTarget;

    // A pick-up point whose taken waypoint is free; leaving it marks that waypoint taken.
    VoWork::TargetBase* GetEmptyOrMinTarget(bool isCallbackAI) override;

private:
    std::vector<const VoWork::TargetBase*> hooked_;
};

class TargetTakeOffGroup : public VoWork::TargetGroup {
public:
    static constexpr std::string_view kTypeName = "TargetTakeOffGroup";
    static constexpr int kExecutionOrder = 100;
    static void Describe(engine::Schema& s) { VoWork::TargetGroup::Describe(s); }

    std::vector<VoWork::TargetBase*> targetList;
    engine::Ref<::TargetTakePoint> minTarget;

    // A drop-off point whose taken waypoint holds something; leaving it frees that waypoint.
    VoWork::TargetBase* GetEmptyOrMinTarget(bool isCallbackAI) override;

private:
    std::vector<const VoWork::TargetBase*> hooked_;
};
