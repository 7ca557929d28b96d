#pragma once
// The render area: cameras and render textures, renderers with materials and
// simple geometry, skinned meshes, particle systems and animators.
#include "engine/render/Camera.h"
#include "engine/render/Effects.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMesh.h"

namespace engine {

// Lets scene and template files make the render area's components (and the
// physics area's, which scenes use beside them).
void RegisterRenderComponents();

}  // namespace engine
