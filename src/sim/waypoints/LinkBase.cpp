/*
 * Turns an agent's arrival at a waypoint into callbacks and, at the timed stops, into a wait
 * followed by a departure. Awake ties a stop to the TargetBase on its own object; OnReach then
 * records the agent in curAI and halts it, UpdateStop adds up time each frame, and past DelayTime
 * the virtual OnLeave runs. LinkSelector and LinkRandomSelector extend the agent's route before
 * telling the waypoint that it leaves, while LinkCarPoint just announces the departure.
 * LinkSpeedChange holds nobody. A stop has one timer and one curAI, so it times one agent at a
 * time.
 */
#include "sim/waypoints/LinkBase.h"

#include <algorithm>

#include "core/GameLoop.h"
#include "engine/loop/Clock.h"
#include "engine/loop/Routine.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "sim/LogNames.h"
#include "sim/agents/VoAILerp.h"
#include "sim/waypoints/TargetBase.h"
#include "sim/waypoints/TargetGroupBase.h"
#include "sim/waypoints/VoPath.h"

using VoWork::AIStateEnum;
using VoWork::ParentSlashName;
using VoWork::TargetBase;
using VoWork::TargetEnum;
using VoWork::TargetGroupBase;
using VoWork::VoAILerp;

namespace {

bool Contains(const std::vector<VoWork::AIEnum>& list, VoWork::AIEnum kind) {
    return std::find(list.begin(), list.end(), kind) != list.end();
}

// A worker's work group other than the one the waypoint belongs to, drawn uniformly.
TargetGroupBase* RandomWorkGroup(VoAILerp* ai, TargetGroupBase* own) {
    // A group listed twice in randomTargetGroups is kept twice and so is twice as likely to be
    // drawn.
    std::vector<TargetGroupBase*> others;
    for (const auto& g : ai->randomTargetGroups)
        if (g && g.Get() != own) others.push_back(g.Get());
    // Callers take null as "no other work" and fall back to the angry group; it also keeps the
    // draw below from an empty range.
    if (others.empty()) return nullptr;
    return others[static_cast<size_t>(engine::Random::Shared().IntExclusive(0, static_cast<int>(others.size())))];
}

}  // namespace

// ---------------------------------------------------------------- the plain link

void LinkBase::SetTarget(TargetBase* t) { target_ = t; }

void LinkBase::Awake() {
    target_ = GetComponent<TargetBase>();
    // The first link to wake keeps the slot, so a link already set on the waypoint is not
    // replaced. IsQueue is copied once here, and a later change on the waypoint does not reach
    // isQueue.
    if (target_ && !target_->LinkObject) target_->LinkObject = this;
    isQueue = target_ && target_->IsQueue;
}

void LinkBase::QueueNumChanged() { QueueNumChangeAction.Invoke(); }

void LinkBase::OnReach(VoAILerp* ai) {
    // Set before the callbacks, so a ReachAction listener already sees the waypoint as reached.
    if (target_) target_->IsReach = true;
    ReachAction.Invoke(ai);
}

void LinkBase::OnReachQueueMiddle(VoAILerp* ai) { ReachMiddleAction.Invoke(ai); }

void LinkBase::OnLeave(VoAILerp* ai) {
    if (target_) target_->IsReach = false;
    LeaveAction.Invoke(ai);
}

// Same effect as the base OnLeave, but the selectors override OnLeave to choose a next group. This
// raises LeaveAction without moving the agent on.
void LinkBase::TriggerLeaveAction(VoAILerp* ai) {
    if (target_) target_->IsReach = false;
    LeaveAction.Invoke(ai);
}

// ---------------------------------------------------------------- timed stops

void LinkTimedBase::Describe(engine::Schema& s) {
    LinkBase::Describe(s);
    s.Field("FormatRotation", &LinkTimedBase::FormatRotation)
        .Field("SpecifyAIList", &LinkTimedBase::SpecifyAIList)
        .Field("ExcludeAIList", &LinkTimedBase::ExcludeAIList);
}

void LinkTimedBase::Awake() {
    target_ = GetComponent<TargetBase>();
    // Does not go through LinkBase::Awake: a timed stop registers as the waypoint's LinkSelector
    // and leaves LinkObject alone.
    if (target_ && !target_->LinkSelector) target_->LinkSelector = this;
    isQueue = target_ && target_->IsQueue;
    // The group is looked up on the direct parent, so a waypoint nested any deeper gets a null
    // thisGroup.
    engine::GameObject* parent = gameObject()->parent();
    thisGroup = parent ? parent->GetComponent<TargetGroupBase>() : nullptr;
    Veltrix::GameLoop::Instance()->updateAct.Add(engine::Delegate<>::Bind(this, &LinkTimedBase::UpdateStop));
}

// Both lists are matched against AIName. An empty SpecifyAIList, or one that contains None, admits
// every kind; None inside ExcludeAIList switches the exclusion off. A null agent fails, which lets
// UpdateStop pass an expired curAI.
bool LinkTimedBase::CheckAIEnum(VoAILerp* ai) const {
    if (!ai) return false;
    if (!SpecifyAIList.empty() && !Contains(SpecifyAIList, ai->AIName) && !Contains(SpecifyAIList, VoWork::AIEnum::None))
        return false;
    return ExcludeAIList.empty() || !Contains(ExcludeAIList, ai->AIName) || Contains(ExcludeAIList, VoWork::AIEnum::None);
}

void LinkTimedBase::OnReach(VoAILerp* ai) {
    // Recorded even for an agent the filter rejects. Such an agent is not halted and does not
    // start the timer, but the reach callbacks at the end still run for it.
    curAI = ai;
    if (CheckAIEnum(ai)) {
        ai->canMove = false;
        if (FormatRotation) {
            engine::Ref<VoAILerp> agent(ai);
            // The turn waits one frame, and the agent may be gone by then, hence the Ref and its
            // test. Self and agent are parameters because a coroutine keeps its parameters in its
            // frame, while captures would die with this temporary lambda.
            engine::StartRoutine(this, [](LinkTimedBase* self, engine::Ref<VoAILerp> a) -> engine::Routine {
                co_await engine::NextFrame();
                if (a) a->transform()->SetRotation(self->transform()->rotation());
            }(this, agent));
        }
        IsReached = true;
    }
    LinkBase::OnReach(ai);
}

void LinkTimedBase::UpdateStop() {
    if (ForbidenUpdate || !IsReached || !CheckAIEnum(curAI.Get())) return;
    // TimeScale speeds up the wait: with DelayTime 3 and TimeScale 2 the agent leaves just after
    // 1.5 seconds. While ForbidenUpdate is set the time already gathered is kept.
    addTime += engine::Time::deltaTime() * TimeScale;
    if (addTime > DelayTime) {
        // Cleared before OnLeave so that the next stay counts from zero; OnReach does not reset
        // it.
        addTime = 0;
        OnLeave(curAI.Get());
    }
}

// ---------------------------------------------------------------- LinkSelector

void LinkSelector::Describe(engine::Schema& s) {
    LinkTimedBase::Describe(s);
    s.Field("EnableAngry", &LinkSelector::EnableAngry);
}

void LinkSelector::Awake() {
    LinkTimedBase::Awake();
    // Needs thisGroup from the base Awake, so the order matters. The answer is cached: an angry
    // group assigned later does not change HasAngryTarget.
    HasAngryTarget = thisGroup && thisGroup->AngryTargetGroup;
}

void LinkSelector::UpdateDelayTime(float time) {
    // Keeps the share of the wait already served: 2 of 4 seconds is 0.5, so a new delay of 10 puts
    // addTime at 5. The floor avoids dividing by a zero DelayTime.
    const float f = addTime / std::max(0.0001f, DelayTime);
    DelayTime = time;
    addTime = f * time;
}

void LinkSelector::ForceGo() {
    // Pushes the timer past any delay below 9999, so the departure happens in the next UpdateStop
    // and not inside this call.
    if (IsReached) addTime = 9999;
}

// Works on curAI and ignores the argument. IsReached drops first, which stops the timer for this
// stay, and the route is extended before the waypoint is told, as the agent's next target must be
// in place by then.
void LinkSelector::OnLeave(VoAILerp*) {
    VoAILerp* agent = curAI.Get();
    if (!agent) return;
    IsReached = false;
    if (!SelectNextGroupOrArea(agent)) {
        // Nowhere left to go: it leaves the scene and frees its waypoint.
        if (target_) target_->OnLeaveForDestroyFirstAI(agent);
        return;
    }
    VoWork::WaitingAction waiting;
    // Handed to the waypoint only where an angry group may be used. The callback holds a Ref
    // because it can be run after this stop is gone.
    if (HasAngryTarget && EnableAngry) waiting = [self = engine::Ref<LinkSelector>(this)] {
        if (self) self->WaitingAngryAction();
    };
    if (target_) target_->OnLeave(agent, waiting);
    if (!ForbidenSetCanMoveTrue && agent->AIState == AIStateEnum::ToTarget) agent->canMove = true;
}

TargetGroupBase* LinkSelector::GetNextTargetGroupNormal(VoAILerp* ai) {
    if (!thisGroup) return nullptr;
    return TargetGroupBase::ChooseGroup(ai, thisGroup->NextTargetGroupList, thisGroup->SelectRandom, true, true,
                                        minGroup, randomList, this);
}

TargetGroupBase* LinkSelector::GetNextTargetGroupDynamic(VoAILerp* ai) {
    if (!thisGroup) return nullptr;
    // An index out of range is logged and gives null, which sends SelectNextGroupOrArea to its
    // fallbacks.
    const int index = ai->AiType == VoWork::VoAIType::Customer ? ai->GetCustomerNextTarget() : ai->GetNextTargetGroupIndex();
    if (index < 0 || index >= static_cast<int>(thisGroup->NextTargetGroupList.size())) {
        engine::Log::Error("检查路点组 配置的 NextTargetGroup 个数");
        return nullptr;
    }
    return thisGroup->NextTargetGroupList[static_cast<size_t>(index)].Get();
}

TargetGroupBase* LinkSelector::GetNextTargetGroupAtArea(VoAILerp* ai, VoWork::TargetArea* area) {
    // A full XiCheArea is treated like any other area: the choice is then limited to the agent's
    // own list of next groups.
    if (area->Name == "XiCheArea" && !area->IsFull()) return area->GetNextTargetGroup(ai);
    return area->GetLimitNextTargetGroup(ai->GetNextTargetGroupList());
}

// A group without an entry is unlimited. The visit is spent when the group is chosen, not on
// arrival: a limit of 2 passes twice, and the third choice yields the angry group, or None if
// there is none.
TargetEnum LinkSelector::CheckTargetGroupLimit(VoAILerp* ai, TargetEnum id) {
    auto it = ai->TargetGroupLimitDic.find(id);
    if (it == ai->TargetGroupLimitDic.end()) return id;
    if (it->second <= 0) {
        return thisGroup && thisGroup->AngryTargetGroup ? thisGroup->AngryTargetGroup->TargetType() : TargetEnum::None;
    }
    --it->second;
    return id;
}

bool LinkSelector::SelectNextGroupOrArea(VoAILerp* ai) {
    TargetGroupBase* group = DynamicTargetGroup ? GetNextTargetGroupDynamic(ai) : GetNextTargetGroupNormal(ai);
    // Stored before an area is resolved to one of its groups, so the next ChooseGroup call
    // receives the area itself.
    minGroup = group;
    if (auto* area = dynamic_cast<VoWork::TargetArea*>(group)) group = GetNextTargetGroupAtArea(ai, area);
    if (!group && ai->AiType == VoWork::VoAIType::Worker) group = RandomWorkGroup(ai, thisGroup.Get());
    if (group && group->TargetType() != TargetEnum::None) {
        const TargetEnum next = CheckTargetGroupLimit(ai, group->TargetType());
        if (next == TargetEnum::None) return false;
        ai->InsertNextTarget(next);
        return true;
    }
    if (!thisGroup) {
        engine::Log::Error(ParentSlashName(gameObject()) + " 上的 LinkSelector 上的 thisGroup 为 null！");
        // True although nothing was inserted: the configuration error is logged, and OnLeave goes
        // on with the ordinary departure instead of removing the agent.
        return true;
    }
    if (!thisGroup->AngryTargetGroup) {
        engine::Log::Error(ParentSlashName(gameObject()) + " 上的AI " + ai->gameObject()->name() +
                           " 下个目的地已满或未解锁，想去生气点，但是未配置生气点！");
        return true;
    }
    // A used-up limit on the angry group gives back that same group, so the agent can still be
    // sent there.
    ai->InsertNextTarget(CheckTargetGroupLimit(ai, thisGroup->AngryTargetGroup->TargetType()));
    return true;
}

void LinkSelector::WaitingAngryAction() {
    VoAILerp* agent = curAI.Get();
    if (!agent) return;
    if (thisGroup && thisGroup->AngryTargetGroup) agent->InsertNextTarget(thisGroup->AngryTargetGroup->TargetType());
    const bool queueGroup = thisGroup && thisGroup->IsQueue;
    if (queueGroup) agent->QueueIndex = 0;
    // No waiting callback this time, so this departure cannot lead back here. The queue index
    // above is reset before it.
    if (target_) target_->OnLeave(agent, nullptr);
    if (!queueGroup && agent->AIState == AIStateEnum::ToTarget && target_) target_->AngryFace(agent);
    if (!ForbidenSetCanMoveTrue && agent->AIState == AIStateEnum::ToTarget) agent->canMove = true;
}

// ---------------------------------------------------------------- LinkRandomSelector

void LinkRandomSelector::OnLeave(VoAILerp*) {
    VoAILerp* agent = curAI.Get();
    if (!agent) return;
    IsReached = false;
    // Agents other than workers, and workers with no other group, take the angry group. Visit
    // limits are not consulted here.
    TargetGroupBase* group = agent->AiType == VoWork::VoAIType::Worker ? RandomWorkGroup(agent, thisGroup.Get()) : nullptr;
    if (group && group->TargetType() != TargetEnum::None) {
        agent->InsertNextTarget(group->TargetType());
    } else if (!thisGroup) {
        engine::Log::Error(ParentSlashName(gameObject()) + " 上的 LinkSelector 上的 thisGroup 为 null！");
    } else if (!thisGroup->AngryTargetGroup) {
        engine::Log::Error(ParentSlashName(gameObject()) + " 上的AI " + agent->gameObject()->name() +
                           " 下个目的地已满或未解锁，想去生气点，但是未配置生气点！");
    } else {
        agent->InsertNextTarget(thisGroup->AngryTargetGroup->TargetType());
    }
    if (target_) target_->OnLeave(agent, nullptr);
    if (agent->AIState == AIStateEnum::ToTarget) agent->canMove = true;
}

void LinkRandomSelector::SkipWaitAction() {
    // Clears the stay without choosing a next group; canMove is released whatever the agent's
    // state, and LeaveAction is raised for workers only.
    addTime = 0;
    IsReached = false;
    VoAILerp* agent = curAI.Get();
    if (!agent) return;
    if (target_) target_->OnLeaveForGetOn(agent);
    agent->canMove = true;
    if (agent->AiType == VoWork::VoAIType::Worker) TriggerLeaveAction(agent);
}

// ---------------------------------------------------------------- LinkCarPoint

void LinkCarPoint::Awake() {
    LinkTimedBase::Awake();
    HasAngryTarget = thisGroup && thisGroup->AngryTargetGroup;
}

void LinkCarPoint::UpdateDelayTime(float time) {
    const float f = addTime / std::max(0.0001f, DelayTime);
    DelayTime = time;
    addTime = f * time;
}

void LinkCarPoint::ForceGo() {
    if (IsReached) addTime = 9999;
}

void LinkCarPoint::OnLeave(VoAILerp* ai) {
    // Guards against a departure before any arrival. No next group is chosen and canMove stays
    // false as OnReach left it, unless a LeaveAction listener changes it.
    if (!curAI) return;
    IsReached = false;
    LinkBase::OnLeave(ai);
}

// ---------------------------------------------------------------- LinkSpeedChange

void LinkSpeedChange::OnReach(VoAILerp* ai) {
    LinkBase::OnReach(ai);
    if (target_) target_->IsEmpty = true;
    // The factor stays with the agent and multiplies: two points with SpeedScale 0.5 take a speed
    // of 4 to 2 and then to 1.
    ai->speed *= SpeedScale;
    if (target_) target_->OnLeave(ai, nullptr);
}
