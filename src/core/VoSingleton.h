#pragma once
// Base of plain objects that only the base itself may make (VoSave, VoTime, ...).
// The class keeps its parameterless constructor private and befriends the base:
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
#include <atomic>
#include <mutex>
#include <string>
#include <type_traits>

#include "core/Exceptions.h"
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
        if (T* ready = _instance.load(std::memory_order_acquire)) return *ready;
        std::lock_guard<std::mutex> lock(objlock);
        if (T* ready = _instance.load(std::memory_order_relaxed)) return *ready;
        if constexpr (HasPublicConstructor<T>) {
            throw Veltrix::InvalidOperationException(std::string(engine::ShortTypeName<T>()) +
                                                     " has at least Constructors");
        } else {
            T* made = new T();
            _instance.store(made, std::memory_order_release);
            return *made;
        }
    }

    // Test support: deletes the instance so the next Instance() makes a new one.
    static void ResetInstanceForTests() {
        std::lock_guard<std::mutex> lock(objlock);
        delete _instance.exchange(nullptr);
    }

    VoSingleton(const VoSingleton&) = delete;
    VoSingleton& operator=(const VoSingleton&) = delete;

protected:
    VoSingleton() = default;
    ~VoSingleton() = default;

private:
    inline static std::atomic<T*> _instance{nullptr};
    inline static std::mutex objlock;
};

}  // namespace VoWork
