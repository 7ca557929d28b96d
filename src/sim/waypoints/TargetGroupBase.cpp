/*
 * Holds what all waypoint groups share and how an area combines its child groups. An area first
 * picks a group through ChooseGroup, which weighs sex, dependency phase, priority and load, and
 * then asks that group for the waypoint, so reservation stays with the group. An area's fullness
 * and counts are gathered from TargetGroupList, which AwakeManual must fill first.
 */
#include "sim/waypoints/TargetGroupBase.h"

#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "sim/agents/PropertySex.h"
#include "sim/agents/VoAILerp.h"
#include "sim/waypoints/TargetBase.h"
#include "sim/waypoints/TargetGroup.h"
#include "sim/waypoints/VoPath.h"

namespace VoWork {

void TargetGroupBase::Describe(engine::Schema& s) {
    s.Field("Name", &TargetGroupBase::Name)
        .Field("Weight", &TargetGroupBase::Weight)
        .Field("AngryTargetGroup", &TargetGroupBase::AngryTargetGroup)
        .Field("NextTargetGroupList", &TargetGroupBase::NextTargetGroupList)
        .Field("SelectFirst", &TargetGroupBase::SelectFirst)
        .Field("SelectRandom", &TargetGroupBase::SelectRandom)
        .Field("DependOnNext", &TargetGroupBase::DependOnNext)
        .Field("DependOnPhase", &TargetGroupBase::DependOnPhase);
}

// Only a successful parse is cached, so a later change of Name has no effect once the type is
// known.
TargetEnum TargetGroupBase::TargetType() {
    if (targetType_ != TargetEnum::None) return targetType_;
    const TargetEnum parsed = VoPath::StringToTargetEnum(Name);
    if (parsed != TargetEnum::None) targetType_ = parsed;
    return parsed;
}

void TargetGroupBase::Start() {
    // Clears a configured phase that has no meaning without a dependency, so later phase checks do
    // not act on it.
    if (!DependOnNext) DependOnPhase = DependOnPhaseEnum::None;
    if (!TargetList.empty()) {
        // The first waypoint speaks for the whole group, so queue and ordinary waypoints should
        // not be mixed.
        IsQueue = TargetList.front() && TargetList.front()->IsQueue;
    } else if (gameObject()->childCount() > 0) {
        // The list can be empty because the children are inactive; the first child is then
        // examined directly, so a group still hidden at start learns whether it is a queue.
        auto* first = gameObject()->GetChild(0)->GetComponent<TargetBase>();
        IsQueue = first && dynamic_cast<TargetQueue*>(first) != nullptr;
    }
    engine::GameObject* parent = gameObject()->parent();
    ParentArea = parent ? parent->GetComponent<TargetAreaBase>() : nullptr;
    IsParentArea = static_cast<bool>(ParentArea);
    IsDriveAwayGroup = GetComponent<TargetDriveAwayGroup>() != nullptr;
    StartProperty();
}

void TargetGroupBase::StartProperty() {
    // Sex is written only when the component exists, so read it together with HasSex.
    SexProp = GetComponent<PropertySex>();
    HasSex = static_cast<bool>(SexProp);
    if (HasSex) Sex = SexProp->Sex;
}

bool TargetGroupBase::DoseSexMatch(VoAILerp* ai, TargetGroupBase* g) {
    if (!ai || !g) return true;
    return !(ai->HasSex && g->HasSex && ai->Sex != g->Sex);
}

bool TargetGroupBase::DoseOtherGroupPriorityHigher(const std::vector<engine::Ref<TargetGroupBase>>& groupList,
                                                   TargetGroupBase*& higherGroup) {
    higherGroup = nullptr;
    for (const auto& ref : groupList) {
        TargetGroupBase* h = ref.Get();
        // Groups of the same type are passed over, which also keeps this group from outranking
        // itself.
        if (!h || h->TargetType() == TargetType()) continue;
        if (h->HasAIAndConnectFullEmpty(this)) {
            higherGroup = h;
            return true;
        }
    }
    return false;
}

// Tells whether this group should be served before firstGroup, one of its next groups: agents are
// already on the way through it, and one of its waypoints is free but marked by a chain. Without
// that link in NextTargetGroupList the answer is false, however busy the group is.
bool TargetGroupBase::HasAIAndConnectFullEmpty(TargetGroupBase* firstGroup) {
    if (IsSelfGroupFull() || TotalAICount() <= 0) return false;
    bool listed = false;
    for (const auto& n : NextTargetGroupList) listed |= n.Get() == firstGroup;
    if (!listed) return false;
    for (const auto& t : TargetList)
        if (t && t->IsEmpty && t->IsConnectFull) return true;
    return false;
}

// Null results only when no candidate passes the filters. In both modes a SelectFirst group that
// is not full and passes the phase check ends the search at once, so the order of candidates
// matters. The scratch list is a buffer of the caller and is touched in random mode only.
TargetGroupBase* TargetGroupBase::ChooseGroup(VoAILerp* ai, const std::vector<engine::Ref<TargetGroupBase>>& candidates,
                                              bool random, bool checkActivity, bool skipSelfFull,
                                              engine::Ref<TargetGroupBase>& minGroup,
                                              std::vector<TargetGroupBase*>& scratch, const engine::Component* logOwner) {
    minGroup.Reset();
    // Applied to SelectFirst hits alone: a group that feeds the hit and has a marked free waypoint
    // takes its place.
    auto priorityOr = [&](TargetGroupBase* g) {
        TargetGroupBase* higher = nullptr;
        return g->DoseOtherGroupPriorityHigher(candidates, higher) ? higher : g;
    };
    if (random) {
        scratch.clear();
        for (const auto& ref : candidates) {
            TargetGroupBase* g = ref.Get();
            if (!g) continue;
            if (skipSelfFull && g->IsSelfFull()) continue;
            if (!DoseSexMatch(ai, g)) continue;
            const bool available = VoPath::DoseSwitchMinGroupByDependOnPhase(g);
            if (g->SelectFirst && !g->IsFull() && available) {
                minGroup = priorityOr(g);
                return minGroup.Get();
            }
            // Fullness is not tested for the draw, so a full group can be returned unless
            // skipSelfFull has removed it.
            if (available) scratch.push_back(g);
        }
        if (!scratch.empty())
            minGroup = scratch[static_cast<size_t>(engine::Random::Shared().IntExclusive(0, static_cast<int>(scratch.size())))];
        return minGroup.Get();
    }
    TargetGroupBase* held = nullptr;
    for (const auto& ref : candidates) {
        TargetGroupBase* g = ref.Get();
        if (!g) {
            if (logOwner) {
                const engine::GameObject* p = logOwner->gameObject()->parent();
                // A missing entry is reported under the name of the owner's parent and skipped;
                // without a logOwner it is skipped silently.
                engine::Log::Error((p ? p->name() : std::string()) + " 上配置的 NextTargetGroups 中，有一个未配置");
            }
            continue;
        }
        if (checkActivity && (!g->gameObject()->activeInHierarchy() || !g->HasActiveTargetIteration())) continue;
        if (!DoseSexMatch(ai, g)) continue;
        const bool available = VoPath::DoseSwitchMinGroupByDependOnPhase(g);
        if (g->SelectFirst && !g->IsFull() && available) {
            minGroup = priorityOr(g);
            return minGroup.Get();
        }
        // The first candidate is held untested and gives way to any later one while it is full, so
        // if all are full the last is returned. Otherwise a strictly lower load per weight is
        // needed: a held group with 4 agents at weight 2 (2.0) stays against 3 at weight 1 (3.0),
        // and ties keep the earlier.
        if (!held || held->IsFull()) {
            held = g;
        } else if (!g->IsFull() && available &&
                   static_cast<float>(g->TotalAICount()) / g->Weight <
                       static_cast<float>(held->TotalAICount()) / held->Weight) {
            held = g;
        }
    }
    minGroup = held;
    return held;
}

// ---------------------------------------------------------------- areas

void TargetAreaBase::Describe(engine::Schema& s) {
    TargetGroupBase::Describe(s);
    s.Field("CheckChildName", &TargetAreaBase::CheckChildName);
}

void TargetAreaBase::Awake() {
    IsArea = true;
    AwakeManual();
}

void TargetAreaBase::AwakeManual() {
    // Set here as well as in Awake, because a parent area calls this method directly on its
    // children.
    IsArea = true;
    TargetGroupList.clear();
    VoPath* registry = CheckChildName ? VoPath::Instance() : nullptr;
    TargetGroupManager* mgr = registry ? registry->TargetGroupMgr() : nullptr;
    for (size_t i = 0; i < gameObject()->childCount(); ++i) {
        engine::GameObject* child = gameObject()->GetChild(i);
        if (!child->activeInHierarchy()) continue;
        auto* g = child->GetComponent<TargetGroupBase>();
        if (!g) continue;
        // The child is rebuilt before it is listed, so nested areas and groups are refreshed from
        // one call at the top.
        g->AwakeManual();
        TargetGroupList.push_back(g);
        // A later child of the same type replaces the earlier one in the registry, so the last
        // active child is the one found by name.
        if (mgr) mgr->TargetGroupDic.insert_or_assign(g->TargetType(), engine::Ref<TargetGroupBase>(g));
    }
}

// Shuffles so that the marking does not favour the first child, then stops at the first group that
// marks a waypoint. The swaps are made in the member list itself, so its order no longer follows
// the children afterwards.
bool TargetAreaBase::IsLinkGroupFullAndMark(VoAILerp* ai) {
    const int n = static_cast<int>(TargetGroupList.size());
    auto& rng = engine::Random::Shared();
    for (int i = 0; i < n; ++i) {
        const int j = rng.IntExclusive(0, n);
        std::swap(TargetGroupList[static_cast<size_t>(i)], TargetGroupList[static_cast<size_t>(j)]);
    }
    for (const auto& g : TargetGroupList)
        if (g && !g->IsLinkGroupFullAndMark(ai)) return false;
    return true;
}

// One free child group makes the area free; an area without groups counts as full, as in the two
// queries below.
bool TargetAreaBase::IsGroupFull() {
    for (const auto& g : TargetGroupList)
        if (g && !g->IsFull()) return false;
    return true;
}

bool TargetAreaBase::IsSelfGroupFull() {
    for (const auto& g : TargetGroupList)
        if (g && !g->IsSelfFull()) return false;
    return true;
}

bool TargetAreaBase::IsDependConnectFull() {
    for (const auto& g : TargetGroupList)
        if (g && !g->IsDepenOnConnectFull()) return false;
    return true;
}

int TargetAreaBase::GetTotalAICount() {
    int sum = 0;
    for (const auto& g : TargetGroupList)
        if (g) sum += g->TotalAICount();
    return sum;
}

int TargetAreaBase::GetDependOnTargetListCount() {
    int sum = 0;
    for (const auto& g : TargetGroupList)
        if (g) sum += g->DependOnTargetListCount();
    return sum;
}

// The group is chosen before its waypoints are looked at, so null can come back from the chosen
// group while another still has room.
TargetBase* TargetArea::GetNextTarget(VoAILerp* ai, bool isCallbackAI) {
    TargetGroupBase* g = GetNextTargetGroup(ai);
    return g ? g->GetNextTarget(ai, isCallbackAI) : nullptr;
}

TargetBase* TargetArea::GetNextAngryTarget(VoAILerp* ai) { return GetNextTarget(ai, false); }

int TargetArea::GetTargetListCount() {
    int sum = 0;
    for (const auto& g : TargetGroupList)
        if (g) sum += g->TargetListCount();
    return sum;
}

// One active group is enough here, whereas a chained plain group needs all its next groups.
bool TargetArea::HasActiveTargetIterat() {
    for (const auto& g : TargetGroupList)
        if (g && g->HasActiveTargetIteration()) return true;
    return false;
}

TargetGroupBase* TargetArea::GetNextTargetGroup(VoAILerp* ai) {
    // The area's random mode does not test activity or waypoints.
    return ChooseGroup(ai, TargetGroupList, SelectRandom, !SelectRandom, false, minGroup, randomList, this);
}

// Tries the given positions in order and returns the first group that passes the phase check;
// positions out of range are ignored. With three groups and the list 2, 0, 9, the 9 is dropped,
// and if 2 fails and 0 passes, group 0 is returned. If both fail, one of the two is drawn at
// random, so null means that no position named a group.
TargetGroupBase* TargetArea::GetLimitNextTargetGroup(const std::vector<int>& indexList) {
    minGroup.Reset();
    randomList.clear();
    for (int index : indexList) {
        if (index < 0 || index >= static_cast<int>(TargetGroupList.size())) continue;
        TargetGroupBase* g = TargetGroupList[static_cast<size_t>(index)].Get();
        if (!g) continue;
        if (VoPath::DoseSwitchMinGroupByDependOnPhase(g)) {
            minGroup = g;
            return g;
        }
        randomList.push_back(g);
    }
    if (randomList.empty()) return nullptr;
    minGroup = randomList[static_cast<size_t>(engine::Random::Shared().IntExclusive(0, static_cast<int>(randomList.size())))];
    return minGroup.Get();
}

}  // namespace VoWork
