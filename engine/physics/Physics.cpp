/*
 * Casts rays against the box colliders of a world and keeps the layer names that masks are built
 * from. Colliders enter the world's set when enabled and leave it when disabled, and casts go
 * through that set. A cast carries the ray into the root's space and then the collider's to rule
 * out misses, and works out the exact hit only for the boxes that remain. Placements are cached
 * and checked against transform stamps, so a move is noticed at the next query. The single and the
 * collecting casts both run through RaycastNonAlloc, which keeps hits nearest first.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/io/Assets.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/util/Log.h"

namespace engine {

namespace {

ColliderSet& SetOf(World& w) { return w.Part<ColliderSet>(); }

// The carriage return is stripped at the back only, for lines that end in CR LF.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

}  // namespace

void RegisterPhysicsComponents() { RegisterComponent<BoxCollider>(); }

// ---- BoxCollider ----

Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }
GameObject* RaycastHit::gameObject() const { return collider ? collider->gameObject() : nullptr; }

const BoxCollider::Cache& BoxCollider::Placement() const {
    const Transform* t = transform();
    if (!cache_.valid || t->HierarchyStamp() > cache_.stamp || cache_.center != center || cache_.size != size) {
        // The current stamp covers every change made so far, so only a later change to the
        // transform or a parent compares greater.
        cache_.stamp = t->CurrentStamp();
        cache_.toWorld = Affine::LocalToWorld(*t);
        // Stays empty for a flattened box; Raycast and ClosestPoint test for that before using it.
        cache_.toLocal = cache_.toWorld.Inverse();
        cache_.center = center;
        cache_.size = size;
        cache_.valid = true;
    }
    return cache_;
}

// Leaving out the root's own placement lets a tree that moves only by its root keep these caches;
// RootRays takes care of the root. The pointer leads into the cache, which a later call may
// rewrite.
const Affine* BoxCollider::InverseBelowRoot(const Transform*& root) const {
    // The newest change on the way up, the root's own left out.
    const Transform* t = transform();
    uint64_t newest = 0;
    root = t;
    // Since p trails one step behind up, the root's stamp is never read. A collider on the root
    // itself skips the loop and keeps newest at 0.
    for (const Transform *p = t, *up = t->parent(); up; p = up, up = up->parent()) {
        newest = std::max(newest, p->stamp());
        root = up;
    }
    BelowRoot& c = belowRoot_;
    // The root is compared as well, since an inverse worked out under another root covers a
    // different chain.
    if (!c.valid || c.root != root || newest > c.stamp) {
        Affine below;  // identity: a collider on the root itself
        for (const Transform* p = t; p != root; p = p->parent())
            below = Affine::FromTRS(p->localPosition(), p->localRotation(), p->localScale()) * below;
        c.inverse = below.Inverse();
        c.root = root;
        c.stamp = t->CurrentStamp();
        c.valid = true;
    }
    return c.inverse ? &*c.inverse : nullptr;
}

bool BoxCollider::MayHitLocal(Vector3 o, Vector3 d, float maxDistance) const {
    const float os[3] = {o.x, o.y, o.z}, ds[3] = {d.x, d.y, d.z};
    const float cs[3] = {center.x, center.y, center.z};
    const float hs[3] = {std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f, std::fabs(size.z) * 0.5f};
    float near = -std::numeric_limits<float>::infinity();
    float far = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 3; ++i) {
        // Grown by a little more than the rounding of the two ways of carrying the ray.
        const float grow = 1e-4f * (hs[i] + std::fabs(cs[i])) + 1e-5f;
        const float lo = cs[i] - hs[i] - grow, hi = cs[i] + hs[i] + grow;
        // The direction is not of unit length here: a scale of 1000 shrinks it to 0.001, so the
        // limit is far below the one used for unit directions.
        if (std::fabs(ds[i]) < 1e-12f) {
            if (os[i] < lo || os[i] > hi) return false;
            continue;
        }
        float t0 = (lo - os[i]) / ds[i], t1 = (hi - os[i]) / ds[i];
        if (t0 > t1) std::swap(t0, t1);
        near = std::max(near, t0);
        far = std::min(far, t1);
        if (near > far) return false;
    }
    // An origin inside the box passes here, and Raycast turns it down. The range has slack too: a
    // maxDistance of 100 lets through entries up to about 100.0101.
    return far >= 0 && near <= maxDistance * 1.0001f + 1e-4f;
}

const Affine& BoxCollider::localToWorld() const { return Placement().toWorld; }

Bounds BoxCollider::bounds() const { return Placement().toWorld.TransformBounds(Bounds(center, size)); }

std::optional<RaycastHit> BoxCollider::Raycast(const Ray& ray, float maxDistance) const {
    const Cache& c = Placement();
    if (!c.toLocal) return std::nullopt;  // a box squashed flat by a zero scale
    const Affine& inv = *c.toLocal;
    // Affine maps keep the ray's parameter: a local t is the world distance.
    const Vector3 o = inv.MultiplyPoint(ray.origin);
    // Left unnormalised so that t stays a world distance: under scale 2 a unit direction becomes
    // 0.5 long, and a face 3 local units away gives t = 6.
    const Vector3 d = inv.MultiplyVector(ray.direction);
    // A negative size would swap the low and high faces, so its absolute value is used.
    const Vector3 half = Vector3{std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)} * 0.5f;
    const Vector3 lo = center - half, hi = center + half;
    const float os[3] = {o.x, o.y, o.z}, ds[3] = {d.x, d.y, d.z};
    const float los[3] = {lo.x, lo.y, lo.z}, his[3] = {hi.x, hi.y, hi.z};
    float near = -std::numeric_limits<float>::infinity();
    float far = std::numeric_limits<float>::infinity();
    int axis = -1;
    float sign = 0;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(ds[i]) < 1e-12f) {
            if (os[i] < los[i] || os[i] > his[i]) return std::nullopt;
            continue;
        }
        float t0 = (los[i] - os[i]) / ds[i], t1 = (his[i] - os[i]) / ds[i];
        // A ray going up an axis enters by the low face, whose normal points down the axis; the
        // swap below means it travels the other way and enters by the high face.
        float s = -1;
        if (t0 > t1) {
            std::swap(t0, t1);
            s = 1;
        }
        // The face entered last is the one hit. On a tie, as at an exact edge, the earlier axis
        // keeps the normal.
        if (t0 > near) {
            near = t0;
            axis = i;
            sign = s;
        }
        far = std::min(far, t1);
        if (near > far) return std::nullopt;
    }
    // No axis is set when the local direction is too small on all three. An entry at exactly 0,
    // from an origin on the face, still counts as a hit.
    if (axis < 0 || near < 0 || near > maxDistance) return std::nullopt;  // inside, behind or too far
    RaycastHit hit;
    hit.collider = const_cast<BoxCollider*>(this);
    hit.distance = near;
    hit.point = ray.GetPoint(near);
    // The gradient of the local coordinate is the inverse's row.
    const Vector3 row{inv.columns[0].x, inv.columns[1].x, inv.columns[2].x};
    const Vector3 rowY{inv.columns[0].y, inv.columns[1].y, inv.columns[2].y};
    const Vector3 rowZ{inv.columns[0].z, inv.columns[1].z, inv.columns[2].z};
    // The row's length carries the inverse of the scale, 0.5 for a scale of 2, so it is brought
    // back to unit length.
    hit.normal = ((axis == 0 ? row : axis == 1 ? rowY : rowZ) * sign).normalized();
    return hit;
}

Vector3 BoxCollider::ClosestPoint(Vector3 p) const {
    const Cache& c = Placement();
    // With no way back to local space, the answer is the world position of the centre.
    if (!c.toLocal) return c.toWorld.MultiplyPoint(center);
    Vector3 l = c.toLocal->MultiplyPoint(p);
    const Vector3 half = Vector3{std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)} * 0.5f;
    // The clamp needs its low end not above its high end, which the absolute half sizes ensure.
    l = {std::clamp(l.x, center.x - half.x, center.x + half.x), std::clamp(l.y, center.y - half.y, center.y + half.y),
         std::clamp(l.z, center.z - half.z, center.z + half.z)};
    return c.toWorld.MultiplyPoint(l);
}

void BoxCollider::OnEnable() {
    // Colliders stand in the order they were enabled, and hits at equal distance come out in that
    // order.
    if (World* w = gameObject()->world()) SetOf(*w).items.push_back(this);
}

void BoxCollider::OnDisable() {
    // The object must still be in its world here, as the set holds plain pointers.
    if (World* w = gameObject()->world()) {
        auto& items = SetOf(*w).items;
        items.erase(std::remove(items.begin(), items.end(), this), items.end());
    }
}

// ---- RootRays ----

bool RootRays::In(const Transform& root, Local& out) {
    // Remembers one root only, so neighbours in the set that share a tree share this work.
    // Clearing rootCast_ forces the ray to be carried again with the new inverse, which relies on
    // cast_ not being 0 during a cast.
    if (&root != root_ || root.stamp() != rootStamp_) {
        root_ = &root;
        rootStamp_ = root.stamp();
        rootInverse_ = Affine::FromTRS(root.localPosition(), root.localRotation(), root.localScale()).Inverse();
        rootCast_ = 0;
    }
    if (!rootInverse_) return false;
    if (rootCast_ != cast_) {
        // The direction keeps its changed length, so distances along the ray still hold in the
        // next space.
        rootRay_ = {rootInverse_->MultiplyPoint(ray_.origin), rootInverse_->MultiplyVector(ray_.direction)};
        rootCast_ = cast_;
    }
    out = rootRay_;
    return true;
}

// ---- Physics ----

const std::vector<BoxCollider*>& Physics::ActiveColliders(World& world) { return SetOf(world).items; }

int Physics::RaycastNonAlloc(World& world, const Ray& ray, std::span<RaycastHit> results, float maxDistance,
                             int layerMask) {
    if (results.empty()) return 0;
    size_t count = 0;
    ColliderSet& set = SetOf(world);
    // Must come before the loop, so that In does not hand out the previous ray.
    set.rays.Begin(ray);
    for (BoxCollider* c : set.items) {
        const int layer = c->gameObject()->layer();
        // The range is tested first because shifting by a negative count or by 32 or more is
        // undefined. Layer 5 passes when the mask has bit 32 set.
        if (layer < 0 || layer >= 32 || !(static_cast<unsigned>(layerMask) >> layer & 1u)) continue;
        // A miss is ruled out with the ray in the box's own space, carried
        // from its root's; only a box it may hit is placed in the world (when
        // its placement is stale) for the hit itself.
        const Transform* root = nullptr;
        const Affine* below = c->InverseBelowRoot(root);
        RootRays::Local local;
        if (!below || !set.rays.In(*root, local)) continue;  // flat: never hit
        if (!c->MayHitLocal(below->MultiplyPoint(local.origin), below->MultiplyVector(local.direction), maxDistance))
            continue;
        auto hit = c->Raycast(ray, maxDistance);
        if (!hit) continue;
        // Insertion into the sorted buffer; a full buffer drops its farthest hit.
        size_t at = count;
        while (at > 0 && results[at - 1].distance > hit->distance) --at;
        // Reached only when the buffer is full and this hit is no nearer than its last one.
        if (at >= results.size()) continue;
        // With 2, 5, 9 in a buffer of three, a hit at 4 goes to index 1, 5 moves to the end and 9
        // is lost, giving 2, 4, 5.
        const size_t last = std::min(count, results.size() - 1);
        for (size_t i = last; i > at; --i) results[i] = results[i - 1];
        results[at] = *hit;
        count = std::min(count + 1, results.size());
    }
    return static_cast<int>(count);
}

bool Physics::Raycast(World& world, const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    // A buffer of one keeps just the nearest hit. On a miss the caller's hit is left unchanged.
    RaycastHit one[1];
    if (RaycastNonAlloc(world, ray, one, maxDistance, layerMask) == 0) return false;
    hit = one[0];
    return true;
}

std::vector<RaycastHit> Physics::RaycastAll(World& world, const Ray& ray, float maxDistance, int layerMask) {
    // A collider gives at most one hit, so room for all of them means none is dropped.
    std::vector<RaycastHit> out(SetOf(world).items.size());
    out.resize(static_cast<size_t>(RaycastNonAlloc(world, ray, out, maxDistance, layerMask)));
    return out;
}

// ---- layers ----

LayerTable::LayerTable() {
    names_[0] = "Default";
    names_[1] = "TransparentFX";
    names_[2] = "Ignore Raycast";
    names_[4] = "Water";
    names_[5] = "UI";
}

LayerTable& LayerTable::Of(World& world) {
    LayerTable& t = world.Part<LayerTable>();
    if (!t.loaded_) {
        // Set before loading, so a missing asset is not looked for on every call. Lines of the
        // asset replace the built-in names at the same index.
        t.loaded_ = true;
        if (auto text = Resources::Load<TextAsset>("Settings/Layers")) t.Load(text->Text(), "Settings/Layers");
    }
    return t;
}

int LayerTable::NameToLayer(std::string_view name) const {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    // For a name used twice the lowest index wins.
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i)
        if (names_[static_cast<size_t>(i)] == name) return i;
    return -1;
}

const std::string& LayerTable::LayerToName(int layer) const {
    // The result is a reference, so an index out of range needs an empty string that lives on.
    static const std::string none;
    return layer >= 0 && layer < kCount ? names_[static_cast<size_t>(layer)] : none;
}

bool LayerTable::Define(int layer, std::string name) {
    if (layer < 0 || layer >= kCount) return false;
    names_[static_cast<size_t>(layer)] = std::move(name);
    return true;
}

// Bad lines are reported and skipped, and the rest still load. The result counts accepted lines,
// so an index given twice counts twice.
int LayerTable::Load(std::string_view text, std::string_view source) {
    int named = 0, lineNo = 0;
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = Trim(text.substr(pos, end - pos));
        pos = end + 1;
        ++lineNo;
        if (line.empty() || line.front() == '#') continue;
        int index = -1;
        // Leaves p just after the digits: "8 Player Ship" gives 8 and the name "Player Ship".
        const auto [p, ec] = std::from_chars(line.data(), line.data() + line.size(), index);
        const std::string_view name = Trim(line.substr(static_cast<size_t>(p - line.data())));
        // The end is tested before *p is read, and Define comes last so that it stores only from a
        // well-formed line. "8Player" is refused for lack of a blank.
        if (ec != std::errc() || name.empty() || p == line.data() + line.size() || (*p != ' ' && *p != '\t') ||
            !Define(index, std::string(name))) {
            Log::Error(std::string(source) + ":" + std::to_string(lineNo) + ": expected \"index name\" with an index 0 to 31");
            continue;
        }
        ++named;
    }
    return named;
}

// Unknown names are left out, so a list with none known gives 0, which matches no layer. With the
// built-in names, "Water" and "UI" give 16 + 32 = 48.
int LayerTable::GetMask(std::initializer_list<std::string_view> names) const {
    int mask = 0;
    for (auto n : names)
        if (int l = NameToLayer(n); l >= 0) mask |= 1 << l;
    return mask;
}

}  // namespace engine
