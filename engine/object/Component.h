#pragma once
// Components: the behaviour attached to a GameObject, with the life-cycle hooks.
//
// A component type states its full type name once and, optionally, its
// execution order, its serialized fields and its invokable methods:
//
//     class Mover : public engine::Component {
//     public:
//         static constexpr std::string_view kTypeName = "Game.Mover";
//         static constexpr int kExecutionOrder = 10;   // lower runs first; inherited
//         static void Describe(engine::Schema& s) { s.Field("speed", &Mover::speed); }
//         float speed = 1;
//     protected:
//         void Update() override;
//     };
//
// The execution order orders awake, enable, start, update, late update and fixed
// update; a subtype that declares none takes its base's. Ties keep hierarchy
// order, then component order (batches) or activation order (per-frame passes).
//
// Hooks (all optional, all behind the engine's exception boundary):
//   Awake       once, when the object is first active in hierarchy in a loaded
//               scene (also for a disabled component)
//   OnEnable    each time it becomes enabled while its object is active
//   Start       once, in the next start pass after its first enable
//   FixedUpdate, Update, LateUpdate   per fixed step / frame while enabled and started
//   OnDisable   each time it stops being enabled-and-active, and before destroy
//   OnDestroy   once, at destruction, only when it woke
//   OnApplicationFocus/Pause/Quit     between frames (see Runtime)
// OnConstructed runs right after the engine makes a component (AddComponent,
// loading, copying), before it joins its object's component list and before any
// other hook; an exception there drops the component (AddComponent passes it on
// to its caller, loads and copies log it).
// Only types that declare (or inherit from a type below Component that declares)
// FixedUpdate, Update or LateUpdate take part in that per-frame pass; the base
// versions do nothing, so an override may call them.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/object/Object.h"
#include "engine/object/Schema.h"
#include "engine/util/TypeName.h"

namespace engine {

class GameObject;
class Transform;
class World;

// What the engine knows about one component type.
struct ComponentType {
    std::string name;  // full type name, "VoWork.VoPool"
    uint32_t id = 0;   // dense, in order of first use (the world's lists by type)
    int executionOrder = 0;
    std::unique_ptr<Component> (*create)() = nullptr;  // null when not default-constructible
    Schema schema;
    // The per-frame hooks the type declares (kHook... bits).
    uint8_t hooks = 0;
    static constexpr uint8_t kHookUpdate = 1, kHookLate = 2, kHookFixed = 4;
};

// Component types by full type name, for scene and template files. A type is
// registered the first time ComponentTypeOf<T>() runs (AddComponent does it);
// types that only files create must be registered at start-up.
class ComponentRegistry {
public:
    static const ComponentType* Find(std::string_view name);
    static void Add(const ComponentType* type);
};

namespace detail {
template <class T>
concept HasDescribe = requires(Schema& s) { T::Describe(s); };
}  // namespace detail

template <class T>
const ComponentType& ComponentTypeOf();

template <class T>
void RegisterComponent() {
    (void)ComponentTypeOf<T>();
}

class Component : public Object {
public:
    static constexpr int kExecutionOrder = 0;

    ~Component() override;

    GameObject* gameObject() const { return owner_; }
    Transform* transform() const;
    // The world its object lives in; null on a detached (template) object.
    World* world() const;
    // The object's name.
    const std::string& name() const;
    const ComponentType& type() const { return *type_; }
    std::string_view typeName() const { return type_->name; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, its object active in hierarchy in a loaded scene, and enable has run.
    bool isActiveAndEnabled() const { return activeEnabled_; }
    bool awoken() const { return awoken_; }
    bool started() const { return started_; }
    // Pending a deferred destroy, or being destroyed now.
    bool isDestroying() const { return pendingDestroy_ || destroying_; }

    // Bumped each time its object leaves active-in-hierarchy; routines stop on it.
    uint32_t deactivationCount() const { return deactivations_; }

    template <class T>
    T* GetComponent() const;
    bool CompareTag(std::string_view tag) const;

    std::string ToString() const override;

protected:
    Component() = default;

    virtual void OnConstructed() {}
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool hasFocus) {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}

private:
    friend class World;
    friend class GameObject;
    template <class T>
    friend const ComponentType& ComponentTypeOf();
    static uint32_t NextTypeId();

    GameObject* owner_ = nullptr;
    const ComponentType* type_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool activeEnabled_ = false;
    bool started_ = false;
    bool pendingStart_ = false;
    bool pendingDestroy_ = false;
    bool destroying_ = false;
    int32_t bucketIndex_[3] = {-1, -1, -1};  // places in the per-frame lists (update, late, fixed)
    int32_t pendingIndex_ = -1;  // place in the start list
    uint32_t deactivations_ = 0;
    int32_t typeSlot_ = -1;  // place in the world's list of its type
    uint64_t seq_ = 0;  // component order on its object, dealt by the object (the transform's is 0)
    uint64_t lastUpdateFrame_ = ~0ull;
    uint64_t lastLateFrame_ = ~0ull;
    uint64_t lastFixedStep_ = ~0ull;
};

namespace detail {
// Which per-frame hooks T declares: a member pointer to a hook T does not
// declare has Component's type. A hook the probe cannot name (private in T, or
// T final) counts as declared, which only costs a call that does nothing.
template <class T>
struct HookProbe : T {
    template <class P = HookProbe>
    static constexpr uint8_t Mask() {
        uint8_t m = 0;
        if constexpr (!requires { &P::Update; }) m |= ComponentType::kHookUpdate;
        else if constexpr (!std::is_same_v<decltype(&P::Update), void (Component::*)()>) m |= ComponentType::kHookUpdate;
        if constexpr (!requires { &P::LateUpdate; }) m |= ComponentType::kHookLate;
        else if constexpr (!std::is_same_v<decltype(&P::LateUpdate), void (Component::*)()>) m |= ComponentType::kHookLate;
        if constexpr (!requires { &P::FixedUpdate; }) m |= ComponentType::kHookFixed;
        else if constexpr (!std::is_same_v<decltype(&P::FixedUpdate), void (Component::*)()>) m |= ComponentType::kHookFixed;
        return m;
    }
};
template <class T>
constexpr uint8_t DeclaredHooks() {
    if constexpr (std::is_final_v<T>) return ComponentType::kHookUpdate | ComponentType::kHookLate | ComponentType::kHookFixed;
    else return HookProbe<T>::Mask();
}
}  // namespace detail

template <class T>
const ComponentType& ComponentTypeOf() {
    static_assert(std::is_base_of_v<Component, T>, "not a component type");
    static const ComponentType* type = [] {
        auto* t = new ComponentType();
        t->id = Component::NextTypeId();
        t->name = std::string(FullTypeName<T>());
        t->executionOrder = T::kExecutionOrder;
        t->hooks = detail::DeclaredHooks<T>();
        if constexpr (requires { new T(); })
            t->create = []() -> std::unique_ptr<Component> { return std::unique_ptr<Component>(new T()); };
        if constexpr (detail::HasDescribe<T>) T::Describe(t->schema);
        ComponentRegistry::Add(t);
        return t;
    }();
    return *type;
}

}  // namespace engine
