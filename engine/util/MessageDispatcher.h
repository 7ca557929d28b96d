#pragma once
// A string-keyed message dispatcher: listeners register for a name and hear every
// message sent under it, synchronously, inside the sender's call.
//
// The rules are those of the event bus:
// - A send runs the listeners registered when it began. A listener removed during
//   the send (itself included) that has not run yet still hears this one; one
//   added during the send first hears the next send.
// - A listener added twice runs twice; removal drops the last equal registration.
// - Listeners die with their owner (engine::Delegate): a dead owner's entry is
//   skipped and dropped, never called. An inactive owner still hears messages.
// - An exception from a listener stops that send and reaches the sender.
#include <any>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/util/Delegate.h"

namespace engine {

struct Message {
    std::string name;
    std::any data;  // empty when sent without data
};

class MessageDispatcher {
public:
    using Handler = Delegate<const Message&>;

    // The bound run's dispatcher (each engine::Runtime owns one).
    static MessageDispatcher& Shared();

    void AddListener(std::string_view name, Handler handler);
    template <class T>
    void AddListener(std::string_view name, T* owner, void (T::*method)(const Message&)) {
        AddListener(name, Handler::Bind(owner, method));
    }

    // Returns whether an equal registration was found.
    bool RemoveListener(std::string_view name, const Handler& handler);
    template <class T>
    bool RemoveListener(std::string_view name, T* owner, void (T::*method)(const Message&)) {
        return RemoveListener(name, Handler::Bind(owner, method));
    }

    void Send(std::string_view name);
    void Send(std::string_view name, std::any data);

    // Live registrations under the name.
    size_t ListenerCount(std::string_view name) const;
    void RemoveAllListeners(std::string_view name);
    void Clear();

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    MulticastDelegate<const Message&>* Find(std::string_view name);
    const MulticastDelegate<const Message&>* Find(std::string_view name) const;

    std::unordered_map<std::string, MulticastDelegate<const Message&>, Hash, std::equal_to<>> listeners_;
};

}  // namespace engine
