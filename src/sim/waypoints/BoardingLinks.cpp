/*
 * Runs stops whose departure depends on other agents as well as on time. A vehicle's arrival opens
 * a boarding window by setting IsReached; waiting passengers poll that flag each frame, are
 * counted as ordered when they set off and as boarded when they arrive. Reaching the boarded limit
 * or running out of time sends the vehicle away. A transfer is a pair of coroutines: the start
 * retries once a second until an end waypoint accepts the agent, then the end asks its pool for a
 * successor. Next groups are chosen through one shared helper, with the parent group's
 * AngryTargetGroup as the fallback.
 */
#include "sim/waypoints/BoardingLinks.h"

#include "engine/loop/Clock.h"
#include "engine/object/Transform.h"
#include "engine/util/Log.h"
#include "sim/LogNames.h"
#include "sim/agents/VoAILerp.h"
#include "sim/spawners/AIPool.h"
#include "sim/waypoints/TargetBase.h"
#include "sim/waypoints/TargetGroupBase.h"

using VoWork::AIStateEnum;
using VoWork::TargetBase;
using VoWork::TargetEnum;
using VoWork::TargetGroupBase;
using VoWork::VoAILerp;

namespace {

// Looks at the direct parent only. A root object gives null, and the callers' hasAngryTarget then
// becomes false.
TargetGroupBase* ParentGroup(const engine::Component& c) {
    engine::GameObject* p = c.gameObject()->parent();
    return p ? p->GetComponent<TargetGroupBase>() : nullptr;
}

// The stop's normal next-group choice, without its log for an empty entry.
TargetGroupBase* NextGroup(VoAILerp* ai, TargetGroupBase* group, engine::Ref<TargetGroupBase>& minGroup,
                           std::vector<TargetGroupBase*>& scratch) {
    if (!group) return nullptr;
    return TargetGroupBase::ChooseGroup(ai, group->NextTargetGroupList, group->SelectRandom, true, true, minGroup, scratch, nullptr);
}

// Mapping null to None lets callers test one value for both a missing next group and a missing
// fallback.
TargetEnum TypeOf(TargetGroupBase* g) { return g ? g->TargetType() : TargetEnum::None; }

}  // namespace

// ---------------------------------------------------------------- the vehicle's stop

void LinkGetOnNotify::Describe(engine::Schema& s) {
    LinkBase::Describe(s);
    s.Field("LimitCount", &LinkGetOnNotify::LimitCount)
        .Field("LimitTime", &LinkGetOnNotify::LimitTime)
        .Field("FormatRotation", &LinkGetOnNotify::FormatRotation)
        .Field("EnableAngry", &LinkGetOnNotify::EnableAngry);
}

void LinkGetOnNotify::Awake() {
    LinkBase::Awake();
    thisGroup = ParentGroup(*this);
    // True only if both thisGroup and its AngryTargetGroup were set at this moment, which is why
    // later code dereferences thisGroup behind this flag alone.
    hasAngryTarget = thisGroup && thisGroup->AngryTargetGroup;
    // Choosing the stop does not reserve it: the vehicles line up by the waiting points.
    if (target_) target_->ForceEmpty = true;
}

TargetGroupBase* LinkGetOnNotify::GetNextTargetGroupNormal(VoAILerp* ai) { return NextGroup(ai, thisGroup.Get(), minGroup, randomList); }

// Spends one visit of the agent's allowance for a type; a type without an entry is unlimited. With
// an entry of 2, two calls return id and leave 0, and the third returns the angry group's type, or
// None. Call it once per real choice, because asking already uses up a visit.
TargetEnum LinkGetOnNotify::CheckTargetGroupLimit(VoAILerp* ai, TargetEnum id) {
    auto it = ai->TargetGroupLimitDic.find(id);
    if (it == ai->TargetGroupLimitDic.end()) return id;
    if (it->second <= 0) return hasAngryTarget ? TypeOf(thisGroup->AngryTargetGroup.Get()) : TargetEnum::None;
    --it->second;
    return id;
}

void LinkGetOnNotify::RunGetNextTarget(VoAILerp* ai) {
    TargetGroupBase* group = GetNextTargetGroupNormal(ai);
    TargetEnum next = TypeOf(group);
    if (next == TargetEnum::None && hasAngryTarget) next = TypeOf(thisGroup->AngryTargetGroup.Get());
    if (next == TargetEnum::None) return;
    // A fallback type picked just above passes through the limit as well, so it can use up an
    // allowance of its own.
    next = CheckTargetGroupLimit(ai, next);
    if (next != TargetEnum::None) ai->InsertNextTarget(next);
}

// Both counts restart here, so passengers of the previous vehicle do not fill this one. IsReached
// is set last, since waiting passengers set off as soon as they see it.
void LinkGetOnNotify::OnReach(VoAILerp* ai) {
    CurCount = 0;
    OrderCount = 0;
    curAI = ai;
    RunGetNextTarget(ai);
    if (FormatRotation) {
        engine::Ref<VoAILerp> agent(ai);
        // The lambda takes its values as parameters, not captures: parameters are copied into the
        // coroutine's frame, while captures would die with the temporary lambda at the first
        // suspension.
        engine::StartRoutine(this, [](LinkGetOnNotify* self, engine::Ref<VoAILerp> a) -> engine::Routine {
            co_await engine::NextFrame();
            if (a) a->transform()->SetRotation(self->transform()->rotation());
        }(this, agent));
    }
    LinkBase::OnReach(ai);
    IsReached = true;
}

void LinkGetOnNotify::Update() {
    if (!IsReached) return;
    addTime += engine::Time::deltaTime();
    if (addTime < LimitTime) return;
    // Closing the window before starting the routine makes the timeout fire once and stops further
    // passengers from setting off. With LimitTime 5 the vehicle departs about 5.5 seconds after
    // arriving.
    IsReached = false;
    engine::StartRoutine(this, [](LinkGetOnNotify* self) -> engine::Routine {
        engine::WaitForSeconds wait(0.5f);
        co_await wait;
        self->Depart();
    }(this));
}

void LinkGetOnNotify::Depart() { OnLeave(curAI.Get()); }

// Does not look at IsReached: when the last passenger boards, AddOrderCount has usually closed the
// window already.
void LinkGetOnNotify::AIGetOn() {
    ++CurCount;
    if (CurCount >= LimitCount) Depart();
}

// Pushes the timer past the limit so that the next Update takes the ordinary timeout path,
// half-second delay included. Once the window is closed the call does nothing.
void LinkGetOnNotify::ForceGo() {
    if (IsReached) addTime = 999;
}

// With LimitCount 10, the tenth passenger to set off closes the window, so no eleventh follows.
// Update then stops timing, and the departure comes from AIGetOn.
void LinkGetOnNotify::AddOrderCount() {
    ++OrderCount;
    if (OrderCount >= LimitCount) IsReached = false;
}

void LinkGetOnNotify::OnLeave(VoAILerp* ai) {
    if (!curAI) return;
    LinkBase::OnLeave(ai);
    IsReached = false;
    if (target_) {
        if (hasAngryTarget && EnableAngry) target_->OnLeave(curAI.Get(), [this] { WaitingAngryAction(); });
        else target_->OnLeave(curAI.Get(), nullptr);
    }
    // The timer is cleared on leaving rather than on arrival, so the next vehicle starts with the
    // full LimitTime.
    addTime = 0;
}

// Passed to the target as a callback by OnLeave. The angry type is inserted before the target is
// left a second time, so that it is already among the agent's next targets by then. The state is
// read after that call, and the angry face is kept to agents outside a queue group that are now
// moving.
void LinkGetOnNotify::WaitingAngryAction() {
    VoAILerp* agent = curAI.Get();
    if (!agent || !thisGroup) return;
    if (thisGroup->AngryTargetGroup) agent->InsertNextTarget(thisGroup->AngryTargetGroup->TargetType());
    const bool queueGroup = thisGroup->IsQueue;
    if (queueGroup) agent->QueueIndex = 0;
    if (target_) target_->OnLeave(agent, nullptr);
    if (!queueGroup && agent->AIState == AIStateEnum::ToTarget && target_) target_->AngryFace(agent);
}

// ---------------------------------------------------------------- passengers

void LinkGetOnWaiting::Describe(engine::Schema& s) {
    LinkBase::Describe(s);
    s.Field("DestroyTarget", &LinkGetOnWaiting::DestroyTarget).Field("NotifyTarget", &LinkGetOnWaiting::NotifyTarget);
}

void LinkGetOnWaiting::Start() {
    if (NotifyTarget) {
        NotifyTarget->BindTarget = target_;
        linkGetOnNotify = NotifyTarget->GetComponent<LinkGetOnNotify>();
    }
    if (DestroyTarget) linkGetOnDestroy = DestroyTarget->GetComponent<LinkGetOnDestroy>();
    // LinkGetOnDestroy describes no such field of its own, so it learns its vehicle stop here.
    // Waiting points sharing a DestroyTarget overwrite each other's value and must therefore name
    // the same stop.
    if (linkGetOnDestroy) linkGetOnDestroy->linkGetOnNotify = linkGetOnNotify;
}

void LinkGetOnWaiting::OnReach(VoAILerp* ai) {
    LinkBase::OnReach(ai);
    engine::StartRoutine(this, WaitForWindow(ai));
}

engine::Routine LinkGetOnWaiting::WaitForWindow(engine::Ref<VoAILerp> ai) {
    while (true) {
        if (!ai) co_return;
        // Leaving the loop through this test is what allows linkGetOnNotify to be used below
        // without another check.
        if (linkGetOnNotify && linkGetOnNotify->IsReached) break;
        co_await engine::NextFrame();
    }
    LinkBase::OnLeave(ai.Get());
    ai->curTarget = DestroyTarget;
    ai->AIState = AIStateEnum::ToTarget;
    if (DestroyTarget) ai->MoveToPos(DestroyTarget->Position);
    // Nothing suspends between seeing IsReached and counting here, so a passenger resumed later in
    // the same frame already sees a window closed by this one.
    linkGetOnNotify->AddOrderCount();
    if (target_) target_->OnLeaveForGetOn(ai.Get());
}

void LinkGetOnDestroy::OnReach(VoAILerp* ai) {
    LinkBase::OnReach(ai);
    // Boarding is reported and the point freed before the agent is destroyed, since it will not
    // walk on from here.
    if (linkGetOnNotify) linkGetOnNotify->AIGetOn();
    if (target_) target_->IsEmpty = true;
    ai->DestroySelf();
}

void LinkGetOnForceGo::Describe(engine::Schema& s) {
    LinkBase::Describe(s);
    s.Field("GetOnNotifyTarget", &LinkGetOnForceGo::GetOnNotifyTarget);
}

void LinkGetOnForceGo::OnReach(VoAILerp*) {
    if (GetOnNotifyTarget) GetOnNotifyTarget->ForceGo();
}

// ---------------------------------------------------------------- transfer

void LinkTransferStart::Start() {
    thisGroup = ParentGroup(*this);
    hasAngryTarget = thisGroup && thisGroup->AngryTargetGroup;
}

TargetGroupBase* LinkTransferStart::GetNextTargetGroup(VoAILerp* ai) { return NextGroup(ai, thisGroup.Get(), minGroup, randomList); }

void LinkTransferStart::OnReach(VoAILerp* ai) {
    LinkBase::OnReach(ai);
    engine::StartRoutine(this, Transfer(ai));
}

bool LinkTransferStart::TryHandOver(VoAILerp* ai, TargetGroupBase* group) {
    TargetBase* end = group->GetNextTarget(ai, false);
    if (!end) return false;
    auto* link = end->GetComponent<LinkTransferEnd>();
    if (!link) return false;
    // IsSpawning holds from SpawnAI until the spawn finishes, so an end serves one agent at a
    // time. The target just obtained is given back, and Transfer asks again a second later.
    if (link->IsSpawning) {
        end->ReleaseTarget();
        return false;
    }
    curTransferEnd = link;
    endTarget = end;
    link->SpawnAI(ai);
    link->LinkBase::OnReach(ai);
    if (target_) target_->OnLeaveForDestroyFirstAI(ai);
    LinkBase::OnLeave(ai);
    return true;
}

engine::Routine LinkTransferStart::Transfer(engine::Ref<VoAILerp> ai) {
    engine::WaitForSeconds delay(DelayTime);
    co_await delay;
    if (!ai) co_return;
    // The start is marked empty before an end is found, so waiting for a busy end does not keep it
    // occupied.
    if (target_) target_->IsEmpty = true;
    TargetGroupBase* group = GetNextTargetGroup(ai.Get());
    if (!group && hasAngryTarget) group = thisGroup->AngryTargetGroup.Get();
    if (!group) co_return;
    // The group is chosen once and kept for all retries. Holding it in a Ref lets the loop notice
    // if it disappears during a wait.
    engine::Ref<TargetGroupBase> chosen(group);
    engine::WaitForSeconds second(1);
    while (ai && chosen && !TryHandOver(ai.Get(), chosen.Get())) co_await second;
}

void LinkTransferEnd::OnEnable() {
    aiPool = GetComponent<AIPool>();
    targetBase = GetComponent<TargetBase>();
    thisGroup = ParentGroup(*this);
    hasAngryTarget = thisGroup && thisGroup->AngryTargetGroup;
    // The missing group is only logged; Spawn still works and passes None as the angry type.
    if (!hasAngryTarget) {
        engine::Log::Error(VoWork::ParentSlashName(gameObject()) + " 上的 LinkTransferEnd 组件未配置生气路点组！");
    }
}

TargetGroupBase* LinkTransferEnd::GetNextTargetGroup(VoAILerp* ai) { return NextGroup(ai, thisGroup.Get(), minGroup, randomList); }

void LinkTransferEnd::SpawnAI(VoAILerp* ai) {
    IsSpawning = true;
    ReachAction.Invoke(ai);
    engine::StartRoutine(this, Spawn(ai));
}

engine::Routine LinkTransferEnd::Spawn(engine::Ref<VoAILerp> ai) {
    engine::WaitForSeconds delay(DelayTime);
    co_await delay;
    // If the agent is gone after the delay, the skin is -1 and no next group is chosen, which
    // leaves the angry group when there is one.
    const int skin = ai ? ai->SkinIndex : -1;
    TargetGroupBase* group = ai ? GetNextTargetGroup(ai.Get()) : nullptr;
    if ((!group || group->IsFull()) && hasAngryTarget) group = thisGroup->AngryTargetGroup.Get();
    linkTargetGroupEnum = TypeOf(group);
    const TargetEnum angry = hasAngryTarget ? TypeOf(thisGroup->AngryTargetGroup.Get()) : TargetEnum::None;
    // Holds Refs instead of a bare this, because the pool may run it after this component is gone.
    auto finish = [self = engine::Ref<LinkTransferEnd>(this), ai] {
        if (!self) return;
        self->IsSpawning = false;
        if (self->thisGroup && !self->thisGroup->IsQueue && self->targetBase) self->targetBase->IsEmpty = true;
        self->LinkBase::OnLeave(ai.Get());
    };
    if (!aiPool) {
        // Without a pool the finish callback is never handed on, so the flag is cleared here;
        // otherwise TryHandOver would keep refusing this end.
        IsSpawning = false;
        co_return;
    }
    aiPool->CreateOneWithTargetGroup(linkTargetGroupEnum, skin, finish, angry);
}
