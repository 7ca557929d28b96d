/*
 * Builds scene objects and keeps their tree, active state and component list consistent as these
 * change. Ownership runs downward through unique_ptr: a parent or scene holds the object and the
 * object holds its components, while parent_, scene_ and transform_ are plain pointers. Tree edits
 * relink first and then report the new place through World::Reorder. Active changes go through
 * World::Recompute, which fills the on and off lists, and those are handed to the World last, once
 * the links are settled. Detached objects take the same data changes without the world calls.
 */
#include "engine/object/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/object/World.h"
#include "engine/util/Log.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {
    // The transform is component 0 with sequence 0 from the start, and ReplaceTransformWithRect
    // relies on that slot. transform_ is only a shortcut into components_, which owns it.
    auto t = std::make_unique<Transform>();
    t->owner_ = this;
    t->type_ = &ComponentTypeOf<Transform>();
    t->seq_ = 0;
    transform_ = t.get();
    components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent, bool rect) {
    // A detached parent has no world, so the bound run's world serves for it as well as for a null
    // parent.
    World& w = parent && parent->world() ? *parent->world() : BoundWorld();
    return w.CreateObject(std::move(name), parent, rect);
}

World* GameObject::world() const { return scene_ ? scene_->world() : nullptr; }

void GameObject::SetName(std::string name) {
    // Inside a world the rename goes through it, because the world indexes objects by name and a
    // direct write to name_ would bypass that index.
    if (World* w = world()) w->Rename(this, std::move(name));
    else name_ = std::move(name);
}

std::string GameObject::ToString() const { return name_ + " (GameObject)"; }


void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (World* lw = world()) lw->NoteLayoutChange();
    std::vector<GameObject*> on, off;
    // A root has no ancestor that could switch it off, so it is recomputed as if under an active
    // parent. This runs for detached objects too, which keeps activeInHierarchy_ right in
    // templates.
    World::Recompute(this, parent_ ? parent_->activeInHierarchy_ : true, on, off);
    World* w = world();
    if (!w || destroying_) return;
    if (!off.empty()) w->DeactivateObjects(off);
    if (!on.empty()) w->ActivateObjects(on);
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    // The walk starts at this object, so it counts as its own child; a null ancestor gives false.
    for (const GameObject* o = this; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

GameObject* GameObject::root() const {
    const GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return const_cast<GameObject*>(o);
}

int GameObject::GetSiblingIndex() const {
    if (parent_) {
        // A linear scan, so the cost grows with the number of siblings. A template's root has no
        // list to search and reports 0.
        for (size_t i = 0; i < parent_->children_.size(); ++i)
            if (parent_->children_[i].get() == this) return static_cast<int>(i);
    } else if (scene_) {
        for (size_t i = 0; i < scene_->roots_.size(); ++i)
            if (scene_->roots_[i].get() == this) return static_cast<int>(i);
    }
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    std::vector<std::unique_ptr<GameObject>>* list =
        parent_ ? &parent_->children_ : scene_ ? &scene_->roots_ : nullptr;
    if (!list || list->empty()) return;
    const int from = GetSiblingIndex();
    // Out-of-range indexes are pulled in: among four siblings, -5 becomes 0 and the 1 << 30 from
    // SetAsLastSibling becomes 3.
    const int to = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
    if (from == to) return;
    if (World* w = world()) w->NoteLayoutChange();
    // Ownership is taken out first, so the erase drops an empty slot and not the object. The
    // target index counts after removal: moving A to 2 in A B C D gives B C D, then B C A D.
    auto self = std::move((*list)[from]);
    list->erase(list->begin() + from);
    list->insert(list->begin() + to, std::move(self));
    if (World* w = world()) w->Reorder(this, static_cast<size_t>(to));
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // IsChildOf is true for the object itself, so this one test stops both self-parenting and
    // cycles, which would make the parent walks endless.
    if (parent && parent->IsChildOf(this)) {
        Log::Error("Cannot make an object a child of itself or of its own descendant", ToString());
        return;
    }
    if (!parent_ && !scene_) {
        Log::Error("A template's root object cannot be re-parented", ToString());
        return;
    }
    // Leaving or joining a subtree in the middle of its destroy would leave an
    // object whose destroy hooks ran alive, or end one whose hooks never ran.
    if (destroying_ || (parent && parent->destroying_)) {
        Log::Error("Cannot re-parent an object while it or its new parent is being destroyed", ToString());
        return;
    }
    if (parent && (parent->scene_ == nullptr) != (scene_ == nullptr)) {
        Log::Error("Cannot move an object between a template and a scene", ToString());
        return;
    }
    World* w = world();
    if (parent && parent->world() != w) {
        Log::Error("Cannot move an object to another run's world", ToString());
        return;
    }
    World::Scope scope(w);
    if (World* lw = world()) lw->NoteLayoutChange();
    // World values depend on the parent chain, so they must be read before the relink to be
    // restored afterwards.
    const Vector3 wp = transform_->position();
    const Quaternion wr = transform_->rotation();
    const Vector3 ws = transform_->lossyScale();
    const bool wasActive = activeInHierarchy_;

    std::unique_ptr<GameObject> self;
    auto& from = parent_ ? parent_->children_ : scene_->roots_;
    for (size_t i = 0; i < from.size(); ++i)
        if (from[i].get() == this) {
            self = std::move(from[i]);
            from.erase(from.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(std::move(self));
        if (parent->scene_ != scene_ && w) w->EnterScene(this, parent->scene_);
    } else {
        parent_ = nullptr;
        scene_->roots_.push_back(std::move(self));
    }
    // The object was just appended, so its index is the new list's size minus one.
    if (w && scene_) w->Reorder(this, (parent_ ? parent_->children_.size() : scene_->roots_.size()) - 1);

    if (worldPositionStays) {
        transform_->SetPosition(wp);
        transform_->SetRotation(wr);
        // The local scale is the old world scale divided by the new parent's, per axis: 6 under a
        // parent of 2 becomes 3. An axis the parent flattens to 0 gets 0, avoiding a division by
        // zero.
        const Vector3 ps = parent ? parent->transform_->lossyScale() : Vector3::one();
        transform_->SetLocalScale({ps.x != 0 ? ws.x / ps.x : 0, ps.y != 0 ? ws.y / ps.y : 0,
                                   ps.z != 0 ? ws.z / ps.z : 0});
    }

    transform_->Touch();  // the world placement changed with the parent

    std::vector<GameObject*> on, off;
    World::Recompute(this, parent_ ? parent_->activeInHierarchy_ : true, on, off);
    (void)wasActive;
    if (!w || !scene_ || destroying_) return;
    if (!off.empty()) w->DeactivateObjects(off);
    if (!on.empty()) w->ActivateObjects(on);
}

GameObject* GameObject::FindChild(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* cur = this;
    size_t pos = 0;
    // Empty segments are skipped, so "a//b", "/a/b" and "a/b/" all find the same object as "a/b".
    // A path with no names leaves cur at this object, which the last line turns into null.
    while (pos <= path.size()) {
        size_t slash = path.find('/', pos);
        if (slash == std::string_view::npos) slash = path.size();
        const std::string_view seg = path.substr(pos, slash - pos);
        if (!seg.empty()) {
            cur = cur->FindChild(seg);
            if (!cur) return nullptr;
        }
        pos = slash + 1;
    }
    return cur == this ? nullptr : const_cast<GameObject*>(cur);
}

namespace {
template <class Pred>
GameObject* DepthFirst(GameObject* o, bool self, const Pred& pred) {
    // The self flag matters only at the starting object, since the recursion passes true for
    // descendants. A parent is tested before its children, so the first match in hierarchy order
    // wins.
    if (self && pred(o)) return o;
    for (size_t i = 0; i < o->childCount(); ++i)
        if (GameObject* r = DepthFirst(o->GetChild(i), true, pred)) return r;
    return nullptr;
}
}  // namespace

GameObject* GameObject::FindInDescendants(std::string_view name, bool includeSelf) const {
    return DepthFirst(const_cast<GameObject*>(this), includeSelf, [&](GameObject* o) { return o->name_ == name; });
}

GameObject* GameObject::FindPrefixInDescendants(std::string_view prefix, bool includeSelf) const {
    return DepthFirst(const_cast<GameObject*>(this), includeSelf,
                      [&](GameObject* o) { return std::string_view(o->name_).starts_with(prefix); });
}

bool GameObject::ForEachInTree(const std::function<bool(GameObject*)>& visit) {
    if (!visit(this)) return false;
    // The size is read again at each step, so children that visit appends here are reached too.
    for (size_t i = 0; i < children_.size(); ++i)
        if (!children_[i]->ForEachInTree(visit)) return false;
    return true;
}

void GameObject::ReplaceTransformWithRect() {
    if (transform_->isRect()) return;
    auto r = std::make_unique<RectTransform>();
    r->owner_ = this;
    r->type_ = &ComponentTypeOf<RectTransform>();
    r->seq_ = 0;
    r->localRotation_ = transform_->localRotation_;
    r->localScale_ = transform_->localScale_;
    // The local position is split between two fields: (3, 4, 5) becomes anchored position (3, 4)
    // and localZ_ 5.
    r->anchoredPosition_ = transform_->localPosition_.xy();
    r->localZ_ = transform_->localPosition_.z;
    // The old transform is held here while slot 0 and transform_ switch to the new one, so the
    // object has a valid transform when EndLife runs. Callers must fetch transform() again
    // afterwards.
    std::unique_ptr<Component> old = std::move(components_[0]);
    transform_ = r.get();
    components_[0] = std::move(r);
    old->EndLife();
    if (World* w = world()) {
        w->ListRemove(old.get());
        w->ListAdd(transform_);
        w->Release(std::move(old));
    }
}

Component* GameObject::AddComponentImpl(std::unique_ptr<Component> c, const ComponentType& type) {
    Component* raw = c.get();
    // Owner and type are set before OnConstructed so that the hook can use them. The component is
    // not yet in components_, so GetComponent does not find it during that call.
    raw->owner_ = this;
    raw->type_ = &type;
    raw->OnConstructed();  // an exception drops the component and reaches the caller
    // Numbered only after OnConstructed succeeds, so a throw uses up no sequence number.
    raw->seq_ = nextComponentSeq_++;
    components_.push_back(std::move(c));
    World* w = world();
    if (w) w->ListAdd(raw);
    // On an inactive object the component is stored and listed, but not woken here.
    if (w && activeInHierarchy_ && !destroying_) w->AwakeAndEnable(raw);
    return raw;
}

Component* GameObject::AddComponent(const ComponentType& type) {
    // Types are compared by the address of their ComponentType. An object has exactly one
    // transform, so asking for another returns the present one.
    if (&type == &ComponentTypeOf<Transform>()) return transform_;
    if (&type == &ComponentTypeOf<RectTransform>()) {
        ReplaceTransformWithRect();
        return transform_;
    }
    if (!type.create) {
        Log::Error("Component type " + type.name + " cannot be made by name", ToString());
        return nullptr;
    }
    return AddComponentImpl(type.create(), type);
}

}  // namespace engine
