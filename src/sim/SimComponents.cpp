#include "sim/SimComponents.h"

#include "engine/nav/NavGraph.h"
#include "engine/nav/Seeker.h"
#include "sim/actions/ActionBase.h"
#include "sim/agents/AIEquipmentsManager.h"
#include "sim/agents/PropertySex.h"
#include "sim/agents/VoAILerp.h"
#include "sim/spawners/AIPool.h"
#include "sim/waypoints/LinkBase.h"
#include "sim/waypoints/TargetBase.h"
#include "sim/waypoints/TargetGates.h"
#include "sim/waypoints/TargetGroup.h"
#include "sim/waypoints/VoPath.h"

namespace VoWork {

void RegisterSimComponents() {
    using engine::RegisterComponent;
    RegisterComponent<engine::Seeker>();
    RegisterComponent<engine::NavGraph>();
    RegisterComponent<VoAILerp>();
    RegisterComponent<PropertySex>();
    RegisterComponent<AIEquipmentsManager>();
    RegisterComponent<TargetGroup>();
    RegisterComponent<TargetDriveAwayGroup>();
    RegisterComponent<TargetTakeOnGroup>();
    RegisterComponent<TargetTakeOffGroup>();
    RegisterComponent<TargetArea>();
    RegisterComponent<TargetPoint>();
    RegisterComponent<TargetCarPoint>();
    RegisterComponent<TargetTakePoint>();
    RegisterComponent<TargetQueue>();
    RegisterComponent<LinkBase>();
    RegisterComponent<LinkSelector>();
    RegisterComponent<LinkRandomSelector>();
    RegisterComponent<LinkCarPoint>();
    RegisterComponent<LinkSpeedChange>();
    RegisterComponent<TargetGroupManager>();
    RegisterComponent<VoPath>();
    RegisterComponent<WeightAdjustByTargetCount>();
    RegisterComponent<LvUpGroupWeight>();
    RegisterComponent<CheckRobotTargetsAICount>();
    RegisterComponent<TargetsAICounter>();
    RegisterComponent<VoPathNotRemove>();
    RegisterComponent<BindTarget>();
    RegisterComponent<BindTargetGroup>();
    RegisterComponent<VoPathSetConnectState>();
    RegisterComponent<UnlockTarget>();
    RegisterComponent<LockTarget>();
    RegisterComponent<ActionTriggerLeave>();
    RegisterComponent<ActionADTriggerLeave>();
    RegisterComponent<ActionEventTriggerLeave>();
    RegisterComponent<ActionSpecialEventTrigger>();
    RegisterComponent<ActionDynamicUnlockTarget>();
    RegisterComponent<ActionDynamicLeave>();
    RegisterComponent<ActionDisableLeave>();
    RegisterComponent<ActionConnectOccupy>();
    RegisterComponent<ActionConnectLeave>();
    RegisterComponent<ActionConnectFrighten>();
    RegisterComponent<ActionConnectDestroy>();
    RegisterComponent<ActionDestroy>();
    RegisterComponent<ActionDriveAway>();
    RegisterComponent<AIPool>();
    RegisterComponent<AIPoolAuto>();
    RegisterComponent<AIPoolAutoNeedCondition>();
    RegisterComponent<AIPoolAutoTrigger>();
    RegisterComponent<AITargetDic>();
}

}  // namespace VoWork
