/*
 * Runs callbacks once the scaled game time reaches their due time, either plain delays or
 * component methods called by name. Both kinds become an Entry in queue_, and RunPhase takes due
 * entries from its front. Cancelling only marks an entry, which leaves the containers untouched
 * while a phase is running. The free functions at the end forward to the bound run's scheduler.
 */
#include "engine/loop/Delay.h"

#include "engine/loop/Clock.h"
#include "engine/util/Log.h"
#include "engine/util/RunContext.h"

namespace engine {

double Scheduler::Now() const { return clock_.time(); }

void Scheduler::Add(std::shared_ptr<Entry> e) {
    // An entry added by a running callback waits in incoming_ until the phase ends, so a zero
    // delay that reschedules itself cannot keep the phase going forever.
    if (inPhase_) incoming_.push_back(std::move(e));
    else queue_.insert(std::move(e));
}

DelayHandle Scheduler::Schedule(std::weak_ptr<const void> life, bool hasLife, const Object* context, float seconds,
                                std::function<void()> fn) {
    if (!fn) return {};
    auto e = std::make_shared<Entry>();
    // A negative or NaN delay counts as zero.
    e->due = Now() + static_cast<double>(seconds > 0 ? seconds : 0.0f);
    e->seq = nextSeq_++;
    e->id = e->seq;
    e->life = std::move(life);
    e->hasLife = hasLife;
    e->context = context;
    e->fn = std::move(fn);
    const DelayHandle h{e->id};
    Add(std::move(e));
    return h;
}

void Scheduler::Cancel(DelayHandle handle) {
    const_cast<Scheduler*>(this)->ForEach([&](const Entry& e) {
        if (e.id == handle.id) const_cast<Entry&>(e).cancelled = true;
    });
}

bool Scheduler::IsPending(DelayHandle handle) const {
    bool found = false;
    ForEach([&](const Entry& e) { found |= e.id == handle.id && !e.Dead(); });
    return found;
}

bool Scheduler::Invoke(Component* c, std::string_view method, float delay) {
    return InvokeRepeating(c, method, delay, -1);
}

// Looks the method up now, so an unknown name fails here with false and not when the call is due.
// An interval of zero or less still schedules one call.
bool Scheduler::InvokeRepeating(Component* c, std::string_view method, float delay, float interval) {
    if (!c || !c->Alive()) return false;
    const MethodEntry* m = c->type().schema.FindMethod(method);
    if (!m) {
        Log::Error("Trying to Invoke method: " + c->type().name + "." + std::string(method) + " couldn't be called.",
                   c->ToString());
        return false;
    }
    if (interval == 0) {
        Log::Error("InvokeRepeating of " + c->type().name + "." + std::string(method) +
                       " needs a positive interval; it runs once",
                   c->ToString());
    }
    Component* target = c;
    auto e = std::make_shared<Entry>();
    e->due = Now() + static_cast<double>(delay > 0 ? delay : 0.0f);
    e->seq = nextSeq_++;
    e->id = e->seq;
    e->life = c->LifeToken();
    e->hasLife = true;
    e->context = c;
    e->fn = [m, target] { m->call(target); };
    e->component = c;
    e->method = std::string(method);
    // RunPhase repeats only positive intervals, so -1 marks a single call.
    e->interval = interval > 0 ? interval : -1;
    Add(std::move(e));
    return true;
}

void Scheduler::CancelInvoke(const Component* c, std::string_view method) {
    const_cast<Scheduler*>(this)->ForEach([&](const Entry& e) {
        if (e.component == c && e.method == method) const_cast<Entry&>(e).cancelled = true;
    });
}

void Scheduler::CancelInvoke(const Component* c) {
    const_cast<Scheduler*>(this)->ForEach([&](const Entry& e) {
        // Plain delays carry no component, so a null c must match nothing or it would cancel them.
        if (e.component == c && c) const_cast<Entry&>(e).cancelled = true;
    });
}

bool Scheduler::IsInvoking(const Component* c, std::string_view method) const {
    bool found = false;
    ForEach([&](const Entry& e) { found |= e.component == c && c && e.method == method && !e.Dead(); });
    return found;
}

bool Scheduler::IsInvoking(const Component* c) const {
    bool found = false;
    ForEach([&](const Entry& e) { found |= e.component == c && c && !e.Dead(); });
    return found;
}

// Takes each entry out of the queue before calling it, so the callback is free to change the
// queue. Dead is asked again afterwards because the callback may have cancelled its own
// repetition.
void Scheduler::RunPhase(double now) {
    World::Scope scope(&world_);
    inPhase_ = true;
    while (!queue_.empty() && (*queue_.begin())->due <= now) {
        std::shared_ptr<Entry> e = *queue_.begin();
        queue_.erase(queue_.begin());
        if (e->Dead()) continue;
        // The context is a raw pointer, so it is passed on only if its life token, where it has
        // one, has not expired.
        const Object* ctx = e->context && !(e->hasLife && e->life.expired()) ? e->context : nullptr;
        running_ = e;
        World::Guard(ctx, e->component ? "Invoke " + e->method : std::string("Delayed call"), e->fn);
        running_.reset();
        if (e->interval > 0 && !e->Dead()) {
            // Counts from the old due time, not from now, so late frames cause no drift. With due
            // 1.0, interval 0.5 and now 2.1, it runs for 1.0, 1.5 and 2.0, and 2.5 stays queued.
            e->due += e->interval;
            queue_.insert(std::move(e));  // a due repetition runs in this phase too
        }
    }
    inPhase_ = false;
    // These entries are first looked at in the next phase, even if already due.
    for (auto& e : incoming_) queue_.insert(std::move(e));
    incoming_.clear();
}

void Scheduler::Clear() {
    running_.reset();
    queue_.clear();
    incoming_.clear();
}

Scheduler& BoundScheduler() { return Bound<Scheduler>(); }

void CancelDelay(DelayHandle handle) { BoundScheduler().Cancel(handle); }
bool Invoke(Component* c, std::string_view method, float delay) { return BoundScheduler().Invoke(c, method, delay); }
bool InvokeRepeating(Component* c, std::string_view method, float delay, float interval) {
    return BoundScheduler().InvokeRepeating(c, method, delay, interval);
}
void CancelInvoke(const Component* c, std::string_view method) { BoundScheduler().CancelInvoke(c, method); }
void CancelInvoke(const Component* c) { BoundScheduler().CancelInvoke(c); }
bool IsInvoking(const Component* c, std::string_view method) { return BoundScheduler().IsInvoking(c, method); }
bool IsInvoking(const Component* c) { return BoundScheduler().IsInvoking(c); }

// The callback holds a Ref and looks the object up again when it runs, so a target destroyed
// earlier is not destroyed twice.
void DestroyAfter(Object* target, float seconds) {
    if (!target) return;
    Ref<Object> ref(target);
    Delay(target, seconds, [ref] {
        if (Object* o = ref.Get()) Destroy(o);
    });
}

}  // namespace engine
