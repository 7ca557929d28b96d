#pragma once
// Scene objects: a name, an active flag, a tag and a layer, ordered children,
// a Transform and further components.
//
// An object belongs to a loaded scene (its hooks run) or is detached: a loaded
// template, inert, whose tree and components can be read but which never wakes.
// Objects are made with GameObject::Create (in the parent's world, else the
// bound run's), by instantiating, or by loading a scene or template.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Transform.h"
#include "engine/util/RunContext.h"

namespace engine {

class Scene;
class World;

class GameObject final : public Object {
public:
    ~GameObject() override;

    // A new active object: under `parent` (in its world), else a root of the
    // active scene of the bound run's world. `rect` gives it a RectTransform.
    static GameObject* Create(std::string name = "New Game Object", GameObject* parent = nullptr, bool rect = false);
    static GameObject* CreateUI(std::string name, GameObject* parent = nullptr) { return Create(std::move(name), parent, true); }

    const std::string& name() const { return name_; }
    void SetName(std::string name);
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    // Active itself and every ancestor active.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Null for a detached (template) object.
    Scene* scene() const { return scene_; }
    // The world of its scene; null for a detached (template) object.
    World* world() const;
    bool isDetached() const { return scene_ == nullptr; }
    // Pending a deferred destroy, or being destroyed now.
    bool isDestroying() const { return pendingDestroy_ || destroying_; }

    // Hierarchy.
    GameObject* parent() const { return parent_; }
    size_t childCount() const { return children_.size(); }
    GameObject* GetChild(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
    // Re-parent under `parent` (null: a root of its scene) as the last child,
    // keeping the world placement or the local values.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    bool IsChildOf(const GameObject* ancestor) const;  // true for itself
    GameObject* root() const;

    // A relative path "a/b" below this object, inactive children included; the
    // first child of each name is taken.
    GameObject* Find(std::string_view path) const;
    // The first direct child with this name.
    GameObject* FindChild(std::string_view name) const;
    // Depth first over itself and its descendants, inactive included.
    GameObject* FindInDescendants(std::string_view name, bool includeSelf = true) const;
    GameObject* FindPrefixInDescendants(std::string_view prefix, bool includeSelf = true) const;
    // Depth first, parent before children, inactive included; return false to stop.
    bool ForEachInTree(const std::function<bool(GameObject*)>& visit);

    // Components.
    Transform* transform() const { return transform_; }
    RectTransform* rectTransform() const { return transform_->AsRect(); }
    size_t componentCount() const { return components_.size(); }
    Component* GetComponentAt(size_t index) const {
        return index < components_.size() ? components_[index].get() : nullptr;
    }

    // Adds a component; on an object active in a loaded scene its awake and
    // enable run before this returns. Adding a RectTransform replaces the
    // Transform (keeping the local values).
    template <class T>
    T* AddComponent();
    // Adds a component of a registered type by name (null when unknown).
    Component* AddComponent(const ComponentType& type);

    // The first component that is a T (a subtype, or an interface it implements).
    template <class T>
    T* GetComponent() const;
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const;
    // Itself first, then its descendants depth first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Itself first, then up through its ancestors.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

    std::string ToString() const override;

private:
    friend class World;
    friend class Transform;
    friend class RectTransform;
    friend class Component;

    explicit GameObject(std::string name);

    void InsertComponent(std::unique_ptr<Component> c);
    Component* AddComponentImpl(std::unique_ptr<Component> c, const ComponentType& type);
    void ReplaceTransformWithRect();
    template <class T, class Out>
    void CollectInChildren(bool includeInactive, Out& out) const;

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool pendingDestroy_ = false;
    bool destroying_ = false;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    uint64_t nextComponentSeq_ = 1;  // the order number of the next component added (the transform's is 0)
    Transform* transform_ = nullptr;
    int32_t nameSlot_ = -1;  // place in the world's name index
    uint64_t order_ = 0;     // place in hierarchy order: grows depth first over the scenes
};

// ---- template definitions ----

template <class T>
T* Component::GetComponent() const {
    return owner_ ? owner_->GetComponent<T>() : nullptr;
}

template <class T>
T* GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a component type");
    if constexpr (std::is_same_v<T, RectTransform>) {
        ReplaceTransformWithRect();
        return static_cast<RectTransform*>(transform_);
    } else if constexpr (std::is_same_v<T, Transform>) {
        return transform_;
    } else {
        const ComponentType& type = ComponentTypeOf<T>();
        return static_cast<T*>(AddComponentImpl(std::unique_ptr<Component>(new T()), type));
    }
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) out.push_back(t);
    return out;
}

template <class T, class Out>
void GameObject::CollectInChildren(bool includeInactive, Out& out) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) {
            if constexpr (std::is_pointer_v<Out>) {
                *out = t;
                return;
            } else {
                out.push_back(t);
            }
        }
    for (const auto& child : children_) {
        child->CollectInChildren<T>(includeInactive, out);
        if constexpr (std::is_pointer_v<Out>)
            if (*out) return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    T** out = &found;
    CollectInChildren<T>(includeInactive, out);
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren<T>(includeInactive, out);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (includeInactive || o->activeInHierarchy_)
            if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<T*> out;
    for (const GameObject* o = this; o; o = o->parent_)
        if (includeInactive || o->activeInHierarchy_)
            for (T* t : o->GetComponents<T>()) out.push_back(t);
    return out;
}

// Where the object layer finds the templates that files name with @"path": the
// run's template cache (engine/scene) is bound as this seam by the Runtime.
class TemplateLibrary {
public:
    static constexpr std::string_view kTypeName = "TemplateLibrary";
    virtual ~TemplateLibrary() = default;
    // Null when there is none.
    virtual GameObject* LoadTemplate(std::string_view path) = 0;
};

// References in files: &id names an object or a component of the same file
// (a Ref<Component type> to an object takes its first such component, a
// Ref<GameObject> to a component takes its object); @"path" names a template.
// Copies remap references that point inside the copied tree.
template <class T>
struct FieldTraits<Ref<T>> {
    static T* Cast(Object* o) {
        if (!o) return nullptr;
        if constexpr (std::is_same_v<T, GameObject>) {
            if (auto* g = dynamic_cast<GameObject*>(o)) return g;
            if (auto* c = dynamic_cast<Component*>(o)) return c->gameObject();
            return nullptr;
        } else {
            if (auto* t = dynamic_cast<T*>(o)) return t;
            if (auto* g = dynamic_cast<GameObject*>(o)) return g->GetComponent<T>();
            return nullptr;
        }
    }
    static bool Read(const Value& v, Ref<T>& out, ReadContext& ctx) {
        if (v.kind == Value::Kind::Null) {
            out.Reset();
            return true;
        }
        if (v.kind == Value::Kind::Asset) {
            if constexpr (std::is_same_v<T, GameObject>) {
                out = Seam<TemplateLibrary>().LoadTemplate(v.text);
                if (!out) ctx.Error("template not found: \"" + v.text + "\"", v.line);
                return true;
            } else {
                GameObject* g = Seam<TemplateLibrary>().LoadTemplate(v.text);
                out = g ? g->GetComponent<T>() : nullptr;
                if (!out) ctx.Error("template component not found: \"" + v.text + "\"", v.line);
                return true;
            }
        }
        if (v.kind != Value::Kind::Ref) return false;
        Object* o = ctx.Resolve(v.text);
        if (!o) {
            ctx.Error("unknown reference &" + v.text, v.line);
            return true;
        }
        T* t = Cast(o);
        if (!t) ctx.Error("reference &" + v.text + " is not of the field's type", v.line);
        out = t;
        return true;
    }
    static void Clone(const Ref<T>& src, Ref<T>& dst, const CloneContext& ctx) {
        T* s = src.Get();
        if (!s) {
            dst.Reset();
            return;
        }
        Object* so = nullptr;
        if constexpr (std::is_base_of_v<Object, T>) so = s;
        else so = dynamic_cast<Object*>(s);
        Object* mapped = ctx.Map(so);
        if (mapped == so) {
            dst = src;
            return;
        }
        dst = dynamic_cast<T*>(mapped);
    }
};

}  // namespace engine
