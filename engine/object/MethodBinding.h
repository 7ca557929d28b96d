#pragma once
// A call that content binds: a component and the name of a method its type
// declared with Schema::Method (button clicks, animation events, taps).
// In files: {"target": &closeButtonLogic, "method": "Btn_Back_Click"}.
// Copies point at the copy's component when the target lies inside the copy.
#include <string>

#include "engine/object/GameObject.h"

namespace engine {

struct MethodBinding {
    Ref<Component> target;
    std::string method;

    static void Describe(StructSchema<MethodBinding>& s) {
        s.Field("target", &MethodBinding::target).Field("method", &MethodBinding::method);
    }

    // Calls the method behind the exception boundary. False when the target is
    // gone or the method is unknown to its type (logged).
    bool Invoke() const;
};

}  // namespace engine
