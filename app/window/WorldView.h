#pragma once
// The world through its main camera: each renderer's boxes shaded by face from
// their colour, far ones first; the tap areas (box colliders) outlined while
// they are on, all of them on request; the name of what the pointer is over;
// over it all, markers (the agents, with their heading) and lines (the
// walkable network) that the front end lays on.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <imgui.h>

#include "Placement.h"
#include "engine/object/Math.h"

namespace engine {
class Camera;
class GameObject;
class World;
}

namespace secondgear::window {

class Fonts;
struct Mesh;

// A marker on the ground: a disc with a nose toward `heading` (none when zero).
struct WorldMarker {
    engine::Vector3 at;
    engine::Vector3 heading;
    ImU32 color = IM_COL32_WHITE;
    float radius = 0.5f;  // world units
};

struct WorldLine {
    engine::Vector3 a, b;
    ImU32 color = IM_COL32_WHITE;
};

struct WorldViewOptions {
    std::optional<ImVec2> pointer = {};  // window pixels, origin top left
    float scale = 1;                // labels' size
    bool tapAreas = true;           // outline the colliders a tap can hit
    bool allTapAreas = false;       // switched-off colliders too
    const std::vector<WorldLine>* lines = nullptr;      // drawn first
    const std::vector<WorldMarker>* markers = nullptr;  // over the lines
    // The name to show for the object under the pointer, none for no label
    // (the ground); without it, the object's own name.
    std::function<std::optional<std::string>(const engine::GameObject&)> nameOf = {};
};

struct WorldViewStats {
    int boxes = 0;
    int markers = 0;  // markers in front of the camera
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
