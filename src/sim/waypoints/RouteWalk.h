#pragma once
// What the checks of a waypoint network share: how a problem names a place, a
// group's waypoints and an area's groups as the scene holds them (inactive ones
// included), and where an agent on a route can go next from a group.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "sim/waypoints/TargetBase.h"
#include "sim/waypoints/TargetGroupBase.h"

namespace VoWork::routewalk {

// The ground position (x, z) of a point.
inline std::string At(engine::Vector3 p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%g, %g)", static_cast<double>(p.x), static_cast<double>(p.z));
    return text;
}

inline std::string PathOf(const engine::GameObject* o) {
    std::string path;
    for (; o; o = o->parent()) path = "/" + o->name() + path;
    return path;
}

inline std::vector<TargetBase*> Waypoints(const TargetGroupBase* g) {
    std::vector<TargetBase*> out;
    const engine::GameObject* o = g->gameObject();
    for (size_t i = 0; i < o->childCount(); ++i)
        if (auto* t = o->GetChild(i)->GetComponent<TargetBase>()) out.push_back(t);
    return out;
}

inline std::vector<TargetGroupBase*> Members(const TargetGroupBase* area) {
    std::vector<TargetGroupBase*> out;
    const engine::GameObject* o = area->gameObject();
    for (size_t i = 0; i < o->childCount(); ++i)
        if (auto* g = o->GetChild(i)->GetComponent<TargetGroupBase>()) out.push_back(g);
    return out;
}

inline bool IsArea(const TargetGroupBase* g) { return dynamic_cast<const TargetAreaBase*>(g) != nullptr; }

// The groups a route names, leaving out references that name nothing.
inline std::vector<const TargetGroupBase*> Route(const std::vector<engine::Ref<TargetGroupBase>>& refs) {
    std::vector<const TargetGroupBase*> route;
    for (const auto& g : refs)
        if (g) route.push_back(g.Get());
    return route;
}

// An agent at a group, with its route's groups still ahead from `next` on.
struct Step {
    const TargetGroupBase* group;
    size_t next;
    bool operator<(const Step& o) const { return group != o.group ? group < o.group : next < o.next; }
};

// Where the agent can go from there: the next groups, the angry group, an area's
// groups, or else the route's next group.
inline std::vector<Step> After(const Step& s, const std::vector<const TargetGroupBase*>& route) {
    std::vector<Step> out;
    for (const auto& n : s.group->NextTargetGroupList)
        if (n) out.push_back({n.Get(), s.next});
    if (s.group->AngryTargetGroup) out.push_back({s.group->AngryTargetGroup.Get(), s.next});
    if (IsArea(s.group))
        for (const TargetGroupBase* m : Members(s.group)) out.push_back({m, s.next});
    else if (s.next < route.size())
        out.push_back({route[s.next], s.next + 1});
    return out;
}

}  // namespace VoWork::routewalk
