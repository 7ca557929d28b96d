#pragma once
// Placement of an object: local position, rotation and scale relative to its
// parent, and the world values derived from them. Every object has exactly one
// Transform, its first component; UI objects have a RectTransform instead.
//
// The hierarchy itself (parent, children, sibling order) lives on GameObject;
// the Transform forwards the usual calls so code written against either reads
// naturally.
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/object/Component.h"
#include "engine/object/Math.h"

namespace engine {

class RectTransform;

enum class Space { Self, World };

class Transform : public Component {
public:
    static constexpr std::string_view kTypeName = "Transform";
    static constexpr int kExecutionOrder = 0;
    // The local values, named as the transform line of scene files names them.
    // Copies of an object take the transform's values through this list.
    static void Describe(Schema& s);

    // Local values.
    Vector3 localPosition() const;
    void SetLocalPosition(Vector3 p);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q) {
        const Quaternion n = q.normalized();
        if (n == localRotation_) return;
        localRotation_ = n;
        Touch();
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) {
        localRotation_ = Quaternion::Euler(e);
        Touch();
    }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) {
        if (s == localScale_) return;
        localScale_ = s;
        Touch();
    }

    // World values.
    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    // World scale as the product of local scales (exact without skew).
    Vector3 lossyScale() const;
    void SetPositionAndRotation(Vector3 p, Quaternion q) {
        SetPosition(p);
        SetRotation(q);
    }

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(rotation()) * world; }
    Vector3 TransformVector(Vector3 local) const;

    void Translate(Vector3 delta, Space relativeTo = Space::Self);
    void Rotate(Vector3 eulers, Space relativeTo = Space::Self);
    void Rotate(Vector3 axis, float degrees, Space relativeTo = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    void LookAt(Vector3 worldPoint, Vector3 worldUp = Vector3::up());
    void LookAt(const Transform& target, Vector3 worldUp = Vector3::up()) { LookAt(target.position(), worldUp); }

    // Hierarchy, forwarded to the object.
    Transform* parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    size_t childCount() const;
    Transform* GetChild(size_t index) const;
    // A relative path "a/b" below this object, inactive children included.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const Transform* ancestor) const;
    Transform* root() const;

    RectTransform* AsRect();
    const RectTransform* AsRect() const;
    bool isRect() const { return isRect_; }

    // Change stamps, for caches of world placements: every change of the local
    // values or of the parent takes a new stamp from its world's growing source
    // (one per run), so a placement worked out while CurrentStamp() stood at S
    // still holds as long as HierarchyStamp() (the newest stamp on the way to
    // the root) is at most S. A transform of no world counts in the bound run's.
    uint64_t stamp() const { return stamp_; }
    uint64_t HierarchyStamp() const;
    uint64_t CurrentStamp() const;

protected:
    friend class GameObject;
    friend class World;
    uint64_t NextStamp() const;
    void Touch() {
        stamp_ = NextStamp();
        if (isRect_) NoteLayoutChange();
    }
    // A rect transform also tells its world's layout revision (UI caches).
    void NoteLayoutChange() const;
    uint64_t stamp_ = NextStamp();
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    bool isRect_ = false;
};

// A transform laid out in its parent's rectangle. The anchors are fractions of
// the parent rectangle; the pivot a fraction of this one; the anchored position
// is the pivot's offset from the anchor reference point; the size delta is the
// size beyond the anchors' span. A rect without a rect parent takes its size
// delta as its size.
class RectTransform : public Transform {
public:
    static constexpr std::string_view kTypeName = "RectTransform";

    RectTransform() { isRect_ = true; }
    // Named as the rect line of scene files names them (its own list: a rect
    // keeps its position as the anchored position and z).
    static void Describe(Schema& s);

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v) {
        if (anchorMin_ == v) return;
        anchorMin_ = v;
        Touch();
    }
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v) {
        if (anchorMax_ == v) return;
        anchorMax_ = v;
        Touch();
    }
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 v) {
        if (pivot_ == v) return;
        pivot_ = v;
        Touch();
    }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v) {
        if (sizeDelta_ == v) return;
        sizeDelta_ = v;
        Touch();
    }
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 v) {
        if (anchoredPosition_ == v) return;
        anchoredPosition_ = v;
        Touch();
    }
    Vector3 anchoredPosition3D() const { return {anchoredPosition_.x, anchoredPosition_.y, localZ_}; }
    void SetAnchoredPosition3D(Vector3 v) {
        if (anchoredPosition_ == v.xy() && localZ_ == v.z) return;
        anchoredPosition_ = v.xy();
        localZ_ = v.z;
        Touch();
    }

    // Lower-left and upper-right corners relative to the anchors.
    Vector2 offsetMin() const { return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_); }
    void SetOffsetMin(Vector2 v);
    Vector2 offsetMax() const { return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_); }
    void SetOffsetMax(Vector2 v);

    // The rectangle in local space, relative to the pivot.
    Rect rect() const;
    enum class Axis { Horizontal = 0, Vertical = 1 };
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;

private:
    friend class Transform;
    friend class GameObject;
    friend class World;
    Vector2 ParentSize() const;
    Vector2 AnchorReference() const;  // in the parent's local space

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    Vector2 anchoredPosition_;
    float localZ_ = 0;
};

}  // namespace engine
