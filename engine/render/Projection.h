#pragma once
// A camera's world-to-viewport mapping for code that converts many points a
// frame: the overlay widgets that float over agents and items place themselves
// through the main camera every frame (world point -> viewport point -> a spot
// on the overlay canvas).
//
// ViewportProjection freezes the mapping of a camera as it stands; its
// conversions give exactly what Camera::WorldToViewportPoint gives at that
// moment. ProjectionCache keeps one for a camera and takes a new one whenever
// the camera, its transform (or an ancestor's), its lens or the screen it draws
// on changed, so a camera that pans or zooms between two placements in one
// frame is followed.
#include <cstdint>

#include "engine/object/Math.h"
#include "engine/object/Object.h"

namespace engine {

class Camera;

class ViewportProjection {
public:
    ViewportProjection() = default;
    explicit ViewportProjection(const Camera& camera);

    Vector3 WorldToViewportPoint(Vector3 world) const;

private:
    Vector3 position_;
    Quaternion inverseRotation_;
    bool orthographic_ = true;
    float halfHeight_ = 1;  // orthographic: half the view's height
    float tanHalfFov_ = 1;  // perspective
    float aspect_ = 1;
};

class ProjectionCache {
public:
    // The camera's mapping now; the camera must be alive.
    const ViewportProjection& For(const Camera& camera);
    // Mappings taken so far (tests and benchmarks read it).
    uint64_t refreshes() const { return refreshes_; }

private:
    const Camera* camera_ = nullptr;
    uint64_t stamp_ = 0;
    bool orthographic_ = false;
    float size_ = 0, fov_ = 0, aspect_ = 0;
    ViewportProjection projection_;
    uint64_t refreshes_ = 0;
};

// The anchored position, measured from the centre of an overlay rectangle of
// `rootSize`, of a viewport point: (v.x W - W/2, v.y H - H/2) + offset.
inline Vector2 OverlayPosition(Vector3 viewport, Vector2 rootSize, Vector2 offset) {
    return {viewport.x * rootSize.x - rootSize.x * 0.5f + offset.x, viewport.y * rootSize.y - rootSize.y * 0.5f + offset.y};
}

// Whether a viewport point lies within [-margin, 1 + margin] on x and y.
inline bool ViewportContains(Vector3 viewport, float margin) {
    return viewport.x >= -margin && viewport.x <= 1 + margin && viewport.y >= -margin && viewport.y <= 1 + margin;
}

}  // namespace engine
