#pragma once
// Checks the car road of a waypoint network against the tables, as a scene
// ships it, inactive parts included:
//   - an intake bay for every car bay item of an intake room, holding the car
//     for its inspection and naming its item;
//   - every repair and wash room has its bay in its area at the index of its
//     station (a car's open stations are indexes into the area's groups), each
//     bay starting the room's work and holding the car until it is done;
//   - the branches of each stand lead where a car's troubles send it (0 out of
//     the intake or on to the wash, 1 to 3 the repair areas, 4 the wash);
//   - a pay point for every desk of a sales room, naming its item; the garage
//     point with its store and its lock;
//   - every staffed room has its worker pool, whose points include every work
//     point the area's repair steps name, each telling the car of the arrival;
//   - every route of a car pool (the sold cars' too) ends where a car leaves,
//     and every drive between two places of the road has a way that crosses no
//     solid box and no building the car has no business in.
// CheckCarTemplates checks the car model of every car row (loaded by path) for
// the rig the car agent looks up and the points the repair steps name.
// Each returns one line per problem, none for a sound road.
#include <string>
#include <vector>

#include "data/config/Table.h"
#include "engine/nav/NavGraph.h"

namespace engine {
class GameObject;
}

namespace VoWork {

std::vector<std::string> CheckCarRoad(const engine::GameObject& root, const RowPakSpace::Table& table,
                                      const std::vector<engine::NavBox>& buildings);
std::vector<std::string> CheckCarTemplates(const RowPakSpace::Table& table);

}  // namespace VoWork
