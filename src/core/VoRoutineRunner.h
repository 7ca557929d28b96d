#pragma once
// One-shot delayed actions on an object that survives scene loads, so the delay
// is not cut short when the caller's object goes away. Each action runs once,
// in a later frame, after its wait in game time; the arguments are the values
// given at the start. An action bound to an owner that died meanwhile is skipped.
#include <string_view>
#include <tuple>
#include <utility>

#include "core/VoSingletonMono.h"
#include "engine/loop/Routine.h"
#include "engine/util/Delegate.h"

class VoRoutineRunner : public VoWork::VoSingletonMono<VoRoutineRunner> {
public:
    static constexpr std::string_view kTypeName = "VoRoutineRunner";

    // The wait of the last StartRoutine call; each routine keeps its own copy.
    engine::WaitForSeconds waitForSeconds;

    static void StartRoutine(engine::Delegate<> action, float waitSeconds) { Start(std::move(action), waitSeconds); }
    template <class P>
    static void StartRoutine(engine::Delegate<P> action, P param, float waitSeconds) {
        Start(std::move(action), waitSeconds, std::move(param));
    }
    template <class P1, class P2>
    static void StartRoutine(engine::Delegate<P1, P2> action, P1 param1, P2 param2, float waitSeconds) {
        Start(std::move(action), waitSeconds, std::move(param1), std::move(param2));
    }
    template <class P1, class P2, class P3>
    static void StartRoutine(engine::Delegate<P1, P2, P3> action, P1 param1, P2 param2, P3 param3,
                             float waitSeconds) {
        Start(std::move(action), waitSeconds, std::move(param1), std::move(param2), std::move(param3));
    }

private:
    template <class... P>
    static void Start(engine::Delegate<P...> action, float waitSeconds, P... params) {
        VoRoutineRunner* runner = Instance();
        runner->waitForSeconds = engine::WaitForSeconds(waitSeconds);
        engine::StartRoutine(runner, Run(runner->waitForSeconds, std::move(action), std::make_tuple(std::move(params)...)));
    }

    template <class... P>
    static engine::Routine Run(engine::WaitForSeconds wait, engine::Delegate<P...> action, std::tuple<P...> params) {
        co_await wait;
        std::apply(action, params);
    }
};

// A wait for timed routines whose keep-waiting test always answers false.
class WaitForUpdate : public engine::CustomWait {
public:
    bool keepWaiting() override { return false; }
};
