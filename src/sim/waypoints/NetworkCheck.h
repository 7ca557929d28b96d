#pragma once
// Checks a waypoint network as a scene ships it, inactive parts included (the
// unlock gates hide much of it in a new game):
//   - there are groups and pools;
//   - every group and area has a name the registry knows, once;
//   - every group the network refers to (routes of the pools, next groups,
//     angry groups, an area's groups) is there; a group has waypoints, an area groups;
//   - every route of a visitor pool (and of the sold cars' pool) ends at a waypoint where the agent leaves,
//     from every group it can reach (no dead end, no loop without a way out);
//   - every waypoint of a worker pool's route holds the agent with a stop;
//   - no corridor link crosses a solid box, and every pool and waypoint sees a
//     corridor node, so that a path can be found to it.
// Returns one line per problem, none for a sound network.
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace VoWork {

std::vector<std::string> CheckNetwork(const engine::GameObject& root);

}  // namespace VoWork
