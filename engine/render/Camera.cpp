/*
 * Converts points between world, viewport and screen space for a camera, and decodes the render
 * textures a camera can draw into. Every conversion rests on the target's size: pixelRect clips
 * the camera's rect to it, aspect follows from that rect, and HalfExtentAt turns lens and aspect
 * into the half size of the view at a depth. World to screen and back go through viewport space,
 * so the lens maths stays in the two world conversions. The raycaster sends a screen point down
 * the same chain and passes the ray to the physics cast. Nothing is cached, so a changed field,
 * transform or display counts from the next call.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/World.h"
#include "engine/util/Log.h"

namespace engine {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
}

Display& Display::Of(World& world) { return world.Part<Display>(); }

std::shared_ptr<const RenderTexture> RenderTexture::DecodeAsset(const AssetFile& file) {
    const auto bytes = file.ReadBytes();
    if (!bytes) return nullptr;
    // With exceptions off, malformed text parses to a discarded value, which the is_object test
    // below turns into a logged failure.
    const nlohmann::json j = nlohmann::json::parse(*bytes, nullptr, false);
    const auto fail = [&](const char* why) {
        Log::Error("Render texture " + file.resourcePath + ": " + why);
        return nullptr;
    };
    if (!j.is_object() || !j.contains("width") || !j.contains("height") || !j["width"].is_number_integer() ||
        !j["height"].is_number_integer())
        return fail("expected {\"width\": W, \"height\": H}");
    const int w = j["width"].get<int>(), h = j["height"].get<int>();
    if (w <= 0 || h <= 0 || w > 8192 || h > 8192) return fail("a size from 1 to 8192 pixels");
    Color c{0.2f, 0.2f, 0.2f, 1};
    if (j.contains("color")) {
        const auto& a = j["color"];
        if (!a.is_array() || a.size() < 3 || a.size() > 4) return fail("\"color\" is [r, g, b] or [r, g, b, a]");
        for (const auto& v : a)
            if (!v.is_number()) return fail("\"color\" is [r, g, b] or [r, g, b, a]");
        // Three numbers mean opaque: [1, 0, 0] gets alpha 1. The elements were checked above
        // because get would throw on a non-number.
        c = {a[0].get<float>(), a[1].get<float>(), a[2].get<float>(), a.size() == 4 ? a[3].get<float>() : 1.0f};
    }
    return std::make_shared<RenderTexture>(file.Name(), w, h, c);
}

void Camera::Describe(Schema& s) {
    s.Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("rect", &Camera::rect)
        .Field("depth", &Camera::depth)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("targetTexture", &Camera::targetTexture);
}

Camera* Camera::Main(World& world) {
    // From the world's list of cameras (hierarchy order), not a walk over every object:
    // agents ask each frame whether they are in view.
    for (Camera* c : world.FindComponents<Camera>(false))
        if (c->enabled() && c->gameObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::All(World& world) {
    std::vector<Camera*> out;
    for (Camera* c : world.FindComponents<Camera>(false))
        if (c->enabled()) out.push_back(c);
    // The sort has to be stable to keep hierarchy order among equal depths: depths 1, 0, 0 come
    // out as second, third, first.
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return out;
}

Vector2 Camera::TargetSize() const {
    if (targetTexture) return {static_cast<float>(targetTexture->Width()), static_cast<float>(targetTexture->Height())};
    World* w = gameObject() ? gameObject()->world() : nullptr;
    // A camera outside a world falls back to the default display, 1080 by 1920.
    const Display d = w ? Display::Of(*w) : Display{};
    return {static_cast<float>(d.width), static_cast<float>(d.height)};
}

Rect Camera::pixelRect() const {
    const Vector2 t = TargetSize();
    // The viewport rect is clipped to the target, as a camera cannot draw outside it.
    const float x0 = std::clamp(rect.x, 0.0f, 1.0f), y0 = std::clamp(rect.y, 0.0f, 1.0f);
    // The far edges are clamped apart from the near ones, so a rect at x 0.5 with width 1 covers
    // 0.5 to 1: on a target 1080 wide, x 540 and width 540. A negative width or height ends up as
    // 0.
    const float x1 = std::clamp(rect.x + rect.width, 0.0f, 1.0f), y1 = std::clamp(rect.y + rect.height, 0.0f, 1.0f);
    return {x0 * t.x, y0 * t.y, std::max(0.0f, x1 - x0) * t.x, std::max(0.0f, y1 - y0) * t.y};
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const {
    const Rect r = pixelRect();
    // A rect with no height yields 1, which avoids a division by zero.
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Vector2 Camera::HalfExtentAt(float distance) const {
    // Perspective grows with distance: 60 degrees at distance 10 gives a half height of about
    // 5.77. Orthographic ignores the distance.
    const float halfH = orthographic ? orthographicSize : distance * std::tan(fieldOfView * 0.5f * kDegToRad);
    return {halfH * aspect(), halfH};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform* t = transform();
    // Only position and rotation are undone, so the transform's own scale does not affect the
    // view.
    const Vector3 local = Quaternion::Inverse(t->rotation()) * (world - t->position());
    const Vector2 half = HalfExtentAt(local.z);
    // A perspective view has no extent at the eye's own depth, so such a point maps to the centre
    // instead of dividing by zero.
    if (half.x == 0 || half.y == 0) return {0.5f, 0.5f, local.z};
    // With orthographic size 5, a point 2.5 above the axis gives 2.5 / 5 * 0.5 + 0.5 = 0.75.
    // Behind a perspective camera the extents are negative and x and y come out mirrored, so
    // callers should test z as well.
    return {local.x / half.x * 0.5f + 0.5f, local.y / half.y * 0.5f + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    const Transform* t = transform();
    const Vector2 half = HalfExtentAt(v.z);
    // Exact reverse of the mapping above: 0.75 at size 5 gives 0.25 * 2 * 5 = 2.5. For a
    // perspective camera z must be a real depth, as z 0 puts every point at the eye.
    const Vector3 local{(v.x - 0.5f) * 2 * half.x, (v.y - 0.5f) * 2 * half.y, v.z};
    return t->position() + t->rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    const Rect r = pixelRect();
    return {r.width > 0 ? (s.x - r.x) / r.width : 0, r.height > 0 ? (s.y - r.y) / r.height : 0, s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    const Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

// The z of the given point is ignored; the ray starts on the near plane.
Ray Camera::ViewportPointToRay(Vector3 v) const {
    const Vector3 nearPoint = ViewportToWorldPoint({v.x, v.y, nearClipPlane});
    if (orthographic) return Ray(nearPoint, transform()->forward());
    // The direction is the step from the eye to the near point, so a perspective camera needs a
    // near plane away from 0.
    return Ray(nearPoint, nearPoint - transform()->position());
}

Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

Camera* PhysicsRaycaster::eventCamera() const { return GetComponent<Camera>(); }

std::vector<RaycastHit> PhysicsRaycaster::Raycast(Vector2 screenPoint) const {
    Camera* cam = eventCamera();
    World* w = gameObject() ? gameObject()->world() : nullptr;
    if (!cam || !w || !isActiveAndEnabled()) return {};
    const Rect r = cam->pixelRect();
    // A point outside the camera's own part of the screen hits nothing.
    if (!r.Contains(screenPoint)) return {};
    const Ray ray = cam->ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
    // The ray already starts at the near plane, so that distance is taken off: 1000 - 0.3 = 999.7
    // with the defaults.
    const float length = cam->farClipPlane - cam->nearClipPlane;
    return Physics::RaycastAll(*w, ray, length, eventMask & cam->cullingMask);
}

}  // namespace engine
