// The world's own life: made, torn down, memory kept while engine calls are on
// the stack; and the free functions on the bound run's world.
#include "engine/object/World.h"

#include <algorithm>

#include "engine/util/Log.h"
#include "engine/util/RunContext.h"

namespace engine {

// ---- construction ----

World::World() {
    auto s = std::make_unique<Scene>();
    s->world_ = this;
    s->name_ = "Untitled";
    active_ = s.get();
    scenes_.push_back(std::move(s));
    // Held apart from scenes_, so a walk over the loaded scenes misses it; code that needs every
    // object, as Teardown does, visits it separately.
    survivors_ = std::make_unique<Scene>();
    survivors_->world_ = this;
    survivors_->name_ = "DontDestroyOnLoad";
}

World::~World() {
    Teardown();
    // Teardown's scope frees its batch on closing, but anything released during that freeing waits
    // in the graveyard. It goes here, while the other members still exist.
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
        // Destructors run with the depth back at 1, so a Release from one of them queues in the
        // emptied graveyard, and a nested Scope goes from 2 to 1 and starts no second sweep. Such
        // late arrivals stay until the next outermost scope closes.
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
    // Keeps the raw pointers in roots readable after a hook destroys one of them, which the
    // Alive() test below relies on.
    Scope scope(this);
    // Hooks may create new roots while others are destroyed, so the roots are gathered afresh each
    // round; the cap ends the loop if hooks keep creating them.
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
    for (auto& kind : buckets_) kind.clear();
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
    // A detached parent has no world, so it falls back to the bound run's, as no parent does.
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
    // Unlike the destroy calls, a target without any world is ignored silently here.
    if (World* w = target && target->Alive() ? WorldOf(target) : nullptr) w->DontDestroyOnLoad(target);
}

}  // namespace engine
