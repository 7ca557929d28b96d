#pragma once
// The event of a widget (a click, a value change), with two kinds of listener
// kept apart:
// - persistent calls, bound in content: a component and a method its type
//   declared (engine::MethodBinding), called without the event's arguments;
// - listeners added by code: delegates tied to their owner's life.
// Invoke runs the persistent calls first, then the code-added listeners as they
// stood when the run began. RemoveAllListeners removes only the code-added ones.
// Copies (instantiation) keep the persistent calls, remapped into the copy, and
// none of the code-added listeners.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/object/MethodBinding.h"
#include "engine/object/Schema.h"
#include "engine/util/Delegate.h"

namespace engine::ui {

template <class... Args>
class UiEvent {
public:
    using Listener = Delegate<Args...>;

    void AddListener(Listener d) { runtime_.Add(std::move(d)); }
    template <class T, class R>
    void AddListener(T* owner, R (T::*method)(Args...)) {
        runtime_.Add(Listener::Bind(owner, method));
    }
    // A callable without identity: it can only go with RemoveAllListeners.
    void AddListener(std::function<void(Args...)> fn) {
        runtime_.Add(Listener::Make(std::move(fn), this, ++anonymous_));
    }
    bool RemoveListener(const Listener& d) { return runtime_.Remove(d); }
    template <class T, class R>
    bool RemoveListener(T* owner, R (T::*method)(Args...)) {
        return runtime_.Remove(Listener::Bind(owner, method));
    }
    void RemoveAllListeners() { runtime_.Clear(); }

    size_t GetPersistentEventCount() const { return persistent.size(); }
    size_t ListenerCount() const { return runtime_.Size(); }

    void Invoke(Args... args) {
        const auto calls = persistent;  // a call may change the list
        for (const auto& call : calls) call.Invoke();
        runtime_.Prune();
        runtime_.Invoke(args...);
    }

    // Bound in content.
    std::vector<MethodBinding> persistent;

private:
    MulticastDelegate<Args...> runtime_;
    uintptr_t anonymous_ = 0;
};

}  // namespace engine::ui

namespace engine {
// In files a list of bindings: onClick = [{"target": &logic, "method": "Btn_Back_Click"}].
template <class... Args>
struct FieldTraits<ui::UiEvent<Args...>> {
    static bool Read(const Value& v, ui::UiEvent<Args...>& out, ReadContext& ctx) {
        return FieldTraits<std::vector<MethodBinding>>::Read(v, out.persistent, ctx);
    }
    static void Clone(const ui::UiEvent<Args...>& src, ui::UiEvent<Args...>& dst, const CloneContext& ctx) {
        FieldTraits<std::vector<MethodBinding>>::Clone(src.persistent, dst.persistent, ctx);
    }
};
}  // namespace engine
