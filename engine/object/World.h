#pragma once
// The world: the loaded scenes, the scene of objects that survive scene loads,
// and everything that walks them (life-cycle batches, per-frame passes, finding,
// instantiating, destroying).
//
// Life-cycle rules:
// - A batch (a scene going live, an instantiate, the activation of a subtree, an
//   added component) takes the components of the newly active objects by
//   execution order, then hierarchy order (parent first, depth first), then
//   component order, and runs awake then enable of each back to back. A
//   component that deactivates its object there ends the batch for that object.
//   Starts run later, in the next start pass, by execution order then activation
//   order.
// - Instantiating an active template runs awake and enable inside the call; an
//   inactive copy runs nothing until it becomes active in hierarchy.
// - Deactivation runs disable (enabled components only); a component
//   deactivated during a pass gets no later call in that pass.
// - Destroy is deferred to the end of the frame; DestroyImmediate acts at once.
//   Either way the subtree's enabled components get disable, then every
//   component that woke gets destroy, then the objects' lives end (Refs read
//   null). A pending-destroy object stays in the hierarchy and findable.
// - Every hook runs behind an exception boundary: an exception is caught and
//   logged as an error with the component's text form, and the caller goes on.
//
// Finding: Find(name) sees active objects of the loaded scenes and survivors, in
// hierarchy order (scenes in load order, survivors last). "a/b" is a path of
// children starting at any active object named "a"; "/a/b" starts at a root.
//
// A World belongs to one run (engine::Runtime owns it). An object acts on the
// world of its scene; the free functions below (Find, Instantiate without a
// parent, FindFirstComponent) act on the bound run's world.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <span>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/util/RunContext.h"

namespace engine {

class Scene {
public:
    const std::string& name() const { return name_; }
    bool isLoaded() const { return loaded_; }
    size_t rootCount() const { return roots_.size(); }
    GameObject* GetRoot(size_t i) const { return i < roots_.size() ? roots_[i].get() : nullptr; }
    std::vector<GameObject*> GetRootGameObjects() const;
    // The world that holds the scene.
    World* world() const { return world_; }

private:
    friend class World;
    friend class GameObject;
    World* world_ = nullptr;
    std::string name_;
    bool loaded_ = true;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

enum class Hook { Awake, OnEnable, Start, FixedUpdate, Update, LateUpdate, OnDisable, OnDestroy };
const char* HookName(Hook h);

class World {
public:
    static constexpr std::string_view kTypeName = "World";
    static constexpr size_t kRunSlot = 0;

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // ---- scenes ----
    Scene* ActiveScene() const { return active_; }
    void SetActiveScene(Scene* scene);
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
    Scene* FindScene(std::string_view name) const;
    // The scene that holds objects marked to survive scene loads.
    Scene* SurvivorsScene() const { return survivors_.get(); }
    // A new empty loaded scene (does not become active).
    Scene* CreateScene(std::string name);
    // Destroys the scene's objects and drops it. The survivors scene stays.
    void UnloadScene(Scene* scene);
    // Puts detached roots into `scene` and wakes them as one batch.
    void AddRoots(Scene* scene, std::vector<std::unique_ptr<GameObject>> roots);
    // Moves a root object (or a component's root object) into the survivors scene.
    void DontDestroyOnLoad(Object* target);

    // ---- objects ----
    GameObject* CreateObject(std::string name, GameObject* parent, bool rect);
    // A detached object (for templates built in code or by loaders).
    static std::unique_ptr<GameObject> CreateDetached(std::string name, bool rect = false);
    // Hangs a detached object as the last child of a detached parent.
    static GameObject* AttachDetached(GameObject* parent, std::unique_ptr<GameObject> child);

    // Copies `source` (a template or a live object). Under `parent` when given,
    // else a root of the active scene; keepWorld keeps the source's world pose,
    // otherwise its local values. The copy is named source name + "(Clone)".
    GameObject* Instantiate(const GameObject* source, GameObject* parent = nullptr, bool keepWorld = false);
    GameObject* Instantiate(const GameObject* source, Vector3 position, Quaternion rotation,
                            GameObject* parent = nullptr);
    template <class T>
    T* Instantiate(const T* component, GameObject* parent = nullptr, bool keepWorld = false);
    // A detached copy (no hooks, not in a scene), named as the source.
    std::unique_ptr<GameObject> CloneDetached(const GameObject* source);

    // Deferred to the end of the frame.
    void Destroy(Object* target);
    void DestroyImmediate(Object* target);
    void DestroyChildren(GameObject* parent, bool immediate = false);

    // ---- finding ----
    GameObject* Find(std::string_view nameOrPath) const;
    // A path "/a/b" or "a/b" (or a plain name), active only or not.
    GameObject* FindPath(std::string_view path, bool includeInactive) const;
    // Every object with the exact name, in hierarchy order.
    std::vector<GameObject*> FindAll(std::string_view name, bool includeInactive) const;
    GameObject* FindWithTag(std::string_view tag) const;
    // The first object whose name starts with `prefix`, depth first over the scenes.
    GameObject* FindPrefix(std::string_view prefix, bool includeInactive) const;
    // By type: served from the world's lists of components by type, in
    // hierarchy order (objects depth first over the scenes, then component
    // order). The first T on an object active in hierarchy:
    template <class T>
    T* FindFirstComponent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindComponents(bool includeInactive = false) const;
    template <class T>
    size_t CountComponents(bool includeInactive = false) const;
    // Depth first over every scene (loaded in order, survivors last).
    bool ForEachObject(const std::function<bool(GameObject*)>& visit, bool includeInactive) const;
    size_t objectCount() const { return objectCount_; }

    // ---- per-frame passes (the Runtime calls these) ----
    void RunStartPass();
    void RunUpdatePass(uint64_t frame);
    void RunLateUpdatePass(uint64_t frame);
    void RunFixedUpdatePass();
    void FlushDestroys();
    // Application events to every woken, enabled component of an active object.
    void SendFocus(bool hasFocus);
    void SendPause(bool paused);
    void SendQuit();

    // Destroys everything now (hooks run); used by the owner before it goes.
    void Teardown();

    // ---- layout revision ----
    // Bumped by every change that can move, resize, show, hide or reorder a UI
    // rectangle: rect transform values, activation, parent and sibling order,
    // objects joining or leaving. Equal revisions mean no such change happened,
    // so layouts and hit-test caches built at a revision stay valid.
    uint64_t layoutRevision() const { return layoutRevision_; }
    void NoteLayoutChange() { ++layoutRevision_; }

    // ---- the run ----
    // The parts of the run this world belongs to (its Runtime sets it), whatever
    // run is bound: areas above keep their per-world state there.
    void SetRun(RunContext* run) { run_ = run; }
    template <class T>
    T& Part() const {
        if (T* p = run_ ? run_->Find<T>() : nullptr) return *p;
        throw NotBound("the world's run has no " + detail::PartName<T>());
    }
    // The same, or null (a world of no run, or a run without that part).
    template <class T>
    T* FindPart() const {
        return run_ ? run_->Find<T>() : nullptr;
    }

    // Calls a hook behind the exception boundary.
    static void CallHook(Component* c, Hook hook);
    // Runs fn behind the exception boundary, logging with the text form of `context`.
    static bool Guard(const Object* context, std::string_view what, const std::function<void()>& fn);

    // While alive, released objects keep their memory (raw pointers on the
    // stack stay readable); the outermost scope frees them.
    class Scope {
    public:
        explicit Scope(World* w);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        World* w_;
    };

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    struct Bucket {
        std::vector<Component*> items;
        size_t holes = 0;
    };

    // life cycle
    void ActivateObjects(const std::vector<GameObject*>& objects);
    void DeactivateObjects(const std::vector<GameObject*>& objects);
    void EnableComponent(Component* c);
    void DisableComponent(Component* c);
    void AwakeAndEnable(Component* c);
    void RunPass(Hook hook, int kind, uint64_t Component::*last, uint64_t stamp);
    void RemoveFromBucket(Component* c);
    void RemoveFromPending(Component* c);
    static void Recompute(GameObject* o, bool parentActive, std::vector<GameObject*>& on,
                          std::vector<GameObject*>& off);
    // Sets activity over a freshly attached tree and lists its active objects.
    static void MarkActivity(GameObject* o, bool parentActive, std::vector<GameObject*>& active);
    // `want` (a component of `source`) receives its copy in `found`.
    GameObject* InstantiateImpl(const GameObject* source, GameObject* parent, bool keepWorld,
                                const Vector3* position, const Quaternion* rotation,
                                const Component* want = nullptr, Ref<Component>* found = nullptr);
    void DestroyObjectNow(GameObject* o);
    void DestroyComponentNow(Component* c);
    void Release(std::unique_ptr<Object> o);
    void CompactBuckets();

    // membership
    void EnterScene(GameObject* o, Scene* scene);  // subtree joins a scene (or null)
    void IndexAdd(GameObject* o);
    void IndexRemove(GameObject* o);
    void Rename(GameObject* o, std::string name);
    std::unique_ptr<GameObject> Detach(GameObject* o);
    void Attach(std::unique_ptr<GameObject> o, GameObject* parent, Scene* scene, int index = -1);
    static bool HierarchyLess(const GameObject* a, const GameObject* b) { return a->order_ < b->order_; }

    // hierarchy order: every object of the world holds a key that grows depth
    // first over the scenes (load order, survivors last). A subtree linked at
    // `index` of its parent's children (or its scene's roots) takes keys in the
    // gap its neighbours leave; when the gap is too narrow every key is dealt again.
    void Reorder(GameObject* o, size_t index);
    void Relabel();
    uint64_t KeyBefore(const GameObject* o, size_t index) const;
    uint64_t KeyAfter(const GameObject* o, size_t index) const;
    Scene* SceneAt(size_t i) const { return i < scenes_.size() ? scenes_[i].get() : i == scenes_.size() ? survivors_.get() : nullptr; }
    size_t SceneIndex(const Scene* s) const;

    // components by type: one list per type, in hierarchy order up to `sorted`,
    // then the newly joined or moved ones, not yet placed; null where one left.
    struct TypeList {
        std::vector<Component*> items;
        size_t sorted = 0;
        size_t holes = 0;
        bool seen = false;
    };
    // Which type lists hold a queried type (checked once per type).
    struct TypeQuery {
        size_t seen = 0;  // entries of presentTypes_ checked
        std::vector<uint32_t> lists;
        std::vector<uint32_t> unresolved;  // types with no member to check when seen
    };
    static bool Before(const Component* a, const Component* b);
    static bool Counts(const Component* c, bool includeInactive);
    void ListAdd(Component* c);
    void ListRemove(Component* c);
    void ListsAdd(GameObject* o);  // o's components (not its children)
    void Place(TypeList& l) const;
    TypeQuery& Resolve(size_t query, bool (*is)(const Component*)) const;
    Component* FirstOfType(size_t query, bool (*is)(const Component*), bool includeInactive) const;
    void CollectOfType(size_t query, bool (*is)(const Component*), bool includeInactive,
                       std::vector<Component*>& out) const;
    size_t CountOfType(size_t query, bool (*is)(const Component*), bool includeInactive) const;
    GameObject* WalkPath(GameObject* from, std::span<const std::string_view> segs, size_t i,
                         bool includeInactive) const;

    std::unique_ptr<GameObject> CloneTree(const GameObject* src, std::vector<std::pair<Component*, Component*>>& pairs,
                                          std::unordered_map<const Object*, Object*>& map);

    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> survivors_;
    std::vector<std::unique_ptr<Scene>> unloaded_;  // kept so Scene pointers stay readable
    Scene* active_ = nullptr;
    size_t objectCount_ = 0;

    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::vector<GameObject*>, NameHash, std::equal_to<>> names_;

    mutable std::vector<TypeList> typeLists_;  // by ComponentType::id
    std::vector<uint32_t> presentTypes_;       // type ids in order of first arrival
    mutable std::vector<TypeQuery> queries_;   // by detail::TypeQueryId

    // One list per per-frame hook (update, late, fixed), by execution order: a
    // pass walks only the components whose type declares its hook.
    static constexpr int kPassKinds = 3;
    std::map<int, Bucket> buckets_[kPassKinds];
    std::vector<Component*> pending_;  // start list, with null holes
    std::vector<Ref<Object>> destroyQueue_;
    std::vector<std::unique_ptr<Object>> graveyard_;
    int scopeDepth_ = 0;
    uint64_t fixedSteps_ = 0;  // fixed update passes run so far
    uint64_t layoutRevision_ = 1;
    uint64_t transformStamps_ = 0;  // the newest change stamp of a transform (Transform.h)
    RunContext* run_ = nullptr;
};

// ---- free functions ----
// On the bound run's world (NotBound without one).
World& BoundWorld();
GameObject* Find(std::string_view nameOrPath);
// Into the parent's world, else the bound run's.
GameObject* Instantiate(const GameObject* source, GameObject* parent = nullptr, bool keepWorld = false);
// Copies the component's object; returns the copy's matching component.
template <class T, class = std::enable_if_t<std::is_base_of_v<Component, T>>>
T* Instantiate(const T* component, GameObject* parent = nullptr, bool keepWorld = false) {
    World& w = parent && parent->world() ? *parent->world() : BoundWorld();
    return w.Instantiate(component, parent, keepWorld);
}
// On the target's own world.
void Destroy(Object* target);
void DestroyImmediate(Object* target);
void DontDestroyOnLoad(Object* target);
template <class T>
T* FindFirstComponent(bool includeInactive = false) {
    return BoundWorld().FindFirstComponent<T>(includeInactive);
}
template <class T>
size_t CountComponents(bool includeInactive = false) {
    return BoundWorld().CountComponents<T>(includeInactive);
}

// ---- template definitions ----

template <class T>
T* World::Instantiate(const T* component, GameObject* parent, bool keepWorld) {
    if (!component || !component->gameObject()) return nullptr;
    // Found through the copy map: a component whose copy was refused shifts the indices.
    Ref<Component> found;
    if (!InstantiateImpl(component->gameObject(), parent, keepWorld, nullptr, nullptr, component, &found))
        return nullptr;
    return dynamic_cast<T*>(found.Get());
}

namespace detail {
// A number per queried type, for the world's cache of which lists hold it.
size_t NextTypeQueryId();
template <class T>
size_t TypeQueryId() {
    static const size_t id = NextTypeQueryId();
    return id;
}
template <class T>
bool IsA(const Component* c) {
    return dynamic_cast<const T*>(c) != nullptr;
}
// Only called on components that IsA<T> said yes to.
template <class T>
T* As(Component* c) {
    if constexpr (requires { static_cast<T*>(c); }) return static_cast<T*>(c);
    else return dynamic_cast<T*>(c);
}
}  // namespace detail

template <class T>
std::vector<T*> World::FindComponents(bool includeInactive) const {
    std::vector<Component*> found;
    CollectOfType(detail::TypeQueryId<T>(), &detail::IsA<T>, includeInactive, found);
    std::vector<T*> out;
    out.reserve(found.size());
    for (Component* c : found) out.push_back(detail::As<T>(c));
    return out;
}

template <class T>
T* World::FindFirstComponent(bool includeInactive) const {
    Component* c = FirstOfType(detail::TypeQueryId<T>(), &detail::IsA<T>, includeInactive);
    return c ? detail::As<T>(c) : nullptr;
}

template <class T>
size_t World::CountComponents(bool includeInactive) const {
    return CountOfType(detail::TypeQueryId<T>(), &detail::IsA<T>, includeInactive);
}

}  // namespace engine
