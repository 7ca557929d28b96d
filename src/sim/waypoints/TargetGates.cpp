/*
 * Switches waypoints on or off as items are unlocked, then has their group rebuilt. Start sets the
 * state for the levels already reached; afterwards events come to OnUnlock, which checks the level
 * threshold and hands the id to the subclass's Unlock. UnlockTarget turns waypoints on, and
 * LockTarget turns them off. FindGroup has to run before RebuildGroup, which does nothing without
 * a group.
 */
#include "sim/waypoints/TargetGates.h"

#include "core/EventManager.h"
#include "data/state/DataManager.h"
#include "engine/loop/Routine.h"
#include "sim/waypoints/TargetBase.h"
#include "sim/waypoints/TargetGroupBase.h"

using Veltrix::EventManager;
using Veltrix::EventType;

void TargetGateBase::Describe(engine::Schema& s) {
    s.Field("IDTargets", &TargetGateBase::IDTargets)
        .Field("IDUnlockLevel", &TargetGateBase::IDUnlockLevel)
        .Field("TargetIDs", &TargetGateBase::TargetIDs);
}

bool TargetGateBase::IsBuildingUnlock(int id) { return Veltrix::Data::DataManager::Instance()->GetBuildLevel(id) == 3; }

bool TargetGateBase::IsRoomUnlock(int id) { return Veltrix::Data::DataManager::Instance()->GetRoomLevel(id) == 3; }

// The id carries its room and building in its leading digits: by integer division 120305 gives
// room 1203 and building 12. Both must be at exactly level 3.
bool TargetGateBase::IsItemUnlock(int id) {
    return IsBuildingUnlock(id / 10000) && IsRoomUnlock(id / 100) && Veltrix::Data::DataManager::Instance()->GetWuPinLevel(id) > 0;
}

void TargetGateBase::OnEnable() {
    // Never removed: the gate also reacts while inactive.
    auto* bus = &EventManager::Instance();
    bus->AddListener<EventType::G_Unlock_Item>(this, &TargetGateBase::OnUnlock);
    // Level changes matter only with thresholds: an item can be unlocked while still below its
    // level here and reach it later.
    if (!IDUnlockLevel.empty()) {
        bus->AddListener<EventType::G_Update_Item_Lv>(this, &TargetGateBase::OnUnlock);
        bus->AddListener<EventType::G_Update_Item_Data>(this, &TargetGateBase::OnUnlock);
    }
}

void TargetGateBase::OnUnlock(int id) {
    auto it = IDUnlockLevel.find(id);
    if (it != IDUnlockLevel.end() && Veltrix::Data::DataManager::Instance()->GetWuPinLevel(id) < it->second) return;
    Unlock(id);
}

bool TargetGateBase::AllIdsUnlocked(engine::GameObject* waypoint) const {
    auto it = TargetIDs.find(engine::Ref<engine::GameObject>(waypoint));
    // A waypoint without an entry depends on no further ids.
    if (it == TargetIDs.end()) return true;
    for (int id : it->second)
        if (!IsItemUnlock(id)) return false;
    return true;
}

void TargetGateBase::FindGroup() {
    Group = GetComponent<VoWork::TargetGroupBase>();
    hasGroup = static_cast<bool>(Group);
}

void TargetGateBase::RebuildGroup() {
    if (hasGroup && Group) Group->AwakeManual();
}

// ---------------------------------------------------------------- unlock

void UnlockTarget::Start() {
    FindGroup();
    for (const auto& [id, list] : IDTargets) {
        const bool on = IsItemUnlock(id);
        for (const auto& w : list)
            if (w) w->SetActive(on);
    }
    RebuildGroup();
}

void UnlockTarget::Unlock(int id) {
    auto it = IDTargets.find(id);
    if (it == IDTargets.end()) return;
    for (const auto& w : it->second) {
        if (!w) continue;
        if (!AllIdsUnlocked(w.Get())) return;
        w->SetActive(true);
    }
    RebuildGroup();
}

// ---------------------------------------------------------------- lock

void LockTarget::Start() {
    FindGroup();
    StartDelay();
}

void LockTarget::StartDelay() {
    for (const auto& [id, list] : IDTargets) {
        const bool on = !IsItemUnlock(id);
        for (const auto& w : list)
            if (w) w->SetActive(on);
    }
    RebuildGroup();
}

void LockTarget::Unlock(int id) {
    auto it = IDTargets.find(id);
    if (it == IDTargets.end()) return;
    for (const auto& w : it->second) {
        if (!w) continue;
        if (!AllIdsUnlocked(w.Get())) {
            w->SetActive(true);
            return;
        }
        auto* target = w->GetComponent<VoWork::TargetBase>();
        // An occupied waypoint stays on until its agent has gone.
        if (target && target->AI) engine::StartRoutine(this, WaitAILeave(target));
        else w->SetActive(false);
    }
    RebuildGroup();
}

// Checks every half second, first after a full wait; another agent arriving between checks
// prolongs it. It rebuilds the group again because the rebuild in Unlock can run while this
// waypoint is still on.
engine::Routine LockTarget::WaitAILeave(engine::Ref<VoWork::TargetBase> target) {
    engine::WaitForSeconds wait(0.5f);
    do {
        co_await wait;
        if (!target) co_return;
    } while (target->AI);
    target->gameObject()->SetActive(false);
    RebuildGroup();
}
