#pragma once
// Argument types that the event bus carries, and how they travel:
//   agents, waypoints, transforms    raw pointer, valid during the broadcast only
//   configuration rows               pointer to the row owned by the table
//   saved cars                       shared pointer (the garage lists share them)
//   history entries, vectors, colours by value
//   actions                          engine::Delegate<> (dies with its owner)
// Types of the layers above the bus are never named here: each such layer
// declares the signatures of the ids that carry its types (see EventManager.h)
// and their texts in the bus's messages (SG_BUS_ARG_TEXT). The hand enumeration
// is small and fixed, so it lives here and the agent code uses this one.
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "core/EnumCache.h"
#include "engine/util/Delegate.h"

namespace engine {
struct Vector3;
struct Color;
class Transform;
}  // namespace engine

namespace VoWork {

#define SG_AI_EQUIP_TARGET_LIST(X) X(None, 0) X(HandLeft, 1) X(HandRight, 2) X(HandBoth, 3)
// The hand that holds a tool prop.
enum class AIEquipTargetEnum : int { SG_AI_EQUIP_TARGET_LIST(SG_ENUM_MEMBER) };
}  // namespace VoWork

SG_ENUM_TRAITS(VoWork::AIEquipTargetEnum, SG_AI_EQUIP_TARGET_LIST, false);

namespace Veltrix {

// An action handed along with an event, run by the listener when it is done.
using Action = engine::Delegate<>;

namespace detail {

inline std::string Demangled(const char* mangled) {
    int status = 0;
    char* text = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string out = (status == 0 && text) ? text : mangled;
    std::free(text);
    return out;
}

}  // namespace detail

// The text of an argument type of a higher layer in the bus's messages; that
// layer gives it with SG_BUS_ARG_TEXT(type, "text").
template <class T>
struct BusArgText;

// The text of an argument type in the bus's error messages.
template <class T>
std::string BusArgName() {
    using U = std::remove_cv_t<T>;
    if constexpr (std::is_same_v<U, int>) return "int";
    else if constexpr (std::is_same_v<U, bool>) return "bool";
    else if constexpr (std::is_same_v<U, float>) return "float";
    else if constexpr (std::is_same_v<U, double>) return "double";
    else if constexpr (std::is_same_v<U, long long> || std::is_same_v<U, long>) return "long";
    else if constexpr (std::is_same_v<U, std::string>) return "string";
    else if constexpr (std::is_same_v<U, Action>) return "Action";
    else if constexpr (std::is_same_v<U, VoWork::AIEquipTargetEnum>) return "AIEquipTargetEnum";
    else if constexpr (std::is_same_v<U, engine::Transform*>) return "Transform";
    else if constexpr (std::is_same_v<U, engine::Vector3>) return "Vector3";
    else if constexpr (std::is_same_v<U, engine::Color>) return "Color";
    else if constexpr (requires { BusArgText<U>::kText; }) return std::string(BusArgText<U>::kText);
    else return detail::Demangled(typeid(U).name());
}

}  // namespace Veltrix

#define SG_BUS_ARG_TEXT(Type, Text)                          \
    template <>                                              \
    struct Veltrix::BusArgText<Type> {                       \
        static constexpr std::string_view kText = Text;      \
    }
