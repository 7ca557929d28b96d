#pragma once
// One run of the engine: it owns every piece of per-run state, each made in its
// constructor, and the frame loop that steps them. A front end (the headless
// runner, the desktop window) or a test makes one, binds it for the scope in
// which code without a reference to it (engine::Time, Find, Resources,
// Random::Shared(), the game's Instance() accessors) must reach it, and steps it.
//
//     engine::Runtime runtime;
//     auto bound = runtime.Bind();
//     engine::GameObject::Create("Root");
//     runtime.Step(1.0 / 60);
//
// Owned here: the log sink, the random generator, the wall clock, the message
// dispatcher, the paths, the resource cache, the preferences, the clocks, the
// world, the routine scheduler, the delayed-call scheduler, the tweens, the
// template cache (bound as the object layer's TemplateLibrary seam), the
// scene manager's state, the colliders ray casts see, the layer names, the
// display, the input, the UI, the scene gestures and the looks of shaders
// (ShaderLooks). The game adds its own parts to context().
//
// Frame order of Step(dt) (headless and windowed alike):
//   1. clocks advance (see Clock.h)
//   2. resource pump (asynchronous resource loads complete), background scene
//      loads that are due, the input takes in what was fed since the last
//      frame, then FrameStart hooks
//   3. the UI (clocks, canvases fitted to the screen, layouts, pointer events),
//      then the scene gestures (taps, drags, wheel zoom), then Input hooks
//   4. fixed steps: while the scaled time not yet covered by fixed steps is at
//      least the fixed step: FixedUpdate of components, then FixedStep hooks
//      (Time::deltaTime() is the fixed step meanwhile)
//   5. start pass: Start of components enabled since the last start pass
//   6. Update of components by execution order, then activation order (the
//      game's loop chains run here, from their component's Update); then
//      Update hooks
//   7. routines
//   8. delayed calls and invokes
//   9. tweens, then Tweens hooks
//  10. LateUpdate of components, the UI's layouts settled again; then
//      LateUpdate hooks
//  11. end-of-frame destroys
//  12. FrameEnd hooks
// Between frames: SetFocus, SetPause, Quit deliver the application events.
// Step, the application events and the destructor act on this run whatever is
// bound (they enter it for their duration). An exception thrown by any callback
// is caught and logged, and the frame goes on.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/gestures/Gestures.h"
#include "engine/input/Input.h"
#include "engine/io/Paths.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "engine/loop/Clock.h"
#include "engine/loop/Delay.h"
#include "engine/loop/Routine.h"
#include "engine/object/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiSystem.h"
#include "engine/util/Log.h"
#include "engine/util/MessageDispatcher.h"
#include "engine/util/Random.h"
#include "engine/util/RunContext.h"
#include "engine/util/WallClock.h"

namespace engine {

enum class Phase { FrameStart, Input, FixedStep, Update, Tweens, LateUpdate, FrameEnd };

class Runtime {
public:
    Runtime();
    // Ends every object (their destroy hooks run while every part is still
    // there), then the parts, in reverse order of creation.
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // Binds this run until the returned binding ends (see RunContext.h).
    RunContext::Binding Bind() { return context_.Bind(); }
    bool IsBound() const { return context_.IsBound(); }
    // Where the game side puts its parts and seams.
    RunContext& context() { return context_; }

    LogSink& log() { return log_; }
    Random& random() { return random_; }
    WallClock& wallClock() { return wallClock_; }
    MessageDispatcher& messages() { return messages_; }
    Paths& paths() { return paths_; }
    ResourceCache& resources() { return resources_; }
    PreferenceStore& preferences() { return preferences_; }
    Clock& clock() { return clock_; }
    World& world() { return world_; }
    RoutineScheduler& routines() { return routines_; }
    Scheduler& scheduler() { return scheduler_; }
    TweenManager& tweens() { return tweens_; }
    TemplateCache& templates() { return templates_; }
    SceneState& scenes() { return scenes_; }
    ColliderSet& colliders() { return colliders_; }
    LayerTable& layers() { return layers_; }
    Display& display() { return display_; }
    Input& input() { return input_; }
    ui::UiSystem& ui() { return ui_; }
    GestureSystem& gestures() { return gestures_; }
    ShaderLooks& shaderLooks() { return shaderLooks_; }

    // Ends every object (destroy hooks run) and drops every routine, delayed
    // call and tween; the parts stay. The game calls it before its managers go.
    void Shutdown();

    // Runs one frame of `dt` real seconds.
    void Step(double dt);
    // Runs frames of `dt` until `seconds` of real time have passed.
    void Run(double seconds, double dt);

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

private:
    void RunHooks(Phase phase);

    RunContext context_;
    LogSink log_;
    Random random_;
    WallClock wallClock_;
    MessageDispatcher messages_;
    Paths paths_;
    ResourceCache resources_;
    PreferenceStore preferences_{paths_};
    Clock clock_;
    World world_;
    RoutineScheduler routines_{world_, clock_};
    Scheduler scheduler_{world_, clock_};
    TweenManager tweens_;
    TemplateCache templates_;
    SceneState scenes_{world_};
    ColliderSet colliders_;
    LayerTable layers_;
    Display display_;
    Input input_;
    ui::UiSystem ui_{world_};
    GestureSystem gestures_{world_};
    ShaderLooks shaderLooks_;

    struct PhaseHook {
        HookId id;
        Phase phase;
        std::function<void()> fn;
    };
    std::shared_ptr<std::vector<PhaseHook>> hooks_ = std::make_shared<std::vector<PhaseHook>>();
    HookId nextHook_ = 1;
    bool quit_ = false;
};

}  // namespace engine
