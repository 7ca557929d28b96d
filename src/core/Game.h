#pragma once
// The game's side of one run. It owns every manager that an Instance() accessor
// hands out (Singleton, VoSingleton; the configuration, the record service, the
// event bus, ...), the per-run state of the static game classes, and the
// implementations bound to the seams. A component singleton (VoSingletonMono:
// the game state, the ticker, the timers) lives in the run's world; the game
// ends the world's objects before its managers, so their destroy hooks still
// reach every manager.
//
//     engine::Runtime runtime;
//     secondgear::Game game(runtime);
//     auto bound = runtime.Bind();
//     Veltrix::EventManager::Instance();   // this game's bus
//
// Managers are made on first use, while their run is bound, and destroyed with
// the game, newest first. Nothing is kept in a static: two games never share a
// manager, and a test that makes its own runtime and game starts clean.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/runtime/Runtime.h"

namespace secondgear {

class Game {
public:
    static constexpr std::string_view kTypeName = "Game";

    explicit Game(engine::Runtime& runtime);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    engine::Runtime& runtime() { return runtime_; }

    // The bound run's game (engine::NotBound without one).
    static Game& Bound();

    // This game's T, or null when none has been made.
    template <class T>
    T* Find() const {
        return runtime_.context().Find<T>();
    }
    // Takes a part over; it is reached by its type from now on.
    template <class T>
    T& Adopt(std::unique_ptr<T> part) {
        T* raw = part.get();
        if (Find<T>()) throw std::logic_error(engine::detail::PartName<T>() + " exists already in this game");
        parts_.push_back(Owned{std::shared_ptr<void>(part.release(), [](void* p) { delete static_cast<T*>(p); }),
                               [this] { runtime_.context().Put<T>(nullptr); }});
        runtime_.context().Put<T>(raw);
        return *raw;
    }
    // This game's T, default-made on first use.
    template <class T>
    T& Part() {
        if (T* p = Find<T>()) return *p;
        return Adopt(std::make_unique<T>());
    }

    // While alive, a T is being made in this game (an Init that reads its own
    // Instance() meets it and gets an error instead of an endless chain).
    class Making {
    public:
        Making(Game& game, std::type_index type);
        ~Making();
        Making(const Making&) = delete;
        Making& operator=(const Making&) = delete;

    private:
        Game& game_;
        std::type_index type_;
    };
    bool IsMaking(std::type_index type) const;

    // ---- seams ----
    // Binds the implementation of the seam interface I for this run: owned
    // elsewhere (a manager that implements it), or taken over.
    template <class I>
    void Bind(I& implementation) {
        runtime_.context().Put<I>(&implementation);
        seams_.push_back([this] { runtime_.context().Put<I>(nullptr); });
    }
    template <class I>
    void Bind(std::unique_ptr<I> implementation) {
        Bind<I>(*implementation);
        parts_.push_back(Owned{std::shared_ptr<void>(implementation.release(), [](void* p) { delete static_cast<I*>(p); }),
                               nullptr});
    }
    template <class I>
    bool IsBound() const {
        return runtime_.context().Find<I>() != nullptr;
    }

private:
    struct Owned {
        std::shared_ptr<void> part;
        std::function<void()> forget;  // takes it out of the run's context
    };
    engine::Runtime& runtime_;
    std::vector<Owned> parts_;
    std::vector<std::function<void()>> seams_;
    std::vector<std::type_index> making_;
};

}  // namespace secondgear
