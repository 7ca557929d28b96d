/*
 * Connects the parts of one run through a shared context and drives them frame by frame. The
 * constructor registers each part by type, Step advances them in a fixed order, and Shutdown ends
 * the objects before it drops pending work. Hooks sit in a list that is replaced, not edited, so
 * they may be added or removed while a phase is running.
 */
#include "engine/runtime/Runtime.h"

namespace engine {

Runtime::Runtime() {
    // The context is given pointers to members, so they hold only as long as this object stays
    // where it is. The template cache is entered under two types, both leading to the same object.
    context_.Put<LogSink>(&log_);
    context_.Put<Random>(&random_);
    context_.Put<WallClock>(&wallClock_);
    context_.Put<MessageDispatcher>(&messages_);
    context_.Put<Paths>(&paths_);
    context_.Put<ResourceCache>(&resources_);
    context_.Put<PreferenceStore>(&preferences_);
    context_.Put<Clock>(&clock_);
    context_.Put<World>(&world_);
    context_.Put<RoutineScheduler>(&routines_);
    context_.Put<Scheduler>(&scheduler_);
    context_.Put<TweenManager>(&tweens_);
    context_.Put<TemplateCache>(&templates_);
    context_.Put<TemplateLibrary>(&templates_);
    context_.Put<SceneState>(&scenes_);
    context_.Put<ColliderSet>(&colliders_);
    context_.Put<LayerTable>(&layers_);
    context_.Put<Display>(&display_);
    context_.Put<Input>(&input_);
    context_.Put<ui::UiSystem>(&ui_);
    context_.Put<GestureSystem>(&gestures_);
    context_.Put<ShaderLooks>(&shaderLooks_);
    world_.SetRun(&context_);
}

Runtime::~Runtime() { Shutdown(); }

void Runtime::Shutdown() {
    RunContext::Entered entered(context_);
    world_.Teardown();  // destroy hooks may still schedule; drop that afterwards
    routines_.Clear();
    scheduler_.Clear();
    tweens_.KillAll();
    tweens_.Update(0, 0);
}

Runtime::HookId Runtime::AddPhaseHook(Phase phase, std::function<void()> fn) {
    // The list is copied and swapped because RunHooks may be walking the old one; changing it in
    // place would invalidate that walk.
    auto next = std::make_shared<std::vector<PhaseHook>>(*hooks_);
    const HookId id = nextHook_++;
    next->push_back({id, phase, std::move(fn)});
    hooks_ = std::move(next);
    return id;
}

void Runtime::RemovePhaseHook(HookId id) {
    auto next = std::make_shared<std::vector<PhaseHook>>();
    for (const auto& h : *hooks_)
        if (h.id != id) next->push_back(h);
    hooks_ = std::move(next);
}

void Runtime::RunHooks(Phase phase) {
    // The snapshot keeps the old list and its functions alive during the loop. The check against
    // the current list honours removals: if the first hook removes the second, the second is still
    // in the snapshot but is not run.
    auto snapshot = hooks_;
    for (const auto& h : *snapshot) {
        if (h.phase != phase) continue;
        bool live = false;
        for (const auto& cur : *hooks_) live |= cur.id == h.id;
        if (live) World::Guard(nullptr, "Frame hook", h.fn);
    }
}

void Runtime::Step(double dt) {
    RunContext::Entered entered(context_);
    World::Scope scope(&world_);
    clock_.BeginFrame(dt);

    World::Guard(nullptr, "Resource pump", [this] { resources_.Pump(); });
    World::Guard(nullptr, "Scene loads", [this] { scenes_.Advance(); });
    input_.BeginFrame();
    RunHooks(Phase::FrameStart);
    World::Guard(nullptr, "UI", [this] {
        ui_.InputPhase({clock_.deltaTime(), clock_.unscaledDeltaTime(), clock_.time(), clock_.unscaledTime(),
                        clock_.frameCount()});
    });
    World::Guard(nullptr, "Gestures", [this] { gestures_.Process(input_, clock_.unscaledDeltaTime()); });
    RunHooks(Phase::Input);

    while (clock_.BeginFixedStep()) {
        world_.RunFixedUpdatePass();
        RunHooks(Phase::FixedStep);
        clock_.EndFixedStep();
    }

    world_.RunStartPass();
    world_.RunUpdatePass(clock_.frameCount());
    RunHooks(Phase::Update);
    routines_.RunPhase();
    scheduler_.RunPhase(clock_.time());
    tweens_.Update(clock_.deltaTime(), clock_.unscaledDeltaTime());
    RunHooks(Phase::Tweens);
    world_.RunLateUpdatePass(clock_.frameCount());
    World::Guard(nullptr, "UI layouts", [this] { ui_.LateUpdatePhase(); });
    RunHooks(Phase::LateUpdate);
    world_.FlushDestroys();
    RunHooks(Phase::FrameEnd);
}

void Runtime::Run(double seconds, double dt) {
    // With a zero or negative step the elapsed time would never reach the goal and the loop would
    // not end.
    if (dt <= 0) return;
    double elapsed = 0;
    // The slack absorbs rounding: ten steps of 0.1 add up to slightly less than 1, which would
    // otherwise cost an eleventh frame. Whole frames only, so 1 second at 0.3 runs four.
    while (elapsed + 1e-12 < seconds) {
        Step(dt);
        elapsed += dt;
    }
}

void Runtime::SetFocus(bool hasFocus) {
    RunContext::Entered entered(context_);
    world_.SendFocus(hasFocus);
}

void Runtime::SetPause(bool paused) {
    RunContext::Entered entered(context_);
    world_.SendPause(paused);
}

void Runtime::Quit() {
    RunContext::Entered entered(context_);
    // Set before the event goes out, so quit handlers already see quitRequested() as true. Step
    // does not look at the flag; the loop that calls it must.
    quit_ = true;
    world_.SendQuit();
}

}  // namespace engine
