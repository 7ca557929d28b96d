/*
 * Keeps the process-wide table of component types by name and implements the parts of Component
 * that go through its owner. Without an owner, the accessors give null, an empty name or false.
 * SetEnabled always records the flag, but involves the world only for an object in a scene while
 * neither it nor the component is being destroyed.
 */
#include "engine/object/Component.h"

#include <atomic>
#include <mutex>
#include <unordered_map>

#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/util/Log.h"

namespace engine {

namespace {
struct Registry {
    std::mutex mutex;
    std::unordered_map<std::string, const ComponentType*> byName;
};
Registry& TheRegistry() {
    // Built on first use, so types can register during static initialization whatever the order of
    // the source files.
    static Registry r;
    return r;
}
}  // namespace

const ComponentType* ComponentRegistry::Find(std::string_view name) {
    auto& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    auto it = r.byName.find(std::string(name));
    return it == r.byName.end() ? nullptr : it->second;
}

void ComponentRegistry::Add(const ComponentType* type) {
    auto& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    // An existing entry is kept; adding the same type again is silent.
    auto [it, added] = r.byName.emplace(type->name, type);
    if (!added && it->second != type)
        Log::Warning("Component type name \"" + type->name +
                     "\" is declared by two types; files create the first one registered");
}

Component::~Component() = default;

uint32_t Component::NextTypeId() {
    static std::atomic<uint32_t> next{0};
    // Relaxed order is enough, since only the uniqueness of the number matters.
    return next.fetch_add(1, std::memory_order_relaxed);
}

Transform* Component::transform() const { return owner_ ? owner_->transform() : nullptr; }
World* Component::world() const { return owner_ ? owner_->world() : nullptr; }

const std::string& Component::name() const {
    // Static because a reference is returned; a local string would be gone by then.
    static const std::string none;
    return owner_ ? owner_->name() : none;
}

bool Component::CompareTag(std::string_view tag) const { return owner_ && owner_->CompareTag(tag); }

std::string Component::ToString() const {
    return (owner_ ? owner_->name() : std::string()) + " (" + (type_ ? type_->name : std::string("Component")) + ")";
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!owner_ || !owner_->scene() || destroying_ || owner_->destroying_) return;
    World* w = world();
    if (!w) return;
    if (enabled) {
        // On an inactive object, enabling only sets the flag.
        if (owner_->activeInHierarchy()) w->AwakeAndEnable(this);
    } else {
        World::Scope scope(w);
        w->DisableComponent(this);
    }
}

}  // namespace engine
