/*
 * Keeps each transform as values relative to its parent and derives world values by walking up the
 * parent chain on each call. World setters convert their argument into the parent's space, then
 * store it through the local form and call Touch. A rectangle stores an offset from an anchor
 * point in its parent's rectangle instead of a plain local position, so its position and size
 * follow the parent without being rewritten. Tree operations are forwarded to the owning game
 * object, which holds the hierarchy. Change stamps come from one counter in the world, which makes
 * them comparable between transforms.
 */
#include "engine/object/Transform.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/World.h"

namespace engine {
namespace {
// An axis scaled to zero has no inverse, so its coordinate becomes 0 rather than infinity or NaN.
float SafeDiv(float a, float b) { return b != 0 ? a / b : 0; }

// The world whose stamps a transform takes: its own, else the bound run's
// (a transform being made, or one of a template); none outside any run.
World* StampWorld(const Transform& t) {
    if (World* w = t.world()) return w;
    return TryBound<World>();
}
}  // namespace

// Increments before returning, so a stamp taken from a world is newer than the ones it gave out
// before; 0 means there was no world to ask.
uint64_t Transform::NextStamp() const {
    World* w = StampWorld(*this);
    return w ? ++w->transformStamps_ : 0;
}
uint64_t Transform::CurrentStamp() const {
    const World* w = StampWorld(*this);
    return w ? w->transformStamps_ : 0;
}

// Taking the maximum along the chain lets a moved ancestor show up here without its descendants
// being touched. With stamps 5 here, 9 on the parent and 2 above that, the result is 9.
uint64_t Transform::HierarchyStamp() const {
    uint64_t newest = stamp_;
    for (const GameObject* o = gameObject() ? gameObject()->parent() : nullptr; o; o = o->parent())
        newest = std::max(newest, o->transform()->stamp_);
    return newest;
}

// Uses only the transform's own world, without the fallback to the bound one that stamps have.
void Transform::NoteLayoutChange() const {
    if (World* w = world()) w->NoteLayoutChange();
}

void Transform::Describe(Schema& s) {
    s.Field("position", &Transform::localPosition_)
        .Field("rotation", &Transform::localRotation_)
        .Field("scale", &Transform::localScale_);
}

// Does not call Transform::Describe: "position" here must bind to the anchored offset, since
// localPosition_ is not read for rectangles.
void RectTransform::Describe(Schema& s) {
    s.Field("rotation", &RectTransform::localRotation_)
        .Field("scale", &RectTransform::localScale_)
        .Field("anchorMin", &RectTransform::anchorMin_)
        .Field("anchorMax", &RectTransform::anchorMax_)
        .Field("pivot", &RectTransform::pivot_)
        .Field("size", &RectTransform::sizeDelta_)
        .Field("position", &RectTransform::anchoredPosition_)
        .Field("z", &RectTransform::localZ_);
}

// The flag stands in for a dynamic_cast, so it may be true only on objects that really are
// RectTransforms.
RectTransform* Transform::AsRect() { return isRect_ ? static_cast<RectTransform*>(this) : nullptr; }
const RectTransform* Transform::AsRect() const {
    return isRect_ ? static_cast<const RectTransform*>(this) : nullptr;
}

Transform* Transform::parent() const {
    GameObject* p = gameObject() ? gameObject()->parent() : nullptr;
    return p ? p->transform() : nullptr;
}

// For a rectangle this is computed afresh from the parent's current rectangle, so it can change
// although nothing was set on this transform.
Vector3 Transform::localPosition() const {
    if (isRect_) {
        const auto* r = static_cast<const RectTransform*>(this);
        const Vector2 ref = r->AnchorReference();
        return {ref.x + r->anchoredPosition_.x, ref.y + r->anchoredPosition_.y, r->localZ_};
    }
    return localPosition_;
}

void Transform::SetLocalPosition(Vector3 p) {
    // Unchanged values keep their stamp: agents standing still set theirs every
    // frame, and so does the minimap its picture, which would lay out every view again.
    if (isRect_) {
        auto* r = static_cast<RectTransform*>(this);
        // The inverse of localPosition(): taking off the anchor point leaves the offset that is
        // stored.
        const Vector2 anchored = p.xy() - r->AnchorReference();
        if (anchored == r->anchoredPosition_ && p.z == r->localZ_) return;
        r->anchoredPosition_ = anchored;
        r->localZ_ = p.z;
        Touch();
        return;
    }
    if (p == localPosition_) return;
    localPosition_ = p;
    Touch();
}

// Scales, rotates, then translates, and hands the result to the parent. With scale 2, position (5,
// 0, 0), no rotation and no parent, (1, 0, 0) becomes (7, 0, 0).
Vector3 Transform::TransformPoint(Vector3 local) const {
    const Vector3 inParent = localPosition() + localRotation_ * Vector3::Scale(localScale_, local);
    const Transform* p = parent();
    return p ? p->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint in reverse: the ancestors first, from the root down, then this position,
// rotation and scale. In the same example (7, 0, 0) becomes (2, 0, 0), then (1, 0, 0).
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Transform* p = parent();
    const Vector3 inParent = p ? p->InverseTransformPoint(world) : world;
    const Vector3 v = Quaternion::Inverse(localRotation_) * (inParent - localPosition());
    return {SafeDiv(v.x, localScale_.x), SafeDiv(v.y, localScale_.y), SafeDiv(v.z, localScale_.z)};
}

// Leaves out positions at every level, because a vector has length and direction but no place.
Vector3 Transform::TransformVector(Vector3 local) const {
    const Vector3 v = localRotation_ * Vector3::Scale(localScale_, local);
    const Transform* p = parent();
    return p ? p->TransformVector(v) : v;
}

Vector3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->TransformPoint(localPosition()) : localPosition();
}

void Transform::SetPosition(Vector3 world) {
    const Transform* p = parent();
    SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

Quaternion Transform::rotation() const {
    const Transform* p = parent();
    return p ? (p->rotation() * localRotation_).normalized() : localRotation_;
}

void Transform::SetRotation(Quaternion q) {
    const Transform* p = parent();
    if (!p && q == localRotation_) return;  // the rotation it has: nothing to normalise again
    // World rotation is parent * local, so the parent's inverse must be multiplied on the left to
    // recover the local part. Normalising stops rounding errors from building up over repeated
    // turns.
    const Quaternion n = (p ? Quaternion::Inverse(p->rotation()) * q : q).normalized();
    if (n == localRotation_) return;
    localRotation_ = n;
    Touch();
}

// Multiplies scales axis by axis and ignores rotations in between. Under a parent scaled (2, 1,
// 1), a child turned 90 degrees about z still reports (2, 1, 1), although its y axis is the
// stretched one.
Vector3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? Vector3::Scale(p->lossyScale(), localScale_) : localScale_;
}

void Transform::Translate(Vector3 delta, Space relativeTo) {
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(Vector3 eulers, Space relativeTo) {
    const Quaternion q = Quaternion::Euler(eulers);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the transform's own axes; the world case below puts
        // q on the left to turn about world axes.
        localRotation_ = (localRotation_ * q).normalized();
        Touch();
    } else {
        SetRotation(q * rotation());
    }
}

void Transform::Rotate(Vector3 axis, float degrees, Space relativeTo) {
    const Quaternion q = Quaternion::AngleAxis(degrees, axis);
    if (relativeTo == Space::Self) {
        localRotation_ = (localRotation_ * q).normalized();
        Touch();
    } else {
        SetRotation(q * rotation());
    }
}

// Swings the position around the point, then turns the orientation by the same q, so the same side
// keeps facing the point. Half a turn about z around the origin takes (1, 0, 0) to (-1, 0, 0).
void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    const Quaternion q = Quaternion::AngleAxis(degrees, axis);
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp) {
    const Vector3 dir = worldPoint - position();
    // Compares a squared length, so targets closer than about 1e-6 units give no usable direction
    // and the rotation stays as it is.
    if (dir.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::SetParent(Transform* p, bool worldPositionStays) {
    gameObject()->SetParent(p ? p->gameObject() : nullptr, worldPositionStays);
}
size_t Transform::childCount() const { return gameObject()->childCount(); }
Transform* Transform::GetChild(size_t index) const {
    GameObject* c = gameObject()->GetChild(index);
    return c ? c->transform() : nullptr;
}
Transform* Transform::Find(std::string_view path) const {
    GameObject* g = gameObject()->Find(path);
    return g ? g->transform() : nullptr;
}
int Transform::GetSiblingIndex() const { return gameObject()->GetSiblingIndex(); }
void Transform::SetSiblingIndex(int index) { gameObject()->SetSiblingIndex(index); }
void Transform::SetAsLastSibling() { gameObject()->SetAsLastSibling(); }
void Transform::SetAsFirstSibling() { gameObject()->SetAsFirstSibling(); }
bool Transform::IsChildOf(const Transform* ancestor) const {
    return ancestor && gameObject()->IsChildOf(ancestor->gameObject());
}
Transform* Transform::root() const { return gameObject()->root()->transform(); }

// ---- RectTransform ----

Vector2 RectTransform::ParentSize() const {
    const Transform* p = parent();
    if (p && p->isRect()) return p->AsRect()->rect().size();
    return {0, 0};
}

// The rectangle is in local space with the pivot at the origin. Under a parent 200 wide, anchors 0
// to 1 and a size of -20 give a width of 180, and pivot 0.5 puts the left edge at -90. Without a
// rectangular parent, the stored size is the whole size.
Rect RectTransform::rect() const {
    const Transform* p = parent();
    Vector2 size = sizeDelta_;
    if (p && p->isRect()) size = Vector2::Scale(ParentSize(), anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
    const Transform* p = parent();
    if (!p || !p->isRect()) return {0, 0};
    const Rect pr = p->AsRect()->rect();
    // The pivot picks a point between the two anchors. Anchors 0 and 0.5 with pivot 0.5 give 0.25;
    // in a parent 200 wide whose left edge is at -100, that is -50.
    const Vector2 anchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    return pr.min() + Vector2::Scale(pr.size(), anchor);
}

void RectTransform::SetOffsetMin(Vector2 v) {
    const Vector2 offset = v - offsetMin();
    sizeDelta_ -= offset;
    anchoredPosition_ += Vector2::Scale(offset, Vector2::one() - pivot_);
    Touch();
}

// The mirror case: the size grows by the offset and the pivot shifts by its own fraction of it,
// which holds the minimum corner still.
void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 offset = v - offsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += Vector2::Scale(offset, pivot_);
    Touch();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Vector2 span = Vector2::Scale(ParentSize(), anchorMax_ - anchorMin_);
    float& field = axis == Axis::Horizontal ? sizeDelta_.x : sizeDelta_.y;
    // The anchors already supply part of the size, so only the rest is stored: for size 130 with a
    // span of 100 the field becomes 30. The anchored position is untouched, so the rectangle grows
    // around its pivot.
    const float value = size - (axis == Axis::Horizontal ? span.x : span.y);
    if (field == value) return;
    field = value;
    Touch();
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = rect();
    // Goes round the edge from the minimum corner: (min x, min y), (min x, max y), (max x, max y),
    // (max x, min y). Each corner is transformed separately, so rotation and scale are included.
    return {TransformPoint({r.x, r.y, 0}), TransformPoint({r.x, r.y + r.height, 0}),
            TransformPoint({r.x + r.width, r.y + r.height, 0}), TransformPoint({r.x + r.width, r.y, 0})};
}

}  // namespace engine
