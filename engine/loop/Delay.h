#pragma once
// Delayed calls and invoke-by-name, both in scaled time.
//
// - Delay(owner, seconds, fn) runs fn once, in the first delayed-call phase whose
//   scaled time is at least the due time (scheduling time + seconds), never
//   inside the scheduling call (a 0 s delay runs in the next phase). Due order;
//   equal due times keep scheduling order. Survives the owner's deactivation;
//   dropped when the owner is destroyed.
// - Invoke(component, "Method", delay) calls a method the component's type
//   declared with Schema::Method; InvokeRepeating calls it first after `delay`,
//   then every `interval` (a long frame catches up: each due repetition runs).
//   Invokes survive deactivation and die with the component. CancelInvoke by name
//   or all; IsInvoking.
// - An exception in a call is logged with the owner's text form; the phase goes on.
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/World.h"

namespace engine {

struct DelayHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const DelayHandle&) const = default;
};

class Clock;

// The delayed calls and invokes of one run (engine::Runtime owns it).
class Scheduler {
public:
    static constexpr std::string_view kTypeName = "Scheduler";

    Scheduler(World& world, const Clock& clock) : world_(world), clock_(clock) {}
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // `life` (may be empty: lives forever); `context` names the owner in logs.
    DelayHandle Schedule(std::weak_ptr<const void> life, bool hasLife, const Object* context, float seconds,
                         std::function<void()> fn);
    void Cancel(DelayHandle handle);
    bool IsPending(DelayHandle handle) const;

    bool Invoke(Component* c, std::string_view method, float delay);
    bool InvokeRepeating(Component* c, std::string_view method, float delay, float interval);
    void CancelInvoke(const Component* c, std::string_view method);
    void CancelInvoke(const Component* c);
    bool IsInvoking(const Component* c, std::string_view method) const;
    bool IsInvoking(const Component* c) const;

    // The delayed-call phase of a frame, at scaled time `now`.
    void RunPhase(double now);
    size_t Count() const { return queue_.size() + incoming_.size(); }
    void Clear();

private:
    struct Entry {
        double due = 0;
        uint64_t seq = 0;
        uint64_t id = 0;
        std::weak_ptr<const void> life;
        bool hasLife = false;
        const Object* context = nullptr;
        std::function<void()> fn;
        // invokes
        const Component* component = nullptr;
        std::string method;
        double interval = -1;
        bool cancelled = false;
        bool Dead() const { return cancelled || (hasLife && life.expired()); }
    };
    struct Less {
        bool operator()(const std::shared_ptr<Entry>& a, const std::shared_ptr<Entry>& b) const {
            return a->due != b->due ? a->due < b->due : a->seq < b->seq;
        }
    };
    void Add(std::shared_ptr<Entry> e);
    // Visits every pending entry, the one running now included (a repeating
    // invoke may cancel or look up itself from inside its own call).
    template <class F>
    void ForEach(F f) const {
        for (auto& e : queue_) f(*e);
        for (auto& e : incoming_) f(*e);
        if (running_ && running_->interval > 0) f(*running_);
    }
    double Now() const;

    World& world_;
    const Clock& clock_;
    std::set<std::shared_ptr<Entry>, Less> queue_;
    std::vector<std::shared_ptr<Entry>> incoming_;  // scheduled during a phase
    std::shared_ptr<Entry> running_;                // the entry whose call runs now
    uint64_t nextSeq_ = 1;
    bool inPhase_ = false;
};

// ---- on the bound run's scheduler ----

Scheduler& BoundScheduler();

template <class Owner>
DelayHandle Delay(const Owner* owner, float seconds, std::function<void()> fn) {
    Scheduler* s = &BoundScheduler();
    std::weak_ptr<const void> life;
    bool hasLife = false;
    if constexpr (engine::detail::HasLifeToken<Owner>) {
        if (owner) {
            life = owner->LifeToken();
            hasLife = true;
        }
    }
    const Object* context = nullptr;
    if constexpr (std::is_base_of_v<Object, Owner>) context = owner;
    return s->Schedule(std::move(life), hasLife, context, seconds, std::move(fn));
}
void CancelDelay(DelayHandle handle);

bool Invoke(Component* c, std::string_view method, float delay);
bool InvokeRepeating(Component* c, std::string_view method, float delay, float interval);
void CancelInvoke(const Component* c, std::string_view method);
void CancelInvoke(const Component* c);
bool IsInvoking(const Component* c, std::string_view method);
bool IsInvoking(const Component* c);

// Destroys the target (deferred) after `seconds` of scaled time.
void DestroyAfter(Object* target, float seconds);

}  // namespace engine
