#pragma once
// The run that static accessors act on.
//
// Everything a run owns (the world, the clocks, the schedulers, the resource
// cache, the random generator, the wall clock, the log sink, and on the game's
// side its managers and the seams) is reached by code that has no reference to
// it through one binding: the front end or a test makes its engine::Runtime,
// binds it for a scope, and while it is bound, engine::Time, Find, Resources,
// Random::Shared(), the game's Instance() accessors and every seam reach that
// run's parts.
//
//     engine::Runtime runtime;
//     auto bound = runtime.Bind();   // until `bound` ends
//
// Rules:
// - One run is bound at a time; binding a second one while one is bound is a
//   logic error (nothing is ever bound by being made; no "made last" wins).
// - A run's own frame and teardown act on it whatever is bound: they enter it
//   for their duration and put the previous binding back after.
// - A part that is not there (no run bound, or the run has no such part) is an
//   error where it is used: Bound<T>() and Seam<T>() throw NotBound naming it.
// - Destroying a context that is bound unbinds it; nothing can point at it.
#include <array>
#include <atomic>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace engine {

// A part or seam asked for while none is bound.
class NotBound : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

namespace detail {
std::string Demangle(const char* mangled);

template <class T>
std::string PartName() {
    if constexpr (requires { T::kTypeName; }) return std::string(T::kTypeName);
    else return Demangle(typeid(T).name());
}
}  // namespace detail

class RunContext {
public:
    RunContext() = default;
    ~RunContext();
    RunContext(const RunContext&) = delete;
    RunContext& operator=(const RunContext&) = delete;

    // A part owned elsewhere (null removes it). Parts are keyed by type: a seam
    // is put under its interface type.
    template <class T>
    void Put(T* part) {
        slots_[Id<T>()] = const_cast<void*>(static_cast<const void*>(part));
    }
    template <class T>
    T* Find() const {
        return static_cast<T*>(slots_[Id<T>()]);
    }

    // The bound context, or null.
    static RunContext* Bound() { return bound_.load(std::memory_order_acquire); }
    bool IsBound() const { return Bound() == this; }

    // Ends the binding it stands for when it goes.
    class [[nodiscard]] Binding {
    public:
        Binding(Binding&& other) noexcept : context_(other.context_) { other.context_ = nullptr; }
        Binding& operator=(Binding&&) = delete;
        Binding(const Binding&) = delete;
        ~Binding();

    private:
        friend class RunContext;
        explicit Binding(RunContext* context) : context_(context) {}
        RunContext* context_;
    };
    // Binds this context until the returned binding ends. Throws std::logic_error
    // when another context is bound; binding the bound one again is refused too.
    Binding Bind();

    // Acts on this context for a scope whatever is bound, and puts the previous
    // binding back after (a run's frame and teardown). Entering the bound
    // context changes nothing. A context destroyed meanwhile is never put back.
    class Entered {
    public:
        explicit Entered(RunContext& context);
        ~Entered();
        Entered(const Entered&) = delete;
        Entered& operator=(const Entered&) = delete;

    private:
        friend class RunContext;
        bool swapped_ = false;
        RunContext* previous_ = nullptr;
        Entered* outer_ = nullptr;
    };

private:
    static constexpr size_t kMaxParts = 256;
    // Parts reached on every frame (the world, the clocks) name a fixed slot
    // below kFixedSlots (static constexpr size_t kRunSlot); the others get the
    // next free one on first use.
    static constexpr size_t kFixedSlots = 4;
    template <class T>
    static size_t Id() {
        if constexpr (requires { T::kRunSlot; }) {
            static_assert(T::kRunSlot < kFixedSlots);
            return T::kRunSlot;
        } else {
            static const size_t id = NextId(typeid(T).name());
            return id;
        }
    }
    static size_t NextId(const char* typeName);

    std::array<void*, kMaxParts> slots_{};
    static inline std::atomic<RunContext*> bound_{nullptr};
    static inline Entered* innermost_ = nullptr;  // the Entered scopes in force, innermost first
};

namespace detail {
// The errors of Bound<T>() and Seam<I>(), kept out of line so that the lookups
// stay small enough to inline (they run for every engine::Time call).
[[noreturn]] [[gnu::cold]] void ThrowNoPart(bool runBound, std::string (*partName)());
[[noreturn]] [[gnu::cold]] void ThrowNoSeam(bool runBound, std::string (*seamName)());
}  // namespace detail

// The bound run's part T; throws NotBound naming it when there is none.
template <class T>
T& Bound() {
    RunContext* c = RunContext::Bound();
    if (T* p = c ? c->Find<T>() : nullptr) [[likely]] return *p;
    detail::ThrowNoPart(c != nullptr, &detail::PartName<T>);
}

// The bound run's part T, or null.
template <class T>
T* TryBound() {
    RunContext* c = RunContext::Bound();
    return c ? c->Find<T>() : nullptr;
}

// The implementation bound for the seam interface I; throws NotBound naming
// the seam when none is (a real run checks every seam at start-up).
template <class I>
I& Seam() {
    RunContext* c = RunContext::Bound();
    if (I* p = c ? c->Find<I>() : nullptr) [[likely]] return *p;
    detail::ThrowNoSeam(c != nullptr, &detail::PartName<I>);
}

}  // namespace engine
