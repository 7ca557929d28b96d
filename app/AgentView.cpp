/*
 * Turns the agents of the world, and on request its navigation graph and waypoints, into markers
 * and lines to be drawn over the map. AgentLayer::Key flips a flag that the next Lay reads. Lay
 * rebuilds the lists and gives the options pointers to the layer's own vectors, so the layer has
 * to outlive their use.
 */
#include "AgentView.h"

#include "AgentKinds.h"

#include "engine/nav/NavGraph.h"
#include "engine/object/World.h"
#include "sim/agents/VoAILerp.h"
#include "sim/actions/ActionBase.h"
#include "sim/waypoints/TargetBase.h"

namespace secondgear {

namespace {

ImU32 ColorOf(const AgentKind& k) { return IM_COL32(k.r, k.g, k.b, 255); }

}  // namespace

void AgentMarkers(engine::World& world, std::vector<window::WorldMarker>& out) {
    out.clear();
    for (const VoWork::VoAILerp* ai : world.FindComponents<VoWork::VoAILerp>(false)) {
        const engine::Transform* t = ai->transform();
        const bool car = ai->AiType == VoWork::VoAIType::Car || ai->AiType == VoWork::VoAIType::SpecialCar;
        // Lifted by 0.05, just above the 0.04 that NetworkView uses, so an agent does not lie in
        // the plane of the lines.
        out.push_back({t->position() + engine::Vector3{0, 0.05f, 0}, t->forward(), ColorOf(KindOf(*ai)), car ? 0.45f : 0.55f});
    }
}

void NetworkView(engine::World& world, std::vector<window::WorldLine>& lines, std::vector<window::WorldMarker>& points) {
    lines.clear();
    points.clear();
    const engine::Vector3 up{0, 0.04f, 0};
    for (const engine::NavGraph* g : world.FindComponents<engine::NavGraph>(true)) {
        const int n = static_cast<int>(g->nodes.size());
        for (size_t k = 0; k + 1 < g->links.size(); k += 2) {
            const int a = g->links[k], b = g->links[k + 1];
            // One index out of range drops that link alone; negatives are caught before the casts
            // to size_t would make them huge.
            if (a < 0 || b < 0 || a >= n || b >= n) continue;
            lines.push_back({g->nodes[static_cast<size_t>(a)] + up, g->nodes[static_cast<size_t>(b)] + up,
                             IM_COL32(255, 255, 255, 150)});
        }
    }
    // Waypoints that are on: where agents leave in red, queues in cyan, the rest in pale yellow.
    for (const VoWork::TargetBase* t : world.FindComponents<VoWork::TargetBase>(false)) {
        if (dynamic_cast<const TargetCarPoint*>(t)) continue;  // a car's own points go with the car
        ImU32 color = IM_COL32(255, 245, 170, 230);
        // Leaving goes before queueing: a queue waypoint that also has ActionDestroy is red.
        if (t->GetComponent<ActionDestroy>()) color = IM_COL32(235, 70, 60, 240);
        else if (t->IsQueue) color = IM_COL32(70, 230, 230, 240);
        points.push_back({t->transform()->position() + up, {}, color, 0.3f});
    }
}

bool AgentLayer::Key(SDL_Keycode key) {
    if (key != kNetworkKey) return false;
    network_ = !network_;
    return true;
}

void AgentLayer::Lay(engine::World& world, window::WorldViewOptions& options) {
    AgentMarkers(world, agents_);
    markers_.clear();
    lines_.clear();
    if (network_) NetworkView(world, lines_, markers_);
    markers_.insert(markers_.end(), agents_.begin(), agents_.end());  // the agents over the waypoints
    // Cleared while the network is off, so options reused from an earlier frame do not keep its
    // lines.
    options.lines = network_ ? &lines_ : nullptr;
    options.markers = &markers_;
}

}  // namespace secondgear
