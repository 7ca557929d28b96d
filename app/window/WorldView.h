#pragma once
// The world through its main camera: each renderer's boxes shaded by face from
// their colour, far ones first; the tap areas (box colliders) outlined while
// they are on, all of them on request; the name of what the pointer is over.
#include <optional>
#include <string>

#include <imgui.h>

#include "Placement.h"

namespace engine {
class Camera;
class World;
}

namespace secondgear::window {

class Fonts;
struct Mesh;

struct WorldViewOptions {
    std::optional<ImVec2> pointer;  // window pixels, origin top left
    float scale = 1;                // labels' size
    bool tapAreas = true;           // outline the colliders a tap can hit
    bool allTapAreas = false;       // switched-off colliders too
};

struct WorldViewStats {
    int boxes = 0;
    int tapAreas = 0;
    std::string hovered;  // the object under the pointer
};

// Fills `mesh` with the boxes and puts the labels into `dl` (may be null). The
// world's display size is the game's screen, which `map` places in the window;
// the view reaches past it to the window's edges.
WorldViewStats DrawWorld(engine::World& world, Mesh& mesh, ImDrawList* dl, const Fonts& fonts,
                         const WorldViewOptions& options, const ScreenMap& map);

// What a camera with a target texture sees, into a mesh of the texture's size.
WorldViewStats DrawCameraImage(engine::World& world, engine::Camera& camera, Mesh& mesh, int width, int height);

}  // namespace secondgear::window
