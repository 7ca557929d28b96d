/*
 * Works out the geometry of rays, planes, boxes and affine placements, with no state kept between
 * calls. Boxes are stored as centre and half size, so operations on corners convert to minimum and
 * maximum and back through SetMinMax. A placement is composed from a transform and its parents;
 * its inverse carries points and rays back into local space, and TransformBounds carries a local
 * box out to the world.
 */
#include "engine/physics/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace engine {

namespace {
// Below this a direction is taken as parallel to a plane or an axis.
constexpr float kParallel = 1e-7f;

float Axis(Vector3 v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }
}  // namespace

// The distance is measured along the unit normal: normal (0, 2, 0) through (0, 3, 0) gives -3, not
// -6.
Plane::Plane(Vector3 inNormal, Vector3 inPoint)
    : normal(inNormal.normalized()), distance(-Vector3::Dot(inNormal.normalized(), inPoint)) {}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float along = Vector3::Dot(ray.direction, normal);
    // Solves Dot(normal, origin + t * direction) + distance = 0 for t. From height 5 straight down
    // onto the ground plane, away is -5 and along is -1, so enter is 5.
    const float away = -Vector3::Dot(ray.origin, normal) - distance;
    if (std::fabs(along) < kParallel) {
        enter = 0;
        return false;
    }
    enter = away / along;
    return enter > 0;
}

Bounds Bounds::FromMinMax(Vector3 min, Vector3 max) {
    Bounds b;
    b.SetMinMax(min, max);
    return b;
}

// Expects mn not above mx on each axis; swapped corners give negative extents, and then Contains
// is false for every point.
void Bounds::SetMinMax(Vector3 mn, Vector3 mx) {
    extents = (mx - mn) * 0.5f;
    center = mn + extents;
}

void Bounds::Encapsulate(Vector3 p) {
    const Vector3 mn = min(), mx = max();
    SetMinMax({std::min(mn.x, p.x), std::min(mn.y, p.y), std::min(mn.z, p.z)},
              {std::max(mx.x, p.x), std::max(mx.y, p.y), std::max(mx.z, p.z)});
}

void Bounds::Encapsulate(const Bounds& other) {
    // Two opposite corners are enough for an axis-aligned box.
    Encapsulate(other.min());
    Encapsulate(other.max());
}

bool Bounds::Contains(Vector3 p) const {
    const Vector3 mn = min(), mx = max();
    return p.x >= mn.x && p.x <= mx.x && p.y >= mn.y && p.y <= mx.y && p.z >= mn.z && p.z <= mx.z;
}

// Boxes that only touch count as intersecting.
bool Bounds::Intersects(const Bounds& o) const {
    const Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
    return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
}

std::optional<float> Bounds::IntersectRay(const Ray& ray) const {
    // Starting at 0 gives 0 for an origin inside and makes a box behind the ray fail, since its
    // far end is negative. For x from -1 to 1 seen from x = -5 along +x, the crossings are 4 and
    // 6, and the entry is 4.
    float near = 0;
    float far = std::numeric_limits<float>::infinity();
    const Vector3 mn = min(), mx = max();
    for (int axis = 0; axis < 3; ++axis) {
        const float o = Axis(ray.origin, axis), d = Axis(ray.direction, axis);
        const float lo = Axis(mn, axis), hi = Axis(mx, axis);
        // A parallel ray never crosses these two faces: it misses outside them, and between them
        // the axis sets no limit.
        if (std::fabs(d) < kParallel) {
            if (o < lo || o > hi) return std::nullopt;
            continue;
        }
        float t0 = (lo - o) / d, t1 = (hi - o) / d;
        if (t0 > t1) std::swap(t0, t1);
        near = std::max(near, t0);
        far = std::min(far, t1);
        if (near > far) return std::nullopt;
    }
    return near;
}

Affine Affine::FromTRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    Affine a;
    a.columns = {rotation * Vector3{scale.x, 0, 0}, rotation * Vector3{0, scale.y, 0},
                 rotation * Vector3{0, 0, scale.z}};
    a.translation = position;
    return a;
}

Affine Affine::LocalToWorld(const Transform& t) {
    Affine m = FromTRS(t.localPosition(), t.localRotation(), t.localScale());
    // Parents multiply from the left, as they apply after the child. A child at x = 1 under a
    // parent at x = 10 with scale 2 lands at 12.
    for (const Transform* p = t.parent(); p; p = p->parent())
        m = FromTRS(p->localPosition(), p->localRotation(), p->localScale()) * m;
    return m;
}

Affine Affine::operator*(const Affine& o) const {
    Affine r;
    for (int i = 0; i < 3; ++i) r.columns[static_cast<size_t>(i)] = MultiplyVector(o.columns[static_cast<size_t>(i)]);
    r.translation = MultiplyPoint(o.translation);
    return r;
}

std::optional<Affine> Affine::Inverse() const {
    const Vector3 a = columns[0], b = columns[1], c = columns[2];
    const Vector3 r0 = Vector3::Cross(b, c), r1 = Vector3::Cross(c, a), r2 = Vector3::Cross(a, b);
    const float det = Vector3::Dot(a, r0);
    // Very small scales count as flat too: 0.00005 on each axis gives 1.25e-13.
    if (std::fabs(det) < 1e-12f) return std::nullopt;
    const float inv = 1.0f / det;
    // The rows of the inverse are r0, r1, r2 over the determinant.
    Affine out;
    out.columns = {Vector3{r0.x, r1.x, r2.x} * inv, Vector3{r0.y, r1.y, r2.y} * inv, Vector3{r0.z, r1.z, r2.z} * inv};
    // Undoes the translation after the linear part, so the columns must be set first.
    out.translation = -out.MultiplyVector(translation);
    return out;
}

Bounds Affine::TransformBounds(const Bounds& local) const {
    const Vector3 c = MultiplyPoint(local.center);
    const Vector3 e = local.extents;
    // Half size of the rotated box along each world axis.
    auto span = [&](int axis) {
        // Absolute values add up the reach of each local axis: a half size of 1 turned 45 degrees
        // about z reaches about 1.414 along x.
        return std::fabs(Axis(columns[0], axis)) * e.x + std::fabs(Axis(columns[1], axis)) * e.y +
               std::fabs(Axis(columns[2], axis)) * e.z;
    };
    Bounds b;
    b.center = c;
    b.extents = {span(0), span(1), span(2)};
    return b;
}

}  // namespace engine
