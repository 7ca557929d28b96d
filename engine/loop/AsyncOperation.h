#pragma once
// A piece of work that finishes in a later frame (a background scene load, an
// asynchronous resource load). Polled by routines; completion callbacks run on
// the main thread when the work completes.
#include <functional>
#include <vector>

namespace engine {

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    bool isDone() const { return done_; }
    // 0 to 1; 1 once done.
    float progress() const { return done_ ? 1.0f : progress_; }

    void SetProgress(float p) { progress_ = p; }
    // Marks the work done and runs the completion callbacks (once).
    void Complete();
    // Runs at completion; at once when already done.
    void OnCompleted(std::function<void(AsyncOperation&)> fn);

private:
    bool done_ = false;
    float progress_ = 0;
    std::vector<std::function<void(AsyncOperation&)>> completed_;
};

}  // namespace engine
