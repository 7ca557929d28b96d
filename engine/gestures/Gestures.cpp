/*
 * Turns the primary pointer and the wheel into taps, camera pans and zooms. Process carries a
 * press across frames: one that moves past the threshold goes to DragCamera::Pan, a short and
 * still one to InjectTap, which raycasts and hands the finger to the TapBinding on the object hit.
 * Wheel steps change only a PinchZoomCamera's Zoom, and its LateUpdate writes that to the camera.
 */
#include "engine/gestures/Gestures.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/object/World.h"
#include "engine/physics/Physics.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

template <class T>
std::vector<T*> Enabled(World& world) {
    std::vector<T*> out;
    for (T* c : world.FindComponents<T>(false))
        if (c->isActiveAndEnabled()) out.push_back(c);
    return out;
}

// False when the ray misses the plane y = 0, for instance above the horizon; `out` is then
// untouched.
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
            } else if (finger.StartedOverGui) {
                // A tap that began over the UI was the UI's: only a handler
                // that is handed the finger may still take it.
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
    // Both points are taken before the camera moves. Dragging from ground x = 2 to x = 5 shifts it
    // by -3 at Sensitivity 1, which brings x = 2 under the pointer.
    if (!GroundPoint(*cam, from, a) || !GroundPoint(*cam, to, b)) return;
    Transform* t = cam->transform();
    t->SetPosition(t->position() + (a - b) * Sensitivity);
}

void PinchZoomCamera::ApplyGesture(float scale) {
    // Written this way round so that NaN is rejected too; it would otherwise stick in Zoom.
    if (!(scale > 0)) return;
    Zoom = std::clamp(Zoom * scale, ClampMin, ClampMax);
}

void PinchZoomCamera::LateUpdate() {
    engine::Camera* cam = Camera.Get();
    if (!cam) cam = GetComponent<engine::Camera>();
    if (cam) cam->orthographicSize = Zoom;
}

GestureSystem& GestureSystem::Of(World& world) { return world.Part<GestureSystem>(); }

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

bool GestureSystem::OverUi(Vector2 at) const {
    return ui::UiSystem::Of(world_).events().RaycastUi(at).isValid();
}

int GestureSystem::DragThreshold() const { return ui::UiSystem::Of(world_).events().pixelDragThreshold; }

void GestureSystem::Process(const Input& input, float unscaledDeltaTime) {
    const Vector2 at = input.mousePosition();
    if (input.GetMouseButtonDown(0)) {
        pressed_ = true;
        dragging_ = false;
        finger_ = {};
        finger_.ScreenPosition = finger_.StartScreenPosition = at;
        // Sampled at the press only, so sliding on or off the UI later does not change who owns
        // the gesture.
        finger_.StartedOverGui = OverUi(at);
        last_ = at;
    } else if (pressed_) {
        finger_.Age += unscaledDeltaTime;
    }
    if (pressed_) {
        finger_.ScreenPosition = at;
        // dragging_ stays set until the next press, so moving back to the start does not make a
        // tap.
        if (!dragging_ && (at - finger_.StartScreenPosition).magnitude() >= static_cast<float>(DragThreshold()))
            dragging_ = true;
        // A drag that began over the UI belongs to the UI.
        if (dragging_ && !finger_.StartedOverGui && (at.x != last_.x || at.y != last_.y))
            for (DragCamera* d : Enabled<DragCamera>(world_)) d->Pan(last_, at);
        // Updated before the threshold is reached too: with a threshold of 10 and moves to 6 and
        // then 12 pixels, the first pan covers 6 to 12.
        last_ = at;
        // A click fed within one frame starts and ends in the same call, with Age 0.
        if (input.GetMouseButtonUp(0) || !input.GetMouseButton(0)) {
            pressed_ = false;
            if (!dragging_ && finger_.Age < kTapSeconds) InjectTap(at, finger_.StartedOverGui);
        }
    }
    const float wheel = input.mouseScrollDelta().y;
    // With WheelSensitivity 0.1, two steps scale by 0.9 squared, 0.81, and take Zoom from 10 to
    // 8.1. Two steps back divide by the same, which restores it unless a clamp cut in.
    if (wheel != 0 && !OverUi(at))
        for (PinchZoomCamera* p : Enabled<PinchZoomCamera>(world_))
            p->ApplyGesture(std::pow(1 - p->WheelSensitivity, wheel));
}

void RegisterGestureComponents() {
    RegisterComponent<TapBinding>();
    RegisterComponent<DragCamera>();
    RegisterComponent<PinchZoomCamera>();
}

}  // namespace engine
