#pragma once
// Base of plain managers made on first use through a public parameterless
// constructor (EventManager, ConfigManager, ResourceManager, ...). The instance
// belongs to the bound run's Game (see Game.h): made there on first use, gone
// with that game.
//
//   class ConfigManager : public Veltrix::Singleton<ConfigManager> {
//   public:
//       static constexpr std::string_view kTypeName = "Veltrix.ConfigManager";
//       void Init() override;   // runs once, before Instance() hands the object out
//   };
//
// Init cannot run from the base constructor (the derived part does not exist
// yet), so Instance() calls it right after construction. The instance is kept
// only once Init has returned; an Init that reads its own Instance() gets an
// exception instead of an endless chain of new instances.
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>

#include "core/Game.h"
#include "engine/util/TypeName.h"

namespace Veltrix {

template <class T>
class Singleton {
public:
    static T& Instance() {
        secondgear::Game& game = secondgear::Game::Bound();
        if (T* live = game.Find<T>()) return *live;
        if (game.IsMaking(typeid(T)))
            throw std::logic_error(std::string(engine::FullTypeName<T>()) +
                                   ".Init read its own Instance before it was made");
        std::unique_ptr<T> made;
        {
            secondgear::Game::Making making(game, typeid(T));
            made = std::make_unique<T>();
            made->Init();
        }
        return game.Adopt(std::move(made));
    }

    virtual void Init() {}

    virtual ~Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() {
        if (secondgear::Game::Bound().Find<T>())
            throw std::runtime_error(std::string(engine::FullTypeName<T>()) + "的单例实体已经存在了");
    }
};

}  // namespace Veltrix
