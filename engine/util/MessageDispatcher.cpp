/*
 * Keeps one delegate chain per message name and delivers a message by running a copy of that chain
 * inside the caller's Send. Registration creates chains on demand, while removing listeners,
 * singly or all at once, leaves an emptied chain in the map until Clear drops it. Registering and
 * sending prune the chain first; counting has to skip dead entries itself.
 */
#include "engine/util/MessageDispatcher.h"

#include "engine/util/RunContext.h"

namespace engine {

MessageDispatcher& MessageDispatcher::Shared() { return Bound<MessageDispatcher>(); }

MulticastDelegate<const Message&>* MessageDispatcher::Find(std::string_view name) {
    auto it = listeners_.find(name);
    return it == listeners_.end() ? nullptr : &it->second;
}

const MulticastDelegate<const Message&>* MessageDispatcher::Find(std::string_view name) const {
    auto it = listeners_.find(name);
    return it == listeners_.end() ? nullptr : &it->second;
}

void MessageDispatcher::AddListener(std::string_view name, Handler handler) {
    auto* chain = Find(name);
    // Lookups work on the view; an owning key string is built only for a name's first
    // registration.
    if (!chain) chain = &listeners_.emplace(std::string(name), MulticastDelegate<const Message&>{}).first->second;
    chain->Prune();
    chain->Add(std::move(handler));
}

bool MessageDispatcher::RemoveListener(std::string_view name, const Handler& handler) {
    auto* chain = Find(name);
    return chain && chain->Remove(handler);
}

void MessageDispatcher::Send(std::string_view name) { Send(name, std::any{}); }

void MessageDispatcher::Send(std::string_view name, std::any data) {
    auto* chain = Find(name);
    if (!chain) return;
    chain->Prune();
    // One message, owning its name and data, is shared by const reference among the listeners.
    const Message message{std::string(name), std::move(data)};
    // A copy of the chain shares its entries; the listeners may change the chain,
    // or clear the whole dispatcher, while this copy runs.
    const MulticastDelegate<const Message&> snapshot = *chain;
    snapshot.Invoke(message);
}

size_t MessageDispatcher::ListenerCount(std::string_view name) const {
    const auto* chain = Find(name);
    if (!chain) return 0;
    size_t live = 0;
    // A const count cannot prune, so entries whose owner has died may still be here.
    for (const auto& e : chain->Entries()) live += e.Alive() ? 1 : 0;
    return live;
}

void MessageDispatcher::RemoveAllListeners(std::string_view name) {
    if (auto* chain = Find(name)) chain->Clear();
}

void MessageDispatcher::Clear() { listeners_.clear(); }

}  // namespace engine
