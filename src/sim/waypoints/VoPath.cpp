/*
 * Builds a lookup table of waypoint groups from the scene tree and answers questions about it:
 * which group an id names, how many agents a touch sign's waypoints hold, whether a point is in
 * view. TargetGroupManager fills the table in Start; VoPath finds that manager on first use and
 * reads from it, so a lookup made before the walk misses. CheckRobotTargetsAICount registers
 * itself with VoPath, while the two weight components recompute a group's weight on unlock events.
 * VoPathSetConnectState sets the connect flags of its listed waypoints.
 */
#include "sim/waypoints/VoPath.h"

#include "core/EventManager.h"
#include "engine/loop/Clock.h"
#include "engine/object/World.h"
#include "engine/util/Format.h"
#include "engine/util/Log.h"
#include "data/save/SaveSeams.h"
#include "sim/agents/GuideQueries.h"
#include "sim/waypoints/TargetBase.h"
#include "sim/waypoints/TargetGroup.h"
#include "sim/waypoints/TargetGroupBase.h"

namespace VoWork {

using Veltrix::EventManager;
using Veltrix::EventType;

// ---------------------------------------------------------------- the walk

void TargetGroupManager::Start() { InitTargetGroup(transform()); }

// Only the children of trans are walked, so a group component on trans itself is not registered.
// The table is not cleared first: a second call over the same tree keeps the old entries and logs
// each group again as a duplicate. trans must not be null.
void TargetGroupManager::InitTargetGroup(engine::Transform* trans) {
    transform_ = trans;
    for (size_t i = 0; i < trans->childCount(); ++i) Walk(trans->GetChild(i));
    inited_ = true;
}

// Descends depth first until it meets a group and stops there, so a group nested below another
// group is never registered. Objects without a group component are only passed through, at any
// depth.
void TargetGroupManager::Walk(engine::Transform* t) {
    auto* group = t->gameObject()->GetComponent<TargetGroupBase>();
    if (!group) {
        for (size_t i = 0; i < t->childCount(); ++i) Walk(t->GetChild(i));
        return;
    }
    // An inactive group stays out of the table, and since this is tested only during the walk,
    // activating it later does not add it.
    if (!t->gameObject()->activeInHierarchy()) return;
    const TargetEnum id = group->TargetType();
    // The first group met in child order keeps the id. A later one with the same id is logged with
    // its parent's name and skipped, so lookups do not change.
    if (TargetGroupDic.find(id) != TargetGroupDic.end()) {
        const engine::GameObject* parent = t->gameObject()->parent();
        engine::Log::Error("ERROR：InitTargetGroup() 重复包含路点组名称：" + EnumText(id) + " at: " +
                           (parent ? parent->name() : std::string()) + "/" + t->gameObject()->name());
        return;
    }
    TargetGroupDic.insert_or_assign(id, engine::Ref<TargetGroupBase>(group));
}

// ---------------------------------------------------------------- the registry

void VoPath::Start() {
    // The latest registry to start takes this slot over from an earlier one.
    started_ = this;
    EventManager::Instance().AddListener<EventType::VoPath_RestartAddDropStarAICount>(
        this, &VoPath::RestartAddDropStarAICount);
}

void VoPath::OnDestroy() {
    // Clears the slot only if it still points here. If a second registry has started since,
    // destroying the first must not wipe out the second's entry.
    if (started_->Get() == this) started_->Reset();
    if (auto* bus = &EventManager::Instance())
        bus->RemoveListener<EventType::VoPath_RestartAddDropStarAICount>(this, &VoPath::RestartAddDropStarAICount);
    VoSingletonMono<VoPath>::OnDestroy();
}

// Searches the world once and keeps the result; while nothing has been found, or once the kept
// reference is empty, each call searches again. Returns null when there is no world or no manager.
TargetGroupManager* VoPath::TargetGroupMgr() {
    if (!targetGroupMgr_ && gameObject()->world())
        targetGroupMgr_ = gameObject()->world()->FindFirstComponent<TargetGroupManager>(true);
    return targetGroupMgr_.Get();
}

// A missing manager and an unknown id end in the same log line and null, so callers have to test
// the result.
TargetGroupBase* VoPath::GetTargetGroup(TargetEnum targetEnum) {
    TargetGroupManager* mgr = TargetGroupMgr();
    if (mgr) {
        auto it = mgr->TargetGroupDic.find(targetEnum);
        if (it != mgr->TargetGroupDic.end()) return it->second.Get();
    }
    engine::Log::Error(engine::Format("TargetGroupMgr 未包含名为 {0} 的路点组名称", EnumText(targetEnum)));
    return nullptr;
}

// The name must match a cached enum name exactly. An unknown name is logged and gives None, which
// callers must tell apart from a real group.
TargetEnum VoPath::StringToTargetEnum(std::string_view enumStr) {
    const auto& values = EnumCache<TargetEnum>::ValueCache();
    auto it = values.find(std::string(enumStr));
    if (it != values.end()) return it->second;
    engine::Log::Error("未找到 TargetGroup/Area：" + std::string(enumStr) + "，请确认是否在 VoPathConfig 正确命名");
    return TargetEnum::None;
}

// Queues always qualify, even full ones. Other groups must have room, and their phase decides what
// the connected waypoints must look like: None and Start want them not full, Middle and End want
// them full. With connections full and room left, a Middle group gives true and a Start group
// false.
bool VoPath::DoseSwitchMinGroupByDependOnPhase(TargetGroupBase* g) {
    if (!g) return false;
    if (g->IsQueue) return true;
    switch (g->DependOnPhase) {
        case DependOnPhaseEnum::None:
        case DependOnPhaseEnum::Start: return !g->IsDepenOnConnectFull() && !g->IsFull();
        case DependOnPhaseEnum::Middle:
        case DependOnPhaseEnum::End: return g->IsDepenOnConnectFull() && !g->IsFull();
    }
    return false;
}

// The first counter registered for a sign keeps it; later ones for the same sign are dropped
// without a log.
void VoPath::RegistCheckRobotCount(TouchableSignEnum signEnum, CheckRobotTargetsAICount* check) {
    const int key = static_cast<int>(signEnum);
    if (TouchableSignCheckRobotCountDic.find(key) != TouchableSignCheckRobotCountDic.end()) return;
    TouchableSignCheckRobotCountDic.insert_or_assign(key, engine::Ref<CheckRobotTargetsAICount>(check));
}

// Counts at the time of the call, so the number is current. A sign with no counter, or whose
// counter is gone, gives 0.
int VoPath::GetRobotTargetsAICount(TouchableSignEnum signEnum) {
    auto it = TouchableSignCheckRobotCountDic.find(static_cast<int>(signEnum));
    if (it == TouchableSignCheckRobotCountDic.end() || !it->second) return 0;
    return it->second->Count();
}

// Calls 1 to 60 raise the count and broadcast the new value. The flag goes up on the call after
// that, which neither counts nor broadcasts, and later calls return at once until a restart.
void VoPath::AddDropStarAICount() {
    if (IsDropStarAIFull) return;
    if (DropStarAICount < VoPathConfig::DropStartAICount) {
        ++DropStarAICount;
        EventManager::Instance().Broadcast<EventType::VoPath_AddDropStarAICount>(DropStarAICount);
    } else {
        IsDropStarAIFull = true;
    }
}

void VoPath::RestartAddDropStarAICount() {
    DropStarAICount = 0;
    IsDropStarAIFull = false;
}

bool VoPath::IsInMainCamera(engine::Vector3 p, float offset) {
    const uint64_t frame = engine::Time::frameCount();
    if (view_.frame != frame) {
        view_.frame = frame;
        // The camera is looked up again only when it is gone or inactive, and at most once per
        // frame, so testing many agents costs one refresh.
        if (!camera_ || !camera_->isActiveAndEnabled())
            camera_ = gameObject()->world() ? engine::Camera::Main(*gameObject()->world()) : nullptr;
        if (camera_) {
            const engine::Transform* t = camera_->transform();
            view_.ortho = camera_->orthographic;
            view_.position = t->position();
            view_.inverse = engine::Quaternion::Inverse(t->rotation());
            view_.halfHeight = camera_->orthographicSize;
            view_.halfWidth = camera_->orthographicSize * camera_->aspect();
        }
    }
    if (!camera_) return true;
    engine::Vector3 v;
    // The orthographic case is computed from the cached view without calling the camera. With half
    // width 2.5, a point 3 units to the camera's right gets x = 0.5 + 3 / 5 = 1.1: outside at
    // offset 0, inside at offset 0.2. Zero or negative half sizes go to the camera's own
    // conversion, which avoids dividing by zero.
    if (view_.ortho && view_.halfHeight > 0 && view_.halfWidth > 0) {
        const engine::Vector3 local = view_.inverse * (p - view_.position);
        v = {0.5f + local.x / (2 * view_.halfWidth), 0.5f + local.y / (2 * view_.halfHeight), local.z};
    } else {
        v = camera_->WorldToViewportPoint(p);
    }
    // Depth is not tested, so a point behind the camera can pass.
    return v.x >= -offset && v.x <= 1 + offset && v.y >= -offset && v.y <= 1 + offset;
}

// ---------------------------------------------------------------- guide answers

bool Guide::IsGuiding() { return engine::Seam<Veltrix::GuideQueries>().IsGuiding(); }
bool Guide::DoseNeedGuid() { return engine::Seam<Veltrix::GuideQueries>().DoseNeedGuid(); }
bool Guide::DoseCloseAIPool() { return engine::Seam<Veltrix::GuideQueries>().DoseCloseAIPool(); }

// ---------------------------------------------------------------- weights and counters

void WeightAdjustByTargetCount::Start() {
    TGBase = GetComponent<TargetGroupBase>();
    Apply();
}

void WeightAdjustByTargetCount::OnEnable() {
    EventManager::Instance().AddListener<EventType::G_Unlock_Item>(this, &WeightAdjustByTargetCount::OnUnlockItem);
}

void WeightAdjustByTargetCount::OnDisable() {
    EventManager::Instance().RemoveListener<EventType::G_Unlock_Item>(this, &WeightAdjustByTargetCount::OnUnlockItem);
}

// Recomputes from the current waypoint count instead of adding to the old weight, so repeated
// calls do no harm and one call makes up for unlocks missed while disabled. BaseWeight 10,
// LvUpWeight 2 and 3 waypoints give 16.
void WeightAdjustByTargetCount::Apply() {
    if (TGBase) TGBase->Weight = BaseWeight + LvUpWeight * static_cast<float>(TGBase->TargetListCount());
}

void WeightAdjustByTargetCount::OnUnlockItem(int itemId) {
    // The id without its last two digits selects the component: ID 12 reacts to items 1200 to
    // 1299.
    if (ID == itemId / 100) Apply();
}

int CheckRobotTargetsAICount::Count() const {
    int n = 0;
    for (const auto& t : Targets)
        if (t && t->AI) ++n;
    return n;
}

void CheckRobotTargetsAICount::Start() { VoPath::Instance()->RegistCheckRobotCount(SignType, this); }

int TargetsAICounter::GetAICount() {
    int sum = 0;
    for (const auto& t : TargetList)
        if (t && t->ActualAICount() > 0) sum += t->ActualAICount();
    return sum;
}

// A queue adds its number of free positions, any other waypoint adds 1 when it has no agent. A
// queue with 3 free places and one vacant plain waypoint give 4.
int TargetsAICounter::GetEmptyCount() {
    int sum = 0;
    for (const auto& t : TargetList) {
        if (!t) continue;
        if (auto* q = dynamic_cast<TargetQueue*>(t.Get())) sum += q->EmptyPosCount();
        else if (t->ActualAICount() == 0) ++sum;
    }
    return sum;
}

}  // namespace VoWork

void LvUpGroupWeight::Start() {
    TGBase = GetComponent<VoWork::TargetGroupBase>();
    Apply();
}

void LvUpGroupWeight::OnEnable() {
    Veltrix::EventManager::Instance().AddListener<Veltrix::EventType::G_Unlock_Item>(this, &LvUpGroupWeight::OnUnlockItem);
}

void LvUpGroupWeight::OnDisable() {
    Veltrix::EventManager::Instance().RemoveListener<Veltrix::EventType::G_Unlock_Item>(this,
                                                                                       &LvUpGroupWeight::OnUnlockItem);
}

// In the other-groups mode the own group's waypoints count only if it is listed too. With
// LvUpWeight 2, listed groups of 3 and 4 waypoints give 14; an empty list gives 0.
void LvUpGroupWeight::Apply() {
    if (!TGBase) return;
    if (ConsiderOtherGroups) {
        float sum = 0;
        for (const auto& g : ConsiderGroups)
            if (g) sum += LvUpWeight * static_cast<float>(g->TargetListCount());
        TGBase->Weight = sum;
    } else {
        TGBase->Weight = LvUpWeight * static_cast<float>(TGBase->TargetListCount());
    }
}

// Any unlocked item triggers a recount, with no filter by id.
void LvUpGroupWeight::OnUnlockItem(int) { Apply(); }

// The full list is applied first, so a waypoint in both lists ends up not full. Without
// TriggerByGuide the component then switches itself off and its work is done.
void VoPathSetConnectState::Start() {
    for (const auto& t : ConnectFullList)
        if (t) t->IsConnectFull = true;
    for (const auto& t : ConnectEmptyList)
        if (t) t->IsConnectFull = false;
    if (!TriggerByGuide) SetEnabled(false);
}

// While the guide is needed, the empty list is cleared again on every update, undoing a flag set
// in between. The full list is not touched again. Once the guide is no longer needed the component
// disables itself.
void VoPathSetConnectState::Update() {
    if (!VoWork::Guide::DoseNeedGuid()) {
        SetEnabled(false);
        return;
    }
    for (const auto& t : ConnectEmptyList)
        if (t) t->IsConnectFull = false;
}
