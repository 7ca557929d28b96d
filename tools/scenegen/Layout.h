#pragma once
// Where things stand on map 1, in world units, as the scene lays them out: the
// buildings with their solid walls and doors, the rooms, the equipment spots,
// the fence and its gates. The waypoint network is laid over it.
#include <string>
#include <vector>

#include "data/config/Table.h"
#include "tools/scenegen/SceneText.h"

namespace scenegen {

// The way through a room's north partition, at its east end.
constexpr float kPassage = 2.4f;

struct Area2 {
    float x0 = 0, z0 = 0, x1 = 0, z1 = 0;
    float cx() const { return (x0 + x1) / 2; }
    float cz() const { return (z0 + z1) / 2; }
};

// A solid box on the ground (walls, fences): its centre and size.
struct Solid {
    V3 center, size;
};

struct RoomPlace {
    int id = 0;
    int functional = 0;  // FunctionalAreaEnum
    Area2 area;
};

struct ItemPlace {
    int id = 0;
    int goodsType = 0;  // GoodsTypeEnum
    V3 position;        // world
};

struct BuildingPlace {
    int id = 0;
    Area2 area;
    float doorX0 = 0, doorX1 = 0;  // the gap in the south wall (z = area.z0)
    std::vector<RoomPlace> rooms;  // south to north
};

struct MapLayout {
    std::vector<BuildingPlace> buildings;
    std::vector<ItemPlace> items;
    std::vector<Solid> solids;     // every wall of every building, and the fence
    std::vector<float> gates;      // x of the gates in the south fence
    float fenceZ = -40;            // the south fence
    float driveZ = -37;            // the driveway along the south fence
    float streetZ = -47;           // the street outside
    // The garage: the aisle between its two rows of parked cars, from its mouth
    // on the driveway side northward.
    float garageX = 0;             // the middle of the aisle
    float garageZ0 = 0;            // the south end of the rows
    float garageAisle = 0;         // from the middle to where a parked car stands
    float wallThickness = 0.5f;
};

MapLayout Layout(const RowPakSpace::Table& table);

}  // namespace scenegen
