#pragma once
// The enumerations of the agents, and the visit-limit record of an agent model.
// The tool props (AIEquipPrefabEnum) are the scene's.
#include <string>

#include "core/EnumCache.h"
#include "core/EventArgs.h"
#include "data/state/AIEnum.h"
#include "engine/object/Schema.h"
#include "world/EffectEnums.h"

#define SG_VO_AI_TYPE_LIST(X) X(None, 0) X(Worker, 1) X(Car, 2) X(Customer, 3) X(SpecialCar, 4)
#define SG_AI_STATE_LIST(X) X(Waiting, 0) X(ToTarget, 1) X(ToRealPos, 2) X(ToNextPos, 3) X(None, 4)
#define SG_MOVE_STATE_LIST(X) X(None, 0) X(Walk, 1) X(Run, 2)
#define SG_AI_SEX_LIST(X) X(None, 0) X(Male, 1) X(Female, 2)
#define SG_TARGET_DIRECTION_LIST(X) X(XP, 0) X(XN, 1) X(ZP, 2) X(ZN, 3)

namespace VoWork {

// The category of an agent.
enum class VoAIType : int { SG_VO_AI_TYPE_LIST(SG_ENUM_MEMBER) };
// Where an agent is in its route.
enum class AIStateEnum : int { SG_AI_STATE_LIST(SG_ENUM_MEMBER) };
enum class MoveState : int { SG_MOVE_STATE_LIST(SG_ENUM_MEMBER) };
enum class VoAIPropertySex : int { SG_AI_SEX_LIST(SG_ENUM_MEMBER) };
// The object's right, left, forward and back axes.
enum class TargetDirectionEnum : int { SG_TARGET_DIRECTION_LIST(SG_ENUM_MEMBER) };

// How many times an agent may enter a group or area, by its name.
struct CanReachTimes {
    std::string TargetGroupOrArea;
    int Count = 0;
    static void Describe(engine::StructSchema<CanReachTimes>& s) {
        s.Field("TargetGroupOrArea", &CanReachTimes::TargetGroupOrArea).Field("Count", &CanReachTimes::Count);
    }
};

}  // namespace VoWork

SG_ENUM_TRAITS(VoWork::VoAIType, SG_VO_AI_TYPE_LIST, false);
SG_ENUM_TRAITS(VoWork::AIStateEnum, SG_AI_STATE_LIST, false);
SG_ENUM_TRAITS(VoWork::MoveState, SG_MOVE_STATE_LIST, false);
SG_ENUM_TRAITS(VoWork::VoAIPropertySex, SG_AI_SEX_LIST, false);
SG_ENUM_TRAITS(VoWork::TargetDirectionEnum, SG_TARGET_DIRECTION_LIST, false);
