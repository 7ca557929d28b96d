#pragma once
// Rays, planes, axis-aligned boxes and affine placements, in the engine's
// left-handed single-precision space (see Math.h).
#include <array>
#include <optional>

#include "engine/object/Math.h"

namespace engine {

class Transform;

// A half-line; the direction is kept normalised.
struct Ray {
    Vector3 origin;
    Vector3 direction{0, 0, 1};

    Ray() = default;
    Ray(Vector3 o, Vector3 d) : origin(o), direction(d.normalized()) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// The points p with Dot(normal, p) + distance == 0.
struct Plane {
    Vector3 normal{0, 1, 0};
    float distance = 0;

    Plane() = default;
    Plane(Vector3 inNormal, Vector3 inPoint);
    Plane(Vector3 inNormal, float d) : normal(inNormal.normalized()), distance(d) {}

    float GetDistanceToPoint(Vector3 p) const { return Vector3::Dot(normal, p) + distance; }
    // Where the ray's line meets the plane: true with the distance along the ray
    // when it lies ahead; a line behind the origin gives false with a negative
    // enter, a parallel one false with 0.
    bool Raycast(const Ray& ray, float& enter) const;
};

// An axis-aligned box by centre and half size.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    Bounds() = default;
    Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}
    static Bounds FromMinMax(Vector3 min, Vector3 max);

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void SetMinMax(Vector3 min, Vector3 max);
    // Grows the size by `amount` on every axis (half on each side).
    void Expand(float amount) { Expand(Vector3{amount, amount, amount}); }
    void Expand(Vector3 amount) { extents += amount * 0.5f; }
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    bool Contains(Vector3 p) const;
    bool Intersects(const Bounds& other) const;
    // The entry distance along the ray (0 when the origin lies inside), none on a miss.
    std::optional<float> IntersectRay(const Ray& ray) const;
    bool operator==(const Bounds&) const = default;
};

// An affine placement: p' = linear * p + translation (columns are the images of
// the axes). Keeps skew that non-uniform scales under rotations produce.
struct Affine {
    std::array<Vector3, 3> columns{Vector3{1, 0, 0}, Vector3{0, 1, 0}, Vector3{0, 0, 1}};
    Vector3 translation;

    static Affine FromTRS(Vector3 position, Quaternion rotation, Vector3 scale);
    // The transform's local space to world space.
    static Affine LocalToWorld(const Transform& t);

    Vector3 MultiplyPoint(Vector3 p) const { return MultiplyVector(p) + translation; }
    Vector3 MultiplyVector(Vector3 v) const { return columns[0] * v.x + columns[1] * v.y + columns[2] * v.z; }
    Affine operator*(const Affine& o) const;
    // None when the linear part is singular (a zero scale).
    std::optional<Affine> Inverse() const;
    // The world box around a local box.
    Bounds TransformBounds(const Bounds& local) const;
};

}  // namespace engine
