#pragma once
// The picture of one run in the window: the game's screen placed in the window
// (the portrait canvas shape times the UI scale; the run's display is set to
// its size), the world through the main camera out to the window's edges,
// render textures from their cameras, then the screen canvases. Knows the
// engine only: what the run holds is the game's business.
#include <optional>

#include <imgui.h>

#include "Mesh.h"
#include "Placement.h"
#include "RenderTargets.h"
#include "UiView.h"
#include "WorldView.h"

namespace engine {
class Runtime;
}

namespace secondgear::window {

class Window;

class RunView {
public:
    explicit RunView(Window& window);

    // Places the game's screen in the window as it is now and gives the run's
    // display that size; call before the run's frame.
    const ScreenMap& Fit(engine::Runtime& runtime);
    const ScreenMap& map() const { return map_; }

    // The frame's picture, between the window's BeginFrame and EndFrame(under()).
    // `pointer`: the mouse in window pixels, for the name of what is under it;
    // `overlay`: the front end's lines and markers over the map, under the screens.
    void Draw(engine::Runtime& runtime, std::optional<ImVec2> pointer, const WorldViewOptions& overlay = {});
    const Mesh* under() const { return &mesh_; }
    // Who names what the pointer is over (the game knows its rooms' names).
    void SetNamer(decltype(WorldViewOptions::nameOf) namer) { namer_ = std::move(namer); }

    const WorldViewStats& world() const { return worldStats_; }
    const WorldLayers& layers() const { return layers_; }
    const UiViewStats& ui() const { return uiStats_; }

private:
    Window& window_;
    ScreenMap map_;
    Mesh mesh_;
    RenderTargets targets_;
    WorldLayers layers_;
    UiBlits blits_;
    WorldViewStats worldStats_;
    UiViewStats uiStats_;
    decltype(WorldViewOptions::nameOf) namer_;
};

}  // namespace secondgear::window
