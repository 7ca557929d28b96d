/*
 * Compares a car road scene and the car prefabs with the game tables and returns each mismatch as
 * a line of text. For the road, Run gathers the waypoints, finds the area groups, checks the
 * branches that lead to them, then checks bays, desks and worker pools, and finally follows the
 * routes from the car pools over the navigation graph. Areas must run before Branches, and the
 * waypoint list must be filled before IntakeAndDesks, because they share those members. The
 * template check is independent and walks the car rows alone. A finding does not stop the run, so
 * one call can report many.
 */
#include "sim/waypoints/CarRoadCheck.h"

#include <map>
#include <set>

#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SkinnedMesh.h"
#include "engine/scene/Templates.h"
#include "sim/actions/ActionBase.h"
#include "sim/actions/FlowActions.h"
#include "sim/actions/GarageActions.h"
#include "sim/actions/LvUpTarget.h"
#include "sim/agents/VoAILerp.h"
#include "sim/spawners/AIPool.h"
#include "sim/spawners/SpecialSpawners.h"
#include "sim/waypoints/LinkBase.h"
#include "sim/waypoints/RouteWalk.h"
#include "sim/waypoints/TargetBase.h"
#include "sim/waypoints/TargetGroupBase.h"

namespace VoWork {

namespace {

using namespace routewalk;
using RowPakSpace::ActionStepType;
using RowPakSpace::FunctionalAreaEnum;
using RowPakSpace::GoodsTypeEnum;
using Veltrix::EventType;

// Compared with a waypoint's RoomID, the same field that holds the room number at bays and desks.
constexpr int kGaragePoint = 101101;
// The one car point that must not carry the worker's arrival action; see the end of
// CheckCarTemplates.
constexpr int kInspectionPoint = 6;

// Callers pass an event row's ID minus 3000: row 3006 is trouble 6 and gives RepairArea2, row 3013
// gives WashArea. Numbers outside 1 to 14 give None, so unrelated event rows drop out of the
// comparisons.
FunctionalAreaEnum AreaOf(int trouble) {
    if (trouble >= 1 && trouble <= 4) return FunctionalAreaEnum::RepairArea1;
    if (trouble >= 5 && trouble <= 8) return FunctionalAreaEnum::RepairArea2;
    if (trouble >= 9 && trouble <= 12) return FunctionalAreaEnum::RepairArea3;
    if (trouble == 13 || trouble == 14) return FunctionalAreaEnum::WashArea;
    return FunctionalAreaEnum::None;
}

// The rooms of an area in the order of its stations (the items serving a trouble
// of the area, index by index); empty when no trouble of the area has a row.
std::vector<int> StationRooms(const RowPakSpace::Table& t, FunctionalAreaEnum area) {
    // The first matching row decides, so the rows of one area are taken to list the same rooms in
    // the same order. The order matters: Areas compares entry i with the area's group i.
    for (const auto& row : t.EventActionData)
        if (AreaOf(row.ID - 3000) == area) {
            std::vector<int> rooms;
            // An item ID is its room number followed by two digits, so item 10203 belongs to room
            // 102.
            for (int item : row.ItemIdList) rooms.push_back(item / 100);
            return rooms;
        }
    return {};
}

// The work point keys the steps of an area's troubles send the worker to.
std::set<int> StepKeys(const RowPakSpace::Table& t, FunctionalAreaEnum area) {
    std::set<int> keys;
    for (const auto& row : t.EventActionData) {
        if (AreaOf(row.ID - 3000) != area) continue;
        // Step IDs without a row are passed over. Moves to a point on the car itself are left out
        // here, as CheckCarTemplates looks for those on the prefabs. The set merges keys that
        // several troubles share.
        for (int id : row.StepActionList)
            if (const auto* s = t.ActionStepDataByID.Find(id))
                if (s->StepType == ActionStepType::PersonMove && !s->IsCarPoint) keys.insert(s->Target);
    }
    return keys;
}

template <class C>
std::vector<const C*> All(const engine::GameObject& o) {
    std::vector<const C*> out;
    for (const C* c : o.GetComponents<C>()) out.push_back(c);
    return out;
}

// Keeps references to the scene, table and building list, so all three must outlive it;
// CheckCarRoad uses it within a single call.
struct Road {
    Road(const engine::GameObject& r, const RowPakSpace::Table& table, const std::vector<engine::NavBox>& b)
        : root(r), t(table), buildings(b) {}

    const engine::GameObject& root;
    const RowPakSpace::Table& t;
    const std::vector<engine::NavBox>& buildings;
    std::vector<std::string> problems;
    std::set<std::string> told;

    // Drops a line that was already told, since a path crossing one box with several segments
    // would repeat it. The remaining lines keep the order in which they were found.
    void Problem(const engine::GameObject* at, const std::string& what) {
        std::string line = PathOf(at) + ": " + what;
        if (told.insert(line).second) problems.push_back(std::move(line));
    }

    // The waypoints a car is given when it is sent to a group or an area.
    static std::vector<TargetBase*> Places(const TargetGroupBase* g) {
        // An area is expanded through its members recursively, so areas must not contain
        // themselves.
        if (!IsArea(g)) return Waypoints(g);
        std::vector<TargetBase*> out;
        for (const TargetGroupBase* m : Members(g))
            for (TargetBase* w : Places(m)) out.push_back(w);
        return out;
    }
    // One waypoint that destroys its agent is enough to make the whole group an exit.
    static bool IsExit(const TargetGroupBase* g) {
        for (TargetBase* w : Places(g))
            if (w->GetComponent<ActionDestroy>()) return true;
        return false;
    }

    // The event a stand's reach action gives (0: no stand).
    static int StandEvent(const TargetBase& w) {
        // The first action triggered on reach decides; actions with another trigger time are
        // skipped.
        for (const ActionCarReachOrLeave* a : All<ActionCarReachOrLeave>(*w.gameObject()))
            if (a->TriggerTime == TriggerTimeEnum::Reach) return static_cast<int>(a->EventName);
        return 0;
    }
    static const ActionTriggerLeave* Hold(const TargetBase& w) {
        return w.GetComponent<ActionTriggerLeave>();
    }

    // A stand starts the room's work on reach and holds the car until the event.
    void Stand(const TargetBase& w, int event, bool dynamic) {
        // The dynamic flag says whether the hold must pick the next group by the car's troubles.
        // It is compared only when a hold with the right event exists, so a missing hold gives one
        // problem, not two.
        const engine::GameObject* o = w.gameObject();
        if (StandEvent(w) != event) Problem(o, "no car reach action of event " + std::to_string(event));
        const ActionTriggerLeave* hold = Hold(w);
        if (!hold || static_cast<int>(hold->EventName) != event)
            Problem(o, "no hold released by event " + std::to_string(event));
        else if (hold->isDynamicTargetGroup != dynamic)
            Problem(o, dynamic ? "the hold does not follow the car's troubles" : "the hold follows the car's troubles");
        if (!w.GetComponent<::LinkSelector>()) Problem(o, "no timed stop");
    }

    // Filled by Areas with the areas it found. Branches tests count before indexing, because
    // operator[] on a map would insert a null entry.
    std::map<FunctionalAreaEnum, const TargetGroupBase*> areaOf;

    // Each area's group i holds the bay of the room of station i.
    void Areas(const std::vector<TargetGroupBase*>& groups) {
        for (FunctionalAreaEnum area : {FunctionalAreaEnum::RepairArea1, FunctionalAreaEnum::RepairArea2,
                                        FunctionalAreaEnum::RepairArea3, FunctionalAreaEnum::WashArea}) {
            const std::vector<int> rooms = StationRooms(t, area);
            // An area without a trouble row in the table is not required in the scene.
            if (rooms.empty()) continue;
            // The event a stand must give on reach: 3 at the wash, 2 at the repair stations.
            // Intake bays use 1, see IntakeAndDesks.
            const int event = area == FunctionalAreaEnum::WashArea ? 3 : 2;
            // The area is the one whose groups hold the bay of the first station's room.
            const TargetGroupBase* found = nullptr;
            // The room alone does not identify an area, so the stand's event must match too. The
            // scan does not stop at a hit: if several areas match, the last one is kept.
            for (const TargetGroupBase* g : groups)
                if (IsArea(g))
                    for (const TargetBase* w : Places(g))
                        if (w->RoomID == rooms.front() && StandEvent(*w) == event) found = g;
            const std::string name = area == FunctionalAreaEnum::WashArea ? "the wash" : "repair area " +
                                                                                      std::to_string(static_cast<int>(area) - 2);
            if (!found) {
                Problem(&root, "no area holds the bays of " + name);
                continue;
            }
            areaOf[area] = found;
            const auto members = Members(found);
            // Group position and station index must agree. With rooms 201, 202, 203 and only two
            // groups, station 2 (room 203) is reported as having no group; surplus groups are
            // reported after the loop.
            for (size_t i = 0; i < rooms.size(); ++i) {
                const std::string station = "station " + std::to_string(i) + " (room " + std::to_string(rooms[i]) + ")";
                if (i >= members.size()) {
                    Problem(found->gameObject(), "no group for " + station);
                    continue;
                }
                const auto bays = Waypoints(members[i]);
                if (bays.empty()) Problem(members[i]->gameObject(), "no bay for " + station);
                for (const TargetBase* w : bays) {
                    if (w->RoomID != rooms[i])
                        Problem(w->gameObject(), "stands in room " + std::to_string(w->RoomID) + ", not at " + station);
                    // Repair bays must follow the car's troubles, as more of them may remain; the
                    // wash bay must not.
                    Stand(*w, event, area != FunctionalAreaEnum::WashArea);
                }
            }
            if (members.size() > rooms.size()) Problem(found->gameObject(), "more groups than stations");
        }
    }

    // What each stand's branches lead to.
    void Branches(const std::vector<TargetGroupBase*>& groups) {
        // Null when Areas did not find the wash; expect then skips the branches to it, so a
        // missing area is not reported again at every stand.
        const TargetGroupBase* wash = areaOf.count(FunctionalAreaEnum::WashArea) ? areaOf[FunctionalAreaEnum::WashArea] : nullptr;
        for (const TargetGroupBase* g : groups) {
            if (IsArea(g)) continue;
            const auto bays = Waypoints(g);
            if (bays.empty()) continue;
            // The first bay speaks for the group. Only intake (1) and repair (2) stands have the
            // branch layout checked below; the wash and groups without a stand are passed over.
            const int event = StandEvent(*bays.front());
            if (event != 1 && event != 2) continue;
            const auto& next = g->NextTargetGroupList;
            // A null target means the area was not found or not required, so there is nothing to
            // compare. The index test comes first, so a list that is too short counts as a wrong
            // branch.
            auto expect = [&](size_t i, const TargetGroupBase* want, const std::string& what) {
                if (!want) return;
                if (i >= next.size() || next[i].Get() != want)
                    Problem(g->gameObject(), "branch " + std::to_string(i) + " does not lead to " + what);
            };
            // Branch 0 differs by stand: from intake it must lead to an exit, from a repair bay to
            // the wash. Branches 1 to 3 lead to the repair areas and branch 4 to the wash for
            // both.
            if (event == 1) {
                if (next.empty() || !next[0] || !IsExit(next[0].Get()))
                    Problem(g->gameObject(), "branch 0 does not lead out of the garage");
            } else {
                expect(0, wash, "the wash");
            }
            for (int a = 1; a <= 3; ++a) {
                // Adding 2 undoes the subtraction used for the area's name in Areas, so branch 1
                // pairs with the area named "repair area 1".
                const auto area = static_cast<FunctionalAreaEnum>(a + 2);
                expect(static_cast<size_t>(a), areaOf.count(area) ? areaOf[area] : nullptr, "repair area " + std::to_string(a));
            }
            expect(4, wash, "the wash");
        }
    }

    // Filled at the start of Run; before that, WithItem finds nothing and the garage point counts
    // as missing.
    std::vector<const TargetBase*> waypoints;

    const TargetBase* WithItem(int item) const {
        for (const TargetBase* w : waypoints)
            if (const auto* lv = w->GetComponent<LvUpTarget>(); lv && lv->ID == item) return w;
        return nullptr;
    }

    void IntakeAndDesks() {
        for (const auto& room : t.RoomConfigData) {
            const bool intake = room.FunctionalAreaType == FunctionalAreaEnum::CheckArea;
            const bool sales = room.FunctionalAreaType == FunctionalAreaEnum::SellArea;
            if (!intake && !sales) continue;
            for (const auto& item : t.WupinConfigData) {
                // The division ties an item to its room, as in StationRooms: item 10203 is in room
                // 102. Staff items need no waypoint.
                if (item.ID / 100 != room.ID || item.goodsTypeEnum == GoodsTypeEnum::Staff) continue;
                // Intake rooms need waypoints for their CheWei items only, while a sales room
                // needs one for each item that is not staff.
                if (intake && item.goodsTypeEnum != GoodsTypeEnum::CheWei) continue;
                const TargetBase* w = WithItem(item.ID);
                const std::string what = (intake ? "car bay " : "desk ") + std::to_string(item.ID);
                if (!w) {
                    Problem(&root, "no waypoint for the " + what);
                    continue;
                }
                if (w->RoomID != room.ID) Problem(w->gameObject(), "the " + what + " stands in room " + std::to_string(w->RoomID));
                if (intake) {
                    // Intake bays give event 1, and their hold must follow the car's troubles so
                    // that it can choose among the branches checked in Branches.
                    Stand(*w, 1, true);
                } else {
                    // One customer action triggered on both reach and leave is enough; others on
                    // the same waypoint do not matter.
                    bool pays = false;
                    for (const auto* a : All<ActionCustomerReachOrLeave>(*w->gameObject()))
                        pays = pays || a->TriggerTime == TriggerTimeEnum::Both;
                    if (!pays) Problem(w->gameObject(), "the buyer does not pay at the " + what);
                }
            }
        }
        // Every waypoint with the garage number is checked for its three components, and the
        // closing message appears only if there was none at all.
        bool garage = false;
        for (const TargetBase* w : waypoints) {
            if (w->RoomID != kGaragePoint) continue;
            garage = true;
            if (!w->GetComponent<ActionCarStatisticData>()) Problem(w->gameObject(), "the garage point stores no car");
            if (!w->GetComponent<ActionDynamicUnlockTarget>()) Problem(w->gameObject(), "the garage point has no lock");
            if (!w->GetComponent<::LinkSelector>()) Problem(w->gameObject(), "the garage point has no timed stop");
        }
        if (!garage) Problem(&root, "no garage point (room " + std::to_string(kGaragePoint) + ")");
    }

    void Workers() {
        std::map<int, const AIPool*> pools;
        for (const AIPool* p : root.GetComponentsInChildren<AIPool>(true))
            if (p->isWorkerPool) pools[p->roomId] = p;
        for (const auto& room : t.RoomConfigData) {
            // A room has a worker if its item 30 exists, such as item 10230 for room 102. Other
            // rooms need no pool.
            if (!t.WupinConfigDataByID.Find(room.ID * 100 + 30)) continue;
            auto it = pools.find(room.ID);
            if (it == pools.end()) {
                Problem(&root, "no worker pool for room " + std::to_string(room.ID));
                continue;
            }
            const AITargetDic* dic = it->second->GetComponent<AITargetDic>();
            // A room whose area has no troubles yields no keys, so its pool only has to exist.
            for (int key : StepKeys(t, room.FunctionalAreaType)) {
                // Null when the pool has no dictionary or the key is absent. The entry itself can
                // also be empty, which is why both the pointer and what it points to are tested.
                const auto* point = dic ? dic->AiTargetDic.get(key) : nullptr;
                if (!point || !*point) {
                    Problem(it->second->gameObject(), "no work point " + std::to_string(key) + " for the repair steps");
                    continue;
                }
                if (!(*point)->GetComponent<ActionPersonMoveEnd>())
                    Problem((*point)->gameObject(), "the work point " + std::to_string(key) + " does not tell the car the worker is there");
            }
        }
    }

    // Every drive between two places of the road, from the car pools on.
    void Drives() {
        const engine::NavGraph* graph = root.GetComponentInChildren<engine::NavGraph>(true);
        if (!graph) return;  // the network checks name it
        struct Start {
            const engine::GameObject* pool;
            std::vector<const TargetGroupBase*> route;
        };
        std::vector<Start> starts;
        for (const AIPool* p : root.GetComponentsInChildren<AIPool>(true)) {
            // A pool counts as a car pool by its model chooser or by a spawn type whose name
            // begins with "Car". Pools of the type AIPoolCarPoolInit are added separately below
            // without this test.
            const bool cars = p->GetComponent<DynamicModelChooser>() || EnumName(p->SpawnType).starts_with("Car");
            if (cars) starts.push_back({p->gameObject(), Route(p->TargetGroupList)});
        }
        for (const AIPoolCarPoolInit* p : root.GetComponentsInChildren<AIPoolCarPoolInit>(true))
            starts.push_back({p->gameObject(), Route(p->TargetGroupList)});
        // Pairs of start and destination already driven. Routes from several pools share
        // stretches, and each pair is tested once, under whichever route meets it first.
        std::set<std::pair<const void*, const void*>> driven;
        auto drive = [&](const engine::GameObject* from, engine::Vector3 a, const TargetBase* to) {
            if (!driven.insert({from, to}).second) return;
            const engine::Vector3 b = to->transform()->position();
            std::vector<engine::Vector3> corners;
            if (!graph->FindPath(a, b, corners)) {
                Problem(from, "no way for a car to " + PathOf(to->gameObject()));
                return;
            }
            // Each pair of neighbouring corners is one straight segment. Writing i + 1 < size()
            // keeps an empty path from wrapping round, as size() - 1 would.
            for (size_t i = 0; i + 1 < corners.size(); ++i) {
                for (const auto& box : graph->obstacles)
                    if (engine::NavGraph::SegmentCrossesBox(corners[i], corners[i + 1], box))
                        Problem(from, "the way to " + PathOf(to->gameObject()) + " crosses the solid box at " + At(box.center));
                for (const auto& building : buildings) {
                    // Looks at the ground plane only, ignoring height. A building centred at x 10
                    // with size 4 covers x between 8 and 12, and a point exactly on the edge
                    // counts as outside.
                    auto inside = [&](engine::Vector3 p) {
                        return std::abs(p.x - building.center.x) < building.size.x / 2 &&
                               std::abs(p.z - building.center.z) < building.size.z / 2;
                    };
                    // A drive that starts or ends inside a building must cross its walls, so that
                    // building is skipped for this drive. Solid obstacles above get no such
                    // exception.
                    if (inside(a) || inside(b)) continue;
                    if (engine::NavGraph::SegmentCrossesBox(corners[i], corners[i + 1], building))
                        Problem(from, "the way to " + PathOf(to->gameObject()) + " drives through the building at " +
                                          At(building.center));
                }
            }
        };
        for (const Start& s : starts) {
            if (s.route.empty()) continue;
            std::set<Step> seen;
            std::vector<Step> todo = {{s.route.front(), 1}};
            // The walk below drives only from one group to the next, so the first leg, from the
            // pool to the route's first group, is tested here.
            for (const TargetBase* w : Places(s.route.front())) drive(s.pool, s.pool->transform()->position(), w);
            while (!todo.empty()) {
                const Step at = todo.back();
                todo.pop_back();
                // Ends routes that loop back on themselves: a step seen before is not expanded
                // again, though it may be pushed more than once.
                if (!seen.insert(at).second) continue;
                const std::vector<Step> after = After(at, s.route);
                // Drives start from the waypoints of plain groups only. The steps after an area
                // are still pushed below, so the walk continues past it.
                if (!IsArea(at.group))
                    for (const Step& n : after)
                        for (const TargetBase* from : Waypoints(at.group))
                            for (const TargetBase* to : Places(n.group)) drive(from->gameObject(), from->transform()->position(), to);
                for (const Step& a : after) todo.push_back(a);
            }
        }
    }

    // Waypoints and areas are collected first because the later checks read them. Drives needs
    // neither and works from the pools' own routes.
    void Run() {
        for (const TargetBase* w : root.GetComponentsInChildren<TargetBase>(true)) waypoints.push_back(w);
        std::vector<TargetGroupBase*> groups = root.GetComponentsInChildren<TargetGroupBase>(true);
        Areas(groups);
        Branches(groups);
        IntakeAndDesks();
        Workers();
        Drives();
    }
};

}  // namespace

// An empty result means that none of the checks found a mismatch. Lines come in the order of the
// checks in Run.
std::vector<std::string> CheckCarRoad(const engine::GameObject& root, const RowPakSpace::Table& table,
                                      const std::vector<engine::NavBox>& buildings) {
    Road r(root, table, buildings);
    r.Run();
    return r.problems;
}

std::vector<std::string> CheckCarTemplates(const RowPakSpace::Table& t) {
    std::vector<std::string> problems;
    // These two points are required on each car even if no step names them; the loop adds the car
    // points that worker steps walk to, the counterpart of the keys StepKeys collects.
    std::set<int> points = {kInspectionPoint, 1};
    std::set<std::string> shown;
    for (const auto& s : t.ActionStepData) {
        if (s.StepType == ActionStepType::PersonMove && s.IsCarPoint) points.insert(s.Target);
        // Effects are gathered over all steps, so each car model must carry every one, whichever
        // step shows it.
        if (!s.CarEffectPath.empty()) shown.insert(s.CarEffectPath);
    }
    for (const auto& row : t.CarConfigData) {
        // The prefab name is the model name with a 1 appended: a row named "Foo" is looked up as
        // "Prefabs/AI/Foo1".
        const std::string path = "Prefabs/AI/" + row.AIName + "1";
        auto problem = [&](const std::string& what) { problems.push_back(path + ": " + what); };
        const engine::GameObject* car = engine::Templates::Load(path);
        if (!car) {
            problem("no template");
            // Without a prefab the remaining checks would have nothing to look at, so only this
            // one line is reported for the row.
            continue;
        }
        const VoAILerp* ai = car->GetComponent<VoAILerp>();
        if (!ai || ai->AiType != VoAIType::Car || ai->CarID != row.ID || EnumName(ai->AIName) != row.AIName)
            problem("no car agent of model " + std::to_string(row.ID) + " (" + row.AIName + ")");
        // Each test guards the next, so a missing object, renderer or mesh all end in the same
        // message. The paint colour is looked at only once the mesh has passed, and only where
        // material is true: the body needs it, the wheel does not.
        auto skin = [&](const char* at, bool material) {
            const engine::GameObject* o = car->Find(at);
            const auto* r = o ? o->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
            if (!r || !r->sharedMesh() || r->sharedMesh()->blendShapeCount() < 1)
                problem(std::string(at) + " has no skinned mesh with a blend shape");
            else if (material && (!r->sharedMaterial() || !r->sharedMaterial()->HasColor("_CAR_COLOR")))
                problem(std::string(at) + " has no paint (\"_CAR_COLOR\")");
        };
        skin("Car/Body", true);
        skin("Car/Wheel_01/Wheel_01_L", false);
        for (const char* at : {"Car/Wheel_02/Wheel_02_L", "Car/Wheel_02/Wheel_02_L_Bad", "FX_Particle/FX_Black_Oil",
                               "FX_Particle/FX_Fire", "FX_Particle/FX_WeiQi"})
            if (!car->Find(at)) problem(std::string("no ") + at);
        for (const std::string& fx : shown)
            if (!car->Find("FX_Particle/" + fx)) problem("no FX_Particle/" + fx + " that a repair step shows");
        for (int n : points) {
            const std::string at = "交互点位/Point" + std::to_string(n);
            const engine::GameObject* p = car->Find(at);
            if (!p || !p->GetComponent<TargetCarPoint>() || !p->GetComponent<LinkCarPoint>()) {
                problem("no car point " + at);
                continue;
            }
            // The inspector's point must have a worker action and no arrival action; any other
            // point must have the arrival action, and extra worker actions there are accepted.
            const bool inspects = !p->GetComponents<ActionWorkerReachOrLeave>().empty();
            const bool arrives = p->GetComponent<ActionPersonMoveEnd>() != nullptr;
            if (n == kInspectionPoint && (!inspects || arrives))
                problem(at + " is not the inspector's point alone");
            if (n != kInspectionPoint && !arrives) problem(at + " does not tell the car the worker is there");
        }
    }
    return problems;
}

}  // namespace VoWork
