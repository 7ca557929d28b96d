#pragma once
// What the front ends show of the agents: the markers the window lays over the
// map (coloured by kind, nosed along their heading), the walkable network on
// request, and the counts of active agents by kind for the status line.
#include <string>
#include <vector>

#include "window/WorldView.h"

namespace engine {
class World;
}

namespace secondgear {

// One marker for every active agent of the world.
void AgentMarkers(engine::World& world, std::vector<window::WorldMarker>& out);
// The corridors as lines, and a small marker at every waypoint that is on.
void NetworkView(engine::World& world, std::vector<window::WorldLine>& lines, std::vector<window::WorldMarker>& points);
// "agents: 4 customers, 5 workers" (kinds with none are left out; "agents: none").
std::string AgentCounts(engine::World& world);

}  // namespace secondgear
