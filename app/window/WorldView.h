#pragma once
// The world through its main camera: each renderer's boxes shaded by face from
// their colour, far ones first; the tap areas (box colliders) outlined while
// they are on, all of them on request; the name of what the pointer is over;
// over it all, markers (the agents, with their heading) and lines (the
// walkable network) that the front end lays on.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <imgui.h>

#include "Mesh.h"
#include "Placement.h"
#include "engine/object/Math.h"
#include "engine/physics/Geometry.h"

namespace engine {
class Camera;
class Component;
class GameObject;
class World;
}

namespace secondgear::window {

class Fonts;
class WorldLayers;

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
    // Where the boxes that stand still are kept between frames; none: every
    // box is drawn every frame.
    WorldLayers* layers = nullptr;
};

struct WorldViewStats {
    int boxes = 0;
    int markers = 0;  // markers in front of the camera
    int tapAreas = 0;
    std::string hovered;  // the object under the pointer
};

// A box as drawn: the window rectangle around it.
struct DrawnBox {
    struct Area {
        ImVec2 min, max;
    } area;
    const engine::GameObject* object = nullptr;
    bool Contains(ImVec2 p) const { return p.x >= area.min.x && p.x <= area.max.x && p.y >= area.min.y && p.y <= area.max.y; }
};

// The garage's walls, floors and props do not move: what has stood still for
// a while (renderers and tap areas alike) is drawn once into a layer per view
// of the cameras and kept as a picture; each frame draws only what moves over
// it. A view on the move is drawn whole until it rests; a kept thing that
// moves, changes colour or goes makes the layer be drawn again at once, and
// things that have come to rest join it at most every kRebuildGap frames.
class WorldLayers {
public:
    static constexpr int kSettled = 120;     // frames a thing stands still before it is kept
    static constexpr int kRebuildGap = 120;  // frames between layers drawn for things come to rest

    // Layers drawn so far, and frames drawn over a kept layer.
    uint64_t builds() const { return builds_; }
    uint64_t framesOverLayer() const { return framesOver_; }

private:
    friend WorldViewStats DrawWorld(engine::World&, Mesh&, ImDrawList*, const Fonts&, const WorldViewOptions&,
                                    const ScreenMap&);
    struct Seen {
        uint64_t signature = 0;  // its look
        uint64_t stamp = 0;      // its transform's, when `placement` was worked out
        engine::Affine placement;
        uint64_t frame = 0;  // last seen
        int still = 0;       // frames unchanged
        bool kept = false;
    };
    bool Prepare(engine::World& world, const std::vector<engine::Camera*>& cameras, const WorldViewOptions& options,
                 const ScreenMap& map);
    void Note(const engine::Component& c, uint64_t signature);
    static bool Same(const engine::Affine& a, const engine::Affine& b);
    bool Kept(const engine::Component& c) const;

    std::unordered_map<const engine::Component*, Seen> seen_;
    MeshLayer layer_;
    std::vector<DrawnBox> drawn_;  // the main camera's kept boxes, in drawing order
    std::vector<float> key_;       // the views the layer was drawn for
    uint64_t frame_ = 0, builtFrame_ = 0, builds_ = 0, framesOver_ = 0;
    int viewStill_ = 0, keptCount_ = 0, keptSeen_ = 0, keptBoxes_ = 0;
    bool built_ = false, stale_ = false, settledOutside_ = false;
};

// Fills `mesh` with the boxes and puts the labels into `dl` (may be null). The
// world's display size is the game's screen, which `map` places in the window;
// the view reaches past it to the window's edges.
WorldViewStats DrawWorld(engine::World& world, Mesh& mesh, ImDrawList* dl, const Fonts& fonts,
                         const WorldViewOptions& options, const ScreenMap& map);

// What the cameras deeper than the screens' own see (the effects camera: a
// flying comment star), into `dl` after the screens.
void DrawOverScreens(engine::World& world, ImDrawList* dl, const ScreenMap& map);

// What a camera with a target texture sees, into a mesh of the texture's size.
WorldViewStats DrawCameraImage(engine::World& world, engine::Camera& camera, Mesh& mesh, int width, int height);

}  // namespace secondgear::window
