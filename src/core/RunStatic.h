#pragma once
// A static field of the game that holds per-run state (a counter, a cap): it
// reads and writes the value of the bound run's game, made with its initial
// value on first use, so two runs (or two tests) never share it. It reads and
// writes like the plain value:
//
//     static inline RunStatic<int, struct StartTimerIDField> startTimerID{0};
//     int id = ConfigManager::startTimerID++;
#include <memory>

#include "core/Game.h"

template <class T, class Field>
class RunStatic {
public:
    constexpr explicit RunStatic(T initial = T{}) : initial_(initial) {}
    RunStatic(const RunStatic&) = delete;

    T& Value() const {
        secondgear::Game& game = secondgear::Game::Bound();
        if (Box* b = game.Find<Box>()) return b->value;
        return game.Adopt(std::make_unique<Box>(Box{initial_})).value;
    }
    operator T&() const { return Value(); }
    T* operator->() const { return &Value(); }
    RunStatic& operator=(T v) {
        Value() = v;
        return *this;
    }
    RunStatic& operator++() {
        ++Value();
        return *this;
    }
    T operator++(int) { return Value()++; }

private:
    struct Box {
        static constexpr std::string_view kTypeName = "a per-run static field";
        T value;
    };
    T initial_;
};
