/*
 * Owns the started coroutines and resumes them when their waits are over. Start runs a body to its
 * first wait; after that, RunPhase picks the routines that are due, resumes them in order and
 * sweeps out the finished ones. Each wait sits in the coroutine's promise, stamped with the clocks
 * at its start. Stopping only marks an entry and frees its coroutine, so list positions hold until
 * the sweep.
 */
#include "engine/loop/Routine.h"

#include <algorithm>

#include "engine/loop/Clock.h"
#include "engine/util/Log.h"
#include "engine/util/RunContext.h"

namespace engine {

namespace detail {
// Without a bound clock the stamps keep the values they came with, zero by default.
void StampWait(WaitSpec& w) {
    if (const Clock* c = TryBound<Clock>()) {
        w.frame = c->frameCount();
        w.scaledTime = c->time();
        w.realTime = c->realtimeSinceStartup();
    }
}
}  // namespace detail

// Owns the coroutine from Start until Finish or Clear destroys it and nulls h. done can be set
// while h still exists, when a routine is stopped from inside its own body.
struct RoutineScheduler::State {
    uint64_t id = 0;
    Ref<Component> host;
    uint32_t epoch = 0;
    std::coroutine_handle<Routine::promise_type> h;
    bool running = false;
    bool done = false;
};

RoutineScheduler::RoutineScheduler(World& world, const Clock& clock) : world_(world), clock_(clock) {}
RoutineScheduler::~RoutineScheduler() { Clear(); }

void RoutineScheduler::Clear() {
    // Destroying a coroutine runs the destructors of its locals. With the list moved out first, a
    // Stop or Count called from one of them does not walk the entries being destroyed.
    auto list = std::move(list_);
    list_.clear();
    for (auto& s : list)
        if (s->h) {
            s->h.destroy();
            s->h = nullptr;
        }
}

// The epoch is the host's deactivation count at the start, so a host switched off and on again
// between two phases still fails here although it is active.
bool RoutineScheduler::Valid(const State& s) const {
    if (s.done) return false;
    Component* c = s.host.Get();
    return c && !c->isDestroying() && c->deactivationCount() == s.epoch && c->gameObject()->activeInHierarchy();
}

// A coroutine may be destroyed only while suspended. If it is running, this just marks it, and
// Resume calls Finish again once the body has given control back.
void RoutineScheduler::Finish(State& s) {
    s.done = true;
    if (s.h && !s.running) {
        s.h.destroy();
        s.h = nullptr;
    }
}

void RoutineScheduler::Resume(State& s) {
    World::Scope scope(&world_);
    s.running = true;
    s.h.resume();
    s.running = false;
    // The promise can still be read after an exception, because the coroutine stays suspended at
    // its end until destroyed.
    if (s.h.promise().error) {
        std::string what = "unknown exception";
        try {
            std::rethrow_exception(s.h.promise().error);
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
        }
        Component* c = s.host.Get();
        const std::string ctx = c ? c->ToString() : std::string();
        Log::Error("Routine of " + ctx + " threw: " + what, ctx);
        Finish(s);
        return;
    }
    if (s.h.done() || s.done) Finish(s);
}

RoutineHandle RoutineScheduler::Start(Component* host, Routine routine) {
    // The handle is owned here from now on, so each early return below must destroy it.
    auto h = routine.Release();
    if (!h) return {};
    if (!host || !host->Alive() || host->isDestroying()) {
        h.destroy();
        Log::Error("A routine cannot start on a destroyed or missing component");
        return {};
    }
    if (!host->gameObject()->activeInHierarchy() || host->gameObject()->isDetached()) {
        h.destroy();
        Log::Error("Routine couldn't be started because the game object '" + host->name() + "' is inactive!",
                   host->ToString());
        return {};
    }
    auto state = std::make_unique<State>();
    state->id = nextId_++;
    state->host = host;
    state->epoch = host->deactivationCount();
    state->h = h;
    // Refers to the heap object, not the list slot: the body may start other routines during
    // Resume and make list_ reallocate.
    State& s = *state;
    list_.push_back(std::move(state));
    const RoutineHandle handle{s.id};
    Resume(s);
    return handle;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& s : list_)
        if (s->id == handle.id) Finish(*s);
}

void RoutineScheduler::StopAll(const Component* host) {
    for (auto& s : list_)
        if (s->host.Get() == host) Finish(*s);
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    for (auto& s : list_)
        if (s->id == handle.id) return Valid(*s);
    return false;
}

size_t RoutineScheduler::Count() const {
    size_t n = 0;
    for (auto& s : list_) n += Valid(*s) ? 1 : 0;
    return n;
}

void RoutineScheduler::RunPhase() {
    World::Scope scope(&world_);
    const uint64_t frame = clock_.frameCount();
    const double now = clock_.time();
    const double real = clock_.realtimeSinceStartup();

    struct Ready {
        double key;
        size_t order;
        uint64_t id;
    };
    // Choosing comes before resuming, so the wait tests are polled before this phase resumes any
    // routine, and the resume order can follow due time rather than list position.
    std::vector<Ready> ready;
    for (size_t i = 0; i < list_.size(); ++i) {
        State& s = *list_[i];
        if (!Valid(s)) {
            Finish(s);
            continue;
        }
        const detail::WaitSpec& w = s.h.promise().wait;
        // A wait stamped in this frame has to sit out the phase, even with zero seconds.
        if (w.frame >= frame) continue;
        bool go = false;
        double key = w.scaledTime;
        using K = detail::WaitSpec::Kind;
        Component* host = s.host.Get();
        switch (w.kind) {
            case K::Frame: go = true; break;
            case K::Scaled:
                // A 0.5 s wait begun at 2.0 gets key 2.5; it stays at time 2.4 and goes at 2.6,
                // ahead of a wait with key 2.55.
                key = w.scaledTime + w.seconds;
                go = now - w.scaledTime >= w.seconds;
                break;
            case K::Real: go = real - w.realTime >= w.seconds; break;
            case K::Until:
            case K::While:
            case K::Custom: {
                // An empty predicate counts as false, so WaitUntil keeps waiting and WaitWhile
                // ends.
                bool keep = true;
                const bool ok = World::Guard(host, "Routine wait", [&] {
                    if (w.kind == K::Until) keep = !(w.predicate && w.predicate());
                    else if (w.kind == K::While) keep = w.predicate && w.predicate();
                    else keep = w.custom && w.custom->keepWaiting();
                });
                if (!ok) {
                    Finish(s);
                    continue;
                }
                go = !keep;
                break;
            }
            case K::Async: {
                const AsyncOperation* op = w.op ? w.op.get() : w.opRaw;
                go = !op || op->isDone();
                break;
            }
        }
        if (go) ready.push_back({key, i, s.id});
    }
    std::stable_sort(ready.begin(), ready.end(), [](const Ready& a, const Ready& b) {
        return a.key != b.key ? a.key < b.key : a.order < b.order;
    });
    inPhase_ = true;
    for (const Ready& r : ready) {
        // list_ may have grown; states stay where they are until the sweep below.
        State* s = nullptr;
        if (r.order < list_.size() && list_[r.order]->id == r.id) s = list_[r.order].get();
        // Checked again because a routine resumed earlier in this loop may have stopped this one
        // or deactivated its host.
        if (!s || !Valid(*s)) {
            if (s) Finish(*s);
            continue;
        }
        Resume(*s);
    }
    inPhase_ = false;
    // The only place where entries leave the list one by one; erasing earlier would shift the
    // positions kept in ready.
    list_.erase(std::remove_if(list_.begin(), list_.end(),
                               [](const std::unique_ptr<State>& s) {
                                   if (s->done && s->h && !s->running) {
                                       s->h.destroy();
                                       s->h = nullptr;
                                   }
                                   return s->done && !s->h;
                               }),
                list_.end());
}

RoutineHandle StartRoutine(Component* host, Routine routine) {
    return Bound<RoutineScheduler>().Start(host, std::move(routine));
}

void StopRoutine(RoutineHandle handle) { Bound<RoutineScheduler>().Stop(handle); }

void StopAllRoutines(const Component* host) { Bound<RoutineScheduler>().StopAll(host); }

bool IsRoutineRunning(RoutineHandle handle) { return Bound<RoutineScheduler>().IsRunning(handle); }

}  // namespace engine
