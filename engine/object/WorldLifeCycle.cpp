// The life cycle: hooks behind the exception boundary, activation batches, the
// start pass and the one per-frame pass, application events, destroys.
#include "engine/object/World.h"

#include <algorithm>
#include <exception>

#include "engine/util/Log.h"

namespace engine {

namespace {
// The sort is stable, so components with equal execution order stay in the order they were
// collected, which for a subtree is parents before children.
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

// A snapshot of plain pointers; the scene keeps ownership, and later changes to its roots don't
// show in the result.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (const auto& r : roots_) out.push_back(r.get());
    return out;
}

// ---- hooks ----

bool World::Guard(const Object* context, std::string_view what, const std::function<void()>& fn) {
    // Returns whether fn ran to its end, which CloneTree uses to drop a component whose
    // construction failed. Context may be null, and the message then names only the action.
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

namespace {
// Called inside a catch block: names the hook, the component and what was thrown.
void ReportHookFailure(const Component* c, Hook hook) {
    const std::string ctx = c->ToString();
    try {
        // Rethrows the exception being handled so it can be sorted by type here. Without an active
        // exception this statement would terminate the program.
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string(HookName(hook)) + " of " + ctx + " threw: " + e.what(), ctx);
    } catch (...) {
        Log::Error(std::string(HookName(hook)) + " of " + ctx + " threw an unknown exception", ctx);
    }
}
}  // namespace

// An exception ends here, so the caller's batch goes on with the next component. Callers set
// awoken_ or started_ beforehand, so a hook that threw is not tried again.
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
    } catch (...) {
        ReportHookFailure(c, hook);
    }
}

// ---- activity ----

void World::Recompute(GameObject* o, bool parentActive, std::vector<GameObject*>& on, std::vector<GameObject*>& off) {
    const bool now = parentActive && o->activeSelf_;
    if (now == o->activeInHierarchy_) return;  // the subtree below is unchanged too
    // Only flags change during the walk; the changed objects are collected so that hooks can run
    // later, when the whole subtree already agrees.
    o->activeInHierarchy_ = now;
    (now ? on : off).push_back(o);
    for (auto& c : o->children_) Recompute(c.get(), now, on, off);
}

// Components are gathered before any hook runs, because hooks may add objects or components. Each
// one gets Awake and then OnEnable before the next is handled, so a later component may not be
// awake yet during an earlier one's OnEnable.
void World::ActivateObjects(const std::vector<GameObject*>& objects) {
    Scope scope(this);
    std::vector<Component*> list;
    for (GameObject* o : objects)
        for (auto& c : o->components_)
            if (c.get() != o->transform_) list.push_back(c.get());
    SortByOrder(list);
    for (Component* c : list) {
        GameObject* o = c->owner_;
        // Checked again for each component, since an earlier hook in the batch may have destroyed
        // it, switched its object off or taken it out of the scene.
        if (c->destroying_ || o->destroying_ || !o->activeInHierarchy_ || !o->scene_) continue;
        if (!c->awoken_) {
            // Set before the call, so a nested activation started from Awake doesn't run it twice.
            // Awake runs for disabled components too; only OnEnable depends on enabled_.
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
            // Counted for each component of the objects, including those that were not enabled and
            // get no OnDisable.
            ++c->deactivations_;
            if (c->activeEnabled_) list.push_back(c.get());
        }
    SortByOrder(list);
    // An earlier OnDisable may have switched an object back on; its components are then left
    // enabled.
    for (Component* c : list)
        if (c->activeEnabled_ && !c->owner_->activeInHierarchy_) DisableComponent(c);
}

// The same sequence as ActivateObjects, for one component. Awake runs without looking at the
// object's activity, so the caller must have decided that it is due.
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

// A pass kind is the bit index of its hook.
static_assert(ComponentType::kHookUpdate == 1 << 0 && ComponentType::kHookLate == 1 << 1 &&
              ComponentType::kHookFixed == 1 << 2);

// The flag, the pass buckets and the start queue are all settled before OnEnable runs, so a hook
// that disables or destroys its own component finds complete state to undo.
void World::EnableComponent(Component* c) {
    c->activeEnabled_ = true;
    // For example, hook bits 101 put the component in the buckets of kinds 0 and 2, Update and
    // FixedUpdate. An index of 0 or more means it is already listed.
    for (int kind = 0; kind < kPassKinds; ++kind)
        if ((c->type_->hooks & (1u << kind)) && c->bucketIndex_[kind] < 0) {
            Bucket& b = buckets_[kind][c->type_->executionOrder];
            c->bucketIndex_[kind] = static_cast<int32_t>(b.items.size());
            b.items.push_back(c);
        }
    // Start runs once in a component's life. Disabling does not take it off the queue;
    // RunStartPass drops it if it is still disabled then, and the next enable queues it again.
    if (!c->started_ && !c->pendingStart_) {
        c->pendingStart_ = true;
        c->pendingIndex_ = static_cast<int32_t>(pending_.size());
        pending_.push_back(c);
    }
    CallHook(c, Hook::OnEnable);
}

void World::DisableComponent(Component* c) {
    if (!c->activeEnabled_) return;
    // Cleared before the hook, so a nested disable from OnDisable returns at once.
    c->activeEnabled_ = false;
    RemoveFromBucket(c);
    CallHook(c, Hook::OnDisable);
}

// Leaves a null in place of the component, so other indexes stay valid and a pass walking the
// bucket is not disturbed. Calling it again does nothing, because the index is already -1.
void World::RemoveFromBucket(Component* c) {
    for (int kind = 0; kind < kPassKinds; ++kind) {
        if (c->bucketIndex_[kind] < 0) continue;
        Bucket& b = buckets_[kind][c->type_->executionOrder];
        b.items[static_cast<size_t>(c->bucketIndex_[kind])] = nullptr;
        ++b.holes;
        c->bucketIndex_[kind] = -1;
    }
}

// During RunStartPass the index is already -1, and clearing pendingStart_ is what makes that pass
// skip the component.
void World::RemoveFromPending(Component* c) {
    if (c->pendingIndex_ >= 0 && static_cast<size_t>(c->pendingIndex_) < pending_.size() &&
        pending_[static_cast<size_t>(c->pendingIndex_)] == c)
        pending_[static_cast<size_t>(c->pendingIndex_)] = nullptr;
    c->pendingIndex_ = -1;
    c->pendingStart_ = false;
}

// Closes the holes: in [A, null, C], C moves from index 2 to 1. It shifts positions, so it must
// not run while RunPass is walking a bucket.
void World::CompactBuckets() {
    for (int kind = 0; kind < kPassKinds; ++kind)
        for (auto& [order, b] : buckets_[kind]) {
            if (b.holes == 0) continue;
            std::vector<Component*> kept;
            kept.reserve(b.items.size() - b.holes);
            for (Component* c : b.items) {
                if (!c) continue;
                c->bucketIndex_[kind] = static_cast<int32_t>(kept.size());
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
            // The queue is emptied below and may refill during the pass, so an old index could
            // come to point at another component's entry.
            c->pendingIndex_ = -1;
            list.push_back(c);
        }
    // Components enabled by a Start hook go into the emptied queue and get their own Start in the
    // next pass.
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
void World::RunPass(Hook hook, int kind, uint64_t Component::*last, uint64_t stamp) {
    Scope scope(this);
    for (auto& [order, b] : buckets_[kind]) {
        // One guard round the walk rather than one per call: a hook that throws is
        // reported and the walk goes on after it.
        size_t i = 0;
        // The size is read again each time, as hooks may append to this bucket; a component added
        // this way is still called in this pass if it has already started.
        while (i < b.items.size()) {
            Component* current = nullptr;
            try {
                for (; i < b.items.size(); ++i) {
                    Component* c = b.items[i];
                    if (!c || !c->started_ || c->*last == stamp) continue;
                    // Stamped before the call, so a hook that throws counts as called for this
                    // frame.
                    c->*last = stamp;
                    current = c;
                    if (kind == 0) c->Update();
                    else if (kind == 1) c->LateUpdate();
                    else c->FixedUpdate();
                }
            } catch (...) {
                ReportHookFailure(current, hook);
                // The exception skipped the loop's own increment; without this the throwing
                // component would be looked at again.
                ++i;
            }
        }
    }
}

void World::RunUpdatePass(uint64_t frame) {
    RunPass(Hook::Update, 0, &Component::lastUpdateFrame_, frame);
}

void World::RunLateUpdatePass(uint64_t frame) {
    RunPass(Hook::LateUpdate, 1, &Component::lastLateFrame_, frame);
}

void World::RunFixedUpdatePass() {
    // Stamped with a step counter and not the frame number, because one frame may hold several
    // fixed steps.
    RunPass(Hook::FixedUpdate, 2, &Component::lastFixedStep_, ++fixedSteps_);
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
    // A handler may destroy components further down the list. The references then give null, and
    // those that are merely disabled meanwhile are skipped as well.
    std::vector<Ref<Component>> refs(list.begin(), list.end());
    for (auto& r : refs)
        if (Component* c = r.Get(); c && c->isActiveAndEnabled()) call(c);
}
}  // namespace

void World::SendFocus(bool hasFocus) {
    Scope scope(this);
    // Each call has its own guard, so one failing handler doesn't keep the message from the rest.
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
    // Only marks and queues the target; hooks and removal happen in FlushDestroys. A second
    // request for the same target is ignored through pendingDestroy_.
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

// Does not look at pendingDestroy_, so a target already queued can be destroyed early; its queue
// entry then yields null and is passed over.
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
    // A copy of the list is needed because an immediate destroy removes the child from children_
    // during the loop.
    std::vector<GameObject*> kids;
    for (auto& c : parent->children_) kids.push_back(c.get());
    for (GameObject* k : kids) {
        if (immediate) DestroyImmediate(k);
        else Destroy(k);
    }
}

void World::FlushDestroys() {
    Scope scope(this);
    // Hooks may queue further destroys, which land in the emptied queue and are handled in the
    // next round. After 64 rounds whatever is left waits for the next flush.
    for (int round = 0; round < 64 && !destroyQueue_.empty(); ++round) {
        auto queue = std::move(destroyQueue_);
        // A moved-from vector has no guaranteed contents, so it is cleared explicitly.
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
    // The whole subtree is marked before the first hook, so a hook that destroys one of these
    // objects returns early and activation skips them.
    for (GameObject* g : tree) g->destroying_ = true;

    // A subtree outside any scene goes without hooks, as its components were never activated.
    if (o->scene_) {
        std::vector<Component*> enabled;
        for (GameObject* g : tree)
            for (auto& c : g->components_) {
                ++c->deactivations_;
                if (c->activeEnabled_) enabled.push_back(c.get());
            }
        SortByOrder(enabled);
        // OnDisable runs for the whole subtree before the first OnDestroy.
        for (Component* c : enabled) DisableComponent(c);
        // OnDestroy goes only to components that had their Awake, and not to one whose own destroy
        // is already under way.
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
    // Collected again because hooks may have attached new children, which Attach marks as being
    // destroyed; they have to end with the tree.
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
    // Detach finds a root's list through scene_, so the scene pointers are cleared only
    // afterwards.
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
    // Set before the hooks, so a component that destroys itself from OnDisable or OnDestroy does
    // not enter here again.
    c->destroying_ = true;
    if (o && o->scene_) {
        ++c->deactivations_;
        DisableComponent(c);
        if (c->awoken_) CallHook(c, Hook::OnDestroy);
        // OnDestroy may have enabled the component again; it is taken out without a second
        // OnDisable.
        if (c->activeEnabled_) {
            c->activeEnabled_ = false;
            RemoveFromBucket(c);
        }
    }
    // Repeated outside the scene check, so a component of a detached object passes through the
    // same removals; entries already gone are skipped.
    RemoveFromBucket(c);
    RemoveFromPending(c);
    ListRemove(c);
    c->EndLife();
    if (!o) return;
    for (size_t i = 0; i < o->components_.size(); ++i)
        if (o->components_[i].get() == c) {
            // Ownership is moved out first, so the erase drops an empty pointer and the
            // component's memory is left to Release.
            std::unique_ptr<Component> self = std::move(o->components_[i]);
            o->components_.erase(o->components_.begin() + static_cast<std::ptrdiff_t>(i));
            Release(std::move(self));
            break;
        }
}

}  // namespace engine
