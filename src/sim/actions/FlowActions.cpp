/*
 * Steers agents once they stand on a waypoint: it reroutes them, spawns or replaces them, moves
 * them aside, turns them, changes their speed or tells other systems about them. Calls travel
 * through the shared CallBoard, where one action appends a target group under an event and another
 * takes the oldest entry and sends its own agent there. Most handlers filter the agent with
 * CheckAIEnum first. Work that finishes later holds the agent in a Ref and tests it again, because
 * the agent may be destroyed during the wait.
 */
#include "sim/SimEvents.h"
#include "sim//actions/FlowActions.h"

#include <algorithm>
#include <cmath>

#include "data/state/DataManager.h"
#include "engine/loop/Routine.h"
#include "engine/object/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/util/Log.h"
#include "engine/util/MessageDispatcher.h"
#include "sim/LogNames.h"
#include "sim/agents/GuideQueries.h"
#include "sim/agents/VoAILerp.h"
#include "sim/waypoints/LinkBase.h"
#include "sim/waypoints/TargetBase.h"
#include "sim/waypoints/TargetGroupBase.h"
#include "sim/waypoints/VoPath.h"
#include "world/SceneItemManager.h"

using Veltrix::EventManager;
using Veltrix::EventType;
using VoWork::AIEnum;
using VoWork::TriggerTimeEnum;
using VoWork::VoAIType;
using VoWork::VoAILerp;

namespace {

// Dereferences the instance without a null check, so DataManager must exist before an action asks
// for an item level or an ad passenger count.
Veltrix::Data::DataManager& Dm() { return *Veltrix::Data::DataManager::Instance(); }

// With no scene manager the follow-up runs at once, so a chain built on the effect, such as the
// detour's move, still goes on when there is nothing to draw it.
void PlaySceneEffect(const std::string& name, engine::Vector3 at, Veltrix::Action after) {
    if (SceneItemManager* scene = SceneItemManager::Instance()) scene->PlaySceneEffect(name, at, {}, {}, std::move(after));
    else if (after) after();
}

// The function is taken by value so that the coroutine frame owns it across the wait. A reference
// could dangle by the next frame.
engine::Routine NextFrameThen(std::function<void()> fn) {
    co_await engine::NextFrame();
    fn();
}

}  // namespace

// ---------------------------------------------------------------- call board

void ActionCallAI::Describe(engine::Schema& s) {
    ActionBase::Describe(s);
    s.Field("TriggerTime", &ActionCallAI::TriggerTime)
        .Field("actionCallEvent", &ActionCallAI::actionCallEvent)
        .Field("TargetGroupName", &ActionCallAI::TargetGroupName);
}

void ActionCallAI::SetCallbackEvent() {
    // Set before the call is posted, so it stays true even if no board exists and the call is
    // dropped.
    hasCalled_ = true;
    ActionCallbackAI::SetEvent(actionCallEvent, TargetGroupName);
}

void ActionCallbackAI::Describe(engine::Schema& s) {
    ActionBase::Describe(s);
    s.Field("TriggerTime", &ActionCallbackAI::TriggerTime).Field("actionCallEvent", &ActionCallbackAI::actionCallEvent);
}

// Appends to a first-in, first-out list per event. Repeated calls are kept: posting the same group
// twice leaves two entries, and each needs an agent to answer it.
void ActionCallbackAI::SetEvent(ActionCallEventEnum kind, VoWork::TargetEnum group) {
    VoWork::CallBoard* board = VoWork::CallBoard::Instance();
    if (!board) return;
    auto it = board->EventDic.find(kind);
    if (it == board->EventDic.end()) board->EventDic.insert_or_assign(kind, std::vector<VoWork::TargetEnum>{group});
    else it->second.push_back(group);
}

void ActionCallbackAI::Init() {
    BindByTriggerTime(TriggerTime, true);
    // Looked up once and cached. ProcessEvent relies on it to decide who triggers the leave
    // actions, so a selector added afterwards would go unnoticed.
    hasSelector = GetComponent<LinkSelector>() != nullptr;
}

void ActionCallbackAI::ReachAction(VoAILerp* ai) {
    if (CheckAIEnum(ai)) ProcessEvent();
}

void ActionCallbackAI::LeaveAction(VoAILerp* ai) {
    if (CheckAIEnum(ai)) ProcessEvent();
}

void ActionCallbackAI::Update() {
    // Polls each frame, so a call posted while the agent is already waiting is picked up without a
    // new arrival. This route skips the CheckAIEnum filter that the reach and leave handlers
    // apply.
    if (TriggerTime == TriggerTimeEnum::Always) ProcessEvent();
}

// Answers one call per run and does nothing without an agent, a board or a pending entry. A call
// therefore stays queued until an agent is there to take it.
void ActionCallbackAI::ProcessEvent() {
    if (!Target || !Target->AI) return;
    VoWork::CallBoard* board = VoWork::CallBoard::Instance();
    auto* list = board ? board->EventDic.get(actionCallEvent) : nullptr;
    if (!list || list->empty()) return;
    // Holds the agent locally, as the leave calls below may change Target->AI while the agent is
    // still needed.
    engine::Ref<VoAILerp> ai = Target->AI;
    VoWork::TargetBase* here = Target.Get();
    // The agent may already be assigned to a waypoint in a group of another type. That waypoint is
    // told of the departure first, while curTarget still points to it; after the move it may point
    // elsewhere.
    if (VoWork::TargetBase* cur = ai->curTarget.Get(); cur && cur != here && cur->Group && here->Group &&
                                                      cur->Group->TargetType() != here->Group->TargetType())
        cur->OnLeaveForGetOn(ai.Get());
    // The group is copied out before the erase, which would invalidate a reference to it. Erasing
    // before the agent moves also keeps code triggered by the move from answering the same call
    // twice.
    const VoWork::TargetEnum group = list->front();
    list->erase(list->begin());
    ai->InsertNextTarget(group);
    ai->MoveToNextTarget(false, true);
    // Without a selector, the link's leave actions are fired by hand here. With one, this step is
    // skipped, and the waypoint itself is told of the departure in both cases.
    if (!hasSelector && here->LinkObject) here->LinkObject->TriggerLeaveAction(ai.Get());
    here->OnLeaveForGetOn(ai.Get());
}

// ---------------------------------------------------------------- bus load

void ActionSpawnAI::Describe(engine::Schema& s) {
    ActionBase::Describe(s);
    s.Field("AutoGoAway", &ActionSpawnAI::AutoGoAway)
        .Field("TriggerByAd", &ActionSpawnAI::TriggerByAd)
        .Field("EventName", &ActionSpawnAI::EventName)
        .Field("ID", &ActionSpawnAI::ID);
}

void ActionSpawnAI::Init() {
    BindReach();
    // Cleared first so that a repeated Init does not list the same pools twice.
    poolList.clear();
    for (auto* p : gameObject()->GetComponents<AIPool>()) poolList.emplace_back(p);
    selector = GetComponent<LinkSelector>();
    // The selector's own update is switched off, and this class calls OnLeave itself: after
    // spawning, through Leave, or when the ad is declined.
    if (selector) selector->ForbidenUpdate = true;
}

void ActionSpawnAI::OnEnable() {
    ActionBase::OnEnable();
    // OnDisable tests the same flag and event to remove this listener, so TriggerByAd and
    // EventName should not change while the component is enabled.
    if (TriggerByAd)
        EventManager::Instance().AddListener(EventName, engine::Delegate<bool, int>::Bind(this, &ActionSpawnAI::SpawnAIsByADEvent));
}

void ActionSpawnAI::OnDisable() {
    if (TriggerByAd)
        EventManager::Instance().RemoveListener(EventName, engine::Delegate<bool, int>::Bind(this, &ActionSpawnAI::SpawnAIsByADEvent));
}

void ActionSpawnAI::ReachAction(VoAILerp* ai) {
    if (!CheckAIEnum(ai)) return;
    curAI = ai;
    // With an ad, arrival merely shows the icon, and spawning waits for SpawnAIsByADEvent. Without
    // one it starts right away, and the -1 is a placeholder that this path does not read.
    if (TriggerByAd) ShowADIcon();
    else SpawnAIs(-1);
}

void ActionSpawnAI::ShowADIcon() {
    const int e = static_cast<int>(EventName);
    // Relies on the numbering of EventType: the icon events for 2012 to 2014 lie ten higher, so
    // 2013 gives 2023. Other events fall back to the car icon. Renumbering the enum would break
    // this mapping.
    const EventType icon = (e >= 2012 && e <= 2014) ? static_cast<EventType>(e + 10) : EventType::AD_ShowICon_Car;
    EventManager::Instance().Broadcast(icon, ID);
}

void ActionSpawnAI::SpawnAIs(int rewardScale) {
    // While the guide is needed nothing is created, so the done callback, and with it the
    // automatic departure, does not run from here either.
    if (VoWork::Guide::DoseNeedGuid()) return;
    auto done = [this] { DosAutoGoAway(); };
    if (!TriggerByAd) {
        for (auto& p : poolList) {
            if (!p) continue;
            p->RestorePool();
            p->Create(done);
        }
        return;
    }
    // The ad path fills just the first pool. With a reward scale of 2 and 5 people configured, the
    // count is 10. Both the count and its cached copy are set before the pool is restored and
    // created.
    if (poolList.empty() || !poolList.front()) return;
    AIPool* first = poolList.front().Get();
    const int count = rewardScale * Dm().AI().GetPopADBusPeopleNum();
    first->SetSpawnCount(count);
    first->SetSpawnCountCache(count);
    first->RestorePool();
    first->Create(done);
}

// Needs an earlier ReachAction to have stored the agent. A watched ad or a positive scale spawns
// the load; false with 0 sends the waiting agent off through the selector.
void ActionSpawnAI::SpawnAIsByADEvent(bool lookedAD, int rewardScale) {
    if (!curAI) return;
    if (lookedAD || rewardScale > 0) SpawnAIs(rewardScale);
    else if (selector) selector->OnLeave(curAI.Get());
}

void ActionSpawnAI::DosAutoGoAway() {
    if (AutoGoAway && curAI && selector) selector->OnLeave(curAI.Get());
}

// Sends the agent off on request, whatever AutoGoAway says.
void ActionSpawnAI::Leave() {
    if (curAI && selector) selector->OnLeave(curAI.Get());
}

// ---------------------------------------------------------------- level-dependent agent

void ActionCheckLevel::Describe(engine::Schema& s) {
    ActionBase::Describe(s);
    s.Field("ID", &ActionCheckLevel::ID).Field("LevelPools", &ActionCheckLevel::LevelPools);
}

int ActionCheckLevel::GetItemLevel(int id) { return Dm().GetWuPinLevel(id); }

void ActionCheckLevel::OnEnable() {
    ActionBase::OnEnable();
    // Never removed: the waypoint follows its item while inactive too.
    EventManager::Instance().AddListener<EventType::G_Update_Item_Lv>(this, &ActionCheckLevel::RefreshPool);
}

void ActionCheckLevel::Init() {
    BindReach();
    // Recorded before the routine starts, as both the first spawn and later comparisons use it.
    prevLevel = GetItemLevel(ID);
    engine::StartRoutine(this, InitSpawn());
}

// Checks once per frame until the path's group manager exists and is initialised, since agents
// need its targets. The pools' counts are then zeroed and SwitchPools makes the agent through
// CreateOne. prevLevel is read after the wait, so a change handled meanwhile is respected.
engine::Routine ActionCheckLevel::InitSpawn() {
    for (;;) {
        VoWork::VoPath* path = VoWork::VoPath::Instance();
        VoWork::TargetGroupManager* mgr = path ? path->TargetGroupMgr() : nullptr;
        if (mgr && mgr->Inited()) break;
        co_await engine::NextFrame();
    }
    for (auto& lp : LevelPools) {
        if (!lp.Pool) continue;
        lp.Pool->SpawnCount = 0;
        lp.Pool->SetSpawnCountCache(0);
    }
    SwitchPools(prevLevel);
}

// Turns on the pool whose level matches and turns the others off. With entries for levels 1, 2 and
// 3, a call with 2 leaves only the second active, with one agent requested from it. Without a
// match they all end up inactive and the result is false.
bool ActionCheckLevel::SwitchPools(int level) {
    bool found = false;
    for (auto& lp : LevelPools) {
        if (!lp.Pool) continue;
        if (lp.Level == level) {
            lp.Pool->gameObject()->SetActive(true);
            lp.Pool->CreateOne();
            found = true;
        } else {
            lp.Pool->gameObject()->SetActive(false);
        }
    }
    return found;
}

void ActionCheckLevel::ReachAction(VoAILerp* ai) {
    if (!CheckAIEnum(ai)) return;
    curAI = ai;
    curLevel = GetItemLevel(ID);
    if (curLevel == prevLevel) return;
    // Stored before the swap so that the replacement, on arriving here, sees an unchanged level
    // and is not replaced in turn.
    prevLevel = curLevel;
    ai->DestroySelf();
    bool found = false;
    for (auto& lp : LevelPools) {
        if (!lp.Pool) continue;
        if (lp.Level == curLevel) {
            lp.Pool->gameObject()->SetActive(true);
            lp.Pool->CreateOne();
            if (SceneItemManager* scene = SceneItemManager::Instance())
                scene->PlaySceneEffect(scene->YanWuEffect, Target ? Target->Position : transform()->position(), {}, {});
            found = true;
        } else {
            lp.Pool->gameObject()->SetActive(false);
        }
    }
    // The old agent is destroyed by this point and no pool has made a successor, so the log names
    // the object and the level that LevelPools lacks.
    if (!found)
        engine::Log::Error(VoWork::ParentSlashName(gameObject()) +
                           " 的 ActionCheckLevel 组件中，LevelPools 未包含等级为 " + std::to_string(curLevel) + " 的生成点");
}

// Handles a level change while an agent is already standing here. If the waypoint is empty,
// prevLevel is left alone, so the next arrival in ReachAction still notices the difference and
// makes the swap.
void ActionCheckLevel::RefreshPool(int id) {
    if (id != ID || !Target) return;
    curLevel = GetItemLevel(ID);
    curAI = Target->AI;
    if (curLevel == prevLevel || !curAI || Target->IsActualEmpty) return;
    prevLevel = curLevel;
    curAI->DestroySelf();
    // Frees the waypoint after its agent is destroyed and before the new one is created, so that
    // the newcomer does not find it occupied.
    Target->ReleaseTarget();
    SwitchPools(curLevel);
}

// ---------------------------------------------------------------- detour

void ActionMoveToSecialPos::Describe(engine::Schema& s) {
    ActionBase::Describe(s);
    s.Field("TriggerTime", &ActionMoveToSecialPos::TriggerTime)
        .Field("ReachTrigger", &ActionMoveToSecialPos::ReachTrigger)
        .Field("StayTrigger", &ActionMoveToSecialPos::StayTrigger)
        .Field("LeaveTrigger", &ActionMoveToSecialPos::LeaveTrigger)
        .Field("target", &ActionMoveToSecialPos::target);
}

void ActionMoveToSecialPos::Init() {
    BindByTriggerTime(TriggerTime, true);
    selector = GetComponent<LinkSelector>();
    // Keeps the selector from giving movement back, because LeaveAction does so itself once its
    // pause is over.
    if (selector) selector->ForbidenSetCanMoveTrue = true;
}

namespace {

// A one-second wait made of a tween of a dummy value, as the detour's pauses are.
engine::Tween OneSecond(ActionMoveToSecialPos* a) {
    // The tween starts from the current value and runs to 1, so without this reset a second wait
    // would begin at its end value. The counter is shared by the reach and leave waits of one
    // component.
    a->timeCount = 0;
    return engine::TweenFloat([a] { return a->timeCount; }, [a](float v) { a->timeCount = v; }, 1, 1).SetLife(a->LifeToken());
}

}  // namespace

// Runs as a chain: reach animation, effect, a one-second pause, then a zero-length tween that puts
// the agent on the target at once. Each callback checks the agent again, as it can vanish between
// steps.
void ActionMoveToSecialPos::ReachAction(VoAILerp* ai) {
    if (!CheckAIEnum(ai)) return;
    ai->PlayAnimation(ReachTrigger);
    engine::Ref<VoAILerp> ref(ai);
    PlaySceneEffect("YanWu", ai->position(), Veltrix::Action::Owned(this, 1, [this, ref] {
        OneSecond(this).OnComplete([this, ref] {
            if (!ref || !target) return;
            engine::TweenMove(ref->transform(), target->transform()->position(), 0).SetLife(ref->LifeToken()).OnComplete([this, ref] {
                if (!ref) return;
                ref->PlayAnimation(StayTrigger);
                if (target)
                    if (auto* link = target->GetComponent<LinkBase>()) link->ReachAction.Invoke(ref.Get());
            });
        });
    }));
}

// Unlike the way in, the jump back comes before the pause. Both start when the effect is done: the
// leave animation follows the jump, and a second later the agent may move and switches to "Zou".
void ActionMoveToSecialPos::LeaveAction(VoAILerp* ai) {
    if (!CheckAIEnum(ai)) return;
    engine::Ref<VoAILerp> ref(ai);
    PlaySceneEffect("YanWu", ai->position(), Veltrix::Action::Owned(this, 2, [this, ref] {
        if (!ref) return;
        engine::TweenMove(ref->transform(), transform()->position(), 0).SetLife(ref->LifeToken()).OnComplete([this, ref] {
            if (ref) ref->PlayAnimation(LeaveTrigger);
        });
        OneSecond(this).OnComplete([ref] {
            if (!ref) return;
            ref->canMove = true;
            ref->PlayAnimation("Zou");
        });
    }));
}

// ---------------------------------------------------------------- facing, rotation and speed

void ActionFormatRotation::Init() {
    // Both events are bound as a pair: reaching freezes the agent and leaving frees it again.
    BindReach();
    BindLeave();
    tr = transform();
}

void ActionFormatRotation::ReachAction(VoAILerp* ai) {
    if (!ai) return;
    ai->canMove = false;
    engine::Ref<VoAILerp> ref(ai);
    // Movement stops at once, but the turn waits a frame, so it is applied after the rest of the
    // arrival frame has run. Agent and transform are both tested again by then.
    engine::StartRoutine(this, NextFrameThen([this, ref] {
        if (ref && tr) ref->transform()->SetRotation(tr->rotation());
    }));
}

void ActionFormatRotation::LeaveAction(VoAILerp* ai) {
    if (ai) ai->canMove = true;
}

void ActionPersonMoveEnd::Describe(engine::Schema& s) {
    ActionBase::Describe(s);
    s.Field("RoomId", &ActionPersonMoveEnd::RoomId).Field("TriggerTime", &ActionPersonMoveEnd::TriggerTime);
}

// Applies to workers alone. The worker faces the waypoint's direction before the next step is
// broadcast for its room, so listeners find it already turned.
void ActionPersonMoveEnd::ReachAction(VoAILerp* ai) {
    if (!CheckAIEnum(ai) || ai->AiType != VoAIType::Worker) return;
    curAI = ai;
    ai->canMove = false;
    engine::Ref<VoAILerp> ref(ai);
    engine::StartRoutine(this, NextFrameThen([this, ref] {
        if (!ref) return;
        ref->transform()->SetRotation(transform()->rotation());
        EventManager::Instance().Broadcast<EventType::Step_Action_Next_Trigger>(ref->RoomID);
    }));
}

void ActionPersonMoveEnd::LeaveAction(VoAILerp* ai) {
    // Frees the worker stored by ReachAction rather than the agent passed in. If no worker has
    // been stored, nothing happens.
    if (CheckAIEnum(ai) && curAI) curAI->canMove = true;
}

void ActionRotate::Describe(engine::Schema& s) {
    ActionBase::Describe(s);
    s.Field("EnableRotate", &ActionRotate::EnableRotate);
}

void ActionRotate::ReachAction(VoAILerp* ai) {
    if (!CheckAIEnum(ai)) return;
    if (EnableRotate) ai->ResetRotateDirection();
    else ai->ReverseRotateDirection();
}

void ActionRotationChange::Describe(engine::Schema& s) {
    ActionBase::Describe(s);
    s.Field("angle", &ActionRotationChange::angle).Field("TriggerTime", &ActionRotationChange::TriggerTime);
}

void ActionRotationChange::Turn(VoAILerp* ai) {
    if (!CheckAIEnum(ai) || ai->AiType != VoAIType::Car) return;
    // Turns the "Car" child and not the agent itself, so the agent's own heading stays as it is.
    // The child's local rotation goes to the given x angle, with y and z at 0, over half a second.
    if (engine::GameObject* car = ai->gameObject()->FindChild("Car"))
        engine::TweenLocalRotate(car->transform(), {angle, 0, 0}, 0.5f).SetLife(ai->LifeToken());
}

void ActionSpeedChange::Describe(engine::Schema& s) {
    ActionBase::Describe(s);
    s.Field("speedFactor", &ActionSpeedChange::speedFactor).Field("TriggerTime", &ActionSpeedChange::TriggerTime);
}

// Factors within 0.01 of 1 count as no change, so 1.005 is skipped. The factor multiplies the
// current speed and so adds up along a route: two waypoints with 0.5 take a car from 10 to 2.5.
// GuideCar2 gets 0.5 whatever other factor is configured.
void ActionSpeedChange::Change(VoAILerp* ai) {
    if (!CheckAIEnum(ai) || ai->AiType != VoAIType::Car || std::fabs(speedFactor - 1) < 0.01f) return;
    ai->speed *= ai->AIName == AIEnum::GuideCar2 ? 0.5f : speedFactor;
}

// ---------------------------------------------------------------- messages

void ActionSendEventMessage::Describe(engine::Schema& s) {
    ActionBase::Describe(s);
    s.Field("TriggerTime", &ActionSendEventMessage::TriggerTime)
        .Field("EventType", &ActionSendEventMessage::EventType)
        .Field("HasEventID", &ActionSendEventMessage::HasEventID)
        .Field("eventId", &ActionSendEventMessage::eventId);
}

void ActionSendEventMessage::Send(VoAILerp* ai) {
    if (!CheckAIEnum(ai)) return;
    // The flag chooses between a broadcast that carries eventId and one without arguments, so it
    // has to fit what the event's listeners take.
    if (HasEventID) EventManager::Instance().Broadcast(EventType, eventId);
    else EventManager::Instance().Broadcast(EventType);
}

void ActionSendMessage::Describe(engine::Schema& s) {
    ActionBase::Describe(s);
    s.Field("TriggerTiming", &ActionSendMessage::TriggerTiming)
        .Field("ReachMessages", &ActionSendMessage::ReachMessages)
        .Field("LeaveMessages", &ActionSendMessage::LeaveMessages);
}

void ActionSendStringMessage::Describe(engine::Schema& s) {
    ActionBase::Describe(s);
    s.Field("TriggerTime", &ActionSendStringMessage::TriggerTime).Field("Message", &ActionSendStringMessage::Message);
}

// Passing CheckAIEnum is not enough here: the message goes out just for the two guide cars and the
// guide customer. The `when` text serves the log alone, which is written before the message is
// sent and so precedes anything its receivers log.
void ActionSendStringMessage::Send(VoAILerp* ai, const char* when) {
    if (!CheckAIEnum(ai)) return;
    if (ai->AIName != AIEnum::GuideCar && ai->AIName != AIEnum::GuideCar2 && ai->AIName != AIEnum::GuideCustomer) return;
    engine::Log::Info(std::string("message \"") + Message + "\" at " + when + " of " + ai->gameObject()->name(),
                      "ActionSendStringMessage");
    engine::MessageDispatcher::Shared().Send(Message);
}

void ActionTriggerAILeave::Describe(engine::Schema& s) {
    ActionBase::Describe(s);
    s.Field("TriggerTime", &ActionTriggerAILeave::TriggerTime);
}

// The room comes from the waypoint and not from the agent, so the broadcast addresses the place
// even if the agent belongs to another room.
void ActionTriggerAILeave::ReachAction(VoAILerp* ai) {
    if (!CheckAIEnum(ai) || !Target) return;
    EventManager::Instance().Broadcast<EventType::Trigger_Leave_By_RoomID>(Target->RoomID);
}

// Skips the CheckAIEnum filter used on arrival, so any agent leaving triggers the broadcast for
// this room.
void ActionTriggerAILeave::LeaveAction(VoAILerp*) {
    if (Target) EventManager::Instance().Broadcast<EventType::Trigger_Leave_By_RoomID>(Target->RoomID);
}
