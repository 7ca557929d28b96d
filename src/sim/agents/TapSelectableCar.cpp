/*
 * Casts a ray from the main camera through a tapped screen point and shows the sign of the car it
 * hits.
 */
#include "sim/agents/TapSelectableCar.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "sim/agents/VoAILerp.h"

namespace VoWork {

void TapSelectableCar::OnTap(const engine::Finger& finger) {
    // A tap that began on the interface belongs to the interface and must not select a car behind
    // it.
    if (finger.StartedOverGui) return;
    SelectableCar(finger.ScreenPosition);
}

void TapSelectableCar::SelectableCar(engine::Vector2 pointer) {
    engine::World& world = *gameObject()->world();
    engine::Camera* cam = engine::Camera::Main(world);
    if (!cam) return;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(world, cam->ScreenPointToRay({pointer.x, pointer.y, 0}), hit)) return;
    engine::GameObject* o = hit.collider ? hit.collider->gameObject() : nullptr;
    if (!o || o->tag() != "car") return;
    // The sign shown is that of the car the ray hit, which need not be the object that carries
    // this component.
    if (VoAILerp* car = o->GetComponent<VoAILerp>()) car->ShowSign();
}

}  // namespace VoWork
