#pragma once
// What a window shows of the agents over the map: markers coloured by kind
// (AgentKinds.h) and nosed along their heading, and the walkable network on
// request.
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
}  // namespace secondgear
