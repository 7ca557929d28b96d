#include "engine/gestures/Gestures.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/loop/Player.h"
#include "engine/object/World.h"
#include "engine/physics/Physics.h"

namespace engine {

namespace {

// World::Service makes its values by default; the system needs its world.
struct GestureHolder {
    std::unique_ptr<GestureSystem> system;
};

template <class T>
std::vector<T*> Enabled(World& world) {
    std::vector<T*> out;
    for (T* c : world.FindComponents<T>(false))
        if (c->isActiveAndEnabled()) out.push_back(c);
    return out;
}

bool GroundPoint(const engine::Camera& cam, Vector2 screen, Vector3& out) {
    const Ray ray = cam.ScreenPointToRay({screen.x, screen.y, 0});
    const Plane ground(Vector3::up(), Vector3::zero());
    float enter = 0;
    if (!ground.Raycast(ray, enter)) return false;
    out = ray.GetPoint(enter);
    return true;
}

}  // namespace

void TapBinding::Raise(const Finger& finger) {
    // A copy: a handler may change the bindings.
    const std::vector<TapTarget> targets = bindings;
    for (const TapTarget& t : targets) {
        Component* c = t.target.Get();
        if (!c) continue;
        World::Guard(c, "OnTap", [&] {
            if (t.method == "OnTap") {
                if (auto* h = dynamic_cast<ITapHandler*>(c)) h->OnTap(finger);
            } else if (const MethodEntry* m = c->type().schema.FindMethod(t.method)) {
                m->call(c);
            }
        });
    }
}

void DragCamera::Pan(Vector2 from, Vector2 to) {
    engine::Camera* cam = Camera.Get();
    if (!cam) cam = GetComponent<engine::Camera>();
    if (!cam) return;
    Vector3 a, b;
    if (!GroundPoint(*cam, from, a) || !GroundPoint(*cam, to, b)) return;
    Transform* t = cam->transform();
    t->SetPosition(t->position() + (a - b) * Sensitivity);
}

void PinchZoomCamera::ApplyGesture(float scale) {
    if (!(scale > 0)) return;
    Zoom = std::clamp(Zoom * scale, ClampMin, ClampMax);
}

void PinchZoomCamera::LateUpdate() {
    engine::Camera* cam = Camera.Get();
    if (!cam) cam = GetComponent<engine::Camera>();
    if (cam) cam->orthographicSize = Zoom;
}

GestureSystem& GestureSystem::Of(World& world) {
    auto& holder = world.Service<GestureHolder>();
    if (!holder.system) holder.system = std::make_unique<GestureSystem>(world);
    return *holder.system;
}

GameObject* GestureSystem::InjectTap(Vector2 screenPoint, bool startedOverGui) {
    engine::Camera* cam = Camera::Main(world_);
    if (!cam) return nullptr;
    const Ray ray = cam->ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
    RaycastHit hit;
    if (!Physics::Raycast(world_, ray, hit, cam->farClipPlane - cam->nearClipPlane,
                          Physics::kDefaultRaycastLayers & cam->cullingMask))
        return nullptr;
    GameObject* tapped = hit.gameObject();
    Finger f;
    f.ScreenPosition = screenPoint;
    f.StartScreenPosition = screenPoint;
    f.StartedOverGui = startedOverGui;
    if (auto* binding = tapped->GetComponent<TapBinding>()) binding->Raise(f);
    return tapped;
}

void RegisterGestureComponents() {
    RegisterComponent<TapBinding>();
    RegisterComponent<DragCamera>();
    RegisterComponent<PinchZoomCamera>();
}

}  // namespace engine
