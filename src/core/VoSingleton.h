#pragma once
// Base of plain objects that only the base itself may make (VoSave, VoTime, ...).
// The instance belongs to the bound run's Game (see Game.h). The class keeps its
// parameterless constructor private and befriends the base:
//
//   class VoTime : public VoWork::VoSingleton<VoTime> {
//       SG_VO_SINGLETON(VoTime);
//   public:
//       static constexpr std::string_view kTypeName = "VoWork.VoTime";
//   private:
//       VoTime() = default;
//   };
//
// A class that can be made from outside (public default, copy or move
// constructor) is refused on the first Instance() read.
#include <memory>
#include <string>
#include <type_traits>

#include "core/Exceptions.h"
#include "core/Game.h"
#include "engine/util/TypeName.h"

#define SG_VO_SINGLETON(Type) friend class ::VoWork::VoSingleton<Type>

namespace VoWork {

// Whether code outside the class can construct T. C++ cannot list every
// constructor, so this checks the parameterless, copy and move ones.
template <class T>
inline constexpr bool HasPublicConstructor =
    std::is_default_constructible_v<T> || std::is_copy_constructible_v<T> ||
    std::is_move_constructible_v<T>;

template <class T>
class VoSingleton {
public:
    static T& Instance() {
        secondgear::Game& game = secondgear::Game::Bound();
        if (T* ready = game.Find<T>()) return *ready;
        if constexpr (HasPublicConstructor<T>) {
            throw Veltrix::InvalidOperationException(std::string(engine::ShortTypeName<T>()) +
                                                     " has at least Constructors");
        } else {
            return game.Adopt(std::unique_ptr<T>(new T()));
        }
    }

    VoSingleton(const VoSingleton&) = delete;
    VoSingleton& operator=(const VoSingleton&) = delete;

protected:
    VoSingleton() = default;
    ~VoSingleton() = default;
};

}  // namespace VoWork
