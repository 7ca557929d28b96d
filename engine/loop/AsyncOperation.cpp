/*
 * Completion happens once: done_ is set before the callbacks run, so one that calls Complete again
 * returns at once, and one that registers another callback has it run immediately.
 */
#include "engine/loop/AsyncOperation.h"

#include "engine/object/World.h"

namespace engine {

void AsyncOperation::Complete() {
    if (done_) return;
    done_ = true;
    progress_ = 1;
    // The list is moved out first, so the loop does not depend on the member.
    auto callbacks = std::move(completed_);
    completed_.clear();
    for (auto& fn : callbacks) World::Guard(nullptr, "Completion callback", [&] { fn(*this); });
}

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> fn) {
    if (!fn) return;
    if (done_) World::Guard(nullptr, "Completion callback", [&] { fn(*this); });
    else completed_.push_back(std::move(fn));
}

}  // namespace engine
