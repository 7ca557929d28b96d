/*
 * Holds one process-wide pointer to the bound run, plus a chain of nested scopes that redirect it
 * for a while. Bind claims the pointer only while it is null, and the Binding releases it; Entered
 * overwrites it and restores the earlier value. The pointer is atomic but the chain is not, so
 * Entered scopes must nest on one thread.
 */
#include "engine/util/RunContext.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace engine {

std::string detail::Demangle(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && text ? std::string(text.get()) : std::string(mangled);
}

void detail::ThrowNoPart(bool runBound, std::string (*partName)()) {
    throw NotBound(runBound ? "the bound run has no " + partName()
                            : "no run is bound (" + partName() + " needs a bound engine::Runtime)");
}

void detail::ThrowNoSeam(bool runBound, std::string (*seamName)()) {
    throw NotBound("the seam " + seamName() + " is not bound" + (runBound ? std::string() : std::string(" (no run is bound)")));
}

size_t RunContext::NextId(const char* typeName) {
    // Handed-out ids start after the fixed slots: the first is 4, the last 255, and the next
    // request aborts.
    static std::atomic<size_t> next{kFixedSlots};
    const size_t id = next.fetch_add(1);
    if (id >= kMaxParts) {
        std::fprintf(stderr, "RunContext: more than %zu kinds of parts (%s)\n", kMaxParts,
                     detail::Demangle(typeName).c_str());
        std::abort();
    }
    return id;
}

RunContext::~RunContext() {
    RunContext* self = this;
    bound_.compare_exchange_strong(self, nullptr);
    // Scopes still open would otherwise store a dangling pointer to this context when they end.
    for (Entered* e = innermost_; e; e = e->outer_)
        if (e->previous_ == this) e->previous_ = nullptr;
}

RunContext::Binding RunContext::Bind() {
    RunContext* none = nullptr;
    // A failed exchange writes the current holder into `none`, which picks the message.
    if (!bound_.compare_exchange_strong(none, this))
        throw std::logic_error(none == this ? "this run is already bound" : "another run is bound");
    return Binding(this);
}

RunContext::Binding::~Binding() {
    if (!context_) return;
    RunContext* self = context_;
    bound_.compare_exchange_strong(self, nullptr);
}

RunContext::Entered::Entered(RunContext& context) {
    previous_ = bound_.load();
    if (previous_ == &context) return;
    swapped_ = true;
    outer_ = innermost_;
    innermost_ = this;
    bound_.store(&context);
}

RunContext::Entered::~Entered() {
    if (!swapped_) return;
    innermost_ = outer_;
    bound_.store(previous_);
}

}  // namespace engine
