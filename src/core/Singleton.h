#pragma once
// Base of plain managers made on first use through a public parameterless
// constructor (EventManager, ConfigManager, ResourceManager, ...).
//
//   class ConfigManager : public Veltrix::Singleton<ConfigManager> {
//   public:
//       static constexpr std::string_view kTypeName = "Veltrix.ConfigManager";
//       void Init() override;   // runs once, before Instance() hands the object out
//   };
//
// Init cannot run from the base constructor (the derived part does not exist
// yet), so Instance() calls it right after construction. The instance is stored
// only once Init has returned; an Init that reads its own Instance() gets an
// exception instead of an endless chain of new instances.
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/util/TypeName.h"

namespace Veltrix {

template <class T>
class Singleton {
public:
    static T& Instance() {
        if (_instance) return *_instance;
        if (creating_)
            throw std::logic_error(std::string(engine::FullTypeName<T>()) +
                                   ".Init read its own Instance before it was made");
        creating_ = true;
        struct Done {
            ~Done() { creating_ = false; }
        } done;
        auto made = std::make_unique<T>();
        made->Init();
        _instance = made.release();
        return *_instance;
    }

    virtual void Init() {}

    virtual ~Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    // Test support: forgets and deletes the instance so the next Instance()
    // makes a fresh one. The game never calls it.
    static void ResetInstanceForTests() {
        T* old = _instance;
        _instance = nullptr;
        delete old;
    }

protected:
    Singleton() {
        if (_instance)
            throw std::runtime_error(std::string(engine::FullTypeName<T>()) + "的单例实体已经存在了");
    }

private:
    // Lives for the whole run; never deleted (other statics may still use it
    // while the program ends).
    inline static T* _instance = nullptr;
    inline static bool creating_ = false;
};

}  // namespace Veltrix
