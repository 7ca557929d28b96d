#pragma once
// Name lookups of enumeration values through tables built once per type.
//
// An enumeration lists its members once, as an X-macro, and that one list makes
// both the type and its name table:
//
//   #define MONEY_UNIT_LIST(X) X(None, 0) X(K, 1) ...
//   enum class MoneyUnit : int { MONEY_UNIT_LIST(SG_ENUM_MEMBER) };
//   SG_ENUM_TRAITS(MoneyUnit, MONEY_UNIT_LIST, false)   // at global scope
//
// The last argument marks a flags enumeration.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/util/OrderedMap.h"

// Specialised by SG_ENUM_TRAITS: kList (every member with its name, in
// declaration order) and kFlags.
template <class T>
struct EnumMembers;

#define SG_ENUM_MEMBER(name, value) name = (value),
#define SG_ENUM_PAIR_(name, value) {E::name, #name},
#define SG_ENUM_TRAITS(Type, LIST, flags)                                   \
    template <>                                                             \
    struct EnumMembers<Type> {                                              \
        using E = Type;                                                     \
        static constexpr std::pair<E, std::string_view> kList[] = {LIST(SG_ENUM_PAIR_)}; \
        static constexpr bool kFlags = (flags);                             \
    }

template <class T>
concept NamedEnum = std::is_enum_v<T> && requires {
    EnumMembers<T>::kList;
    EnumMembers<T>::kFlags;
};

// The name of a member, or empty when the value has none. Works in constant
// expressions and needs no cache.
template <NamedEnum T>
constexpr std::string_view EnumName(T value) {
    for (const auto& [v, name] : EnumMembers<T>::kList)
        if (v == value) return name;
    return {};
}

// The member's name, or the number when the value has no name.
template <NamedEnum T>
std::string EnumText(T value) {
    const std::string_view name = EnumName(value);
    if (!name.empty()) return std::string(name);
    return std::to_string(static_cast<long long>(static_cast<std::underlying_type_t<T>>(value)));
}

template <NamedEnum T>
class EnumCache {
public:
    static const std::unordered_map<std::string, T>& ValueCache() { return Get().valueCache; }
    // Walks the members by value, in the order of their unsigned magnitude.
    static const engine::OrderedMap<T, std::string>& NameCache() { return Get().nameCache; }
    static bool Flaged() { return Get().flaged; }

private:
    struct Tables {
        std::unordered_map<std::string, T> valueCache;
        engine::OrderedMap<T, std::string> nameCache;
        bool flaged = false;

        Tables() {
            using U = std::make_unsigned_t<std::underlying_type_t<T>>;
            std::vector<std::pair<T, std::string_view>> members(std::begin(EnumMembers<T>::kList),
                                                                std::end(EnumMembers<T>::kList));
            std::stable_sort(members.begin(), members.end(), [](const auto& a, const auto& b) {
                return static_cast<U>(a.first) < static_cast<U>(b.first);
            });
            valueCache.reserve(members.size());
            nameCache.reserve(members.size());
            for (const auto& [value, name] : members) {
                valueCache.emplace(std::string(name), value);
                if (!nameCache.insert(value, std::string(name)))
                    throw std::logic_error("An item with the same key has already been added: " +
                                           std::string(name));
            }
            flaged = EnumMembers<T>::kFlags;
        }
    };

    // A table that failed to build fails again on every use.
    static const Tables& Get() {
        static const Tables tables;
        return tables;
    }
};

namespace EnumExtension {

template <NamedEnum T>
const std::string& FastEnumToString(T value) {
    if (EnumCache<T>::Flaged())
        throw std::invalid_argument("A enum type with Flag attribute must use FastEnumToStringArray() method");
    const std::string* name = EnumCache<T>::NameCache().get(value);
    if (!name)
        throw std::out_of_range("The enumeration has no member of value " +
                                std::to_string(static_cast<long long>(static_cast<std::underlying_type_t<T>>(value))));
    return *name;
}

template <NamedEnum T>
std::vector<std::string> FastEnumToStringArray(T value) {
    if (!EnumCache<T>::Flaged())
        throw std::invalid_argument("A enum type without Flag attribute must use FastEnumToString() method");
    using U = std::make_unsigned_t<std::underlying_type_t<T>>;
    const U bits = static_cast<U>(value);
    std::vector<std::string> names;
    for (const auto& [member, name] : EnumCache<T>::NameCache())
        if ((bits & static_cast<U>(member)) == static_cast<U>(member)) names.push_back(name);
    return names;
}

}  // namespace EnumExtension
