#pragma once
// The common base of scene objects and components, and the weak handle to them.
//
// An Object's life ends when the engine actually destroys it (at the end of the
// frame for a deferred destroy, at once for destroy-now). From then on every
// Ref to it reads as null, and every Delegate bound to it is dead. The memory
// itself is released later, at a point where no engine call is on the stack, so
// a component that destroys itself inside its own hook may still return safely.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/util/Delegate.h"

namespace engine {

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    // Expires when the object is destroyed (Delegate and Ref use it).
    std::weak_ptr<const void> LifeToken() const { return life_.Weak(); }
    // False once destroyed.
    bool Alive() const { return life_.Alive(); }
    // "name (kind)": kind is "GameObject" for objects, the type name for components.
    virtual std::string ToString() const = 0;

protected:
    void EndLife() { life_.End(); }

private:
    Lifetime life_;
};

namespace detail {
template <class T>
std::weak_ptr<const void> TokenOf(T* p) {
    if (!p) return {};
    if constexpr (std::is_base_of_v<Object, T>) {
        return static_cast<const Object*>(p)->LifeToken();
    } else {
        static_assert(std::is_polymorphic_v<T>, "Ref<T> needs an engine object or a polymorphic interface");
        if (auto* o = dynamic_cast<const Object*>(p)) return o->LifeToken();
        return {};
    }
}
}  // namespace detail

// A weak handle to an object, a component or an interface a component implements.
// Reads as null once the target is destroyed; stays valid while it is inactive.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p), life_(detail::TokenOf(p)) {
        if (life_.expired()) ptr_ = nullptr;
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return ptr_ && !life_.expired() ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    operator T*() const { return Get(); }

    void Reset() {
        ptr_ = nullptr;
        life_.reset();
    }

    template <class U>
    bool operator==(const Ref<U>& o) const { return Get() == o.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* p) const { return Get() == p; }

    // A handle that was set and whose target has died (as opposed to never set).
    bool Expired() const { return ptr_ && life_.expired(); }
    // The target's address whether alive or not: a stable identity for keys.
    const void* Identity() const { return ptr_; }
    // Orders by identity (for ordered maps keyed by objects).
    template <class U>
    bool operator<(const Ref<U>& o) const { return std::less<const void*>()(Identity(), o.Identity()); }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<const void> life_;
};

template <class T>
Ref<T> MakeRef(T* p) {
    return Ref<T>(p);
}

}  // namespace engine

// Hashes by identity, so a key whose target dies keeps its place in the map.
template <class T>
struct std::hash<engine::Ref<T>> {
    size_t operator()(const engine::Ref<T>& r) const { return std::hash<const void*>()(r.Identity()); }
};
