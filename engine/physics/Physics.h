#pragma once
// Ray casts against the box colliders of one world, and the world's table of
// layer names.
//
// - A cast sees the colliders that are enabled on objects active in a loaded
//   scene, whose object's layer is in the mask. Hits come nearest first; equal
//   distances keep the order in which the colliders were switched on.
// - maxDistance bounds the distance along the ray (infinity: unlimited).
// - RaycastNonAlloc fills the caller's buffer with the nearest hits and returns
//   their count (at most the buffer's size).
//
// Layers: 32 indexes, each with an optional name. Index 0 "Default",
// 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water" and 5 "UI" are named from the
// start; the resource "Settings/Layers" (a text of "index name" lines, '#' starts a
// comment) names more when the table is first used in a world.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/physics/BoxCollider.h"

namespace engine {

class World;

// Lets scene and template files make box colliders.
void RegisterPhysicsComponents();

// The ray of one cast in the space of the root transform above a collider,
// worked out once for the colliders that share that root: each box is then
// tried in its own space from its placement below the root, which a move of
// the root (a whole garage carried along) leaves as it was.
class RootRays {
public:
    struct Local {
        Vector3 origin, direction;  // direction unnormalised: its parameter is the world distance
    };
    void Begin(const Ray& ray) {
        ray_ = ray;
        ++cast_;
    }
    // The ray in the root's local space; false when a zero scale flattens it.
    bool In(const Transform& root, Local& out);

private:
    Ray ray_;
    uint64_t cast_ = 0;
    // The last root asked for: its placement's inverse and the ray in its space.
    const Transform* root_ = nullptr;
    uint64_t rootStamp_ = 0, rootCast_ = 0;
    std::optional<Affine> rootInverse_;
    Local rootRay_;
};

// The colliders of one world that ray casts see (a part of its run).
struct ColliderSet {
    static constexpr std::string_view kTypeName = "ColliderSet";
    std::vector<BoxCollider*> items;
    RootRays rays;
};

class LayerTable {
public:
    static constexpr std::string_view kTypeName = "LayerTable";
    static constexpr int kCount = 32;

    LayerTable();
    // The table of a world (a part of its run); the resource "Settings/Layers"
    // is read into it on the first call.
    static LayerTable& Of(World& world);

    // -1 for a name no layer has.
    int NameToLayer(std::string_view name) const;
    // "" for an index without a name or out of range.
    const std::string& LayerToName(int layer) const;
    // Names a layer; false (and nothing changes) for an index out of range.
    bool Define(int layer, std::string name);
    // Reads "index name" lines; returns the number of layers named. A line that
    // does not parse is logged and skipped.
    int Load(std::string_view text, std::string_view source);
    // The mask of the named layers; unknown names add nothing.
    int GetMask(std::initializer_list<std::string_view> names) const;

private:
    std::array<std::string, kCount> names_;
    bool loaded_ = false;
};

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    static constexpr int kAllLayers = ~0;
    // Every layer but "Ignore Raycast".
    static constexpr int kDefaultRaycastLayers = ~(1 << 2);

    static bool Raycast(World& world, const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = kDefaultRaycastLayers);
    static int RaycastNonAlloc(World& world, const Ray& ray, std::span<RaycastHit> results,
                               float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers);
    static std::vector<RaycastHit> RaycastAll(World& world, const Ray& ray, float maxDistance = kInfinity,
                                              int layerMask = kDefaultRaycastLayers);

    // The colliders a cast sees now, in the order they were switched on.
    static const std::vector<BoxCollider*>& ActiveColliders(World& world);
};

}  // namespace engine
