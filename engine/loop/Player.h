#pragma once
// The frame loop, headless and deterministic. A test or the executable makes one
// Player (which makes the World) and calls Step(dt) with the frame's real time.
//
// Frame order of Step(dt):
//   1. clocks advance: unscaled dt (float), scaled dt = unscaled dt * time scale
//      (float), time since start += scaled dt (double), frame count + 1
//   2. resource pump (asynchronous resource loads complete), then FrameStart
//      hooks (background scene loads complete here)
//   3. Input hooks (input, gestures, UI pointer events)
//   4. fixed steps: while the scaled time not yet covered by fixed steps is at
//      least the fixed step (0.02 s): FixedUpdate of components, then FixedStep
//      hooks (during them Time::deltaTime() is the fixed step). No clamp: a long
//      frame runs as many fixed steps as it covers.
//   5. start pass: Start of components enabled since the last start pass
//   6. Update of components by execution order, then activation order (the loop
//      object's chains run here, from its own Update); then Update hooks
//   7. routines
//   8. delayed calls and invokes
//   9. Tweens hooks
//  10. LateUpdate of components; then LateUpdate hooks
//  11. end-of-frame destroys
//  12. FrameEnd hooks
// Between frames: SetFocus, SetPause, Quit deliver the application events.
// Long frames are not clamped.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/loop/Delay.h"
#include "engine/loop/Routine.h"
#include "engine/object/World.h"

namespace engine {

enum class Phase { FrameStart, Input, FixedStep, Update, Tweens, LateUpdate, FrameEnd };

class Player {
public:
    Player();
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // The Player made last and still alive.
    static Player* Current();

    World& world() { return world_; }
    RoutineScheduler& routines() { return routines_; }
    Scheduler& scheduler() { return scheduler_; }

    // Runs one frame of `dt` real seconds.
    void Step(double dt);
    // Runs frames of `dt` until `seconds` of real time have passed.
    void Run(double seconds, double dt);

    // Clocks.
    float deltaTime() const { return inFixed_ ? fixedDeltaTime_ : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    double realtimeSinceStartup() const { return realtime_; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    uint64_t frameCount() const { return frame_; }
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    void SetFixedDeltaTime(float step) { fixedDeltaTime_ = step > 0 ? step : fixedDeltaTime_; }
    double fixedTime() const { return fixedTime_; }
    // Headless runs ignore it; the driver may take it as its step.
    int targetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    // Application events, delivered between frames.
    void SetFocus(bool hasFocus);
    void SetPause(bool paused);
    void Quit();
    bool quitRequested() const { return quit_; }

    // Systems that are not components join the frame here. Hooks of one phase run
    // in the order they were added; one added during its phase first runs next time.
    using HookId = uint64_t;
    HookId AddPhaseHook(Phase phase, std::function<void()> fn);
    void RemovePhaseHook(HookId id);

    // Runs for every Player: at once for the current one, and in the constructor
    // of each Player made later (areas such as audio or tweens add their hooks so).
    static void AddPlugin(std::function<void(Player&)> plugin);

private:
    void RunHooks(Phase phase);

    World world_;
    RoutineScheduler routines_;
    Scheduler scheduler_;
    struct PhaseHook {
        HookId id;
        Phase phase;
        std::function<void()> fn;
    };
    std::shared_ptr<std::vector<PhaseHook>> hooks_ = std::make_shared<std::vector<PhaseHook>>();
    HookId nextHook_ = 1;

    uint64_t frame_ = 0;
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    double time_ = 0;
    double unscaledTime_ = 0;
    double realtime_ = 0;
    float timeScale_ = 1;
    float fixedDeltaTime_ = 0.02f;
    double fixedTime_ = 0;
    double fixedPending_ = 0;
    bool inFixed_ = false;
    int targetFrameRate_ = -1;
    bool quit_ = false;
    Player* previous_ = nullptr;
};

// The clocks of the current Player (zero without one).
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static float timeScale();
    static void SetTimeScale(float scale);
    static uint64_t frameCount();
    static float fixedDeltaTime();
};

}  // namespace engine
