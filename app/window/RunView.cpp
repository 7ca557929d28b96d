/*
 * Composes a run's frame from the world, the render textures and the screens. Fit stores the map
 * from game to window pixels, and Draw uses it, so Fit must come first after the window or UI
 * scale changes. Draw fills both ImGui's background list and the mesh handed out by under().
 */
#include "RunView.h"

#include "Window.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"

namespace secondgear::window {

RunView::RunView(Window& window) : window_(window), targets_(window.renderer()) {
    blits_.renderer = window.renderer();
}

const ScreenMap& RunView::Fit(engine::Runtime& runtime) {
    const Rect region = ScreenRegion(window_.Width(), window_.Height(), window_.uiScale());
    map_ = ScreenMap::Of(region);
    engine::Display::Of(runtime.world()) = {region.w, region.h};
    return map_;
}

void RunView::Draw(engine::Runtime& runtime, std::optional<ImVec2> pointer, const WorldViewOptions& overlay) {
    engine::World& world = runtime.world();
    // Before DrawUi, which is handed these images and would otherwise get the last frame's.
    targets_.Update(world);
    ImDrawList* dl = ImGui::GetBackgroundDrawList();
    // Only lines and markers are taken from the caller's overlay; its other fields have no effect
    // here.
    WorldViewOptions options;
    options.lines = overlay.lines;
    options.markers = overlay.markers;
    options.pointer = pointer;
    options.scale = window_.uiScale();
    options.nameOf = namer_;
    options.layers = &layers_;
    worldStats_ = DrawWorld(world, mesh_, dl, window_.fonts(), options, map_);
    uiStats_ = DrawUi(world, dl, window_.fonts(), window_.textures(), &targets_, map_, &blits_);
    DrawOverScreens(world, dl, map_);
}

}  // namespace secondgear::window
