/*
 * Declares actions that the waypoint system finds by kTypeName and fills from saved data through
 * Describe, after which Init binds them to the moments they answer to. The reach and leave
 * overrides are mostly thin and forward to one private helper per class, with the agent as
 * argument. Members absent from Describe are working state, filled at Init or while the action
 * runs. ActionConnectAnimate depends on ActionAIAnimate, whose connect methods it calls for agents
 * at other waypoints.
 */
#pragma once
// Waypoint actions that act out what happens at a waypoint: animation triggers
// on the agent (at random, optionally by sex), a particle or child object of the
// agent switched on or off, the animations of other waypoints' agents, hand
// props, a car's animated part, scene animations and equipment by id, and a
// positional sound.
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Effects.h"
#include "engine/util/OrderedMap.h"
#include "sim/actions/ActionBase.h"
#include "sim/actions/GarageActions.h"
#include "sim/waypoints/WaypointActions.h"
#include "world/EffectEnums.h"


// One list feeds both the enum and its traits, so a new entry is added here only. The values are
// written out, which keeps them stable when entries are reordered.
#define SG_ANIM_TYPE_LIST(X) X(None, 0) X(Animator, 1) X(Particle, 2) X(ChildObject, 3)
enum class AnimTypeEnum : int { SG_ANIM_TYPE_LIST(SG_ENUM_MEMBER) };
SG_ENUM_TRAITS(AnimTypeEnum, SG_ANIM_TYPE_LIST, false);

// Both is compared as a value of its own, with ==, and not used as a bit mask of Reach and Leave.
#define SG_ANIM_TRIGGER_LIST(X) X(None, 0) X(Reach, 1) X(Leave, 2) X(Both, 3)
enum class AnimTriggerEnum : int { SG_ANIM_TRIGGER_LIST(SG_ENUM_MEMBER) };
SG_ENUM_TRAITS(AnimTriggerEnum, SG_ANIM_TRIGGER_LIST, false);

// Animates the agent itself in one of two ways: by setting a trigger on its animator, or by
// showing and hiding a child object found under it. AnimType selects the way and decides which of
// the fields below count.
class ActionAIAnimate : public VoWork::ActionBase, public VoWork::WaypointAnimation {
public:
    static constexpr std::string_view kTypeName = "ActionAIAnimate";
    static void Describe(engine::Schema& s);

    // Fired only by a connected animation of another waypoint (saved as "TriggerByConnect").
    bool triggerByConnect = false;
    // Slash-separated path below the agent, used for Particle and ChildObject.
    std::string AnimPath;
    AnimTypeEnum AnimType = AnimTypeEnum::None;
    AnimTriggerEnum TriggerTiming = AnimTriggerEnum::None;
    // Apply to Particle and ChildObject only; Animator uses the trigger lists instead.
    VoWork::AnimTriggerState ReachTriggerState = VoWork::AnimTriggerState::None;
    VoWork::AnimTriggerState LeaveTriggerState = VoWork::AnimTriggerState::None;
    engine::Ref<engine::Animator> animator;
    // One entry is drawn at random each time, so repeating a name in a list makes it more likely.
    std::vector<std::string> ReachTriggers, LeaveTriggers;
    // The lists by sex are used only when this is set, the agent's HasSex is set and its Sex is
    // not None.
    bool AIHasSex = false;
    std::vector<std::string> MaleReachTriggers, FemaleReachTriggers, MaleLeaveTriggers, FemaleLeaveTriggers;
    engine::Ref<engine::ParticleSystem> particle;
    engine::Vector3 Offset;
    // Factors per axis on the child's local scale, used when it is shown; 1 leaves an axis as it
    // is.
    float ScaleX = 1, ScaleY = 1, ScaleZ = 1;
    engine::Vector3 originOffect, originScale;
    engine::Ref<engine::GameObject> goAnim;
    // Derived from AnimPath by InitParticleOrObjectPath. Code that changes AnimPath afterwards
    // must call that method again, or lookups keep using the old pieces.
    std::vector<std::string> splitPath;
    std::string prevPath, headPath, midPath, endPath;
    bool hasPrevPath = false;
    int pathCount = 0;
    // When set, agents whose FrightenCount is 0 or less are passed over, except in connected
    // calls.
    bool ConsiderFrightenCount = false;
    // One-time pass set by ReachByConnect and LeaveByConnect just before they call Animate.
    bool dontNeedCheckCount = false;

    bool TriggerByConnect() const override { return triggerByConnect; }
    void Init() override;
    void ReachAction(VoWork::VoAILerp* ai) override { Animate(ai, false); }
    void LeaveAction(VoWork::VoAILerp* ai) override { Animate(ai, true); }
    void ReachByConnect(VoWork::VoAILerp* ai);
    void LeaveByConnect(VoWork::VoAILerp* ai);
    void ProcessParticleOrObjectAnim(VoWork::VoAILerp* ai, bool isLeave);
    engine::GameObject* FindAnimTarget(VoWork::VoAILerp* ai);
    static engine::GameObject* FindDirectChild(engine::GameObject* parent, std::string_view name);
    static engine::GameObject* FindChildByPath(engine::GameObject* parent, std::string_view path);
    void InitParticleOrObjectPath();

private:
    void Animate(VoWork::VoAILerp* ai, bool isLeave);
};

// Runs the flagged animations of the waypoints in ConnectTargets when its own connect event fires.
class ActionConnectAnimate : public VoWork::ActionConnectBase {
public:
    static constexpr std::string_view kTypeName = "ActionConnectAnimate";
    static void Describe(engine::Schema& s);

    VoWork::TriggerTimeEnum TriggerTime = VoWork::TriggerTimeEnum::None;
    // Animations per target, split by moment. A component with timing Both is listed in each map.
    engine::OrderedMap<engine::Ref<VoWork::TargetBase>, std::vector<engine::Ref<ActionAIAnimate>>> reachTargetAnimatesDic,
        leaveTargetAnimatesDic;

    void Init() override;
    void ConnectReachAction(VoWork::VoAILerp* ai) override;
    void ConnectLeaveAction(VoWork::VoAILerp* ai) override;
    void ReachConnectAnimate();
    void LeaveConnectAnimate();
};

class ActionAIEquip : public VoWork::ActionBase {
public:
    static constexpr std::string_view kTypeName = "ActionAIEquip";
    static void Describe(engine::Schema& s);

    VoWork::AIEquipTargetEnum EquipTarget = VoWork::AIEquipTargetEnum::None;
    VoWork::AIEquipPrefabEnum EquipType = VoWork::AIEquipPrefabEnum::None;

    // Always binds both moments, so a prop put on at arrival is put down at departure.
    void Init() override {
        BindReach();
        BindLeave();
    }
    void ReachAction(VoWork::VoAILerp* ai) override;
    void LeaveAction(VoWork::VoAILerp* ai) override;
};

class ActionEquipTrigger : public VoWork::ActionBase {
public:
    static constexpr std::string_view kTypeName = "ActionEquipTrigger";
    static void Describe(engine::Schema& s);

    // Key sent with the show and hide events; it is the only thing listeners get to tell one piece
    // of equipment from another.
    int ID = 0;

    void Init() override {
        BindReach();
        BindLeave();
    }
    void ReachAction(VoWork::VoAILerp* ai) override;
    void LeaveAction(VoWork::VoAILerp* ai) override;
};

class ActionActiveObject : public VoWork::ActionBase {
public:
    static constexpr std::string_view kTypeName = "ActionActiveObject";
    static void Describe(engine::Schema& s);

    // The state to apply, whichever of reach or leave sets it off.
    bool show = false;
    VoWork::TriggerTimeEnum TriggerTime = VoWork::TriggerTimeEnum::Leave;

    void Init() override { BindByTriggerTime(TriggerTime, false); }
    void ReachAction(VoWork::VoAILerp* ai) override { Switch(ai); }
    void LeaveAction(VoWork::VoAILerp* ai) override { Switch(ai); }

private:
    void Switch(VoWork::VoAILerp* ai);
};

class ActionAnimationTrigger : public VoWork::ActionBase {
public:
    static constexpr std::string_view kTypeName = "ActionAnimationTrigger";
    static void Describe(engine::Schema& s);

    int ID = 0;
    VoWork::TriggerTimeEnum TriggerTime = VoWork::TriggerTimeEnum::None;
    AnimTypeEnum AnimType = AnimTypeEnum::None;
    // Read only for Particle and ChildObject; Animator ignores it.
    VoWork::AnimTriggerState TriggerState = VoWork::AnimTriggerState::None;

    void Init() override { BindByTriggerTime(TriggerTime, true); }
    void ReachAction(VoWork::VoAILerp* ai) override { Fire(ai); }
    void LeaveAction(VoWork::VoAILerp* ai) override { Fire(ai); }
    // Sends the event without an agent check; Fire does that check for reach and leave.
    void SendMessage();

protected:
    void OnDisable() override;

private:
    void Fire(VoWork::VoAILerp* ai);
};

class ActionAudioPlayer : public VoWork::ActionBase {
public:
    static constexpr std::string_view kTypeName = "ActionAudioPlayer";
    static void Describe(engine::Schema& s);

    VoWork::TriggerTimeEnum TriggerTime = VoWork::TriggerTimeEnum::None;
    int ID = 0;
    // A fraction from 0 to 1, not a number out of 100.
    float ShowPercent = 1;
    float minDistance = 1;
    float maxDistance = 50;

    void Init() override;
    void ReachAction(VoWork::VoAILerp* ai) override { Play(ai); }
    void LeaveAction(VoWork::VoAILerp* ai) override { Play(ai); }
    void PlayAudio();

private:
    void Play(VoWork::VoAILerp* ai);
};
