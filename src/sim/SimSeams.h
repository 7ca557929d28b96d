#pragma once
// The seams the customer flow implements for the scene below it: the robot
// waypoints' counts (ServiceRobots) and the tool props (ToolProps).
namespace secondgear {
class Game;
}

namespace VoWork {

// Binds them: the waypoint registry and the prop registry that started last in
// the run answer; before one has started (or once it is gone) the answers are
// those of a scene without it: no robots, and props out of the pools
// registered under the kinds' names.
void BindSimSeams(secondgear::Game& game);

}  // namespace VoWork
