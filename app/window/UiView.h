#pragma once
// The screen canvases as the engine lays them out, canvases by sorting order
// and each in hierarchy order: images textured from their pictures (flat in
// their colour when they have none), filled images cut as bars or pies, raw
// images showing their texture (a render texture's camera view), texts in
// their rich-text colours with their outlines, and scroll views clipped.
#include <imgui.h>

#include "Placement.h"

namespace engine {
class World;
}

namespace secondgear::window {

class Fonts;
class RenderTargets;
class Textures;

struct UiViewStats {
    int images = 0, rawImages = 0, texts = 0, clipped = 0;
};

UiViewStats DrawUi(engine::World& world, ImDrawList* dl, const Fonts& fonts, Textures& textures,
                   const RenderTargets* targets, const ScreenMap& map);

}  // namespace secondgear::window
