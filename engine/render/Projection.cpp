/*
 * Copies a camera's placement, lens and aspect once, then converts points without asking the
 * camera again. The cache compares the camera's present values with those behind its stored
 * projection and takes a new one on a difference.
 */
#include "engine/render/Projection.h"

#include <cmath>

#include "engine/object/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
}

// The same steps as Camera::WorldToViewportPoint, so both give the same floats.
ViewportProjection::ViewportProjection(const Camera& camera)
    : position_(camera.transform()->position()),
      inverseRotation_(Quaternion::Inverse(camera.transform()->rotation())),
      orthographic_(camera.orthographic),
      halfHeight_(camera.orthographicSize),
      tanHalfFov_(std::tan(camera.fieldOfView * 0.5f * kDegToRad)),
      aspect_(camera.aspect()) {}

Vector3 ViewportProjection::WorldToViewportPoint(Vector3 world) const {
    const Vector3 local = inverseRotation_ * (world - position_);
    const float halfH = orthographic_ ? halfHeight_ : local.z * tanHalfFov_;
    const float halfW = halfH * aspect_;
    if (halfW == 0 || halfH == 0) return {0.5f, 0.5f, local.z};
    return {local.x / halfW * 0.5f + 0.5f, local.y / halfH * 0.5f + 0.5f, local.z};
}

const ViewportProjection& ProjectionCache::For(const Camera& camera) {
    const uint64_t stamp = camera.transform()->HierarchyStamp();
    // Worked out on every call, since it also reflects changes to the rect, target texture or
    // display.
    const float aspect = camera.aspect();
    // Whatever the ViewportProjection constructor reads must be compared here, or a change to it
    // would leave a stale mapping. The clip planes are left out because the mapping does not use
    // them.
    if (camera_ != &camera || stamp != stamp_ || camera.orthographic != orthographic_ ||
        camera.orthographicSize != size_ || camera.fieldOfView != fov_ || aspect != aspect_) {
        camera_ = &camera;
        stamp_ = stamp;
        orthographic_ = camera.orthographic;
        size_ = camera.orthographicSize;
        fov_ = camera.fieldOfView;
        aspect_ = aspect;
        projection_ = ViewportProjection(camera);
        ++refreshes_;
    }
    // This refers to the cache's single slot, so a later call for another camera overwrites it.
    return projection_;
}

}  // namespace engine
