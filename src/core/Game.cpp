/*
 * Refuses a second game for a run's context, registers itself there, and at the end takes the run
 * apart in a fixed order: objects, seams, parts, then its own entry. Making keeps a list of the
 * types under construction, which IsMaking searches.
 */
#include "core/Game.h"

#include <algorithm>

namespace secondgear {

Game::Game(engine::Runtime& runtime) : runtime_(runtime) {
    if (runtime_.context().Find<Game>()) throw std::logic_error("this run has a game already");
    runtime_.context().Put<Game>(this);
}

Game::~Game() {
    engine::RunContext::Entered entered(runtime_.context());
    // The objects' destroy hooks run while every manager is still there.
    runtime_.Shutdown();
    // Seams are unbound before the first part dies, because a bound implementation may itself be
    // one of the parts.
    for (auto it = seams_.rbegin(); it != seams_.rend(); ++it) (*it)();
    seams_.clear();
    while (!parts_.empty()) {
        Owned last = std::move(parts_.back());
        parts_.pop_back();
        // Forgotten before it is destroyed, so a lookup made from the part's destructor cannot
        // return the half-destroyed object. Parts taken over through Bind have no forget, hence
        // the test.
        if (last.forget) last.forget();
        last.part.reset();
    }
    runtime_.context().Put<Game>(nullptr);
}

Game& Game::Bound() { return engine::Bound<Game>(); }

Game::Making::Making(Game& game, std::type_index type) : game_(game), type_(type) { game_.making_.push_back(type); }

Game::Making::~Making() {
    auto it = std::find(game_.making_.begin(), game_.making_.end(), type_);
    if (it != game_.making_.end()) game_.making_.erase(it);
}

bool Game::IsMaking(std::type_index type) const {
    return std::find(making_.begin(), making_.end(), type) != making_.end();
}

}  // namespace secondgear
