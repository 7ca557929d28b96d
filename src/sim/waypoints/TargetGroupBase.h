#pragma once
// Waypoint groups and areas. A group names a set of waypoints (its children);
// an area names a set of groups (its children). Every group and area carries a
// TargetEnum name; an agent's route is a list of such names, turned into groups
// by the registry (VoPath) when the agent must go on.
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "sim/agents/AgentEnums.h"
#include "sim/waypoints/TargetEnum.h"

namespace VoWork {

class VoAILerp;
class TargetBase;
class TargetAreaBase;
class PropertySex;

#define SG_DEPEND_ON_PHASE_LIST(X) X(None, 0) X(Start, 1) X(Middle, 2) X(End, 3)
// A group's place in a dependency chain; the next group of the last node is the real destination.
enum class DependOnPhaseEnum : int { SG_DEPEND_ON_PHASE_LIST(SG_ENUM_MEMBER) };

class TargetGroupBase : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "VoWork.TargetGroupBase";
    static constexpr int kExecutionOrder = 70;
    static void Describe(engine::Schema& s);

    std::string Name;
    float Weight = 1;
    engine::Ref<TargetGroupBase> AngryTargetGroup;
    std::vector<engine::Ref<TargetGroupBase>> NextTargetGroupList;
    bool SelectFirst = false;
    bool SelectRandom = false;
    bool DependOnNext = false;
    DependOnPhaseEnum DependOnPhase = DependOnPhaseEnum::None;
    bool IsDriveAwayGroup = false;
    std::vector<engine::Ref<TargetBase>> TargetList;
    engine::Ref<TargetAreaBase> ParentArea;
    bool IsParentArea = false;
    bool IsQueue = false;
    bool IsArea = false;
    engine::Ref<PropertySex> SexProp;
    bool HasSex = false;
    VoAIPropertySex Sex = VoAIPropertySex::None;

    // ---- the virtual slots ----
    virtual void AwakeManual() = 0;
    virtual TargetBase* GetNextTarget(VoAILerp* ai, bool isCallbackAI) = 0;
    virtual TargetBase* GetNextAngryTarget(VoAILerp* ai) = 0;
    virtual bool IsLinkGroupFullAndMark(VoAILerp* ai) = 0;
    virtual bool IsGroupFull() = 0;
    virtual bool IsSelfGroupFull() = 0;
    virtual bool IsDependConnectFull() = 0;
    virtual int GetTotalAICount() = 0;
    virtual int GetDependOnTargetListCount() = 0;
    virtual int GetTargetListCount() = 0;
    virtual bool HasActiveTargetIterat() = 0;

    int TotalAICount() { return GetTotalAICount(); }
    int DependOnTargetListCount() { return GetDependOnTargetListCount(); }
    int TargetListCount() { return GetTargetListCount(); }
    bool IsFull() { return IsGroupFull(); }
    bool IsSelfFull() { return IsSelfGroupFull(); }
    bool IsDepenOnConnectFull() { return IsDependConnectFull(); }
    bool HasActiveTargetIteration() { return HasActiveTargetIterat(); }
    bool HasNext() const { return !NextTargetGroupList.empty(); }
    // The parsed name; retried (and logged) while it does not parse.
    TargetEnum TargetType();

    // True unless both the agent and the group have a sex and the two differ.
    static bool DoseSexMatch(VoAILerp* ai, TargetGroupBase* targetGroupBase);
    // The first group of the list with a different name that has agents, lists
    // this one as a next group and holds a free connect-full waypoint.
    bool DoseOtherGroupPriorityHigher(const std::vector<engine::Ref<TargetGroupBase>>& groupList,
                                      TargetGroupBase*& higherGroup);
    bool HasAIAndConnectFullEmpty(TargetGroupBase* firstGroup);
    void StartProperty();

    // One group out of a candidate list (least loaded, or at random); the result
    // is also left in `minGroup`. `skipSelfFull` is the stops' extra rule in random mode.
    static TargetGroupBase* ChooseGroup(VoAILerp* ai, const std::vector<engine::Ref<TargetGroupBase>>& candidates,
                                        bool random, bool checkActivity, bool skipSelfFull,
                                        engine::Ref<TargetGroupBase>& minGroup,
                                        std::vector<TargetGroupBase*>& scratch, const engine::Component* logOwner);

protected:
    void Start() override;

private:
    TargetEnum targetType_ = TargetEnum::None;
};

class TargetAreaBase : public TargetGroupBase {
public:
    static constexpr std::string_view kTypeName = "VoWork.TargetAreaBase";
    static constexpr int kExecutionOrder = 80;
    static void Describe(engine::Schema& s);

    bool CheckChildName = true;
    std::vector<engine::Ref<TargetGroupBase>> TargetGroupList;
    engine::Ref<TargetGroupBase> minGroup;
    std::vector<TargetGroupBase*> randomTGList;

    virtual TargetGroupBase* GetNextTargetGroup(VoAILerp* ai) = 0;

    void AwakeManual() override;
    bool IsLinkGroupFullAndMark(VoAILerp* ai) override;
    bool IsGroupFull() override;
    bool IsSelfGroupFull() override;
    bool IsDependConnectFull() override;
    int GetTotalAICount() override;
    int GetDependOnTargetListCount() override;

protected:
    void Awake() override;
    // The plain group's start (phase reset, queue test, sex filter) is not an area's.
    void Start() override {}
};

class TargetArea : public TargetAreaBase {
public:
    static constexpr std::string_view kTypeName = "VoWork.TargetArea";
    static void Describe(engine::Schema& s) { TargetAreaBase::Describe(s); }

    std::vector<TargetGroupBase*> randomList;

    TargetBase* GetNextTarget(VoAILerp* ai, bool isCallbackAI) override;
    TargetBase* GetNextAngryTarget(VoAILerp* ai) override;
    int GetTargetListCount() override;
    bool HasActiveTargetIterat() override;
    TargetGroupBase* GetNextTargetGroup(VoAILerp* ai) override;
    TargetGroupBase* GetLimitNextTargetGroup(const std::vector<int>& indexList);
};

}  // namespace VoWork

SG_ENUM_TRAITS(VoWork::DependOnPhaseEnum, SG_DEPEND_ON_PHASE_LIST, false);
