/*
 * Makes the customer flow's component types, and one shader look, known to the engine through a
 * single function that keeps no state of its own. Registration goes by C++ type, so a new
 * component takes both the include of its header and a line in the list. The concrete actions of
 * ActionBase.h, from ActionTriggerLeave to ActionDriveAway, stand in the same order as their
 * declarations there. Their bases, ActionBase and ActionConnectBase, are left out because they
 * have pure virtual methods and can't exist as components on their own.
 */
#include "sim/SimComponents.h"

#include "engine/nav/NavGraph.h"
#include "engine/nav/Seeker.h"
#include "engine/render/Renderer.h"
#include "sim/actions/ActionBase.h"
#include "sim/actions/AnimationActions.h"
#include "sim/actions/FeedbackActions.h"
#include "sim/actions/FlowActions.h"
#include "sim/actions/GarageActions.h"
#include "sim/actions/LvUpTarget.h"
#include "sim/agents/AIEquipmentsManager.h"
#include "sim/agents/PropertySex.h"
#include "sim/agents/TapSelectableCar.h"
#include "sim/agents/VoAILerp.h"
#include "sim/spawners/AIPool.h"
#include "sim/spawners/SpecialSpawners.h"
#include "sim/waypoints/BoardingLinks.h"
#include "sim/waypoints/LinkBase.h"
#include "sim/waypoints/TargetBase.h"
#include "sim/waypoints/TargetGates.h"
#include "sim/waypoints/TargetGroup.h"
#include "sim/waypoints/VoPath.h"

namespace VoWork {

// Returns nothing and checks nothing: a type left out of the list still compiles, and the gap
// shows only once a scene or template names it.
void RegisterSimComponents() {
    using engine::RegisterComponent;
    // The look is handed over as a function address under its string key. It lands in the run that
    // is bound at the time of the call, so the binding has to come first.
    engine::RegisterShaderLook("Car/Paint", &CarPaintLook);
    // Seeker and NavGraph are the two engine types in the list; the others come from the
    // simulation's own headers.
    RegisterComponent<engine::Seeker>();
    RegisterComponent<engine::NavGraph>();
    RegisterComponent<VoAILerp>();
    RegisterComponent<TapSelectableCar>();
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
    // ActionBase::OnInit adds a plain LinkBase to a waypoint object that has none, so this type
    // turns up in a running scene even where no data names it.
    RegisterComponent<LinkBase>();
    RegisterComponent<LinkSelector>();
    RegisterComponent<LinkRandomSelector>();
    RegisterComponent<LinkCarPoint>();
    RegisterComponent<LinkSpeedChange>();
    RegisterComponent<LinkGetOnNotify>();
    RegisterComponent<LinkGetOnWaiting>();
    RegisterComponent<LinkGetOnDestroy>();
    RegisterComponent<LinkGetOnForceGo>();
    RegisterComponent<LinkTransferStart>();
    RegisterComponent<LinkTransferEnd>();
    RegisterComponent<TargetGroupManager>();
    RegisterComponent<VoPath>();
    RegisterComponent<WeightAdjustByTargetCount>();
    RegisterComponent<LvUpGroupWeight>();
    RegisterComponent<CheckRobotTargetsAICount>();
    RegisterComponent<TargetsAICounter>();
    RegisterComponent<VoPathNotRemove>();
    // This BindTarget is a component type. TargetBase has a field of the same name, which
    // ActionDriveAway::Init writes; the two are separate things.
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
    // ActionDisableLeave and ActionConnectOccupy look for each other on their own object, and
    // ActionConnectLeave looks for both on its connected waypoints, so keep the three registered
    // together.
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
    RegisterComponent<LvUpTarget>();
    RegisterComponent<SharedAIPoolAuto>();
    RegisterComponent<LvUpAIPoolAuto>();
    RegisterComponent<AIPoolCarPoolInit>();
    RegisterComponent<AIPoolCreateCar>();
    RegisterComponent<AIPoolDynamicCreate>();
    RegisterComponent<CallBoard>();
    RegisterComponent<ActionCallAI>();
    RegisterComponent<ActionCallbackAI>();
    RegisterComponent<ActionSpawnAI>();
    RegisterComponent<ActionCheckLevel>();
    RegisterComponent<ActionMoveToSecialPos>();
    RegisterComponent<ActionFormatRotation>();
    RegisterComponent<ActionPersonMoveEnd>();
    RegisterComponent<ActionRotate>();
    RegisterComponent<ActionRotationChange>();
    RegisterComponent<ActionSpeedChange>();
    RegisterComponent<ActionSendEventMessage>();
    RegisterComponent<ActionSendMessage>();
    RegisterComponent<ActionSendStringMessage>();
    RegisterComponent<ActionTriggerAILeave>();
    RegisterComponent<ActionEffectDialog>();
    RegisterComponent<ActionEffectProperty>();
    // ActionConnectFrighten looks for WaypointProgress on its connected waypoints, and its error
    // message names this component when that lookup finds nothing.
    RegisterComponent<ActionEffectProgress>();
    RegisterComponent<ActionEffectTouchableSign>();
    RegisterComponent<ActionConnectTouchableProgress>();
    RegisterComponent<ActionEffectAngry>();
    RegisterComponent<ActionEffectFace>();
    RegisterComponent<ActionEffectMoneyBlast>();
    RegisterComponent<ActionEffectMoneyText>();
    RegisterComponent<ActionCarReachOrLeave>();
    RegisterComponent<ActionWorkerReachOrLeave>();
    RegisterComponent<ActionCarStatisticData>();
    RegisterComponent<ActionCustomerReachOrLeave>();
    RegisterComponent<ActionCarAnimate>();
    RegisterComponent<ActionSpawnStar>();
    RegisterComponent<ActionTriggerDialog>();
    RegisterComponent<ActionFwyReach>();
    RegisterComponent<ActionAIAnimate>();
    RegisterComponent<ActionConnectAnimate>();
    RegisterComponent<ActionAIEquip>();
    RegisterComponent<ActionEquipTrigger>();
    RegisterComponent<ActionActiveObject>();
    RegisterComponent<ActionAnimationTrigger>();
    RegisterComponent<ActionAudioPlayer>();
}

}  // namespace VoWork
