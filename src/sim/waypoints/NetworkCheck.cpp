/*
 * Walks a scene's waypoint network and collects a line of text for each problem found.
 * CheckNetwork builds one Checker and runs Groups, Pools and Corridors in turn, each adding to the
 * shared problem list, so a fault in one does not stop the next. Groups looks at names and
 * references, Pools follows the route of each pool, and Corridors treats the navigation graph as
 * plain nodes and links. Nothing in the network is changed.
 */
#include "sim/waypoints/NetworkCheck.h"

#include <map>
#include <set>

#include "engine/nav/NavGraph.h"
#include "engine/object/GameObject.h"
#include "sim/agents/VoAILerp.h"
#include "sim/actions/ActionBase.h"
#include "sim/spawners/AIPool.h"
#include "sim/spawners/SpecialSpawners.h"
#include "sim/waypoints/LinkBase.h"
#include "sim/waypoints/RouteWalk.h"
#include "sim/waypoints/TargetBase.h"
#include "sim/waypoints/TargetGroupBase.h"

namespace VoWork {

namespace {

using namespace routewalk;

// Holds the root by reference and lives for a single CheckNetwork call, so the scene has to
// outlast that call.
struct Checker {
    const engine::GameObject& root;
    std::vector<std::string> problems;

    void Problem(const engine::GameObject* at, const std::string& what) { problems.push_back(PathOf(at) + ": " + what); }

    // One waypoint with an ActionDestroy is enough to make the whole group a way out.
    static bool IsExit(const TargetGroupBase* g) {
        for (TargetBase* t : Waypoints(g))
            if (t->GetComponent<ActionDestroy>()) return true;
        return false;
    }

    // A reference that names nothing is a missing group.
    void Refs(const engine::GameObject* at, const char* field, const std::vector<engine::Ref<TargetGroupBase>>& refs) {
        for (size_t i = 0; i < refs.size(); ++i)
            if (!refs[i]) Problem(at, std::string(field) + "[" + std::to_string(i) + "] names no group");
    }

    void Groups(const std::vector<TargetGroupBase*>& groups) {
        // Maps each valid name to the first group that bears it. A later group with the same name
        // is reported against that first one, while unknown names and None never enter the map.
        std::map<TargetEnum, const TargetGroupBase*> names;
        const auto& values = EnumCache<TargetEnum>::ValueCache();
        for (const TargetGroupBase* g : groups) {
            const engine::GameObject* o = g->gameObject();
            auto it = values.find(g->Name);
            if (it == values.end() || it->second == TargetEnum::None) Problem(o, "the name \"" + g->Name + "\" is no group name");
            else if (!names.emplace(it->second, g).second) Problem(o, "the name \"" + g->Name + "\" is taken by " + PathOf(names[it->second]->gameObject()));
            Refs(o, "NextTargetGroupList", g->NextTargetGroupList);
            const bool area = IsArea(g);
            // An area is judged by its member groups and a plain group by its waypoints, so an
            // area without waypoints of its own is no problem.
            if (area ? Members(g).empty() : Waypoints(g).empty()) Problem(o, area ? "an area without groups" : "a group without waypoints");
        }
    }

    // Works in two passes: first it gathers every step reachable from the start of the route, then
    // it finds which of them can lead to an exit. The route must not be empty, as its front is
    // read at once; Pools checks that before calling.
    void VisitorRoute(const engine::GameObject& pool, const std::vector<const TargetGroupBase*>& route) {
        std::set<Step> seen;
        std::vector<Step> order, todo = {{route.front(), 1}};
        while (!todo.empty()) {
            const Step s = todo.back();
            todo.pop_back();
            // Routes may loop, and skipping steps already seen is what ends the walk.
            if (!seen.insert(s).second) continue;
            order.push_back(s);
            for (const Step& n : After(s, route)) todo.push_back(n);
        }
        // Every reached step must lead to a way out.
        std::set<Step> out;
        // Grows the set backwards from the exits until a round adds nothing. With A to B to C and
        // C an exit, the rounds add C, then B, then A, and a fourth ends the loop. Two groups that
        // lead only to each other never enter the set.
        for (bool grew = true; grew;) {
            grew = false;
            for (const Step& s : order) {
                if (out.count(s)) continue;
                bool leaves = IsExit(s.group);
                for (const Step& n : After(s, route)) leaves = leaves || out.count(n);
                // The step is known to be absent from the set here, so the insert succeeds and
                // asks for another round.
                if (leaves) grew = out.insert(s).second;
            }
        }
        // One group can occur in several steps; it is reported once, with the text fitting the
        // first stranded step found.
        std::set<const TargetGroupBase*> told;
        for (const Step& s : order)
            if (!out.count(s) && told.insert(s.group).second)
                Problem(&pool, "the route reaches " + PathOf(s.group->gameObject()) +
                                               (After(s, route).empty() ? ", a dead end" : ", from where no way leads out"));
    }

    // The plain link neither holds an agent nor picks its next group, so each waypoint on a
    // worker's route needs one of the timed kinds.
    void WorkerRoute(const AIPool& pool, const std::vector<const TargetGroupBase*>& route) {
        for (const TargetGroupBase* g : route)
            for (TargetBase* t : Waypoints(g))
                if (!t->GetComponent<LinkTimedBase>())
                    Problem(pool.gameObject(), "the worker's waypoint " + PathOf(t->gameObject()) + " has no stop");
    }

    void Pools() {
        for (const AIPool* pool : root.GetComponentsInChildren<AIPool>(true)) {
            const engine::GameObject* o = pool->gameObject();
            Refs(o, "TargetGroupList", pool->TargetGroupList);
            if (auto* automatic = dynamic_cast<const AIPoolAuto*>(pool)) Refs(o, "MonitorTargetGroupList", automatic->MonitorTargetGroupList);
            const std::vector<const TargetGroupBase*> route = Route(pool->TargetGroupList);
            if (route.empty()) {
                Problem(o, "a pool without a route");
                // Skips the walk, since VisitorRoute needs at least one group to start from.
                continue;
            }
            if (pool->isWorkerPool) WorkerRoute(*pool, route);
            else VisitorRoute(*pool->gameObject(), route);
        }
        // The sold cars drive out on a route of their own.
        for (const AIPoolCarPoolInit* pool : root.GetComponentsInChildren<AIPoolCarPoolInit>(true)) {
            const engine::GameObject* o = pool->gameObject();
            Refs(o, "TargetGroupList", pool->TargetGroupList);
            const std::vector<const TargetGroupBase*> route = Route(pool->TargetGroupList);
            if (route.empty()) Problem(o, "a pool without a route");
            else VisitorRoute(*o, route);
        }
    }

    void Corridors() {
        const engine::NavGraph* graph = root.GetComponentInChildren<engine::NavGraph>(true);
        if (!graph) {
            Problem(&root, "no corridor graph");
            // Without a graph there is nothing to test the links, waypoints or pools against.
            return;
        }
        const engine::GameObject* at = graph->gameObject();
        const auto& nodes = graph->nodes;
        const int n = static_cast<int>(nodes.size());
        std::vector<std::vector<int>> joined(nodes.size());
        // Links are a flat list of index pairs: 0, 1, 1, 2 means link 0 joins nodes 0 and 1, and
        // link 1 joins nodes 1 and 2. An odd index left at the end is ignored.
        for (size_t k = 0; k + 1 < graph->links.size(); k += 2) {
            const int a = graph->links[k], b = graph->links[k + 1];
            if (a < 0 || b < 0 || a >= n || b >= n) {
                Problem(at, "link " + std::to_string(k / 2) + " joins a node that is not there");
                // Must come before the indexes are used on the arrays below. A skipped link joins
                // nothing, so its nodes may be reported as cut off too.
                continue;
            }
            // Stored in both directions, so the walk below can take a link from either end.
            joined[static_cast<size_t>(a)].push_back(b);
            joined[static_cast<size_t>(b)].push_back(a);
            for (size_t i = 0; i < graph->obstacles.size(); ++i)
                if (engine::NavGraph::SegmentCrossesBox(nodes[static_cast<size_t>(a)], nodes[static_cast<size_t>(b)],
                                                        graph->obstacles[i]))
                    Problem(at, "link " + std::to_string(k / 2) + " (" + At(nodes[static_cast<size_t>(a)]) +
                                    " to " + At(nodes[static_cast<size_t>(b)]) + ") crosses solid box " +
                                    std::to_string(i) + " at " + At(graph->obstacles[i].center));
        }
        // One piece: any node reaches every other.
        std::vector<char> reached(nodes.size(), 0);
        std::vector<int> todo;
        // The walk starts at node 0, and whatever it misses is reported. If node 0 of five nodes
        // has no link, nodes 1 to 4 are the ones listed, even when they are joined to each other.
        if (n > 0) todo.push_back(0);
        while (!todo.empty()) {
            const int i = todo.back();
            todo.pop_back();
            if (reached[static_cast<size_t>(i)]) continue;
            reached[static_cast<size_t>(i)] = 1;
            for (int j : joined[static_cast<size_t>(i)]) todo.push_back(j);
        }
        for (int i = 0; i < n; ++i)
            if (!reached[static_cast<size_t>(i)])
                Problem(at, "node " + std::to_string(i) + " at " + At(nodes[static_cast<size_t>(i)]) +
                                " is cut off from the rest of the corridors");
        // One node in a clear straight line is enough. With no nodes at all this is false for
        // every point, so each waypoint and pool gets its own line.
        auto seesNode = [&](engine::Vector3 p) {
            for (const auto& node : nodes)
                if (graph->IsClear(p, node)) return true;
            return false;
        };
        for (const TargetBase* t : root.GetComponentsInChildren<TargetBase>(true))
            if (!seesNode(t->transform()->position())) Problem(t->gameObject(), "the waypoint sees no corridor node");
        for (const AIPool* p : root.GetComponentsInChildren<AIPool>(true))
            if (!seesNode(p->transform()->position())) Problem(p->gameObject(), "the pool sees no corridor node");
    }
};

}  // namespace

std::vector<std::string> CheckNetwork(const engine::GameObject& root) {
    Checker c{root, {}};
    std::vector<TargetGroupBase*> groups = root.GetComponentsInChildren<TargetGroupBase>(true);
    // An empty network strands nobody, and nobody walks it.
    if (groups.empty()) c.Problem(&root, "no waypoint groups");
    // Missing groups or pools are noted and the checks still run, because the corridors can be
    // judged without them.
    if (!root.GetComponentInChildren<AIPool>(true)) c.Problem(&root, "no pools: nobody comes");
    c.Groups(groups);
    c.Pools();
    c.Corridors();
    return c.problems;
}

}  // namespace VoWork
