/*
 * Picks one waypoint of a group for an agent and reserves it in the same call, so that the next
 * request already sees it taken. GetNextTarget first lets a chained group in the Start phase mark
 * a waypoint further down its chain, then leaves the choice to the virtual GetEmptyOrMinTarget,
 * which the specialised groups replace. Fullness queries are answered by the next groups when the
 * group is chained, and by its own TargetList otherwise. That list must have been built by
 * AwakeManual, since an empty one counts as full.
 */
#include "sim/waypoints/TargetGroup.h"

#include <algorithm>

#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "sim/actions/ActionBase.h"
#include "sim/agents/VoAILerp.h"
#include "sim/waypoints/LinkBase.h"
#include "sim/waypoints/TargetBase.h"

namespace VoWork {

namespace {

// Draws from index 0 to size - 1, as the upper bound is exclusive; an empty list gives null
// instead of an invalid draw.
template <class T>
T* Pick(const std::vector<T*>& list) {
    if (list.empty()) return nullptr;
    return list[static_cast<size_t>(engine::Random::Shared().IntExclusive(0, static_cast<int>(list.size())))];
}

}  // namespace

// Null is accepted, so callers can hand in a failed search unchecked. The order is counted even
// for a ForceEmpty waypoint, which merely keeps its IsEmpty flag.
void TargetGroup::Reserve(TargetBase* t) {
    if (!t) return;
    t->AddOrderCount();
    if (!t->ForceEmpty) t->IsEmpty = false;
}

// Clearing first makes the call repeatable after waypoints are shown or hidden: a child inactive
// at this moment stays out of every choice until the next rebuild.
void TargetGroup::AwakeManual() {
    TargetList.clear();
    for (size_t i = 0; i < gameObject()->childCount(); ++i) {
        engine::GameObject* child = gameObject()->GetChild(i);
        if (!child->activeInHierarchy()) continue;
        if (auto* t = child->GetComponent<TargetBase>()) TargetList.push_back(t);
    }
}

// The group's own list is tested before the chain, so a group without waypoints is full whatever
// follows it. Null next groups are skipped and cannot make the chain free.
bool TargetGroup::IsGroupFull() {
    if (TargetList.empty()) return true;
    if (Chained()) {
        for (const auto& g : NextTargetGroupList)
            if (g && !g->IsFull()) return false;
        return true;
    }
    for (const auto& t : TargetList)
        if (t && !t->IsFull()) return false;
    return true;
}

bool TargetGroup::IsSelfGroupFull() {
    for (const auto& t : TargetList)
        if (t && !t->IsFull()) return false;
    return true;
}

// Follows the chain to its end and reads the IsConnectFull marks there, not the occupancy that
// IsGroupFull reads.
bool TargetGroup::IsDependConnectFull() {
    if (Chained()) {
        for (const auto& g : NextTargetGroupList)
            if (g && !g->IsDepenOnConnectFull()) return false;
        return true;
    }
    for (const auto& t : TargetList)
        if (t && !t->IsConnectFull) return false;
    return true;
}

// Agents further down the chain count as load here too: 2 on the group's own waypoints and 3 in
// its next group give 5. The links must not form a loop, or the recursion would not end.
int TargetGroup::GetTotalAICount() {
    int sum = 0;
    for (const auto& t : TargetList)
        if (t) sum += t->TotalAICount();
    if (Chained())
        for (const auto& g : NextTargetGroupList)
            if (g) sum += g->GetTotalAICount();
    return sum;
}

int TargetGroup::GetDependOnTargetListCount() {
    if (!Chained() || !NextTargetGroupList.back()) return 0;
    return NextTargetGroupList.back()->DependOnTargetListCount();
}

int TargetGroup::GetTargetListCount() { return static_cast<int>(TargetList.size()); }

// Stricter than the fullness queries: a single null or waypointless next group makes the whole
// chain inactive.
bool TargetGroup::HasActiveTargetIterat() {
    if (TargetList.empty()) return false;
    if (!Chained()) return true;
    for (const auto& g : NextTargetGroupList)
        if (!g || g->TargetListCount() <= 0) return false;
    return true;
}

TargetBase* TargetGroup::GetNextTarget(VoAILerp* ai, bool isCallbackAI) {
    curAI = ai;
    // The old dependency must go before the marking below, which may store a new one in the same
    // field.
    if (ai) ai->DependOnTarget.Reset();
    if (Chained() && DependOnPhase == DependOnPhaseEnum::Start && IsLinkGroupFullAndMark(ai)) return nullptr;
    return GetEmptyOrMinTarget(isCallbackAI);
}

TargetBase* TargetGroup::GetNextAngryTarget(VoAILerp* ai) { return GetEmptyOrMinAngryTarget(); }

// Not a pure query: false means that a waypoint was found and marked IsConnectFull, true that
// nothing was marked. The walk stops at the first next group that succeeds, so one call marks at
// most one waypoint.
bool TargetGroup::IsLinkGroupFullAndMark(VoAILerp* ai) {
    curAI = ai;
    if (Chained()) {
        for (const auto& g : NextTargetGroupList)
            if (g && !g->IsLinkGroupFullAndMark(ai)) return false;
        return true;
    }
    if (IsDriveAwayGroup) {
        for (const auto& ref : TargetList) {
            TargetBase* t = ref.Get();
            if (!t || t->IsFull() || t->IsConnectFull) continue;
            TargetBase* b = t->BindTarget.Get();
            // The bound waypoint must be occupied, reached and not yet paired; GetEmptyOrMinTarget
            // of the drive-away group applies the same test.
            if (b && !b->IsEmpty && b->IsReach && !b->IsBinded) {
                t->IsConnectFull = true;
                return false;
            }
        }
        return true;
    }
    notFullTargetList.clear();
    for (const auto& ref : TargetList) {
        TargetBase* t = ref.Get();
        if (!t) continue;
        // A queue takes further agents when full or marked, so with at least one waypoint it does
        // not report full here.
        if (IsQueue || (!t->IsFull() && !t->IsConnectFull)) notFullTargetList.push_back(t);
    }
    if (notFullTargetList.empty()) return true;
    TargetBase* chosen = nullptr;
    if (notFullTargetList.size() == 1) {
        chosen = notFullTargetList.front();
    } else {
        // The link type of the first candidate decides the rule for the whole list.
        auto* first = notFullTargetList.front()->LinkObject.Get();
        if (first && first->typeName() == "LinkGetOnNotify") {
            int best = -1;
            for (TargetBase* t : notFullTargetList) {
                const int load = t->BindTarget ? t->BindTarget->TotalAICount() : 0;
                // The busiest bound waypoint wins and ties keep the earlier one: loads 1, 3, 3
                // choose the second. Starting at -1 leaves room for a load of 0.
                if (!chosen || load > best) {
                    chosen = t;
                    best = load;
                }
            }
        } else {
            chosen = Pick(notFullTargetList);
        }
        curMinTarget = chosen;
    }
    chosen->IsConnectFull = true;
    if (ai) ai->DependOnTarget = chosen;
    return false;
}

TargetBase* TargetGroup::GetEmptyOrMinTarget(bool isCallbackAI) {
    // A worker dispatched by a call goes only where a call was made.
    if (isCallbackAI) {
        for (const auto& tref : TargetList) {
            TargetBase* t = tref.Get();
            if (!t) continue;
            for (const auto& cref : t->ActionConnectList) {
                ActionConnectBase* connect = cref.Get();
                if (!connect) continue;
                for (const auto& ctref : connect->ConnectTargets) {
                    TargetBase* ct = ctref.Get();
                    // HasProcessedByCallbackAI is the claim on a call: it is set below before
                    // returning, so a second worker is not sent to the same one.
                    if (!ct || ct->HasProcessedByCallbackAI || ct->IsActualEmpty || ct->IsProcessing()) continue;
                    for (const auto& call : ct->ActionCallAIList) {
                        if (!call || !call->HasCalled()) continue;
                        const auto& kinds = call->CallSpecifyAIList();
                        // An empty list admits any caller. Otherwise the name tested is that of
                        // the agent at the calling waypoint, not of the worker being sent.
                        const bool kindOk = kinds.empty() || (ct->AI && std::find(kinds.begin(), kinds.end(),
                                                                                   ct->AI->AIName) != kinds.end());
                        if (!kindOk) continue;
                        ct->HasProcessedByCallbackAI = true;
                        Reserve(t);
                        return t;
                    }
                }
            }
        }
        return nullptr;
    }
    if (IsQueue) {
        TargetBase* best = nullptr;
        float bestLoad = 0;
        for (const auto& ref : TargetList) {
            TargetBase* t = ref.Get();
            if (!t) continue;
            if (t->IsEmpty) {
                best = t;
                break;
            }
            // With no free waypoint the lowest load per weight wins: 4 agents at weight 2 give 2
            // and beat 3 agents at weight 1.
            const float load = static_cast<float>(t->TotalAICount()) / t->Weight();
            if (!best || load < bestLoad) {
                best = t;
                bestLoad = load;
            }
        }
        Reserve(best);
        return best;
    }
    if (TargetList.size() == 1) {
        TargetBase* only = TargetList.front().Get();
        if (only && only->IsEmpty) {
            Reserve(only);
            return only;
        }
        return nullptr;
    }
    if (TargetList.size() >= 50) {
        // Long lists take the last free waypoint without a random draw or a look at marks. The
        // index is tested before it is decremented, so 0 is still visited and the unsigned value
        // is not used after wrapping.
        for (size_t i = TargetList.size(); i-- > 0;) {
            TargetBase* t = TargetList[i].Get();
            if (t && t->IsEmpty) {
                Reserve(t);
                return t;
            }
        }
        return nullptr;
    }
    tmpTargetList.clear();
    tmpMustPassTargetList.clear();
    for (const auto& ref : TargetList) {
        TargetBase* t = ref.Get();
        if (!t || !t->IsEmpty) continue;
        tmpTargetList.push_back(t);
        if (t->IsConnectFull) tmpMustPassTargetList.push_back(t);
    }
    // Free waypoints that were marked through a chain go first: with five free and two of them
    // marked, the draw is between those two.
    TargetBase* chosen = !tmpMustPassTargetList.empty() ? Pick(tmpMustPassTargetList) : Pick(tmpTargetList);
    Reserve(chosen);
    return chosen;
}

TargetBase* TargetDriveAwayGroup::GetEmptyOrMinTarget(bool) {
    if (IsQueue) {
        engine::Log::Error("停车场的上车点，不能使用 Queue 路点");
        return nullptr;
    }
    pairTargetList.clear();
    for (const auto& ref : TargetList) {
        TargetBase* t = ref.Get();
        TargetBase* b = t ? t->BindTarget.Get() : nullptr;
        if (b && !b->IsEmpty && b->IsReach && !b->IsBinded) pairTargetList.push_back(t);
    }
    TargetBase* chosen = Pick(pairTargetList);
    if (!chosen) return nullptr;
    minTarget = chosen;
    // Pairing the bound waypoint here keeps the next call from choosing it again.
    chosen->BindTarget->IsBinded = true;
    Reserve(chosen);
    return chosen;
}

namespace {

// Pick-up and drop-off points: a free point whose taken waypoint is (not) free;
// leaving the point marks the taken waypoint the other way.
TargetBase* TakeChoice(TargetGroup& group, std::vector<TargetBase*>& list, engine::Ref<::TargetTakePoint>& minTarget,
                       bool wantsTakenFree, std::vector<const TargetBase*>& hooked) {
    if (group.IsQueue) return nullptr;
    list.clear();
    for (const auto& ref : group.TargetList) {
        auto* t = dynamic_cast<::TargetTakePoint*>(ref.Get());
        if (!t || !t->IsEmpty || !t->BindTarget) continue;
        if (t->BindTarget->IsEmpty == wantsTakenFree) list.push_back(t);
    }
    auto* chosen = static_cast<::TargetTakePoint*>(Pick(list));
    if (!chosen) return nullptr;
    minTarget = chosen;
    chosen->IsEmpty = false;
    // A point can be chosen many times while its handler stays attached, so it is hooked once;
    // otherwise each further choice would add another call on leaving.
    if (std::find(hooked.begin(), hooked.end(), chosen) == hooked.end() && chosen->LinkObject) {
        hooked.push_back(chosen);
        const auto method = wantsTakenFree ? &::TargetTakePoint::SetEmptyFalse : &::TargetTakePoint::SetEmptyTrue;
        chosen->LinkObject->LeaveAction.Add(engine::Delegate<VoAILerp*>::Bind(chosen, method));
    }
    return chosen;
}

}  // namespace

}  // namespace VoWork

VoWork::TargetBase* TargetTakeOnGroup::GetEmptyOrMinTarget(bool) {
    return VoWork::TakeChoice(*this, targetList, minTarget, true, hooked_);
}

VoWork::TargetBase* TargetTakeOffGroup::GetEmptyOrMinTarget(bool) {
    return VoWork::TakeChoice(*this, targetList, minTarget, false, hooked_);
}
