#pragma once
// What a window shows of the agents over the map: markers coloured by kind
// (AgentKinds.h) and nosed along their heading, and the walkable network on
// request.
#include <string>
#include <vector>

#include <SDL.h>

#include "window/WorldView.h"

namespace engine {
class World;
}

namespace secondgear {

// One marker for every active agent of the world.
void AgentMarkers(engine::World& world, std::vector<window::WorldMarker>& out);
// The corridors as lines, and a small marker at every waypoint that is on.
void NetworkView(engine::World& world, std::vector<window::WorldLine>& lines, std::vector<window::WorldMarker>& points);
// The agents' layer of a window that shows the game: the markers always, the
// network while it is switched on by its key (N).
class AgentLayer {
public:
    static constexpr SDL_Keycode kNetworkKey = SDLK_n;
    // True when the key was the layer's.
    bool Key(SDL_Keycode key);
    bool network() const { return network_; }
    // Lays this frame's markers (and lines) onto the options; they stay valid until the next call.
    void Lay(engine::World& world, window::WorldViewOptions& options);

private:
    bool network_ = false;
    std::vector<window::WorldMarker> markers_, agents_;
    std::vector<window::WorldLine> lines_;
};

}  // namespace secondgear
