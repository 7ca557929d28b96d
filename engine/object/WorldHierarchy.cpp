// The hierarchy: scenes, objects joining and leaving them, the name index, the
// keys of hierarchy order, and copies of objects entering it.
#include "engine/object/World.h"

#include <algorithm>
#include <unordered_map>

#include "engine/util/Log.h"

namespace engine {

namespace {
// Turns references met while copying fields: an object in the map becomes its copy, and one
// outside it is returned as it is. A child's reference to its own root therefore lands on the new
// root, while a reference to some other object in the scene stays shared.
class MapContext : public CloneContext {
public:
    explicit MapContext(const std::unordered_map<const Object*, Object*>& m) : map_(m) {}
    Object* Map(Object* source) const override {
        auto it = map_.find(source);
        return it == map_.end() ? source : it->second;
    }

private:
    // Held by reference, so the map must outlive the context; CopyFields keeps both within one
    // call.
    const std::unordered_map<const Object*, Object*>& map_;
};
}  // namespace

// ---- membership ----

void World::IndexAdd(GameObject* o) {
    auto it = names_.find(std::string_view(o->name_));
    if (it == names_.end()) it = names_.emplace(o->name_, std::vector<GameObject*>{}).first;
    // The slot is the object's position in the vector for its name. IndexRemove uses it to find
    // the entry without a search, and -1 marks an object that is not indexed.
    o->nameSlot_ = static_cast<int32_t>(it->second.size());
    it->second.push_back(o);
}

// Removes by moving the last entry into the freed slot: taking A out of [A, B, C] leaves [C, B]
// with C's slot now 0. Objects of the same name therefore keep no fixed order here.
void World::IndexRemove(GameObject* o) {
    if (o->nameSlot_ < 0) return;
    auto it = names_.find(std::string_view(o->name_));
    if (it == names_.end()) return;
    auto& v = it->second;
    const auto slot = static_cast<size_t>(o->nameSlot_);
    if (slot < v.size() && v[slot] == o) {
        GameObject* last = v.back();
        v[slot] = last;
        // When o is itself the last entry this writes to o, so its slot must be reset to -1 after
        // this block and not before.
        last->nameSlot_ = static_cast<int32_t>(slot);
        v.pop_back();
        if (v.empty()) names_.erase(it);
    }
    o->nameSlot_ = -1;
}

// The index is keyed by name, so the entry has to come out under the old name before the name
// changes. An object that is not indexed just takes the new name.
void World::Rename(GameObject* o, std::string name) {
    const bool indexed = o->nameSlot_ >= 0;
    if (indexed) IndexRemove(o);
    o->name_ = std::move(name);
    if (indexed) IndexAdd(o);
}

// Leaving a scene undoes the index, count and type list entries, and entering one makes them. A
// move from one scene to another changes the scene pointer alone, because those records cover the
// world as a whole. No activity flags change and no hooks run.
void World::EnterScene(GameObject* o, Scene* scene) {
    if (o->scene_ && !scene) {
        IndexRemove(o);
        --objectCount_;
        for (auto& c : o->components_) ListRemove(c.get());
    } else if (!o->scene_ && scene) {
        IndexAdd(o);
        ++objectCount_;
        ListsAdd(o);
    }
    o->scene_ = scene;
    for (auto& c : o->children_) EnterScene(c.get(), scene);
}

// Hands ownership of the subtree to the caller. It clears the parent but leaves scene_, the index
// and the count as they were, so the caller must settle those: DontDestroyOnLoad through
// EnterScene, DestroyObjectNow by hand.
std::unique_ptr<GameObject> World::Detach(GameObject* o) {
    if (!o->parent_ && !o->scene_) return nullptr;  // a detached root is owned elsewhere
    NoteLayoutChange();
    auto& list = o->parent_ ? o->parent_->children_ : o->scene_->roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == o) {
            auto self = std::move(list[i]);
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            o->parent_ = nullptr;
            return self;
        }
    return nullptr;
}

// Takes ownership and places the subtree under the parent, or among the scene's roots when there
// is no parent; the scene argument is then required. Under a parent, the parent's own scene is
// used and the argument is ignored.
void World::Attach(std::unique_ptr<GameObject> o, GameObject* parent, Scene* scene, int index) {
    GameObject* raw = o.get();
    auto& list = parent ? parent->children_ : scene->roots_;
    NoteLayoutChange();
    raw->parent_ = parent;
    // The final position, which Reorder needs. With three siblings, index 1 gives 1, while -1 or 7
    // appends and gives 3.
    size_t at = list.size();
    if (index < 0 || static_cast<size_t>(index) >= list.size()) list.push_back(std::move(o));
    else list.insert(list.begin() + (at = static_cast<size_t>(index)), std::move(o));
    EnterScene(raw, parent ? parent->scene_ : scene);
    // Comes after the insertion and EnterScene, because the new keys are worked out from the
    // neighbours in the list and from the scene, and a relabel relies on the updated object count.
    Reorder(raw, at);
    // Made under an object being destroyed now: it never wakes and ends with it.
    if (parent && parent->destroying_) raw->ForEachInTree([](GameObject* g) { return g->destroying_ = true; });
}

// The first scene made while none is active becomes the active one. Names are not checked for
// duplicates; FindScene returns the earliest match.
Scene* World::CreateScene(std::string name) {
    auto s = std::make_unique<Scene>();
    s->world_ = this;
    s->name_ = std::move(name);
    Scene* raw = s.get();
    scenes_.push_back(std::move(s));
    if (!active_) active_ = raw;
    return raw;
}

Scene* World::FindScene(std::string_view name) const {
    for (auto& s : scenes_)
        if (s->name_ == name) return s.get();
    return nullptr;
}

// Null and the survivors' scene are ignored, so the previous choice stays. New objects without a
// parent go to the active scene.
void World::SetActiveScene(Scene* scene) {
    if (scene && scene != survivors_.get()) active_ = scene;
}

void World::UnloadScene(Scene* scene) {
    if (!scene) return;
    if (scene == survivors_.get()) {
        Log::Error("The scene of objects that survive scene loads cannot be unloaded");
        return;
    }
    // Keeps destroyed objects in memory until the outermost scope ends, so the raw pointers
    // collected below can still be read after one root's hook has destroyed another.
    Scope scope(this);
    // Destroy hooks may add new roots to this scene, so each round takes a fresh list. The limit
    // of 16 ends the loop if hooks keep adding more.
    for (int round = 0; round < 16 && !scene->roots_.empty(); ++round) {
        std::vector<GameObject*> roots;
        for (auto& r : scene->roots_) roots.push_back(r.get());
        for (GameObject* r : roots)
            if (!r->destroying_) DestroyObjectNow(r);
    }
    scene->loaded_ = false;
    for (size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i].get() == scene) {
            // The scene object is moved aside and not freed here, so the pointer is still valid
            // for the comparison with active_ below.
            unloaded_.push_back(std::move(scenes_[i]));
            scenes_.erase(scenes_.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    // Falls back to the earliest remaining scene. With none left active_ is null, and the next
    // object made without a parent creates "Untitled".
    if (active_ == scene) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
}

// Attaches all the roots before any hook runs, so an Awake in the first root can already find the
// last one. Activation is then one batch, sorted across all of them.
void World::AddRoots(Scene* scene, std::vector<std::unique_ptr<GameObject>> roots) {
    if (!scene) return;
    Scope scope(this);
    std::vector<GameObject*> raws;
    for (auto& r : roots) {
        raws.push_back(r.get());
        Attach(std::move(r), nullptr, scene);
    }
    std::vector<GameObject*> active;
    for (GameObject* r : raws) MarkActivity(r, true, active);
    ActivateObjects(active);
}

// Sets the flag through the whole subtree without stopping early, unlike Recompute, since flags of
// a new tree can't be relied on yet. Active objects are listed parents first; no hooks run here.
void World::MarkActivity(GameObject* o, bool parentActive, std::vector<GameObject*>& active) {
    o->activeInHierarchy_ = parentActive && o->activeSelf_;
    if (o->activeInHierarchy_) active.push_back(o);
    for (auto& c : o->children_) MarkActivity(c.get(), o->activeInHierarchy_, active);
}

void World::DontDestroyOnLoad(Object* target) {
    GameObject* g = dynamic_cast<GameObject*>(target);
    if (!g)
        if (auto* c = dynamic_cast<Component*>(target)) g = c->owner_;
    if (!g || !g->Alive() || !g->scene_) return;
    if (g->parent_) {
        Log::Warning("DontDestroyOnLoad only works for root objects or components on root objects", g->ToString());
        return;
    }
    if (g->scene_ == survivors_.get()) return;
    // Detach leaves scene_ set, so EnterScene sees a move between scenes and the object stays
    // indexed and counted throughout.
    auto self = Detach(g);
    if (!self) return;
    survivors_->roots_.push_back(std::move(self));
    EnterScene(g, survivors_.get());
    // The survivors come after the other scenes in hierarchy order, so the subtree needs new keys
    // even though its inner order is unchanged.
    Reorder(g, survivors_->roots_.size() - 1);
}

// ---- objects ----

GameObject* World::CreateObject(std::string name, GameObject* parent, bool rect) {
    Scope scope(this);
    std::unique_ptr<GameObject> o(new GameObject(std::move(name)));
    // Done before Attach, which is where the object's components enter the lists by type.
    if (rect) o->ReplaceTransformWithRect();
    GameObject* raw = o.get();
    if (parent) {
        raw->activeInHierarchy_ = parent->activeInHierarchy_;
        Attach(std::move(o), parent, parent->scene_);
    } else {
        if (!active_) active_ = CreateScene("Untitled");
        Attach(std::move(o), nullptr, active_);
    }
    return raw;
}

// The result has no parent and no scene, so it is not indexed, has no place in hierarchy order,
// and Destroy refuses it as a template. It becomes live through AddRoots or Attach.
std::unique_ptr<GameObject> World::CreateDetached(std::string name, bool rect) {
    std::unique_ptr<GameObject> o(new GameObject(std::move(name)));
    if (rect) o->ReplaceTransformWithRect();
    return o;
}

// Joins two trees that are both outside any scene. On refusal the child is freed with the
// parameter, so the caller does not get it back.
GameObject* World::AttachDetached(GameObject* parent, std::unique_ptr<GameObject> child) {
    if (!parent || !child || parent->scene_ || child->scene_ || child->parent_) return nullptr;
    GameObject* raw = child.get();
    raw->parent_ = parent;
    parent->children_.push_back(std::move(child));
    // The list is discarded: only the flags are wanted, since hooks wait until the tree enters a
    // scene.
    std::vector<GameObject*> active;
    MarkActivity(raw, parent->activeInHierarchy_, active);
    return raw;
}

// Builds the objects and components but copies no field values. It records source and copy in
// pairs and map, so that CopyFields can run once the map is complete and resolve references to
// objects cloned later in the walk.
std::unique_ptr<GameObject> World::CloneTree(const GameObject* src, std::vector<std::pair<Component*, Component*>>& pairs,
                                             std::unordered_map<const Object*, Object*>& map) {
    std::unique_ptr<GameObject> o(new GameObject(src->name_));
    if (src->transform_->isRect()) o->ReplaceTransformWithRect();
    // The transform's values travel with the components' fields, by declaration.
    pairs.emplace_back(src->transform_, o->transform_);
    o->tag_ = src->tag_;
    o->layer_ = src->layer_;
    o->activeSelf_ = src->activeSelf_;
    // Provisional, as if the parent were active; InstantiateImpl sets the real value through
    // MarkActivity.
    o->activeInHierarchy_ = src->activeSelf_;
    map[src] = o.get();
    map[src->transform_] = o->transform_;
    // Starts at 1 because the transform in slot 0 was already made with the object and paired
    // above.
    for (size_t i = 1; i < src->components_.size(); ++i) {
        Component* s = src->components_[i].get();
        // Left out when going on its own; a source that is dying whole copies whole.
        if (s->destroying_ && !src->destroying_) continue;
        if (!s->type_->create) {
            Log::Error("Component " + s->type_->name + " cannot be copied (no default constructor)", s->ToString());
            continue;
        }
        // A constructor may refuse the copy (a singleton that already lives).
        std::unique_ptr<Component> c;
        if (!Guard(s, "Constructor", [&] { c = s->type_->create(); }) || !c) continue;
        // Owner, type and enabled state are set before OnConstructed so that it can read them. If
        // it throws, the component is dropped before it reaches the map, and copied references to
        // it keep pointing at the source's component.
        c->owner_ = o.get();
        c->type_ = s->type_;
        c->enabled_ = s->enabled_;
        Component* made = c.get();
        if (!Guard(made, "OnConstructed", [made] { made->OnConstructed(); })) continue;
        map[s] = c.get();
        pairs.emplace_back(s, c.get());
        c->seq_ = o->nextComponentSeq_++;
        o->components_.push_back(std::move(c));
    }
    for (const auto& child : src->children_) {
        if (child->destroying_ && !src->destroying_) continue;
        auto copy = CloneTree(child.get(), pairs, map);
        copy->parent_ = o.get();
        o->children_.push_back(std::move(copy));
    }
    return o;
}

namespace {
void CopyFields(const std::vector<std::pair<Component*, Component*>>& pairs,
                const std::unordered_map<const Object*, Object*>& map) {
    MapContext ctx(map);
    for (auto [s, d] : pairs)
        for (const auto& f : s->type().schema.fields())
            f.clone(static_cast<const void*>(static_cast<const Component*>(s)),
                    static_cast<void*>(static_cast<Component*>(d)), ctx);
}
}  // namespace

// Unlike InstantiateImpl, this keeps the source's name and leaves the copy outside any scene, so
// no Awake or OnEnable runs.
std::unique_ptr<GameObject> World::CloneDetached(const GameObject* source) {
    if (!source || !source->Alive()) return nullptr;
    std::vector<std::pair<Component*, Component*>> pairs;
    std::unordered_map<const Object*, Object*> map;
    auto copy = CloneTree(source, pairs, map);
    CopyFields(pairs, map);
    return copy;
}

GameObject* World::InstantiateImpl(const GameObject* source, GameObject* parent, bool keepWorld,
                                   const Vector3* position, const Quaternion* rotation, const Component* want,
                                   Ref<Component>* found) {
    if (!source || !source->Alive()) {
        Log::Error("The object to instantiate is null");
        return nullptr;
    }
    // The order below matters: fields are copied, then the tree is placed and positioned, and only
    // then activated, so Awake sees final values, parent and position.
    Scope scope(this);
    const Vector3 wp = source->transform_->position();
    const Quaternion wr = source->transform_->rotation();
    const Vector3 ws = source->transform_->lossyScale();

    std::vector<std::pair<Component*, Component*>> pairs;
    std::unordered_map<const Object*, Object*> map;
    std::unique_ptr<GameObject> copy = CloneTree(source, pairs, map);
    CopyFields(pairs, map);
    if (want && found)
        if (auto it = map.find(want); it != map.end()) *found = dynamic_cast<Component*>(it->second);
    // Set before Attach, so the index files the object under its final name.
    copy->name_ = source->name_ + "(Clone)";
    GameObject* raw = copy.get();

    if (parent) {
        Attach(std::move(copy), parent, parent->scene_);
    } else {
        if (!active_) active_ = CreateScene("Untitled");
        Attach(std::move(copy), nullptr, active_);
    }
    Transform* t = raw->transform_;
    // A given position or rotation is in world space and takes precedence over keepWorld. With
    // neither, the copy keeps the source's local values under its new parent.
    if (position || rotation) {
        if (position) t->SetPosition(*position);
        if (rotation) t->SetRotation(*rotation);
    } else if (keepWorld) {
        t->SetPosition(wp);
        t->SetRotation(wr);
        const Vector3 ps = parent ? parent->transform_->lossyScale() : Vector3::one();
        // World scale 6 under a parent of scale 2 gives local scale 3. An axis where the parent's
        // scale is 0 gets 0 instead of a division by zero.
        t->SetLocalScale({ps.x != 0 ? ws.x / ps.x : 0, ps.y != 0 ? ws.y / ps.y : 0, ps.z != 0 ? ws.z / ps.z : 0});
    }

    std::vector<GameObject*> active;
    MarkActivity(raw, parent ? parent->activeInHierarchy_ : true, active);
    // A copy placed under a detached parent has no scene; its flags are set but its hooks wait.
    if (raw->scene_ && !active.empty()) ActivateObjects(active);
    return raw;
}

GameObject* World::Instantiate(const GameObject* source, GameObject* parent, bool keepWorld) {
    return InstantiateImpl(source, parent, keepWorld, nullptr, nullptr);
}

GameObject* World::Instantiate(const GameObject* source, Vector3 position, Quaternion rotation, GameObject* parent) {
    return InstantiateImpl(source, parent, false, &position, &rotation);
}

// ---- hierarchy order ----

namespace {
// The last object of the subtree in hierarchy order, and so the one with its highest key.
GameObject* LastInTree(GameObject* o) {
    while (o->childCount() > 0) o = o->GetChild(o->childCount() - 1);
    return o;
}
constexpr uint64_t kNoKey = ~uint64_t{0};
constexpr uint64_t kSpacing = uint64_t{1} << 40;  // between neighbours when keys are dealt again
}  // namespace

size_t World::SceneIndex(const Scene* s) const {
    for (size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i].get() == s) return i;
    return scenes_.size();  // the survivors
}

// Finds the key just before position index: the end of the previous sibling's subtree, else the
// parent, else the end of the nearest earlier scene that has roots, else 0.
uint64_t World::KeyBefore(const GameObject* o, size_t index) const {
    const auto& list = o->parent_ ? o->parent_->children_ : o->scene_->roots_;
    if (index > 0) return LastInTree(list[index - 1].get())->order_;
    if (o->parent_) return o->parent_->order_;
    for (size_t i = SceneIndex(o->scene_); i-- > 0;)
        if (Scene* s = SceneAt(i); s && !s->roots_.empty()) return LastInTree(s->roots_.back().get())->order_;
    return 0;
}

uint64_t World::KeyAfter(const GameObject* o, size_t index) const {
    {
        const auto& list = o->parent_ ? o->parent_->children_ : o->scene_->roots_;
        if (index + 1 < list.size()) return list[index + 1]->order_;
    }
    // Past the end of its siblings: the next sibling of the nearest ancestor that has one.
    for (const GameObject* a = o->parent_; a; a = a->parent_) {
        const auto& list = a->parent_ ? a->parent_->children_ : a->scene_->roots_;
        // Siblings are sorted by key, so the ancestor is found by binary search on its own. The
        // search starts at o's parent, so the outdated key of o itself is never used.
        auto it = std::lower_bound(list.begin(), list.end(), a->order_,
                                   [](const std::unique_ptr<GameObject>& g, uint64_t k) { return g->order_ < k; });
        if (it != list.end() && ++it != list.end()) return (*it)->order_;
    }
    for (size_t i = SceneIndex(o->scene_) + 1; i <= scenes_.size(); ++i)
        if (Scene* s = SceneAt(i); s && !s->roots_.empty()) return s->roots_.front()->order_;
    return kNoKey;
}

// Gives the subtree keys that fit between its neighbours, leaving other objects alone when the gap
// is wide enough. Must run after the subtree is in its list.
void World::Reorder(GameObject* o, size_t index) {
    if (!o->scene_ || o->scene_->world_ != this) return;
    std::vector<GameObject*> tree;
    o->ForEachInTree([&](GameObject* g) {
        tree.push_back(g);
        return true;
    });
    const uint64_t lo = KeyBefore(o, index), hi = KeyAfter(o, index);
    const uint64_t n = tree.size();
    // Needs room for n distinct keys strictly between the two. With lo 100, hi 110 and four
    // objects the step is 2, giving 102 to 108; with hi 104 there is no room and everything is
    // relabelled. Testing hi > lo first keeps the unsigned subtraction from wrapping.
    if (hi > lo && hi - lo > n) {
        uint64_t step = std::min(kSpacing, (hi - lo) / (n + 1));
        // Appended last among its siblings: later appends come after it, so take
        // little of the gap.
        const auto& list = o->parent_ ? o->parent_->children_ : o->scene_->roots_;
        // For one object between 1000 and 2000 the step drops from 500 to 62, so it gets 1062 and
        // most of the gap is left for the next append.
        if (index + 1 == list.size() && hi != kNoKey && step / 8 > 0) step /= 8;
        for (uint64_t j = 0; j < n; ++j) tree[j]->order_ = lo + step * (j + 1);
    } else {
        // Relabelling keeps the relative order of all other objects, so only the moved subtree's
        // entries in the sorted lists are out of place.
        Relabel();
    }
    // Its components leave their places in the lists by type; a query places them again.
    for (GameObject* g : tree)
        for (auto& c : g->components_) {
            if (c->typeSlot_ < 0) continue;
            TypeList& l = typeLists_[c->type_->id];
            const auto slot = static_cast<size_t>(c->typeSlot_);
            if (slot >= l.sorted) continue;
            // Leaves a hole so other components' slots stay valid, then appends to the unsorted
            // tail. Moving a in a fully sorted [a, b, c] gives [null, b, c, a] with a in slot 3.
            l.items[slot] = nullptr;
            ++l.holes;
            c->typeSlot_ = static_cast<int32_t>(l.items.size());
            l.items.push_back(c.get());
        }
}

void World::Relabel() {
    // The cap keeps the last key below kNoKey. It takes effect only at around 16.7 million objects
    // (2^64 / 2^40); below that, kSpacing is used.
    const uint64_t spacing = std::min(kSpacing, kNoKey / (objectCount_ + 2));
    uint64_t key = 0;
    for (size_t i = 0; i <= scenes_.size(); ++i)
        for (auto& r : SceneAt(i)->roots_)
            r->ForEachInTree([&](GameObject* g) {
                g->order_ = key += spacing;
                return true;
            });
}

}  // namespace engine
