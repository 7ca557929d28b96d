#pragma once
// The car agents' templates "Prefabs/AI/<AIName>1", one per car model row, and
// the paint material they share.
#include <set>
#include <string>

#include "data/config/Table.h"
#include "tools/scenegen/Content.h"
#include "tools/scenegen/SceneText.h"

namespace scenegen {

constexpr const char* kCarPaint = "Materials/CarPaint";
// The car's point where the intake's inspector stands (GetCarPointByArea).
constexpr int kInspectionPoint = 6;

// The size of a car body by its model's type (`carType`), in world units.
struct CarShape {
    float length, height, width;
};
CarShape CarShapeOf(const std::string& carType);

// The car points a template carries: the inspector's, point 1 (where a car is met
// by default) and every point a repair step sends a mechanic to. Throws when a
// step sends a mechanic to the inspector's point.
std::set<int> CarPointsOf(const RowPakSpace::Table& table);

void CarTemplates(const RowPakSpace::Table& table, Files& out);

}  // namespace scenegen
