#pragma once
// A runtime with its game, bound for as long as the test or fixture that makes
// them lives. The game's managers are made on first use and end with it.
#include "core/Game.h"
#include "engine/runtime/Runtime.h"

namespace testsupport {

class TestGame : public engine::Runtime {
public:
    TestGame() : game_(*this), binding_(Bind()) {}
    secondgear::Game& game() { return game_; }

private:
    secondgear::Game game_;
    engine::RunContext::Binding binding_;
};

}  // namespace testsupport
