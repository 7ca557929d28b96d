/*
 * Turns a stored component and method name into a guarded call, looking the name up in the target
 * type's schema on each call rather than caching the entry.
 */
#include "engine/object/MethodBinding.h"

#include "engine/object/World.h"
#include "engine/util/Log.h"

namespace engine {

bool MethodBinding::Invoke() const {
    Component* c = target.Get();
    if (!c) return false;
    const MethodEntry* m = c->type().schema.FindMethod(method);
    if (!m) {
        Log::Error("Method " + c->type().name + "." + method + " is not declared and cannot be called", c->ToString());
        return false;
    }
    return World::Guard(c, method, [&] { m->call(c); });
}

}  // namespace engine
