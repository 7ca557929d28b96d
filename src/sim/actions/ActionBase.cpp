/*
 * Carries out what a waypoint does when an agent arrives or departs. OnEnable finds the waypoint;
 * Start goes through OnInit, which secures a LinkBase before the subclass's Init adds callbacks to
 * its lists. The holds stop the selector's timer, remember the arriving agent in curAI and call
 * OnLeave from an event. Three actions work as a group: ActionDisableLeave freezes a departing
 * agent, ActionConnectOccupy force-occupies connected waypoints, and ActionConnectLeave later
 * resumes the agent and lifts the occupation. The rest frighten agents or take them out of the
 * scene.
 */
#include "sim/actions/ActionBase.h"

#include <algorithm>

#include "data/config/GameConfig.h"
#include "engine/loop/Clock.h"
#include "engine/util/Log.h"
#include "sim/LogNames.h"
#include "sim/SimEvents.h"
#include "sim/agents/VoAILerp.h"
#include "sim/waypoints/LinkBase.h"
#include "sim/waypoints/TargetBase.h"
#include "sim/waypoints/TargetGroupBase.h"

using Veltrix::EventManager;
using Veltrix::EventType;
using VoWork::AIStateEnum;
using VoWork::ParentSlashName;
using VoWork::TargetBase;
using VoWork::TriggerTimeEnum;
using VoWork::VoAILerp;

namespace {

bool Contains(const std::vector<VoWork::AIEnum>& list, VoWork::AIEnum kind) {
    return std::find(list.begin(), list.end(), kind) != list.end();
}

}  // namespace

namespace VoWork {

void ActionBase::Describe(engine::Schema& s) {
    s.Field("SpecifyAIList", &ActionBase::SpecifyAIList).Field("ExcludeAIList", &ActionBase::ExcludeAIList);
}

// Overrides call this before they add their listeners, because the event handlers read Target. A
// missing waypoint is only logged and the action stays enabled, so later code has to test Target.
void ActionBase::OnEnable() {
    Tr = transform();
    Target = GetComponent<TargetBase>();
    if (!Target)
        engine::Log::Error(ParentSlashName(gameObject()) + " 未找到 TargetPoint 或 TargetQueue 组件，请添加！");
}

// Link must be set before Init runs: the Bind methods do nothing without it, and the action would
// never hear of an agent.
void ActionBase::OnInit() {
    Tr = transform();
    Link = GetComponent<LinkBase>();
    if (!Link) Link = gameObject()->AddComponent<LinkBase>();
    // The first child carries the effects if the object has children, otherwise the object itself
    // does.
    EffectRoot = gameObject()->childCount() > 0 ? gameObject()->GetChild(0)->transform() : transform();
    Init();
}

// Both lists empty lets every agent through. With SpecifyAIList {A}, an agent of kind B fails;
// with {A, None} it passes this first test but can still be turned down by ExcludeAIList. With
// ExcludeAIList {B}, kind B fails; with {B, None} it passes. A null agent fails, so callers may
// use the agent once this has returned true.
bool ActionBase::CheckAIEnum(VoAILerp* ai) const {
    if (!ai) return false;
    if (!SpecifyAIList.empty() && !Contains(SpecifyAIList, ai->AIName) && !Contains(SpecifyAIList, AIEnum::None))
        return false;
    return ExcludeAIList.empty() || !Contains(ExcludeAIList, ai->AIName) || Contains(ExcludeAIList, AIEnum::None);
}

// ReachAction is virtual, so the delegate made from the base's method runs the subclass's
// override.
void ActionBase::BindReach() {
    if (Link) Link->ReachAction.Add(engine::Delegate<VoAILerp*>::Bind(this, &ActionBase::ReachAction));
}

void ActionBase::BindLeave() {
    if (Link) Link->LeaveAction.Add(engine::Delegate<VoAILerp*>::Bind(this, &ActionBase::LeaveAction));
}

// Both binds the two lists only when threeWay is true; with threeWay false it binds nothing. None,
// Always and Destroy bind nothing in either form.
void ActionBase::BindByTriggerTime(TriggerTimeEnum time, bool threeWay) {
    if (time == TriggerTimeEnum::Reach) BindReach();
    else if (time == TriggerTimeEnum::Leave) BindLeave();
    else if (time == TriggerTimeEnum::Both && threeWay) {
        BindReach();
        BindLeave();
    }
}

::LinkSelector* ActionBase::Selector() const { return GetComponent<::LinkSelector>(); }

void ActionConnectBase::Describe(engine::Schema& s) {
    ActionBase::Describe(s);
    s.Field("ConnectTargets", &ActionConnectBase::ConnectTargets);
}

// Binds ConnectReachAction instead of ReachAction, which ActionConnectBase leaves empty.
void ActionConnectBase::BindConnectReach() {
    if (Link) Link->ReachAction.Add(engine::Delegate<VoAILerp*>::Bind(this, &ActionConnectBase::ConnectReachAction));
}

void ActionConnectBase::BindConnectLeave() {
    if (Link) Link->LeaveAction.Add(engine::Delegate<VoAILerp*>::Bind(this, &ActionConnectBase::ConnectLeaveAction));
}

// Both meets the two conditions and binds both lists, with no threeWay switch as in
// BindByTriggerTime.
void ActionConnectBase::BindConnectByTriggerTime(TriggerTimeEnum time) {
    if (time == TriggerTimeEnum::Reach || time == TriggerTimeEnum::Both) BindConnectReach();
    if (time == TriggerTimeEnum::Leave || time == TriggerTimeEnum::Both) BindConnectLeave();
}

}  // namespace VoWork

// ---------------------------------------------------------------- holds

namespace {

// Holds keep the stop's timer from running: only their event ends the stop.
LinkSelector* HoldSelector(VoWork::ActionBase& a) {
    auto* s = a.GetComponent<LinkSelector>();
    // ActionDynamicUnlockTarget writes the same flag, so on a shared object its event can set this
    // timer running again.
    if (s) s->ForbidenUpdate = true;
    return s;
}

}  // namespace

void ActionTriggerLeave::Describe(engine::Schema& s) {
    ActionBase::Describe(s);
    s.Field("EventName", &ActionTriggerLeave::EventName).Field("isDynamicTargetGroup", &ActionTriggerLeave::isDynamicTargetGroup);
}

// Without a selector the agent is still remembered on arrival, but TriggerLeave then has nothing
// to release it with.
void ActionTriggerLeave::Init() {
    selector = HoldSelector(*this);
    if (selector) selector->DynamicTargetGroup = isDynamicTargetGroup;
    BindReach();
}

// EventName comes from the scene's data, so the compiler can't check that the chosen event carries
// a VoAILerp pointer as this delegate expects.
void ActionTriggerLeave::OnEnable() {
    ActionBase::OnEnable();
    EventManager::Instance().AddListener(EventName, engine::Delegate<VoAILerp*>::Bind(this, &ActionTriggerLeave::TriggerLeave));
}

// Removal builds an equal delegate from the same object and method; both have to match what
// OnEnable added.
void ActionTriggerLeave::OnDisable() {
    EventManager::Instance().RemoveListener(EventName, engine::Delegate<VoAILerp*>::Bind(this, &ActionTriggerLeave::TriggerLeave));
}

// The event names an agent, and only the one remembered here is released; others holding on the
// same event ignore it. curAI keeps its value after a leave, so the Target->AI test turns down an
// event that comes while the waypoint has no agent.
void ActionTriggerLeave::TriggerLeave(VoAILerp* ai) {
    if (!Target || !Target->AI || !curAI || curAI.Get() != ai || !selector) return;
    selector->OnLeave(curAI.Get());
}

void ActionADTriggerLeave::Describe(engine::Schema& s) {
    ActionBase::Describe(s);
    s.Field("EventName", &ActionADTriggerLeave::EventName).Field("ID", &ActionADTriggerLeave::ID);
}

void ActionADTriggerLeave::Init() {
    selector = HoldSelector(*this);
    BindReach();
}

void ActionADTriggerLeave::OnEnable() {
    ActionBase::OnEnable();
    EventManager::Instance().AddListener(EventName, engine::Delegate<bool, int>::Bind(this, &ActionADTriggerLeave::TriggerLeave));
}

void ActionADTriggerLeave::OnDisable() {
    EventManager::Instance().RemoveListener(EventName,
                                             engine::Delegate<bool, int>::Bind(this, &ActionADTriggerLeave::TriggerLeave));
}

// Besides remembering the agent, this announces the stop: the broadcast carries ID, and its event
// is derived from the one being waited for.
void ActionADTriggerLeave::ReachAction(VoAILerp* ai) {
    curAI = ai;
    ai->PlayAnimIdel();
    const int e = static_cast<int>(EventName);
    // The three listed values map to the event ten higher, so 2013 broadcasts 2023. Any other
    // EventName falls back to AD_ShowICon_Car. Renumbering EventType would break this mapping
    // without a compile error.
    const EventType icon = (e == 2012 || e == 2013 || e == 2014) ? static_cast<EventType>(e + 10) : EventType::AD_ShowICon_Car;
    EventManager::Instance().Broadcast(icon, ID);
}

void ActionADTriggerLeave::TriggerLeave(bool, int) {
    if (!Target || !Target->AI || !curAI || !selector) return;
    selector->OnLeave(curAI.Get());
}

void ActionEventTriggerLeave::Init() {
    selector = HoldSelector(*this);
    BindReach();
}

void ActionEventTriggerLeave::OnEnable() {
    ActionBase::OnEnable();
    EventManager::Instance().AddListener<EventType::Trigger_Leave_By_RoomID>(this, &ActionEventTriggerLeave::TriggerLeave);
}

void ActionEventTriggerLeave::OnDisable() {
    EventManager::Instance().RemoveListener<EventType::Trigger_Leave_By_RoomID>(this, &ActionEventTriggerLeave::TriggerLeave);
}

// Spends a release that came before the agent. The count goes down before OnLeave, so a call that
// comes back here from inside it sees the new value.
void ActionEventTriggerLeave::ReachAction(VoAILerp* ai) {
    curAI = ai;
    if (triggerLeaveCount > 0 && selector) {
        --triggerLeaveCount;
        selector->OnLeave(ai);
    }
}

// An event for this room that finds no agent to release is saved up. Two events at an empty stop
// give a count of 2: the next two agents leave on arrival and the third is held until another
// event.
void ActionEventTriggerLeave::TriggerLeave(int roomId) {
    if (!Target || roomId != Target->RoomID) return;
    if (Target->AI && curAI && selector) selector->OnLeave(curAI.Get());
    else ++triggerLeaveCount;
}

void ActionSpecialEventTrigger::Describe(engine::Schema& s) {
    ActionBase::Describe(s);
    s.Field("EventType", &ActionSpecialEventTrigger::EventType);
}

void ActionSpecialEventTrigger::Init() {
    selector = HoldSelector(*this);
    BindReach();
}

void ActionSpecialEventTrigger::OnEnable() {
    ActionBase::OnEnable();
    // Inside this class EventType means the field, which hides the enum of that name; the enum
    // therefore needs its Veltrix prefix below.
    EventManager::Instance().AddListener(EventType, engine::Delegate<>::Bind(this, &ActionSpecialEventTrigger::LeaveByEvent));
}

void ActionSpecialEventTrigger::OnDisable() {
    EventManager::Instance().RemoveListener(EventType, engine::Delegate<>::Bind(this, &ActionSpecialEventTrigger::LeaveByEvent));
}

// The event has no arguments, so whichever agent is remembered here is the one released.
void ActionSpecialEventTrigger::LeaveByEvent() {
    if (!Target || !Target->AI || !curAI || !selector) return;
    selector->OnLeave(curAI.Get());
    // Reached only after the agent has been sent off; an event turned down by the tests above
    // leaves the flag as it was.
    if (EventType == Veltrix::EventType::AI_VIP_Car_Leave) GameConfig::IsInVIPCarEvent = false;
}

// Doesn't go through HoldSelector: the timer runs normally until an event locks it.
void ActionDynamicUnlockTarget::Init() { selector = GetComponent<LinkSelector>(); }

void ActionDynamicUnlockTarget::OnEnable() {
    ActionBase::OnEnable();
    EventManager::Instance().AddListener<EventType::VoPath_Dynamic_Unlock_Target>(this, &ActionDynamicUnlockTarget::OnUnlock);
}

void ActionDynamicUnlockTarget::OnDisable() {
    EventManager::Instance().RemoveListener<EventType::VoPath_Dynamic_Unlock_Target>(this,
                                                                                     &ActionDynamicUnlockTarget::OnUnlock);
}

// The second argument true stops the timer and false lets it run. For a waypoint with RoomID 3,
// (3, true) locks it, (3, false) unlocks it and (4, true) is ignored.
void ActionDynamicUnlockTarget::OnUnlock(int roomId, bool locked) {
    if (Target && roomId == Target->RoomID && selector) selector->ForbidenUpdate = locked;
}

void ActionDynamicLeave::Describe(engine::Schema& s) {
    ActionBase::Describe(s);
    s.Field("isDynamicTargetGroup", &ActionDynamicLeave::isDynamicTargetGroup);
}

// Sets the selector's flag once and binds nothing. Unlike ActionTriggerLeave, it leaves the timer
// running.
void ActionDynamicLeave::Init() {
    selector = GetComponent<LinkSelector>();
    if (selector) selector->DynamicTargetGroup = isDynamicTargetGroup;
}

// ---------------------------------------------------------------- disabled leave

void ActionDisableLeave::Describe(engine::Schema& s) {
    ActionBase::Describe(s);
    s.Field("ConsiderFrightenCount", &ActionDisableLeave::ConsiderFrightenCount);
}

// Looks up its partners on the same object once. The has flags and the copy of
// ConsiderFrightenCount are taken here, so later changes to the partners don't reach them.
void ActionDisableLeave::Init() {
    selector = GetComponent<LinkSelector>();
    hasSelector = static_cast<bool>(selector);
    BindReach();
    BindLeave();
    connectFrighten = GetComponent<ActionConnectFrighten>();
    hasConnectFrighten = static_cast<bool>(connectFrighten);
    connectOccupy = GetComponent<ActionConnectOccupy>();
    hasConnectOccupy = static_cast<bool>(connectOccupy);
    if (connectOccupy) isConnectOccupyCondiderFrighten = connectOccupy->ConsiderFrightenCount;
}

// With the option off, any agent qualifies. With it on, a FrightenCount of 0 fails and 1 or more
// passes. The agent must not be null, so callers run CheckAIEnum first.
bool ActionDisableLeave::ConsidersCount(VoAILerp* ai) const { return !ConsiderFrightenCount || ai->FrightenCount > 0; }

// Marks the occupier on this object as in use, so that another occupier sharing its targets
// doesn't free them in ReleaseOccupy. Release takes the mark away.
void ActionDisableLeave::ReachAction(VoAILerp* ai) {
    curAI = ai;
    if (CheckAIEnum(ai) && connectOccupy && isConnectOccupyCondiderFrighten && ConsidersCount(ai))
        connectOccupy->IsOtherUsing = true;
}

// Lets the departure happen, then takes it back: the agent claims LastTarget again, gives up the
// places it had taken ahead and stands still. It stays so until ContinueLeave finds it a way on.
void ActionDisableLeave::LeaveAction(VoAILerp* ai) {
    curAI = ai;
    if (!CheckAIEnum(ai) || !ConsidersCount(ai)) return;
    if (TargetBase* last = ai->LastTarget.Get()) {
        last->OccupyTarget();
        last->NotRealeaseAITemp = true;
        last->AI = ai;
    }
    if (TargetBase* next = ai->curTarget.Get()) next->ReleaseTarget();
    if (TargetBase* dep = ai->DependOnTarget.Get()) dep->ReleaseTarget();
    // Set along with canMove so that the selector doesn't start the agent moving again while it is
    // held; Release lifts both.
    if (selector) selector->ForbidenSetCanMoveTrue = true;
    ai->canMove = false;
}

void ActionDisableLeave::ContinueLeave() { engine::StartRoutine(this, Continue()); }

// Undoes LeaveAction once a destination is found. The waypoint is freed, the occupier's mark is
// cleared, and the selector's ban is lifted before canMove is turned on.
void ActionDisableLeave::Release(VoAILerp* ai) {
    if (TargetBase* last = ai->LastTarget.Get()) last->ReleaseTarget();
    if (connectOccupy && isConnectOccupyCondiderFrighten) connectOccupy->IsOtherUsing = false;
    if (selector) selector->ForbidenSetCanMoveTrue = false;
    ai->canMove = true;
    ai->PlayAnimZou();
}

// Looks for a destination in up to three stages: one try at once, one by way of the angry group,
// then a try each second. AIState reading ToTarget after a move call means that the try succeeded.
engine::Routine ActionDisableLeave::Continue() {
    // ContinueLeaveAndReleaseOccupy starts this routine before it frees the occupied waypoints.
    // Waiting a frame lets the first try see them free.
    co_await engine::NextFrame();
    // A copy, because a later arrival overwrites curAI while this routine is still waiting.
    engine::Ref<VoAILerp> agent = curAI;
    if (!agent || !CheckAIEnum(agent.Get())) co_return;
    agent->MoveToLastTarget(false, false);
    if (agent->AIState == AIStateEnum::ToTarget) {
        Release(agent.Get());
        co_return;
    }
    TargetBase* last = agent->LastTarget.Get();
    auto* lastSelector = last ? last->GetComponent<LinkSelector>() : nullptr;
    // An angry agent is sent to its group's angry target, if there is one, by inserting that type
    // as the next step. This branch ends the routine whether or not the move succeeds, so the
    // retries below serve the other agents.
    if (lastSelector && lastSelector->CheckAngry()) {
        VoWork::TargetGroupBase* group = last->Group.Get();
        if (group && group->AngryTargetGroup) agent->InsertNextTarget(group->AngryTargetGroup->TargetType());
        // The queue position belonged to the line being left and must not carry over to the next
        // move.
        if (Target && Target->Group && Target->Group->IsQueue) agent->QueueIndex = 0;
        agent->MoveToNextTarget(false, false);
        if (agent->AIState == AIStateEnum::ToTarget) Release(agent.Get());
        else
            engine::Log::Info(ParentSlashName(gameObject()) + " 上的 ActionDisableLeave 组件中，WaitingAngryAction 方法，无目的地可去！");
        co_return;
    }
    engine::WaitForSeconds second(1);
    while (agent) {
        co_await second;
        // The agent can be destroyed during the wait, so it is tested again before use.
        if (!agent) co_return;
        agent->MoveToLastTarget(false, false);
        if (agent->AIState == AIStateEnum::ToTarget) {
            Release(agent.Get());
            co_return;
        }
    }
}

// ---------------------------------------------------------------- occupancy

void ActionConnectOccupy::Describe(engine::Schema& s) {
    ActionConnectBase::Describe(s);
    s.Field("ConsiderFrightenCount", &ActionConnectOccupy::ConsiderFrightenCount);
}

void ActionConnectOccupy::Init() {
    connectFrighten = GetComponent<ActionConnectFrighten>();
    hasConnectFrighten = static_cast<bool>(connectFrighten);
    disableLeave = GetComponent<ActionDisableLeave>();
    hasDisableLeave = static_cast<bool>(disableLeave);
    BindConnectReach();
    BindConnectLeave();
    // Makes this occupier known to each target. ReleaseOccupy goes through a target's
    // OtherConnectOccupyList to see who else has a claim.
    for (const auto& t : ConnectTargets)
        if (t) t->SetConnectOccupy(this);
}

// CheckAIEnum comes first and turns down null, which makes reading FrightenCount possible. With
// the option on, a count of 0 doesn't count and 1 does.
bool ActionConnectOccupy::Counts(VoAILerp* ai) const {
    return CheckAIEnum(ai) && !(ConsiderFrightenCount && ai->FrightenCount <= 0);
}

void ActionConnectOccupy::ConnectReachAction(VoAILerp* ai) {
    if (!Counts(ai)) return;
    for (const auto& t : ConnectTargets)
        if (t) t->IsForceOccupy = true;
}

// With an ActionDisableLeave on the same object the agent hasn't really gone yet, so the targets
// stay occupied until ReleaseOccupy is called.
void ActionConnectOccupy::ConnectLeaveAction(VoAILerp* ai) {
    if (!Counts(ai) || hasDisableLeave) return;
    for (const auto& t : ConnectTargets)
        if (t) {
            t->IsForceOccupy = false;
            t->ReleaseTarget();
        }
}

// Frees a target only when no other occupier on its list is in use. If A and B share a target and
// B.IsOtherUsing is true, a call on A leaves it occupied. A's own mark is not looked at.
void ActionConnectOccupy::ReleaseOccupy() {
    for (const auto& ref : ConnectTargets) {
        TargetBase* w = ref.Get();
        if (!w || w->OtherConnectOccupyList.empty()) continue;
        bool otherUsing = false;
        for (const auto& o : w->OtherConnectOccupyList)
            if (o && o.Get() != this && o->IsOtherUsing) otherUsing = true;
        if (otherUsing) continue;
        w->IsForceOccupy = false;
        w->ReleaseTarget();
    }
}

void ActionConnectOccupy::ReleaseTarget(TargetBase* target) {
    if (!target) return;
    target->IsForceOccupy = false;
    target->ReleaseTarget();
}

void ActionConnectOccupy::OccupyTarget(TargetBase* target) {
    if (target) target->IsForceOccupy = true;
}

void ActionConnectLeave::Describe(engine::Schema& s) {
    ActionConnectBase::Describe(s);
    s.Field("TriggerTime", &ActionConnectLeave::TriggerTime);
}

// Collects the partners from the connected waypoints once. A missing ActionDisableLeave is logged
// as an error, while a missing ActionConnectOccupy is accepted silently.
void ActionConnectLeave::Init() {
    BindConnectByTriggerTime(TriggerTime);
    for (const auto& t : ConnectTargets) {
        if (!t) continue;
        auto* d = t->GetComponent<ActionDisableLeave>();
        if (d) disableLeaveList.emplace_back(d);
        else engine::Log::Error(ParentSlashName(t->gameObject()) + " 上未挂载 ActionDisableLeave 组件");
        if (auto* o = t->GetComponent<ActionConnectOccupy>()) connectOccupyList.emplace_back(o);
    }
}

void ActionConnectLeave::ConnectReachAction(VoAILerp* ai) {
    if (CheckAIEnum(ai)) ContinueLeaveAndReleaseOccupy();
}

void ActionConnectLeave::ConnectLeaveAction(VoAILerp* ai) {
    if (CheckAIEnum(ai)) ContinueLeaveAndReleaseOccupy();
}

// Works on the lists gathered in Init, whichever agent set it off. The resumed agents wait a frame
// before they move, so the occupations are lifted in time for them.
void ActionConnectLeave::ContinueLeaveAndReleaseOccupy() {
    for (const auto& d : disableLeaveList)
        if (d) d->ContinueLeave();
    for (const auto& o : connectOccupyList)
        if (o) o->ReleaseOccupy();
}

void ActionConnectFrighten::Describe(engine::Schema& s) {
    ActionConnectBase::Describe(s);
    s.Field("TriggerTime", &ActionConnectFrighten::TriggerTime);
}

// The two lists are filled independently, so equal indexes need not mean the same waypoint. The
// second message itself says it may be ignored where no progress circle is wanted.
void ActionConnectFrighten::Init() {
    BindConnectByTriggerTime(TriggerTime);
    const std::string head = ParentSlashName(gameObject()) + " 上 ActionConnectFrighten 组件中关联的 ";
    for (const auto& t : ConnectTargets) {
        if (!t) continue;
        if (auto* s = t->GetComponent<LinkSelector>()) selectors.emplace_back(s);
        else engine::Log::Error(head + t->gameObject()->name() + " 路点上，缺少 LinkSelector 组件");
        if (auto* p = t->gameObject()->GetComponent<VoWork::WaypointProgress>()) progresses.emplace_back(p);
        else
            engine::Log::Error(head + t->gameObject()->name() +
                               " 路点上，缺少 ActionEffectProgress 组件（注意：如果关联路点没有显示进度圆的需求，则可忽略该报错）");
    }
}

// The passing agent needs the right kind and a frighten count; the effect falls on the connected
// waypoints, whose selectors are forced on and whose progress is stopped.
void ActionConnectFrighten::Frighten(VoAILerp* ai) {
    if (!CheckAIEnum(ai) || !ai->HasFrightenCount()) return;
    for (const auto& s : selectors)
        if (s) s->ForceGo();
    for (const auto& p : progresses)
        if (p) p->StopProgress();
}

// ---------------------------------------------------------------- end points

void ActionConnectDestroy::Describe(engine::Schema& s) {
    ActionConnectBase::Describe(s);
    s.Field("TriggerTime", &ActionConnectDestroy::TriggerTime);
}

void ActionConnectDestroy::Init() { BindConnectByTriggerTime(TriggerTime); }

void ActionConnectDestroy::ConnectReachAction(VoAILerp* ai) {
    if (CheckAIEnum(ai)) TriggerDestroy();
}

void ActionConnectDestroy::ConnectLeaveAction(VoAILerp* ai) {
    if (CheckAIEnum(ai)) TriggerDestroy();
}

// Removes the agents standing at the connected waypoints, not the one whose arrival or departure
// set this off.
void ActionConnectDestroy::TriggerDestroy() {
    for (const auto& t : ConnectTargets)
        if (t && t->AI) t->OnLeaveForDestroyFirstAI(t->AI.Get());
}

void ActionDestroy::Describe(engine::Schema& s) {
    ActionBase::Describe(s);
    s.Field("DelayTime", &ActionDestroy::DelayTime);
}

// Only arms the timer; the removal happens in Update.
void ActionDestroy::ReachAction(VoAILerp* ai) {
    if (!CheckAIEnum(ai)) return;
    curAI = ai;
    isReached = true;
}

// With DelayTime 0.5 and frames of 0.2 seconds, addTime goes 0.2, 0.4, 0.6 and the third frame
// removes the agent. A DelayTime of 0 removes it in the first Update after arrival. Both timer
// fields are reset before the removal, so the next agent gets the full delay.
void ActionDestroy::Update() {
    if (!isReached) return;
    addTime += engine::Time::deltaTime();
    if (addTime < DelayTime) return;
    isReached = false;
    addTime = 0;
    if (!Target) return;
    Target->IsEmpty = true;
    Target->OnLeaveForDestroyFirstAI(curAI.Get());
}

void ActionDriveAway::Describe(engine::Schema& s) {
    ActionBase::Describe(s);
    s.Field("GetOnTarget", &ActionDriveAway::GetOnTarget);
}

void ActionDriveAway::Init() {
    if (Target) Target->BindTarget = GetOnTarget;
    actionSpawnAI = GetOnTarget ? GetOnTarget->GetComponent<VoWork::BoardingLeave>() : nullptr;
    // This action destroys the arriving agent itself, so an ActionDestroy on the same object is
    // removed; it would try to remove the agent again after its delay.
    if (auto* d = GetComponent<ActionDestroy>()) gameObject()->world()->Destroy(d);
    BindReach();
}

// The waypoint's state is cleared and the boarding side told to leave before the agent is
// destroyed, which comes last.
void ActionDriveAway::ReachAction(VoAILerp* ai) {
    if (!CheckAIEnum(ai)) return;
    if (Target) {
        Target->IsEmpty = true;
        Target->IsConnectFull = false;
    }
    if (actionSpawnAI) actionSpawnAI->Leave();
    ai->DestroySelf();
}
