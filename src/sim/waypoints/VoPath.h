/*
 * Keeps two lookup tables: waypoint groups by id in TargetGroupManager, and agent counters by
 * touch sign in VoPath. The first is filled by a walk over the scene, the second by counters that
 * register themselves in Start. VoPath fronts both and asks a counter for its number only when the
 * question comes. The weight components write a group's Weight instead, driven by unlock events,
 * and do not go through the registry. The bind and marker components carry scene data without
 * logic of their own.
 */
#pragma once
// The waypoint registry (VoPath, with the scene walker TargetGroupManager) and
// the small components of the network: group weight adjusters, robot-waypoint
// counters, connect states at start, markers.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/RunStatic.h"
#include "core/VoSingletonMono.h"
#include "engine/object/Component.h"
#include "engine/render/Camera.h"
#include "engine/util/OrderedMap.h"
#include "ui/TouchableSignEnum.h"
#include "world/EffectSeams.h"
#include "sim/waypoints/TargetEnum.h"
#include "sim/waypoints/TargetGroup.h"

namespace VoWork {

class VoAILerp;
class TargetBase;
class TargetGroupBase;
class TargetGroup;
class CheckRobotTargetsAICount;

using ::TouchableSignEnum;

class TargetGroupManager : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "VoWork.TargetGroupManager";
    static constexpr int kExecutionOrder = 90;

    // Filled by Walk with at most one group per id. VoPath reads it directly, so changes here show
    // in the next lookup.
    engine::OrderedMap<TargetEnum, engine::Ref<TargetGroupBase>> TargetGroupDic;
    // The first walk of this run's network has finished.
    bool Inited() const { return inited_; }

    // Walks the children of trans and adds their groups to the table; Start calls it with the
    // component's own transform.
    void InitTargetGroup(engine::Transform* trans);

protected:
    void Start() override;

private:
    void Walk(engine::Transform* t);
    engine::Ref<engine::Transform> transform_;
    // Set after the walk and never cleared, even if the walk found no group.
    bool inited_ = false;
};

// The registry answers the scene's touch signs for the robot waypoints (through
// the run's ServiceRobots seam, BindSimSeams).
class VoPath : public VoSingletonMono<VoPath>, public ServiceRobots {
public:
    static constexpr std::string_view kTypeName = "VoWork.VoPath";

    // The registry that started last in this run and still lives, or none.
    static VoPath* Started() { return started_->Get(); }

    // Keyed by the sign's enum value as an int. Entries are added by RegistCheckRobotCount and not
    // replaced by it.
    engine::OrderedMap<int, engine::Ref<CheckRobotTargetsAICount>> TouchableSignCheckRobotCountDic;
    // Stays within 0 to VoPathConfig::DropStartAICount as long as only the two methods below
    // change it.
    int DropStarAICount = 0;
    // Makes AddDropStarAICount return at once. It goes up one call after the count has reached its
    // limit, so a count of 60 can still come with false.
    bool IsDropStarAIFull = false;

    // May return null, and may search the world when nothing is cached yet.
    TargetGroupManager* TargetGroupMgr();
    TargetGroupBase* GetTargetGroup(TargetEnum targetEnum);
    static TargetEnum StringToTargetEnum(std::string_view enumStr);
    // True for a null-checked group that is a queue, or that has room while its connected
    // waypoints are in the state its phase asks for; null gives false.
    static bool DoseSwitchMinGroupByDependOnPhase(TargetGroupBase* targetGroup);
    void RegistCheckRobotCount(TouchableSignEnum signEnum, CheckRobotTargetsAICount* check);
    int GetRobotTargetsAICount(TouchableSignEnum signEnum) override;
    void AddDropStarAICount();
    // Also runs as the listener of the event of the same name; resets count and flag together
    // without a broadcast.
    void RestartAddDropStarAICount();

    // The main camera's view test of the agents: the point's viewport x and y both
    // lie within [-offset, 1 + offset]. True while the scene has no main camera.
    bool IsInMainCamera(engine::Vector3 worldPos, float offset);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Set in Start and cleared in OnDestroy only by the registry it points to.
    inline static RunStatic<engine::Ref<VoPath>, struct StartedVoPath> started_{};  // one per run
    engine::Ref<TargetGroupManager> targetGroupMgr_;
    // The main camera's view, taken once per frame.
    struct View {
        // No real frame number is expected to equal this value, so the first view test takes the
        // camera's data.
        uint64_t frame = ~0ull;
        bool ortho = true;
        engine::Vector3 position;
        // The inverse of the camera's rotation, which turns a world offset from the camera into
        // the camera's own axes.
        engine::Quaternion inverse;
        // Half the visible size in world units, used only for an orthographic camera; the width is
        // the height times the aspect.
        float halfHeight = 1, halfWidth = 1;
    } view_;
    // Kept across frames and looked up again when it is gone or inactive. While empty, the view
    // test answers true.
    engine::Ref<engine::Camera> camera_;
};

struct VoPathConfig {
    static constexpr engine::Vector3 MoneyBlastOffest{0, 2.81f, 0};
    // The highest value AddDropStarAICount counts up to.
    static constexpr int DropStartAICount = 60;
};

// The registered group's weight follows its waypoint count as its room's items unlock.
class WeightAdjustByTargetCount : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "VoWork.WeightAdjustByTargetCount";
    static void Describe(engine::Schema& s) {
        s.Field("ID", &WeightAdjustByTargetCount::ID)
            .Field("BaseWeight", &WeightAdjustByTargetCount::BaseWeight)
            .Field("LvUpWeight", &WeightAdjustByTargetCount::LvUpWeight);
    }
    // Compared with the unlocked item's id divided by 100, so one value covers a block of a
    // hundred item ids.
    int ID = 0;
    // The weight of a group without waypoints; LvUpWeight is added to it once per waypoint.
    float BaseWeight = 0;
    float LvUpWeight = 1;
    // Found on the same object in Start and not part of the described fields. While it is empty,
    // Apply does nothing.
    engine::Ref<TargetGroupBase> TGBase;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply();
    void OnUnlockItem(int itemId);
};

}  // namespace VoWork

class LvUpGroupWeight : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "LvUpGroupWeight";
    static constexpr int kExecutionOrder = 5;
    static void Describe(engine::Schema& s) {
        s.Field("ConsiderOtherGroups", &LvUpGroupWeight::ConsiderOtherGroups)
            .Field("ConsiderGroups", &LvUpGroupWeight::ConsiderGroups)
            .Field("LvUpWeight", &LvUpGroupWeight::LvUpWeight);
    }
    // Chooses whose waypoints are counted: those of ConsiderGroups when true, those of the group
    // on this object when false. The result goes to this object's group in both cases.
    bool ConsiderOtherGroups = false;
    // Read only when ConsiderOtherGroups is true. Empty references are skipped, and a group listed
    // twice counts twice.
    std::vector<engine::Ref<VoWork::TargetGroup>> ConsiderGroups;
    // Weight per counted waypoint. There is no base weight here, so a count of 0 gives weight 0.
    float LvUpWeight = 1;
    engine::Ref<VoWork::TargetGroupBase> TGBase;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply();
    void OnUnlockItem(int itemId);
};

namespace VoWork {

class CheckRobotTargetsAICount : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "VoWork.CheckRobotTargetsAICount";
    static void Describe(engine::Schema& s) {
        s.Field("SignType", &CheckRobotTargetsAICount::SignType).Field("Targets", &CheckRobotTargetsAICount::Targets);
    }
    // The key under which this counter registers. When two counters share a sign, only the first
    // to start is asked.
    TouchableSignEnum SignType = TouchableSignEnum::None;
    // Empty references are skipped. Each waypoint with an agent counts once, however many agents
    // it may have.
    std::vector<engine::Ref<TargetBase>> Targets;

    // The targets that hold an agent.
    int Count() const;

protected:
    void Start() override;
};

class TargetsAICounter : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "VoWork.TargetsAICounter";
    static void Describe(engine::Schema& s) { s.Field("TargetList", &TargetsAICounter::TargetList); }
    // May mix queues and plain waypoints: GetEmptyCount counts a queue by free positions and any
    // other waypoint as one place.
    std::vector<engine::Ref<TargetBase>> TargetList;
    int count = 0;
    int GetAICount();
    int GetEmptyCount();
};

// Has no data or behaviour; its presence on an object is all it can tell.
class VoPathNotRemove : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "VoWork.VoPathNotRemove";
};

// Links its object to one waypoint, for other code to read.
class BindTarget : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "VoWork.BindTarget";
    static void Describe(engine::Schema& s) { s.Field("Target", &BindTarget::Target); }
    engine::Ref<TargetBase> Target;
};

// The same kind of link as BindTarget, but to a whole group.
class BindTargetGroup : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "VoWork.BindTargetGroup";
    static void Describe(engine::Schema& s) { s.Field("TargetGroup", &BindTargetGroup::TargetGroup); }
    engine::Ref<TargetGroupBase> TargetGroup;
};

}  // namespace VoWork

class VoPathSetConnectState : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "VoPathSetConnectState";
    static void Describe(engine::Schema& s) {
        s.Field("TriggerByGuide", &VoPathSetConnectState::TriggerByGuide)
            .Field("ConnectFullList", &VoPathSetConnectState::ConnectFullList)
            .Field("ConnectEmptyList", &VoPathSetConnectState::ConnectEmptyList);
    }
    // When false, the flags are set once at start. When true, updates go on until the guide is no
    // longer needed.
    bool TriggerByGuide = false;
    std::vector<engine::Ref<VoWork::TargetBase>> ConnectFullList;
    // Applied after ConnectFullList, so it wins for a waypoint in both, and it alone is applied
    // again on updates.
    std::vector<engine::Ref<VoWork::TargetBase>> ConnectEmptyList;

protected:
    void Start() override;
    void Update() override;
};

