#pragma once
// The bus's ids whose arguments are the customer flow's agents and waypoints.
#include "core/EventManager.h"
#include "sim/agents/VoAILerp.h"
#include "sim/waypoints/TargetBase.h"

namespace Veltrix {

SG_EVENT_ARGS(VoPath_Area2_Trigger, VoWork::VoAILerp*);
SG_EVENT_ARGS(VoPath_Area3_Trigger, VoWork::VoAILerp*);
SG_EVENT_ARGS(RoomAI_Move_To_Target, int, VoWork::TargetBase*);

}  // namespace Veltrix

SG_BUS_ARG_TEXT(VoWork::VoAILerp*, "VoAILerp");
SG_BUS_ARG_TEXT(VoWork::TargetBase*, "TargetBase");
