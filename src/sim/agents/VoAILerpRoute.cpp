// The agent's route (the waypoint groups it walks) and the roles that live on
// the agent: the buyer's choice, the room workers, the inspecting worker's
// queue of cars, the special visitors, fright counting and visit limits.
#include <algorithm>

#include "core/EventManager.h"
#include "data/state/StateEvents.h"
#include "core/VoPool.h"
#include "data/config/GameConfig.h"
#include "data/state/DataManager.h"
#include "engine/loop/Delay.h"
#include "engine/loop/Routine.h"
#include "engine/object/Transform.h"
#include "engine/util/Format.h"
#include "engine/util/Log.h"
#include "sim/agents/PropertySex.h"
#include "sim/agents/SceneEffects.h"
#include "sim/SimEvents.h"
#include "sim/agents/VoAILerp.h"
#include "sim/waypoints/LinkBase.h"
#include "sim/waypoints/TargetBase.h"
#include "sim/waypoints/TargetGroupBase.h"
#include "sim/waypoints/VoPath.h"

namespace VoWork {

using Veltrix::EventManager;
using Veltrix::EventType;

// ---------------------------------------------------------------- creation steps

void VoAILerp::SetUpProperties() {
    SexProp = GetComponent<PropertySex>();
    HasSex = static_cast<bool>(SexProp);
    if (HasSex) Sex = SexProp->Sex;
    // HasFrightenCount counts FrightenCount down, so the starting value is kept here and
    // DestroySelf puts it back before the agent returns to the pool.
    frightenCountCache = FrightenCount;
}

// Builds two copies of the visit limits: TargetGroupLimitDic is the working one,
// OriginTargetGroupLimitDic the one ResetTargetGroupIndex restores it from. When a group is listed
// twice the later count wins. Both route lists are emptied too, so a route has to be filled in
// after this step.
void VoAILerp::SetUpVisitLimits() {
    TargetGroupList.clear();
    QueueAngryTargetGroupList.clear();
    TargetGroupLimitDic.clear();
    OriginTargetGroupLimitDic.clear();
    for (const CanReachTimes& limit : TargetGroupCountLimit) {
        const TargetEnum id = VoPath::StringToTargetEnum(limit.TargetGroupOrArea);
        TargetGroupLimitDic.insert_or_assign(id, limit.Count);
        OriginTargetGroupLimitDic.insert_or_assign(id, limit.Count);
    }
}

// ---------------------------------------------------------------- route

void VoAILerp::ResetTargetGroupIndex() {
    curTargetGroupIndex = 0;
    curAngryTargetGroupIndex = 0;
    // Path searching stays off until MoveToPos has a new destination to search for.
    canSearch = false;
    // Limits without an entry in the origin dictionary are left as they are, because entries are
    // overwritten one by one and the working dictionary is not cleared.
    for (const auto& [id, count] : OriginTargetGroupLimitDic) TargetGroupLimitDic.insert_or_assign(id, count);
}

// Asks the group at the current index for a waypoint and leaves advancing the index to the caller.
// An index past the end is pulled back to the last group, so with three groups an index of 3
// becomes 2 and the last group is asked again. curTargetGroup is updated even when the group has
// nothing to give.
TargetBase* VoAILerp::GetNextTarget(bool isCallbackAI) {
    if (TargetGroupList.empty()) return nullptr;
    if (curTargetGroupIndex >= static_cast<int>(TargetGroupList.size()))
        curTargetGroupIndex = static_cast<int>(TargetGroupList.size()) - 1;
    // MoveToLastTarget lowers the index before it calls, so a route still at 0 arrives here as -1.
    if (curTargetGroupIndex < 0) curTargetGroupIndex = 0;
    TargetGroupBase* group = VoPath::Instance()->GetTargetGroup(TargetGroupList[static_cast<size_t>(curTargetGroupIndex)]);
    curTargetGroup = group;
    return group ? group->GetNextTarget(this, isCallbackAI) : nullptr;
}

// The index moves on only when a waypoint was found, so an agent left Waiting asks the same group
// on the next call. With groups A and B: A is asked at 0, B at 1, and from then on the index of 2
// is pulled back and B is asked each time.
void VoAILerp::MoveToNextTarget(bool isFirst, bool isCallbackAI) {
    if (isFirst) ResetTargetGroupIndex();
    QueueIndex = -1;
    // After a failed move curTarget is empty, and the check keeps the last real waypoint in
    // LastTarget instead of wiping it.
    if (curTarget) LastTarget = curTarget;
    curTarget = GetNextTarget(isCallbackAI);
    if (curTarget) {
        AIState = AIStateEnum::ToTarget;
        ++curTargetGroupIndex;
        MoveToPos(curTarget->Position);
    } else {
        AIState = AIStateEnum::Waiting;
    }
}

// Sends the agent to one given waypoint outside the route, so the route index does not advance. A
// null, occupied or connect-full waypoint leaves the agent Waiting with no target, and the caller
// can tell by reading AIState.
void VoAILerp::MoveToSimpleTarget(TargetBase* target, bool isFirst) {
    if (isFirst) ResetTargetGroupIndex();
    QueueIndex = -1;
    if (curTarget) LastTarget = curTarget;
    if (target && target->IsEmpty && !target->IsConnectFull) {
        // The waypoint is claimed before the walk starts; otherwise a second agent could pick it
        // while this one is still on the way.
        target->IsEmpty = false;
        curTarget = target;
        AIState = AIStateEnum::ToTarget;
        MoveToPos(target->Position);
    } else {
        curTarget.Reset();
        AIState = AIStateEnum::Waiting;
    }
}

// Asks the group served last once more. MoveToNextTarget leaves the index one past that group, so
// an index of 2 drops to 1 for the query and goes back to 2. The index is put back on failure as
// well, so a repeated call asks the same group. LastTarget is not touched.
void VoAILerp::MoveToLastTarget(bool isFirst, bool isCallbackAI) {
    if (isFirst) ResetTargetGroupIndex();
    QueueIndex = -1;
    --curTargetGroupIndex;
    curTarget = GetNextTarget(isCallbackAI);
    ++curTargetGroupIndex;
    if (curTarget) {
        AIState = AIStateEnum::ToTarget;
        MoveToPos(curTarget->Position);
    } else {
        AIState = AIStateEnum::Waiting;
    }
}

// Works like GetNextTarget but on the angry list with its own index, and calls the group's angry
// lookup. Past the end the last angry group is asked again.
TargetBase* VoAILerp::GetNextAngryTarget() {
    if (QueueAngryTargetGroupList.empty()) return nullptr;
    if (curAngryTargetGroupIndex >= static_cast<int>(QueueAngryTargetGroupList.size()))
        curAngryTargetGroupIndex = static_cast<int>(QueueAngryTargetGroupList.size()) - 1;
    TargetGroupBase* group =
        VoPath::Instance()->GetTargetGroup(QueueAngryTargetGroupList[static_cast<size_t>(curAngryTargetGroupIndex)]);
    curTargetGroup = group;
    return group ? group->GetNextAngryTarget(this) : nullptr;
}

// Leaves curTargetGroupIndex alone, so the ordinary route keeps its place while the agent walks
// the angry one. As there, the index advances only when a waypoint was found.
void VoAILerp::MoveToAngryTarget() {
    QueueIndex = -1;
    curTarget = GetNextAngryTarget();
    if (curTarget) {
        AIState = AIStateEnum::ToTarget;
        ++curAngryTargetGroupIndex;
        MoveToPos(curTarget->Position);
    } else {
        AIState = AIStateEnum::Waiting;
    }
}

// curTargetGroupIndex names the group to be asked next, so the new group is put in front of it:
// with A, B and index 1 the route becomes A, new, B and the new group comes next. The clamp keeps
// the position inside the list; an index at or past the end appends.
void VoAILerp::InsertNextTarget(TargetEnum targetType) {
    const int at = std::clamp(curTargetGroupIndex, 0, static_cast<int>(TargetGroupList.size()));
    TargetGroupList.insert(TargetGroupList.begin() + at, targetType);
}

// Sets the goal and switches path searching on; the walking itself happens elsewhere. The result
// is false in every case and says nothing about whether the goal can be reached.
bool VoAILerp::MoveToPos(engine::Vector3 pos) {
    destination_ = pos;
    canSearch = true;
    // The turn is applied one frame after the destination is set, and clearing the flag limits it
    // to one move. The agent is passed to the lambda as a parameter because the coroutine frame
    // copies parameters, while captures would die with the temporary lambda.
    if (reverseRotation)
        engine::StartRoutine(this, [](VoAILerp* self) -> engine::Routine {
            co_await engine::NextFrame();
            self->enableRotation = true;
            self->reverseRotation = false;
            self->RotateDirectionScale_Int = -1;
        }(this));
    if (resetRotation)
        engine::StartRoutine(this, [](VoAILerp* self) -> engine::Routine {
            co_await engine::NextFrame();
            self->enableRotation = true;
            self->resetRotation = false;
            self->RotateDirectionScale_Int = 1;
        }(this));
    if (IsPassenger()) PlayAnimZou();
    return false;
}

void VoAILerp::OnTargetReached() {
    if (TargetBase* t = curTarget.Get()) t->OnReach(this);
}

// Waits a frame, then resets what the agent gathered during its visit, since the pooled object can
// be handed out again. The route is not cleared here: AIPool empties or replaces TargetGroupList
// when it takes an agent out.
void VoAILerp::DestroySelf() {
    engine::StartRoutine(this, [](VoAILerp* self) -> engine::Routine {
        co_await engine::NextFrame();
        self->IsShowingDialog = false;
        self->canSearch = false;
        self->Alcohol = 0;
        self->FrightenCount = self->frightenCountCache;
        self->Mood = 0;
        VoPool::Instance()->Destory(self->gameObject());
    }(this));
}

// Not a plain query: each call uses up one fright. Starting from 2, the first call returns true
// with 1 left and the second returns false.
bool VoAILerp::HasFrightenCount() {
    --FrightenCount;
    return FrightenCount > 0;
}

// ---------------------------------------------------------------- the buyer

int VoAILerp::GetCustomerNextTarget() {
    // Returns 0 when the customer buys a car and 1 when it goes away angry. The customer is
    // counted in both cases, before any car is looked at.
    Veltrix::Data::DataManager* dm = Veltrix::Data::DataManager::Instance();
    dm->CountCustomerCount(1);
    Veltrix::MapData* map = dm->GetMapData();
    // The first match in list order wins, not the closest or the best: with a Score of 50 and cars
    // of 40, 60 and 90, the 60 is sold. Cars bound to a TuanGou are passed over.
    std::shared_ptr<Veltrix::CarSaveData> chosen;
    if (map)
        for (const auto& car : map->mCarSaveList)
            if (car && car->score >= Score && !car->isBindTuanGou) {
                chosen = car;
                break;
            }
    if (chosen) {
        SceneEffects::ShowCarPartDrop(dm->DropPartAtSaleArea());
        // The shared pointer keeps the car alive through the broadcast, so its score can still be
        // read afterwards even if a listener takes the car off the save list.
        EventManager::Instance().Broadcast<EventType::AI_CarGarage_Create_Car>(chosen);
        PayMoney = chosen->score;
        return 0;
    }
    // True when there are cars but none suits, or while a TuanGou event runs; with no cars and no
    // event the bubble gets false.
    const bool scoreTooHigh = (map && !map->mCarSaveList.empty()) || GameConfig::IsInTuanGouEvent;
    SceneEffects::ShowCustomerAngryBubble(*this, scoreTooHigh);
    return 1;
}

// ---------------------------------------------------------------- workers

void VoAILerp::InitWorker(const std::vector<engine::Ref<TargetGroupBase>>& groups, int roomID,
                          const engine::OrderedMap<int, engine::Ref<TargetBase>>& dic) {
    // RoomID is what the room handlers below compare against, so a worker reacts to no room
    // correctly until this has run. Agents of another type are left unchanged.
    if (AiType != VoAIType::Worker) return;
    RoomID = roomID;
    randomTargetGroups = groups;
    RoomTargetDic = dic;
    // Room 100101 alone queues its calls in OnRoomMoveToTarget; in other rooms a new call replaces
    // the current walk at once.
    isDealWithMultiCar = roomID == 100101;
}

// Redirects the agent at once, whatever it was doing. With canSkipAction it cuts short a wait at a
// random selector and runs; without it, it runs to a TargetCarPoint and walks to anything else. A
// null target changes nothing.
void VoAILerp::ForceMoveToTarget(TargetBase* targetBase, bool canSkipAction, bool isStaticRoadPoint) {
    if (!targetBase) return;
    if (canSkipAction) {
        if (TargetBase* here = curTarget.Get())
            if (auto* random = dynamic_cast<LinkRandomSelector*>(here->LinkSelector.Get())) random->SkipWaitAction();
        moveState = MoveState::Run;
    } else {
        moveState = dynamic_cast<TargetCarPoint*>(targetBase) ? MoveState::Run : MoveState::Walk;
    }
    // A waypoint of its own room that it was still walking to stays reserved for
    // nobody once it is called away: it is free again.
    if (TargetBase* was = curTarget.Get(); was && was != targetBase && AIState == AIStateEnum::ToTarget && !was->AI &&
                                           !was->IsEmpty && was->Group &&
                                           std::any_of(randomTargetGroups.begin(), randomTargetGroups.end(),
                                                       [&](const auto& g) { return g.Get() == was->Group.Get(); }))
        was->IsEmpty = true;
    // Has to follow the release above, which still needs the old target and the old state to know
    // what was reserved.
    curTarget = targetBase;
    AIState = AIStateEnum::ToTarget;
    engine::Vector3 goal = targetBase->Position;
    if (!isStaticRoadPoint) {
        // The point read in its grandparent's frame: a car's interaction point wherever the car stands.
        engine::GameObject* parent = targetBase->gameObject()->parent();
        // With the grandparent at (10, 0, 5), unrotated and unscaled, a Position of (1, 0, 0)
        // becomes (11, 0, 5). Without a grandparent the Position is used as it stands.
        engine::GameObject* grand = parent ? parent->parent() : nullptr;
        if (grand) goal = grand->transform()->TransformPoint(targetBase->Position);
    }
    canSearch = true;
    canMove = true;
    MoveToPos(goal);
}

// Takes the finished point off the queue and picks what comes next. With A and B queued, leaving A
// sends the worker to B and keeps isWorking set; leaving B empties the queue, clears isWorking and
// sends it to the first waypoint of its first group. Rooms that don't queue go straight to that
// last step.
void VoAILerp::RoomAILeaveTarget(int roomID, TargetBase* targetBase) {
    if (roomID != RoomID) return;
    auto& list = waitInspectTargetList;
    list.erase(std::remove_if(list.begin(), list.end(), [targetBase](const auto& r) { return r.Get() == targetBase; }),
               list.end());
    // Points that no longer exist are dropped before the front is used. ForceMoveToTarget ignores
    // null, so a dead front entry would leave the worker standing with isWorking set and later
    // calls merely queued.
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& r) { return !r; }), list.end());
    if (!list.empty()) {
        isWorking = true;
        ForceMoveToTarget(list.front().Get(), false, false);
        return;
    }
    isWorking = false;
    if (!randomTargetGroups.empty() && randomTargetGroups.front() && !randomTargetGroups.front()->TargetList.empty())
        ForceMoveToTarget(randomTargetGroups.front()->TargetList.front().Get(), false, true);
}

void VoAILerp::OnRoomMoveToTarget(int roomId, TargetBase* point) {
    if (roomId != RoomID) return;
    if (isDealWithMultiCar) {
        // The point stays in the queue while it is being worked on and leaves it in
        // RoomAILeaveTarget. A busy worker just records the call and carries on.
        waitInspectTargetList.emplace_back(point);
        if (isWorking) return;
        isWorking = true;
    }
    ForceMoveToTarget(point, true, false);
}

// Sends the worker to its first waypoint without touching the queue or isWorking, unlike the end
// of RoomAILeaveTarget.
void VoAILerp::OnRoomMoveToInitTarget(int roomId) {
    if (roomId != RoomID) return;
    if (!randomTargetGroups.empty() && randomTargetGroups.front() && !randomTargetGroups.front()->TargetList.empty())
        ForceMoveToTarget(randomTargetGroups.front()->TargetList.front().Get(), false, true);
}

// Goes round the car queue. The points in RoomTargetDic are treated as fixed ones, so their
// Position is used directly; an unknown key or a vanished point is ignored.
void VoAILerp::OnRoomMoveToTargetByIndex(int roomId, int key) {
    if (roomId != RoomID) return;
    auto it = RoomTargetDic.find(key);
    if (it != RoomTargetDic.end() && it->second) ForceMoveToTarget(it->second.Get(), true, true);
}

void VoAILerp::OnRoomChangeWalkState(int roomId, std::string trigger) {
    if (roomId == RoomID) curWalkName = std::move(trigger);
}

void VoAILerp::OnRoomPlayAnimation(int roomId, std::string trigger) {
    if (roomId != RoomID) return;
    // Close_DJ is more than a trigger: it also turns off a light under FX_Repair, if both objects
    // are found, and ends in DaiJi. The return keeps the trigger from being played a second time
    // below.
    if (trigger == "Close_DJ") {
        PlayWorkerAnimation("Close_DJ");
        if (engine::GameObject* fx = gameObject()->FindChild("FX_Repair"))
            if (engine::GameObject* light = fx->FindInDescendants("H_R_KL", false)) light->SetActive(false);
        PlayAnimation("DaiJi");
        return;
    }
    PlayAnimation(trigger);
}

void VoAILerp::OnWorkerPutOnEquip(int roomId, AIEquipTargetEnum hand, std::string prop) {
    if (roomId != RoomID) return;
    // The event carries the prop as text, which is looked up among the enum names; an unknown name
    // is passed on as None.
    const auto& values = EnumCache<AIEquipPrefabEnum>::ValueCache();
    auto it = values.find(prop);
    PutOnEuip(hand, it == values.end() ? AIEquipPrefabEnum::None : it->second);
}

void VoAILerp::OnWorkerPutDownEquip(int roomId, AIEquipTargetEnum hand) {
    if (roomId == RoomID) PutDownEuip(hand);
}

void VoAILerp::OnWorkerShowHideEquipEffect(int roomId, AIEquipTargetEnum hand, bool show) {
    if (roomId == RoomID) ShowOrHideEquipEffect(hand, show);
}

void VoAILerp::OnWorkerReceiveColor(int roomId, engine::Color color) {
    if (roomId == RoomID) curRoomCarColor = color;
}

void VoAILerp::OnWorkerShowUIEffect(int roomId, std::string text) {
    if (roomId != RoomID) return;
    SceneEffects::ShowExpText(*this, text);
    // One point of experience per event, whatever the text says.
    Veltrix::Data::DataManager::Instance()->Currency().AddExp(1);
}

void VoAILerp::OnUpdateWorker(int roomId, int level) {
    if (roomId == RoomID) SceneEffects::ChangeDress(*this, level);
}

void VoAILerp::OnTuanGouManReach() { engine::Log::Info("团购AI到达"); }
void VoAILerp::OnTuHaoReach() { engine::Log::Info("土豪到达"); }
void VoAILerp::OnVipCarReach() { engine::Log::Info("VIP车到达"); }

// Ends the TuHao visit. Both outcomes must broadcast the leave for 3010 and clear IsInTuHaoEvent,
// because the TuHao and CarTuanGou streams in AIPoolAutoNeedCondition wait for that flag. On
// success this happens three seconds later, after the animation.
void VoAILerp::TuHaoLeave(bool isSuccess) {
    if (GameConfig::isDebug) engine::Log::Info(engine::Format(" isSuccess {0}  土豪离开", isSuccess ? "True" : "False"));
    if (isSuccess) {
        PutOnEuip(AIEquipTargetEnum::HandLeft, AIEquipPrefabEnum::Hand_L_Superme_01);
        PutOnEuip(AIEquipTargetEnum::HandRight, AIEquipPrefabEnum::Hand_R_Superme_01);
        PlayAnimation("PenQian");
        // The agent may be gone when the delay ends, so putting down the props is guarded; the
        // broadcast and the flag don't depend on it.
        engine::Ref<VoAILerp> self(this);
        engine::Delay(this, 3, [self] {
            if (self) self->PutDownEuip(AIEquipTargetEnum::HandBoth);
            EventManager::Instance().Broadcast<EventType::Trigger_Leave_By_RoomID>(3010);
            GameConfig::IsInTuHaoEvent = false;
        });
        return;
    }
    EventManager::Instance().Broadcast<EventType::Trigger_Leave_By_RoomID>(3010);
    GameConfig::IsInTuHaoEvent = false;
}

// ---------------------------------------------------------------- subscriptions by kind

void VoAILerp::SubscribeRole() {
    // Which events an agent hears depends on AIName. Every room handler compares the room id
    // itself, so workers of different rooms can share one event.
    auto* bus = &EventManager::Instance();
    switch (AIName) {
        case AIEnum::Worker:
            bus->AddListener<EventType::RoomAI_Move_To_Target>(this, &VoAILerp::OnRoomMoveToTarget);
            bus->AddListener<EventType::RoomAI_Move_To_Init_Target>(this, &VoAILerp::OnRoomMoveToInitTarget);
            bus->AddListener<EventType::RoomAI_Move_To_Target_ByIndex>(this, &VoAILerp::OnRoomMoveToTargetByIndex);
            bus->AddListener<EventType::RoomAI_Change_Walk_State>(this, &VoAILerp::OnRoomChangeWalkState);
            bus->AddListener<EventType::RoomAI_Play_Animation>(this, &VoAILerp::OnRoomPlayAnimation);
            bus->AddListener<EventType::Worker_PutOn_Equip>(this, &VoAILerp::OnWorkerPutOnEquip);
            bus->AddListener<EventType::Worker_PutDown_Equip>(this, &VoAILerp::OnWorkerPutDownEquip);
            bus->AddListener<EventType::Worker_Show_Hide_Equip_Effect>(this, &VoAILerp::OnWorkerShowHideEquipEffect);
            bus->AddListener<EventType::Worker_Receive_Color>(this, &VoAILerp::OnWorkerReceiveColor);
            bus->AddListener<EventType::Worker_Show_UI_Effect>(this, &VoAILerp::OnWorkerShowUIEffect);
            bus->AddListener<EventType::G_Update_Worker>(this, &VoAILerp::OnUpdateWorker);
            break;
        case AIEnum::FuWuYuan: bus->AddListener<EventType::G_Update_Worker>(this, &VoAILerp::OnUpdateWorker); break;
        case AIEnum::TuanGouMan: bus->AddListener<EventType::AI_TuanGouMan_Reach>(this, &VoAILerp::OnTuanGouManReach); break;
        case AIEnum::TuHao:
            bus->AddListener<EventType::AI_TuHao_Reach>(this, &VoAILerp::OnTuHaoReach);
            bus->AddListener<EventType::AI_TuHao_Leave>(this, &VoAILerp::TuHaoLeave);
            break;
        case AIEnum::CarTHC: bus->AddListener<EventType::AI_VIP_Car_Reach>(this, &VoAILerp::OnVipCarReach); break;
        default: break;
    }
}

// Mirrors SubscribeRole case by case, so a listener added there has to be removed here too, or the
// bus keeps a handler for an agent that has left. AIName must be the same at both calls.
void VoAILerp::UnsubscribeRole() {
    auto* bus = &EventManager::Instance();
    switch (AIName) {
        case AIEnum::Worker:
            bus->RemoveListener<EventType::RoomAI_Move_To_Target>(this, &VoAILerp::OnRoomMoveToTarget);
            bus->RemoveListener<EventType::RoomAI_Move_To_Init_Target>(this, &VoAILerp::OnRoomMoveToInitTarget);
            bus->RemoveListener<EventType::RoomAI_Move_To_Target_ByIndex>(this, &VoAILerp::OnRoomMoveToTargetByIndex);
            bus->RemoveListener<EventType::RoomAI_Change_Walk_State>(this, &VoAILerp::OnRoomChangeWalkState);
            bus->RemoveListener<EventType::RoomAI_Play_Animation>(this, &VoAILerp::OnRoomPlayAnimation);
            bus->RemoveListener<EventType::Worker_PutOn_Equip>(this, &VoAILerp::OnWorkerPutOnEquip);
            bus->RemoveListener<EventType::Worker_PutDown_Equip>(this, &VoAILerp::OnWorkerPutDownEquip);
            bus->RemoveListener<EventType::Worker_Show_Hide_Equip_Effect>(this, &VoAILerp::OnWorkerShowHideEquipEffect);
            bus->RemoveListener<EventType::Worker_Receive_Color>(this, &VoAILerp::OnWorkerReceiveColor);
            bus->RemoveListener<EventType::Worker_Show_UI_Effect>(this, &VoAILerp::OnWorkerShowUIEffect);
            bus->RemoveListener<EventType::G_Update_Worker>(this, &VoAILerp::OnUpdateWorker);
            break;
        case AIEnum::FuWuYuan: bus->RemoveListener<EventType::G_Update_Worker>(this, &VoAILerp::OnUpdateWorker); break;
        case AIEnum::TuanGouMan:
            bus->RemoveListener<EventType::AI_TuanGouMan_Reach>(this, &VoAILerp::OnTuanGouManReach);
            break;
        case AIEnum::TuHao:
            bus->RemoveListener<EventType::AI_TuHao_Reach>(this, &VoAILerp::OnTuHaoReach);
            bus->RemoveListener<EventType::AI_TuHao_Leave>(this, &VoAILerp::TuHaoLeave);
            break;
        case AIEnum::CarTHC: bus->RemoveListener<EventType::AI_VIP_Car_Reach>(this, &VoAILerp::OnVipCarReach); break;
        default: break;
    }
}

}  // namespace VoWork
