#pragma once
// Callbacks tied to their owner's lifetime.
//
// A Delegate is an (owner, method) pair, compared by both, that holds its owner's
// life token weakly: once the owner dies the delegate reads as dead and is never
// called. Lambdas get an explicit identity (owner pointer + tag) so they can be
// removed again. A MulticastDelegate is an ordered chain of them with the rules the
// game relies on: duplicates run once per registration, removal drops the last
// equal entry, and a run walks the chain as it stood when the run began.
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// The life of an owner as seen by the callbacks it hands out. Copying an owner
// gives the copy a life of its own.
class Lifetime {
public:
    Lifetime() : token_(std::make_shared<char>(0)) {}
    Lifetime(const Lifetime&) : Lifetime() {}
    Lifetime& operator=(const Lifetime&) { return *this; }
    ~Lifetime() = default;

    std::weak_ptr<const void> Weak() const { return token_; }
    bool Alive() const { return token_ != nullptr; }
    // Called when the owner dies; every weak view reads as expired from now on.
    void End() { token_.reset(); }

private:
    std::shared_ptr<char> token_;
};

namespace detail {
template <class T>
concept HasLifeToken = requires(const T& t) {
    { t.LifeToken() } -> std::convertible_to<std::weak_ptr<const void>>;
};
}  // namespace detail

template <class... Args>
class Delegate {
public:
    using Function = std::function<void(Args...)>;

    Delegate() = default;

    // owner->method. When the owner exposes LifeToken() (engine objects and
    // components do), the delegate dies with it; otherwise it lives forever.
    template <class T, class R>
    static Delegate Bind(T* owner, R (T::*method)(Args...)) {
        Delegate d;
        d.fn_ = [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); };
        d.target_ = owner;
        static_assert(sizeof(method) <= sizeof(d.method_));
        std::memcpy(d.method_.data(), &method, sizeof(method));
        if constexpr (detail::HasLifeToken<T>) d.SetLife(owner->LifeToken());
        return d;
    }

    // A callable with an explicit identity: (identity, tag) decides equality.
    static Delegate Make(Function fn, const void* identity, uintptr_t tag = 0) {
        Delegate d;
        d.fn_ = std::move(fn);
        d.target_ = identity;
        std::memcpy(d.method_.data(), &tag, sizeof(tag));
        d.method_[sizeof(d.method_) - 1] = 1;  // never equal to a bound member
        return d;
    }

    // As Make, dying with the owner's life.
    template <class Owner>
    static Delegate Owned(const Owner* owner, uintptr_t tag, Function fn) {
        Delegate d = Make(std::move(fn), owner, tag);
        if constexpr (detail::HasLifeToken<Owner>) d.SetLife(owner->LifeToken());
        return d;
    }

    Delegate& SetLife(std::weak_ptr<const void> life) {
        life_ = std::move(life);
        hasLife_ = true;
        return *this;
    }

    explicit operator bool() const { return static_cast<bool>(fn_); }
    bool Alive() const { return fn_ && (!hasLife_ || !life_.expired()); }
    const void* Target() const { return target_; }

    // Same owner and same method (or same identity and tag).
    bool operator==(const Delegate& other) const {
        return target_ == other.target_ && method_ == other.method_;
    }

    // Calls the function when the owner lives; a dead delegate does nothing.
    void operator()(Args... args) const {
        if (Alive()) fn_(std::forward<Args>(args)...);
    }
    // The call without the look at the owner, for a caller that has just looked.
    void CallLiving(Args... args) const { fn_(std::forward<Args>(args)...); }

private:
    Function fn_;
    const void* target_ = nullptr;
    std::array<unsigned char, 32> method_{};
    bool hasLife_ = false;
    std::weak_ptr<const void> life_;
};

template <class... Args>
class MulticastDelegate {
public:
    using Entry = Delegate<Args...>;

    void Add(Entry d) {
        auto next = std::make_shared<std::vector<Entry>>(Entries());
        next->push_back(std::move(d));
        chain_ = std::move(next);
    }

    // Removes the last entry equal to d; returns whether one was found.
    bool Remove(const Entry& d) {
        const auto& cur = Entries();
        for (size_t i = cur.size(); i-- > 0;) {
            if (cur[i] == d) {
                auto next = std::make_shared<std::vector<Entry>>(cur);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                chain_ = std::move(next);
                return true;
            }
        }
        return false;
    }

    void Clear() { chain_.reset(); }
    bool Empty() const { return Entries().empty(); }
    size_t Size() const { return Entries().size(); }

    // Entries whose owner has died are dropped.
    void Prune() {
        const auto& cur = Entries();
        bool anyDead = false;
        for (const auto& e : cur) anyDead |= !e.Alive();
        if (!anyDead) return;
        auto next = std::make_shared<std::vector<Entry>>();
        for (const auto& e : cur)
            if (e.Alive()) next->push_back(e);
        chain_ = std::move(next);
    }

    // Runs the chain as it stands now; changes made meanwhile take effect at the
    // next run. An exception from an entry stops the run and reaches the caller.
    void Invoke(Args... args) const {
        auto snapshot = chain_;
        if (!snapshot) return;
        for (const auto& e : *snapshot) e(args...);
    }

    // As Invoke, then drops the entries found dead on the way (their owners died
    // before or during the run): one look at each owner's life instead of two.
    void InvokeAndPrune(Args... args) {
        auto snapshot = chain_;
        if (!snapshot) return;
        bool anyDead = false;
        for (const auto& e : *snapshot) {
            if (e.Alive()) e.CallLiving(args...);
            else anyDead = true;
        }
        if (anyDead) Prune();
    }

    const std::vector<Entry>& Entries() const {
        static const std::vector<Entry> empty;
        return chain_ ? *chain_ : empty;
    }

private:
    std::shared_ptr<const std::vector<Entry>> chain_;
};

}  // namespace engine
