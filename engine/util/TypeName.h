#pragma once
// Full and short type names as the game prints them ("VoWork.VoPool", "VoPool").
// A class states its name once: static constexpr std::string_view kTypeName = "VoWork.VoPool";
// Types that cannot carry the member specialise TypeName<T>.
#include <string_view>

namespace engine {

template <class T>
struct TypeName {
    static constexpr std::string_view Full() { return T::kTypeName; }
};

template <class T>
constexpr std::string_view FullTypeName() {
    return TypeName<T>::Full();
}

// The part after the last dot.
template <class T>
constexpr std::string_view ShortTypeName() {
    constexpr std::string_view full = TypeName<T>::Full();
    constexpr auto dot = full.rfind('.');
    return dot == std::string_view::npos ? full : full.substr(dot + 1);
}

}  // namespace engine

#define SG_TYPE_NAME(Type, Name)                                   \
    template <>                                                    \
    struct engine::TypeName<Type> {                                \
        static constexpr std::string_view Full() { return Name; } \
    }
