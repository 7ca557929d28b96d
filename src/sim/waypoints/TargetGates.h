#pragma once
// The lock and unlock gates: they show or hide waypoints as the room items they
// depend on are unlocked, then make their group rebuild its member list, so that
// agents only choose the stations of rooms and items that are built.
#include <string_view>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/util/OrderedMap.h"

namespace VoWork {
class TargetBase;
class TargetGroupBase;
}  // namespace VoWork

// The maps and queries the two gates share.
class TargetGateBase : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "TargetGateBase";
    static void Describe(engine::Schema& s);

    engine::OrderedMap<int, std::vector<engine::Ref<engine::GameObject>>> IDTargets;
    engine::OrderedMap<int, int> IDUnlockLevel;
    engine::OrderedMap<engine::Ref<engine::GameObject>, std::vector<int>> TargetIDs;
    engine::Ref<VoWork::TargetGroupBase> Group;
    bool hasGroup = false;

    static bool IsItemUnlock(int id);
    static bool IsBuildingUnlock(int id);
    static bool IsRoomUnlock(int id);
    void OnUnlock(int id);
    virtual void Unlock(int id) = 0;

protected:
    void OnEnable() override;
    // Every id listed for the waypoint is unlocked (true when none is listed).
    bool AllIdsUnlocked(engine::GameObject* waypoint) const;
    void FindGroup();
    void RebuildGroup();
};

class UnlockTarget : public TargetGateBase {
public:
    static constexpr std::string_view kTypeName = "UnlockTarget";
    static constexpr int kExecutionOrder = 2;
    static void Describe(engine::Schema& s) { TargetGateBase::Describe(s); }

    void Unlock(int id) override;

protected:
    void Start() override;
};

class LockTarget : public TargetGateBase {
public:
    static constexpr std::string_view kTypeName = "LockTarget";
    static void Describe(engine::Schema& s) { TargetGateBase::Describe(s); }

    void Unlock(int id) override;
    void StartDelay();

protected:
    void Start() override;

private:
    engine::Routine WaitAILeave(engine::Ref<VoWork::TargetBase> target);
};
