/*
 * Registers the render components after the physics ones; the base Renderer is left out and only
 * kinds derived from it are registered.
 */
#include "engine/render/Render.h"

namespace engine {

void RegisterRenderComponents() {
    RegisterPhysicsComponents();
    RegisterComponent<Camera>();
    RegisterComponent<PhysicsRaycaster>();
    RegisterComponent<MeshRenderer>();
    RegisterComponent<ParticleSystemRenderer>();
    RegisterComponent<SkinnedMeshRenderer>();
    RegisterComponent<ParticleSystem>();
    RegisterComponent<Animator>();
}

}  // namespace engine
