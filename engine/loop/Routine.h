#pragma once
// Timed routines: C++20 coroutines stepped once per frame in the routine phase.
//
//     engine::Routine Blink::Run() {
//         engine::WaitForSeconds wait(0.5f);        // reusable; its length may change
//         while (true) {
//             co_await wait;                        // scaled time
//             co_await engine::NextFrame();
//             co_await engine::WaitUntil([this] { return ready; });
//         }
//     }
//     auto handle = engine::StartRoutine(this, Run());
//
// Rules:
// - StartRoutine runs the body up to its first wait inside the call; the host's
//   object must be active in hierarchy (otherwise an error is logged and nothing
//   runs).
// - Every wait resumes in a later frame's routine phase, never in the frame it
//   was made (a 0 s wait included). A wait of N seconds resumes in the first
//   routine phase whose scaled time since the wait began is at least N. Within a
//   phase, timed waits resume by due time, other waits by the time they began;
//   ties keep start order. A routine resumed in a phase is not resumed again in
//   that phase.
// - Predicates (WaitUntil, WaitWhile, CustomWait::keepWaiting) are polled once
//   per frame, from the frame after the wait began.
// - A routine stops for good when its host is destroyed or its host's object
//   leaves active-in-hierarchy (even if re-activated before the next phase).
//   Disabling only the component does not stop it.
// - An exception ends that routine only; it is logged with the host's text form.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

#include "engine/loop/AsyncOperation.h"
#include "engine/object/World.h"

namespace engine {

class Component;

// A wait whose keep-waiting test the routine polls once per frame.
class CustomWait {
public:
    virtual ~CustomWait() = default;
    virtual bool keepWaiting() = 0;
};

// Scaled seconds; the length is read when the wait begins.
struct WaitForSeconds {
    float seconds = 0;
    WaitForSeconds() = default;
    explicit WaitForSeconds(float s) : seconds(s) {}
};
// Unscaled (real) seconds.
struct WaitForSecondsRealtime {
    float seconds = 0;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
};
// Until the next frame's routine phase.
struct NextFrame {};
struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
};
struct WaitWhile {
    std::function<bool()> predicate;
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
};

namespace detail {
struct WaitSpec {
    enum class Kind { Frame, Scaled, Real, Until, While, Custom, Async };
    Kind kind = Kind::Frame;
    double seconds = 0;
    std::function<bool()> predicate;
    CustomWait* custom = nullptr;
    std::shared_ptr<AsyncOperation> op;
    AsyncOperation* opRaw = nullptr;
    // When the wait began.
    uint64_t frame = 0;
    double scaledTime = 0;
    double realTime = 0;
};
void StampWait(WaitSpec& w);
}  // namespace detail

class Routine {
public:
    struct promise_type {
        detail::WaitSpec wait;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        struct Awaiter {
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        Awaiter Set(detail::WaitSpec w) {
            detail::StampWait(w);
            wait = std::move(w);
            return {};
        }
        Awaiter await_transform(NextFrame) { return Set({}); }
        Awaiter await_transform(const WaitForSeconds& w) {
            detail::WaitSpec s;
            s.kind = detail::WaitSpec::Kind::Scaled;
            s.seconds = w.seconds;
            return Set(std::move(s));
        }
        Awaiter await_transform(const WaitForSecondsRealtime& w) {
            detail::WaitSpec s;
            s.kind = detail::WaitSpec::Kind::Real;
            s.seconds = w.seconds;
            return Set(std::move(s));
        }
        Awaiter await_transform(WaitUntil w) {
            detail::WaitSpec s;
            s.kind = detail::WaitSpec::Kind::Until;
            s.predicate = std::move(w.predicate);
            return Set(std::move(s));
        }
        Awaiter await_transform(WaitWhile w) {
            detail::WaitSpec s;
            s.kind = detail::WaitSpec::Kind::While;
            s.predicate = std::move(w.predicate);
            return Set(std::move(s));
        }
        Awaiter await_transform(CustomWait& w) {
            detail::WaitSpec s;
            s.kind = detail::WaitSpec::Kind::Custom;
            s.custom = &w;
            return Set(std::move(s));
        }
        Awaiter await_transform(std::shared_ptr<AsyncOperation> op) {
            detail::WaitSpec s;
            s.kind = detail::WaitSpec::Kind::Async;
            s.op = std::move(op);
            return Set(std::move(s));
        }
        template <class Op, class = std::enable_if_t<std::is_base_of_v<AsyncOperation, Op>>>
        Awaiter await_transform(const std::shared_ptr<Op>& op) {
            return await_transform(std::static_pointer_cast<AsyncOperation>(op));
        }
        Awaiter await_transform(AsyncOperation& op) {
            detail::WaitSpec s;
            s.kind = detail::WaitSpec::Kind::Async;
            s.opRaw = &op;
            return Set(std::move(s));
        }
    };

    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
    Routine& operator=(Routine&&) = delete;
    Routine(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }

private:
    friend class RoutineScheduler;
    explicit Routine(std::coroutine_handle<promise_type> h) : h_(h) {}
    std::coroutine_handle<promise_type> Release() {
        auto h = h_;
        h_ = nullptr;
        return h;
    }
    std::coroutine_handle<promise_type> h_;
};

// Identifies a started routine; empty when the start failed.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

class Clock;

// The routines of one run (engine::Runtime owns it).
class RoutineScheduler {
public:
    static constexpr std::string_view kTypeName = "RoutineScheduler";

    RoutineScheduler(World& world, const Clock& clock);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component* host, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component* host);
    bool IsRunning(RoutineHandle handle) const;
    size_t Count() const;
    // The routine phase of a frame.
    void RunPhase();
    void Clear();

private:
    struct State;
    bool Valid(const State& s) const;
    void Resume(State& s);
    void Finish(State& s);
    World& world_;
    const Clock& clock_;
    std::vector<std::unique_ptr<State>> list_;
    uint64_t nextId_ = 1;
    bool inPhase_ = false;
};

// On the bound run's scheduler.
RoutineHandle StartRoutine(Component* host, Routine routine);
void StopRoutine(RoutineHandle handle);
void StopAllRoutines(const Component* host);
bool IsRoutineRunning(RoutineHandle handle);

}  // namespace engine
