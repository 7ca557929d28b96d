#pragma once
// How the simulation's log lines name an object.
#include <string>

#include "engine/object/GameObject.h"

namespace VoWork {

// The parent's name, a slash and the object's own name; a missing one is empty.
inline std::string ParentSlashName(const engine::GameObject* o) {
    const engine::GameObject* p = o ? o->parent() : nullptr;
    return (p ? p->name() : std::string()) + "/" + (o ? o->name() : std::string());
}

}  // namespace VoWork
