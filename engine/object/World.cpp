#include "engine/object/World.h"

#include <algorithm>
#include <atomic>
#include <exception>

#include "engine/util/Log.h"
#include "engine/util/RunContext.h"

namespace engine {

namespace {
class MapContext : public CloneContext {
public:
    explicit MapContext(const std::unordered_map<const Object*, Object*>& m) : map_(m) {}
    Object* Map(Object* source) const override {
        auto it = map_.find(source);
        return it == map_.end() ? source : it->second;
    }

private:
    const std::unordered_map<const Object*, Object*>& map_;
};

void SortByOrder(std::vector<Component*>& list) {
    std::stable_sort(list.begin(), list.end(), [](const Component* a, const Component* b) {
        return a->type().executionOrder < b->type().executionOrder;
    });
}
}  // namespace

const char* HookName(Hook h) {
    switch (h) {
        case Hook::Awake: return "Awake";
        case Hook::OnEnable: return "OnEnable";
        case Hook::Start: return "Start";
        case Hook::FixedUpdate: return "FixedUpdate";
        case Hook::Update: return "Update";
        case Hook::LateUpdate: return "LateUpdate";
        case Hook::OnDisable: return "OnDisable";
        case Hook::OnDestroy: return "OnDestroy";
    }
    return "?";
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (const auto& r : roots_) out.push_back(r.get());
    return out;
}

// ---- construction ----

World::World() {
    auto s = std::make_unique<Scene>();
    s->world_ = this;
    s->name_ = "Untitled";
    active_ = s.get();
    scenes_.push_back(std::move(s));
    survivors_ = std::make_unique<Scene>();
    survivors_->world_ = this;
    survivors_->name_ = "DontDestroyOnLoad";
}

World::~World() {
    Teardown();
    graveyard_.clear();
}

World::Scope::Scope(World* w) : w_(w) {
    if (w_) ++w_->scopeDepth_;
}

World::Scope::~Scope() {
    if (!w_) return;
    if (--w_->scopeDepth_ == 0 && !w_->graveyard_.empty()) {
        auto dead = std::move(w_->graveyard_);
        w_->graveyard_.clear();
        ++w_->scopeDepth_;
        dead.clear();
        --w_->scopeDepth_;
    }
}

void World::Release(std::unique_ptr<Object> o) {
    if (scopeDepth_ == 0) o.reset();
    else graveyard_.push_back(std::move(o));
}

void World::Teardown() {
    Scope scope(this);
    for (int round = 0; round < 16; ++round) {
        std::vector<GameObject*> roots;
        for (auto& s : scenes_)
            for (auto& r : s->roots_) roots.push_back(r.get());
        for (auto& r : survivors_->roots_) roots.push_back(r.get());
        if (roots.empty()) break;
        for (GameObject* r : roots)
            if (r->Alive() && !r->destroying_) DestroyObjectNow(r);
    }
    destroyQueue_.clear();
    pending_.clear();
    buckets_.clear();
    typeLists_.clear();
    presentTypes_.clear();
    queries_.clear();
}

// ---- hooks ----

bool World::Guard(const Object* context, std::string_view what, const std::function<void()>& fn) {
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        const std::string ctx = context ? context->ToString() : std::string();
        Log::Error(std::string(what) + (ctx.empty() ? "" : " of " + ctx) + " threw: " + e.what(), ctx);
    } catch (...) {
        const std::string ctx = context ? context->ToString() : std::string();
        Log::Error(std::string(what) + (ctx.empty() ? "" : " of " + ctx) + " threw an unknown exception", ctx);
    }
    return false;
}

void World::CallHook(Component* c, Hook hook) {
    try {
        switch (hook) {
            case Hook::Awake: c->Awake(); break;
            case Hook::OnEnable: c->OnEnable(); break;
            case Hook::Start: c->Start(); break;
            case Hook::FixedUpdate: c->FixedUpdate(); break;
            case Hook::Update: c->Update(); break;
            case Hook::LateUpdate: c->LateUpdate(); break;
            case Hook::OnDisable: c->OnDisable(); break;
            case Hook::OnDestroy: c->OnDestroy(); break;
        }
    } catch (const std::exception& e) {
        const std::string ctx = c->ToString();
        Log::Error(std::string(HookName(hook)) + " of " + ctx + " threw: " + e.what(), ctx);
    } catch (...) {
        const std::string ctx = c->ToString();
        Log::Error(std::string(HookName(hook)) + " of " + ctx + " threw an unknown exception", ctx);
    }
}

// ---- activity ----

void World::Recompute(GameObject* o, bool parentActive, std::vector<GameObject*>& on, std::vector<GameObject*>& off) {
    const bool now = parentActive && o->activeSelf_;
    if (now == o->activeInHierarchy_) return;  // the subtree below is unchanged too
    o->activeInHierarchy_ = now;
    (now ? on : off).push_back(o);
    for (auto& c : o->children_) Recompute(c.get(), now, on, off);
}

void World::ActivateObjects(const std::vector<GameObject*>& objects) {
    Scope scope(this);
    std::vector<Component*> list;
    for (GameObject* o : objects)
        for (auto& c : o->components_)
            if (c.get() != o->transform_) list.push_back(c.get());
    SortByOrder(list);
    for (Component* c : list) {
        GameObject* o = c->owner_;
        if (c->destroying_ || o->destroying_ || !o->activeInHierarchy_ || !o->scene_) continue;
        if (!c->awoken_) {
            c->awoken_ = true;
            CallHook(c, Hook::Awake);
            if (c->destroying_ || o->destroying_ || !o->activeInHierarchy_) continue;
        }
        if (c->enabled_ && !c->activeEnabled_) EnableComponent(c);
    }
}

void World::DeactivateObjects(const std::vector<GameObject*>& objects) {
    Scope scope(this);
    std::vector<Component*> list;
    for (GameObject* o : objects)
        for (auto& c : o->components_) {
            ++c->deactivations_;
            if (c->activeEnabled_) list.push_back(c.get());
        }
    SortByOrder(list);
    for (Component* c : list)
        if (c->activeEnabled_ && !c->owner_->activeInHierarchy_) DisableComponent(c);
}

void World::AwakeAndEnable(Component* c) {
    Scope scope(this);
    GameObject* o = c->owner_;
    if (!c->awoken_) {
        c->awoken_ = true;
        CallHook(c, Hook::Awake);
    }
    if (c->destroying_ || o->destroying_ || !o->activeInHierarchy_ || !o->scene_) return;
    if (c->enabled_ && !c->activeEnabled_) EnableComponent(c);
}

void World::EnableComponent(Component* c) {
    c->activeEnabled_ = true;
    if (c->type_->hooks && c->bucketIndex_ < 0) {
        Bucket& b = buckets_[c->type_->executionOrder];
        c->bucketIndex_ = static_cast<int32_t>(b.items.size());
        b.items.push_back(c);
    }
    if (!c->started_ && !c->pendingStart_) {
        c->pendingStart_ = true;
        c->pendingIndex_ = static_cast<int32_t>(pending_.size());
        pending_.push_back(c);
    }
    CallHook(c, Hook::OnEnable);
}

void World::DisableComponent(Component* c) {
    if (!c->activeEnabled_) return;
    c->activeEnabled_ = false;
    RemoveFromBucket(c);
    CallHook(c, Hook::OnDisable);
}

void World::RemoveFromBucket(Component* c) {
    if (c->bucketIndex_ < 0) return;
    Bucket& b = buckets_[c->type_->executionOrder];
    b.items[static_cast<size_t>(c->bucketIndex_)] = nullptr;
    ++b.holes;
    c->bucketIndex_ = -1;
}

void World::RemoveFromPending(Component* c) {
    if (c->pendingIndex_ >= 0 && static_cast<size_t>(c->pendingIndex_) < pending_.size() &&
        pending_[static_cast<size_t>(c->pendingIndex_)] == c)
        pending_[static_cast<size_t>(c->pendingIndex_)] = nullptr;
    c->pendingIndex_ = -1;
    c->pendingStart_ = false;
}

void World::CompactBuckets() {
    for (auto& [order, b] : buckets_) {
        if (b.holes == 0) continue;
        std::vector<Component*> kept;
        kept.reserve(b.items.size() - b.holes);
        for (Component* c : b.items) {
            if (!c) continue;
            c->bucketIndex_ = static_cast<int32_t>(kept.size());
            kept.push_back(c);
        }
        b.items = std::move(kept);
        b.holes = 0;
    }
}

// ---- passes ----

void World::RunStartPass() {
    Scope scope(this);
    std::vector<Component*> list;
    list.reserve(pending_.size());
    for (Component* c : pending_)
        if (c) {
            c->pendingIndex_ = -1;
            list.push_back(c);
        }
    pending_.clear();
    SortByOrder(list);
    for (Component* c : list) {
        if (!c->pendingStart_) continue;  // dropped meanwhile (destroyed)
        c->pendingStart_ = false;
        if (c->destroying_ || !c->activeEnabled_ || c->started_) continue;
        c->started_ = true;
        CallHook(c, Hook::Start);
    }
}

// The one per-frame pass: each started component whose type declares the hook,
// by execution order then activation order, at most once per frame or step
// (`last` remembers it, so one moved within the lists is not called twice).
void World::RunPass(Hook hook, uint8_t bit, uint64_t Component::*last, uint64_t stamp) {
    Scope scope(this);
    for (auto& [order, b] : buckets_) {
        for (size_t i = 0; i < b.items.size(); ++i) {
            Component* c = b.items[i];
            if (!c || !(c->type_->hooks & bit) || !c->started_ || c->*last == stamp) continue;
            c->*last = stamp;
            CallHook(c, hook);
        }
    }
}

void World::RunUpdatePass(uint64_t frame) {
    RunPass(Hook::Update, ComponentType::kHookUpdate, &Component::lastUpdateFrame_, frame);
}

void World::RunLateUpdatePass(uint64_t frame) {
    RunPass(Hook::LateUpdate, ComponentType::kHookLate, &Component::lastLateFrame_, frame);
}

void World::RunFixedUpdatePass() {
    RunPass(Hook::FixedUpdate, ComponentType::kHookFixed, &Component::lastFixedStep_, ++fixedSteps_);
}

namespace {
template <class F>
void SendToActive(World& w, F call) {
    std::vector<Component*> list;
    w.ForEachObject(
        [&](GameObject* o) {
            for (size_t i = 1; i < o->componentCount(); ++i)
                if (o->GetComponentAt(i)->isActiveAndEnabled()) list.push_back(o->GetComponentAt(i));
            return true;
        },
        false);
    SortByOrder(list);
    std::vector<Ref<Component>> refs(list.begin(), list.end());
    for (auto& r : refs)
        if (Component* c = r.Get(); c && c->isActiveAndEnabled()) call(c);
}
}  // namespace

void World::SendFocus(bool hasFocus) {
    Scope scope(this);
    SendToActive(*this, [&](Component* c) { Guard(c, "OnApplicationFocus", [&] { c->OnApplicationFocus(hasFocus); }); });
}

void World::SendPause(bool paused) {
    Scope scope(this);
    SendToActive(*this, [&](Component* c) { Guard(c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); }); });
}

void World::SendQuit() {
    Scope scope(this);
    SendToActive(*this, [&](Component* c) { Guard(c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); }); });
}

// ---- destroy ----

void World::Destroy(Object* target) {
    if (!target || !target->Alive()) return;
    if (auto* g = dynamic_cast<GameObject*>(target)) {
        if (g->pendingDestroy_ || g->destroying_) return;
        if (!g->scene_ && !g->parent_) {
            Log::Error("Destroying a template is not permitted", g->ToString());
            return;
        }
        g->pendingDestroy_ = true;
    } else if (auto* c = dynamic_cast<Component*>(target)) {
        if (c->pendingDestroy_ || c->destroying_) return;
        if (c->owner_ && c == c->owner_->transform_) {
            Log::Error("A Transform cannot be destroyed; destroy its object instead", c->ToString());
            return;
        }
        c->pendingDestroy_ = true;
    }
    destroyQueue_.emplace_back(target);
}

void World::DestroyImmediate(Object* target) {
    if (!target || !target->Alive()) return;
    Scope scope(this);
    if (auto* g = dynamic_cast<GameObject*>(target)) {
        if (!g->scene_ && !g->parent_) {
            Log::Error("Destroying a template is not permitted", g->ToString());
            return;
        }
        DestroyObjectNow(g);
    } else if (auto* c = dynamic_cast<Component*>(target)) {
        DestroyComponentNow(c);
    }
}

void World::DestroyChildren(GameObject* parent, bool immediate) {
    if (!parent) return;
    Scope scope(this);
    std::vector<GameObject*> kids;
    for (auto& c : parent->children_) kids.push_back(c.get());
    for (GameObject* k : kids) {
        if (immediate) DestroyImmediate(k);
        else Destroy(k);
    }
}

void World::FlushDestroys() {
    Scope scope(this);
    for (int round = 0; round < 64 && !destroyQueue_.empty(); ++round) {
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& r : queue) {
            Object* o = r.Get();
            if (!o) continue;
            if (auto* g = dynamic_cast<GameObject*>(o)) DestroyObjectNow(g);
            else if (auto* c = dynamic_cast<Component*>(o)) DestroyComponentNow(c);
        }
    }
    CompactBuckets();
}

namespace {
void CollectTree(GameObject* o, std::vector<GameObject*>& out) {
    out.push_back(o);
    for (size_t i = 0; i < o->childCount(); ++i) CollectTree(o->GetChild(i), out);
}
}  // namespace

void World::DestroyObjectNow(GameObject* o) {
    if (o->destroying_) return;
    Scope scope(this);
    NoteLayoutChange();
    std::vector<GameObject*> tree;
    CollectTree(o, tree);
    for (GameObject* g : tree) g->destroying_ = true;

    if (o->scene_) {
        std::vector<Component*> enabled;
        for (GameObject* g : tree)
            for (auto& c : g->components_) {
                ++c->deactivations_;
                if (c->activeEnabled_) enabled.push_back(c.get());
            }
        SortByOrder(enabled);
        for (Component* c : enabled) DisableComponent(c);
        std::vector<Component*> woke;
        for (GameObject* g : tree)
            for (auto& c : g->components_)
                if (c->awoken_ && !c->destroying_) woke.push_back(c.get());
        for (Component* c : woke)
            if (!c->destroying_) {
                c->destroying_ = true;  // its own destroy hook runs once
                CallHook(c, Hook::OnDestroy);
            }
        // Anything a destroy hook enabled again goes quietly.
        for (GameObject* g : tree)
            for (auto& c : g->components_)
                if (c->activeEnabled_) {
                    c->activeEnabled_ = false;
                    RemoveFromBucket(c.get());
                }
    }

    // The lives end now; memory goes at the outermost scope.
    std::vector<GameObject*> now;
    CollectTree(o, now);
    for (GameObject* g : now) {
        if (g->scene_) {
            IndexRemove(g);
            --objectCount_;
        }
        for (auto& c : g->components_) {
            RemoveFromBucket(c.get());
            RemoveFromPending(c.get());
            ListRemove(c.get());
            c->destroying_ = true;
            c->EndLife();
        }
        g->EndLife();
    }
    std::unique_ptr<GameObject> self = Detach(o);
    for (GameObject* g : now) g->scene_ = nullptr;
    if (self) Release(std::move(self));
}

void World::DestroyComponentNow(Component* c) {
    if (c->destroying_) return;
    GameObject* o = c->owner_;
    if (o && c == o->transform_) {
        Log::Error("A Transform cannot be destroyed; destroy its object instead", c->ToString());
        return;
    }
    Scope scope(this);
    c->destroying_ = true;
    if (o && o->scene_) {
        ++c->deactivations_;
        DisableComponent(c);
        if (c->awoken_) CallHook(c, Hook::OnDestroy);
        if (c->activeEnabled_) {
            c->activeEnabled_ = false;
            RemoveFromBucket(c);
        }
    }
    RemoveFromBucket(c);
    RemoveFromPending(c);
    ListRemove(c);
    c->EndLife();
    if (!o) return;
    for (size_t i = 0; i < o->components_.size(); ++i)
        if (o->components_[i].get() == c) {
            std::unique_ptr<Component> self = std::move(o->components_[i]);
            o->components_.erase(o->components_.begin() + static_cast<std::ptrdiff_t>(i));
            Release(std::move(self));
            break;
        }
}

// ---- membership ----

void World::IndexAdd(GameObject* o) {
    auto it = names_.find(std::string_view(o->name_));
    if (it == names_.end()) it = names_.emplace(o->name_, std::vector<GameObject*>{}).first;
    o->nameSlot_ = static_cast<int32_t>(it->second.size());
    it->second.push_back(o);
}

void World::IndexRemove(GameObject* o) {
    if (o->nameSlot_ < 0) return;
    auto it = names_.find(std::string_view(o->name_));
    if (it == names_.end()) return;
    auto& v = it->second;
    const auto slot = static_cast<size_t>(o->nameSlot_);
    if (slot < v.size() && v[slot] == o) {
        GameObject* last = v.back();
        v[slot] = last;
        last->nameSlot_ = static_cast<int32_t>(slot);
        v.pop_back();
        if (v.empty()) names_.erase(it);
    }
    o->nameSlot_ = -1;
}

void World::Rename(GameObject* o, std::string name) {
    const bool indexed = o->nameSlot_ >= 0;
    if (indexed) IndexRemove(o);
    o->name_ = std::move(name);
    if (indexed) IndexAdd(o);
}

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

void World::Attach(std::unique_ptr<GameObject> o, GameObject* parent, Scene* scene, int index) {
    GameObject* raw = o.get();
    auto& list = parent ? parent->children_ : scene->roots_;
    NoteLayoutChange();
    raw->parent_ = parent;
    size_t at = list.size();
    if (index < 0 || static_cast<size_t>(index) >= list.size()) list.push_back(std::move(o));
    else list.insert(list.begin() + (at = static_cast<size_t>(index)), std::move(o));
    EnterScene(raw, parent ? parent->scene_ : scene);
    Reorder(raw, at);
    // Made under an object being destroyed now: it never wakes and ends with it.
    if (parent && parent->destroying_) raw->ForEachInTree([](GameObject* g) { return g->destroying_ = true; });
}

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

void World::SetActiveScene(Scene* scene) {
    if (scene && scene != survivors_.get()) active_ = scene;
}

void World::UnloadScene(Scene* scene) {
    if (!scene) return;
    if (scene == survivors_.get()) {
        Log::Error("The scene of objects that survive scene loads cannot be unloaded");
        return;
    }
    Scope scope(this);
    for (int round = 0; round < 16 && !scene->roots_.empty(); ++round) {
        std::vector<GameObject*> roots;
        for (auto& r : scene->roots_) roots.push_back(r.get());
        for (GameObject* r : roots)
            if (!r->destroying_) DestroyObjectNow(r);
    }
    scene->loaded_ = false;
    for (size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i].get() == scene) {
            unloaded_.push_back(std::move(scenes_[i]));
            scenes_.erase(scenes_.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    if (active_ == scene) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
}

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
    auto self = Detach(g);
    if (!self) return;
    survivors_->roots_.push_back(std::move(self));
    EnterScene(g, survivors_.get());
    Reorder(g, survivors_->roots_.size() - 1);
}

// ---- objects ----

GameObject* World::CreateObject(std::string name, GameObject* parent, bool rect) {
    Scope scope(this);
    std::unique_ptr<GameObject> o(new GameObject(std::move(name)));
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

std::unique_ptr<GameObject> World::CreateDetached(std::string name, bool rect) {
    std::unique_ptr<GameObject> o(new GameObject(std::move(name)));
    if (rect) o->ReplaceTransformWithRect();
    return o;
}

GameObject* World::AttachDetached(GameObject* parent, std::unique_ptr<GameObject> child) {
    if (!parent || !child || parent->scene_ || child->scene_ || child->parent_) return nullptr;
    GameObject* raw = child.get();
    raw->parent_ = parent;
    parent->children_.push_back(std::move(child));
    std::vector<GameObject*> active;
    MarkActivity(raw, parent->activeInHierarchy_, active);
    return raw;
}

std::unique_ptr<GameObject> World::CloneTree(const GameObject* src, std::vector<std::pair<Component*, Component*>>& pairs,
                                             std::unordered_map<const Object*, Object*>& map) {
    std::unique_ptr<GameObject> o(new GameObject(src->name_));
    if (src->transform_->isRect()) o->ReplaceTransformWithRect();
    // The transform's values travel with the components' fields, by declaration.
    pairs.emplace_back(src->transform_, o->transform_);
    o->tag_ = src->tag_;
    o->layer_ = src->layer_;
    o->activeSelf_ = src->activeSelf_;
    o->activeInHierarchy_ = src->activeSelf_;
    map[src] = o.get();
    map[src->transform_] = o->transform_;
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
        c->owner_ = o.get();
        c->type_ = s->type_;
        c->enabled_ = s->enabled_;
        Component* made = c.get();
        if (!Guard(made, "OnConstructed", [made] { made->OnConstructed(); })) continue;
        map[s] = c.get();
        pairs.emplace_back(s, c.get());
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
    copy->name_ = source->name_ + "(Clone)";
    GameObject* raw = copy.get();

    if (parent) {
        Attach(std::move(copy), parent, parent->scene_);
    } else {
        if (!active_) active_ = CreateScene("Untitled");
        Attach(std::move(copy), nullptr, active_);
    }
    Transform* t = raw->transform_;
    if (position || rotation) {
        if (position) t->SetPosition(*position);
        if (rotation) t->SetRotation(*rotation);
    } else if (keepWorld) {
        t->SetPosition(wp);
        t->SetRotation(wr);
        const Vector3 ps = parent ? parent->transform_->lossyScale() : Vector3::one();
        t->SetLocalScale({ps.x != 0 ? ws.x / ps.x : 0, ps.y != 0 ? ws.y / ps.y : 0, ps.z != 0 ? ws.z / ps.z : 0});
    }

    std::vector<GameObject*> active;
    MarkActivity(raw, parent ? parent->activeInHierarchy_ : true, active);
    if (raw->scene_ && !active.empty()) ActivateObjects(active);
    return raw;
}

GameObject* World::Instantiate(const GameObject* source, GameObject* parent, bool keepWorld) {
    return InstantiateImpl(source, parent, keepWorld, nullptr, nullptr);
}

GameObject* World::Instantiate(const GameObject* source, Vector3 position, Quaternion rotation, GameObject* parent) {
    return InstantiateImpl(source, parent, false, &position, &rotation);
}

// ---- finding ----

GameObject* World::WalkPath(GameObject* from, const std::vector<std::string_view>& segs, size_t i,
                            bool includeInactive) const {
    if (i == segs.size()) return from;
    for (auto& c : from->children_)
        if (c->name_ == segs[i] && (includeInactive || c->activeInHierarchy_))
            if (GameObject* r = WalkPath(c.get(), segs, i + 1, includeInactive)) return r;
    return nullptr;
}

namespace {
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> segs;
    size_t pos = 0;
    while (pos <= path.size()) {
        size_t slash = path.find('/', pos);
        if (slash == std::string_view::npos) slash = path.size();
        if (slash > pos) segs.push_back(path.substr(pos, slash - pos));
        pos = slash + 1;
    }
    return segs;
}
}  // namespace

GameObject* World::Find(std::string_view nameOrPath) const {
    if (nameOrPath.empty()) return nullptr;
    if (nameOrPath.find('/') != std::string_view::npos) return FindPath(nameOrPath, false);
    auto it = names_.find(nameOrPath);
    if (it == names_.end()) return nullptr;
    GameObject* best = nullptr;
    for (GameObject* o : it->second)
        if (o->activeInHierarchy_ && (!best || HierarchyLess(o, best))) best = o;
    return best;
}

GameObject* World::FindPath(std::string_view path, bool includeInactive) const {
    const std::vector<std::string_view> segs = SplitPath(path);
    if (segs.empty()) return nullptr;
    if (path.front() == '/') {
        auto tryScene = [&](const Scene* s) -> GameObject* {
            for (auto& r : s->roots_)
                if (r->name_ == segs[0] && (includeInactive || r->activeInHierarchy_))
                    if (GameObject* hit = WalkPath(r.get(), segs, 1, includeInactive)) return hit;
            return nullptr;
        };
        for (auto& s : scenes_)
            if (GameObject* hit = tryScene(s.get())) return hit;
        return tryScene(survivors_.get());
    }
    auto it = names_.find(segs[0]);
    if (it == names_.end()) return nullptr;
    GameObject* bestStart = nullptr;
    GameObject* best = nullptr;
    for (GameObject* o : it->second) {
        if (!includeInactive && !o->activeInHierarchy_) continue;
        if (bestStart && !HierarchyLess(o, bestStart)) continue;
        if (GameObject* hit = WalkPath(o, segs, 1, includeInactive)) {
            bestStart = o;
            best = hit;
        }
    }
    return best;
}

std::vector<GameObject*> World::FindAll(std::string_view name, bool includeInactive) const {
    std::vector<GameObject*> out;
    auto it = names_.find(name);
    if (it == names_.end()) return out;
    for (GameObject* o : it->second)
        if (includeInactive || o->activeInHierarchy_) out.push_back(o);
    std::sort(out.begin(), out.end(), HierarchyLess);
    return out;
}

bool World::ForEachObject(const std::function<bool(GameObject*)>& visit, bool includeInactive) const {
    std::function<bool(GameObject*)> walk = [&](GameObject* o) {
        if (!includeInactive && !o->activeInHierarchy_) return true;
        if (!visit(o)) return false;
        for (size_t i = 0; i < o->children_.size(); ++i)
            if (!walk(o->children_[i].get())) return false;
        return true;
    };
    for (auto& s : scenes_)
        for (size_t i = 0; i < s->roots_.size(); ++i)
            if (!walk(s->roots_[i].get())) return false;
    for (size_t i = 0; i < survivors_->roots_.size(); ++i)
        if (!walk(survivors_->roots_[i].get())) return false;
    return true;
}

GameObject* World::FindWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    ForEachObject(
        [&](GameObject* o) {
            if (o->tag_ == tag) found = o;
            return found == nullptr;
        },
        false);
    return found;
}

GameObject* World::FindPrefix(std::string_view prefix, bool includeInactive) const {
    GameObject* found = nullptr;
    ForEachObject(
        [&](GameObject* o) {
            if (std::string_view(o->name_).starts_with(prefix)) found = o;
            return found == nullptr;
        },
        includeInactive);
    return found;
}

// ---- hierarchy order ----

namespace {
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
        auto it = std::lower_bound(list.begin(), list.end(), a->order_,
                                   [](const std::unique_ptr<GameObject>& g, uint64_t k) { return g->order_ < k; });
        if (it != list.end() && ++it != list.end()) return (*it)->order_;
    }
    for (size_t i = SceneIndex(o->scene_) + 1; i <= scenes_.size(); ++i)
        if (Scene* s = SceneAt(i); s && !s->roots_.empty()) return s->roots_.front()->order_;
    return kNoKey;
}

void World::Reorder(GameObject* o, size_t index) {
    if (!o->scene_ || o->scene_->world_ != this) return;
    std::vector<GameObject*> tree;
    o->ForEachInTree([&](GameObject* g) {
        tree.push_back(g);
        return true;
    });
    const uint64_t lo = KeyBefore(o, index), hi = KeyAfter(o, index);
    const uint64_t n = tree.size();
    if (hi > lo && hi - lo > n) {
        uint64_t step = std::min(kSpacing, (hi - lo) / (n + 1));
        // Appended last among its siblings: later appends come after it, so take
        // little of the gap.
        const auto& list = o->parent_ ? o->parent_->children_ : o->scene_->roots_;
        if (index + 1 == list.size() && hi != kNoKey && step / 8 > 0) step /= 8;
        for (uint64_t j = 0; j < n; ++j) tree[j]->order_ = lo + step * (j + 1);
    } else {
        Relabel();
    }
    // Its components leave their places in the lists by type; a query places them again.
    for (GameObject* g : tree)
        for (auto& c : g->components_) {
            if (c->typeSlot_ < 0) continue;
            TypeList& l = typeLists_[c->type_->id];
            const auto slot = static_cast<size_t>(c->typeSlot_);
            if (slot >= l.sorted) continue;
            l.items[slot] = nullptr;
            ++l.holes;
            c->typeSlot_ = static_cast<int32_t>(l.items.size());
            l.items.push_back(c.get());
        }
}

void World::Relabel() {
    const uint64_t spacing = std::min(kSpacing, kNoKey / (objectCount_ + 2));
    uint64_t key = 0;
    for (size_t i = 0; i <= scenes_.size(); ++i)
        for (auto& r : SceneAt(i)->roots_)
            r->ForEachInTree([&](GameObject* g) {
                g->order_ = key += spacing;
                return true;
            });
}

// ---- components by type ----

bool World::Before(const Component* a, const Component* b) {
    const uint64_t ka = a->owner_->order_, kb = b->owner_->order_;
    return ka != kb ? ka < kb : a->seq_ < b->seq_;
}

bool World::Counts(const Component* c, bool includeInactive) {
    return c && !c->destroying_ && (includeInactive || c->owner_->activeInHierarchy_);
}

size_t detail::NextTypeQueryId() {
    static std::atomic<size_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}

void World::ListAdd(Component* c) {
    if (c->typeSlot_ >= 0) return;
    const uint32_t id = c->type_->id;
    if (typeLists_.size() <= id) typeLists_.resize(id + 1);
    TypeList& l = typeLists_[id];
    if (!l.seen) {
        l.seen = true;
        presentTypes_.push_back(id);
    }
    c->typeSlot_ = static_cast<int32_t>(l.items.size());
    l.items.push_back(c);
}

void World::ListRemove(Component* c) {
    if (c->typeSlot_ < 0) return;
    TypeList& l = typeLists_[c->type_->id];
    l.items[static_cast<size_t>(c->typeSlot_)] = nullptr;
    ++l.holes;
    c->typeSlot_ = -1;
}

void World::ListsAdd(GameObject* o) {
    for (auto& c : o->components_) ListAdd(c.get());
}

void World::Place(TypeList& l) const {
    if (l.sorted == l.items.size() && l.holes == 0) return;
    std::vector<Component*> tail;
    for (size_t i = l.sorted; i < l.items.size(); ++i)
        if (l.items[i]) tail.push_back(l.items[i]);
    std::sort(tail.begin(), tail.end(), Before);
    std::vector<Component*> out;
    out.reserve(l.items.size() - l.holes);
    size_t a = 0, b = 0;
    while (true) {
        while (a < l.sorted && !l.items[a]) ++a;
        if (a == l.sorted && b == tail.size()) break;
        if (b == tail.size() || (a < l.sorted && !Before(tail[b], l.items[a]))) out.push_back(l.items[a++]);
        else out.push_back(tail[b++]);
    }
    for (size_t i = 0; i < out.size(); ++i) out[i]->typeSlot_ = static_cast<int32_t>(i);
    l.items = std::move(out);
    l.sorted = l.items.size();
    l.holes = 0;
}

World::TypeQuery& World::Resolve(size_t query, bool (*is)(const Component*)) const {
    if (queries_.size() <= query) queries_.resize(query + 1);
    TypeQuery& q = queries_[query];
    auto check = [&](uint32_t id) {
        for (Component* c : typeLists_[id].items)
            if (c) {
                if (is(c)) q.lists.push_back(id);
                return true;
            }
        return false;  // no member to ask yet
    };
    for (size_t i = 0; i < q.unresolved.size();)
        if (check(q.unresolved[i])) {
            q.unresolved[i] = q.unresolved.back();
            q.unresolved.pop_back();
        } else {
            ++i;
        }
    for (; q.seen < presentTypes_.size(); ++q.seen)
        if (!check(presentTypes_[q.seen])) q.unresolved.push_back(presentTypes_[q.seen]);
    return q;
}

Component* World::FirstOfType(size_t query, bool (*is)(const Component*), bool includeInactive) const {
    const TypeQuery& q = Resolve(query, is);
    Component* best = nullptr;
    for (uint32_t id : q.lists) {
        TypeList& l = typeLists_[id];
        // Few unplaced: looked through; many: placed first.
        if (l.items.size() - l.sorted > 16 || l.holes > 64) Place(l);
        for (size_t i = 0; i < l.sorted; ++i)
            if (Component* c = l.items[i]; Counts(c, includeInactive)) {
                if (!best || Before(c, best)) best = c;
                break;
            }
        for (size_t i = l.sorted; i < l.items.size(); ++i)
            if (Component* c = l.items[i]; Counts(c, includeInactive) && (!best || Before(c, best))) best = c;
    }
    return best;
}

void World::CollectOfType(size_t query, bool (*is)(const Component*), bool includeInactive,
                          std::vector<Component*>& out) const {
    const TypeQuery& q = Resolve(query, is);
    for (uint32_t id : q.lists) {
        TypeList& l = typeLists_[id];
        Place(l);
        for (Component* c : l.items)
            if (Counts(c, includeInactive)) out.push_back(c);
    }
    if (q.lists.size() > 1) std::sort(out.begin(), out.end(), Before);
}

size_t World::CountOfType(size_t query, bool (*is)(const Component*), bool includeInactive) const {
    const TypeQuery& q = Resolve(query, is);
    size_t n = 0;
    for (uint32_t id : q.lists)
        for (Component* c : typeLists_[id].items) n += Counts(c, includeInactive);
    return n;
}

// ---- free functions ----

namespace {
// The target's world; a detached (template) object goes to the bound run's,
// which refuses a template root and takes the parts of one.
World* WorldOf(Object* target) {
    World* w = nullptr;
    if (auto* g = dynamic_cast<GameObject*>(target)) w = g->world();
    else if (auto* c = dynamic_cast<Component*>(target)) w = c->world();
    return w ? w : TryBound<World>();
}
}  // namespace

World& BoundWorld() { return Bound<World>(); }

GameObject* Find(std::string_view nameOrPath) { return BoundWorld().Find(nameOrPath); }

GameObject* Instantiate(const GameObject* source, GameObject* parent, bool keepWorld) {
    World& w = parent && parent->world() ? *parent->world() : BoundWorld();
    return w.Instantiate(source, parent, keepWorld);
}

void Destroy(Object* target) {
    if (!target || !target->Alive()) return;
    if (World* w = WorldOf(target)) w->Destroy(target);
    else Log::Error("Destroying a template is not permitted", target->ToString());
}

void DestroyImmediate(Object* target) {
    if (!target || !target->Alive()) return;
    if (World* w = WorldOf(target)) w->DestroyImmediate(target);
    else Log::Error("Destroying a template is not permitted", target->ToString());
}

void DontDestroyOnLoad(Object* target) {
    if (World* w = target && target->Alive() ? WorldOf(target) : nullptr) w->DontDestroyOnLoad(target);
}

}  // namespace engine
