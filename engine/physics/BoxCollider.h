#pragma once
// Box colliders: the tap areas and limit boxes of the scene, and what ray casts
// hit. The box is `size` around `center` in the object's local space; its world
// placement follows the transform (rotations and scales included).
//
// A collider takes part in ray casts while it is enabled and its object is
// active in a loaded scene (see Physics.h). Its bounds read true at any time,
// enabled or not, and also on templates.
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/object/Component.h"
#include "engine/physics/Geometry.h"

namespace engine {

class BoxCollider;

struct RaycastHit {
    BoxCollider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0;

    Transform* transform() const;
    GameObject* gameObject() const;
};

class BoxCollider : public Component {
public:
    static constexpr std::string_view kTypeName = "BoxCollider";
    static void Describe(Schema& s) { s.Field("center", &BoxCollider::center).Field("size", &BoxCollider::size); }

    Vector3 center;
    Vector3 size = Vector3::one();

    // The world-space box around the collider.
    Bounds bounds() const;
    // The collider's local-to-world placement.
    const Affine& localToWorld() const;
    // The nearest entry of the ray into the box within maxDistance. A ray that
    // starts inside the box does not hit it.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const;
    // The point of the box nearest to p (p itself when inside), in world space.
    Vector3 ClosestPoint(Vector3 p) const;
    // Its placement below the root of its tree, inverted (the root's space to
    // its own), and that root; none for a flat one.
    const Affine* InverseBelowRoot(const Transform*& root) const;
    // Whether a ray given in this collider's local space (origin, direction
    // unnormalised) may enter the box within maxDistance: a slightly grown box,
    // so that a true hit is never missed; Raycast gives the hit itself.
    bool MayHitLocal(Vector3 origin, Vector3 direction, float maxDistance) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Cache {
        uint64_t stamp = 0;  // the stamp source when it was worked out
        Affine toWorld;
        std::optional<Affine> toLocal;
        Vector3 center, size;
        bool valid = false;
    };
    const Cache& Placement() const;
    mutable Cache cache_;
    struct BelowRoot {
        uint64_t stamp = 0;  // the stamp source when it was worked out
        const Transform* root = nullptr;
        std::optional<Affine> inverse;
        bool valid = false;
    };
    mutable BelowRoot belowRoot_;
};

}  // namespace engine
