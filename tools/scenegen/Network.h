#pragma once
// Map 1's waypoint network, its walkable corridors, its spawner pools and the
// agent templates, laid over the map's layout.
#include <functional>
#include <string>

#include "data/config/Table.h"
#include "tools/scenegen/Content.h"
#include "tools/scenegen/Layout.h"
#include "tools/scenegen/SceneText.h"

namespace scenegen {

using NewIdFn = std::function<std::string(const std::string&)>;

// Fills the waypoint root (groups, areas, waypoints, stops, holds and exits,
// the unlock gates, the pools, the corridor graph and the registry); the guide
// root is GuideObject's (Guide.h).
void Network(const RowPakSpace::Table& table, const MapLayout& layout, Node& pathRoot, Node& guideRoot,
             const NewIdFn& newId);

// The agent templates under "Prefabs/AI/".
void AgentTemplates(const RowPakSpace::Table& table, Files& out);

}  // namespace scenegen
