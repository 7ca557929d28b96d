/*
 * These tests queue delegates with a wait in seconds on a shared runner object and step a test
 * game by hand to see when they run. Actions append to a trace string, so its content shows both
 * which ran and in what order. No action may run inside the StartRoutine call, so a step is needed
 * before a result can be seen.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/VoRoutineRunner.h"
#include "tests/support/TestGame.h"
#include "engine/util/Log.h"

namespace {

struct Caller : engine::Component {
    static constexpr std::string_view kTypeName = "Test.Caller";
    std::string* trace = nullptr;
    void Mark(std::string s) { *trace += s; }
};

TEST(VoRoutineRunner, ActionsRunOnceAfterTheirWaitsInWaitOrder) {
    testsupport::TestGame player;
    std::string trace;
    // The longest wait is started first, so the expected order can only come from the waits and
    // not from the order of the calls.
    VoRoutineRunner::StartRoutine(engine::Delegate<>::Make([&] { trace += "1s"; }, &trace, 1), 1.0f);
    VoRoutineRunner::StartRoutine(engine::Delegate<>::Make([&] { trace += "half"; }, &trace, 2), 0.5f);
    VoRoutineRunner::StartRoutine(engine::Delegate<>::Make([&] { trace += "0"; }, &trace, 3), 0.0f);
    EXPECT_EQ(trace, "");  // never inside the call
    EXPECT_EQ(VoRoutineRunner::Instance()->gameObject()->name(), "(singleton) VoRoutineRunner");
    player.Step(0.25);
    EXPECT_EQ(trace, "0");
    player.Step(0.25);
    EXPECT_EQ(trace, "0half");
    // Eight more frames bring the clock to 2.5 s, well past the last wait, and would show an
    // action that ran twice.
    for (int i = 0; i < 8; ++i) player.Step(0.25);
    EXPECT_EQ(trace, "0half1s");
}

TEST(VoRoutineRunner, ArgumentsAreTakenAtTheStartAndTheCallerMayGoInactive) {
    testsupport::TestGame player;
    std::string trace;
    auto* caller = engine::GameObject::Create("Spawner")->AddComponent<Caller>();
    caller->trace = &trace;
    std::string arg = "stop";
    VoRoutineRunner::StartRoutine(engine::Delegate<std::string>::Bind(caller, &Caller::Mark), arg, 0.5f);
    // The runner must already hold its own copy of the argument, or the trace would read
    // "changed".
    arg = "changed";
    caller->gameObject()->SetActive(false);
    player.Step(0.6);
    EXPECT_EQ(trace, "stop");
}

TEST(VoRoutineRunner, AThrowingActionEndsOnlyItsOwnRoutine) {
    testsupport::TestGame player;
    std::string trace;
    engine::LogCapture log;
    VoRoutineRunner::StartRoutine(engine::Delegate<>::Make([] { throw std::runtime_error("spawn failed"); }, &trace, 1),
                                  0.1f);
    // The 2 and 3 are the action's arguments and 0.1 is the wait, so a run adds "5".
    VoRoutineRunner::StartRoutine(engine::Delegate<int, int>::Make([&](int a, int b) { trace += std::to_string(a + b); },
                                                                   &trace, 2),
                                  2, 3, 0.1f);
    player.Step(0.2);
    EXPECT_EQ(trace, "5");
    EXPECT_TRUE(log.Contains("spawn failed"));
}

TEST(VoRoutineRunner, ADestroyedCallersActionIsSkipped) {
    testsupport::TestGame player;
    std::string trace;
    auto* caller = engine::GameObject::Create("Spawner")->AddComponent<Caller>();
    caller->trace = &trace;
    VoRoutineRunner::StartRoutine(engine::Delegate<std::string>::Bind(caller, &Caller::Mark), std::string("x"), 0.5f);
    engine::Destroy(caller->gameObject());
    // At 0.1 s the action is not yet due, so the caller is gone before its 0.5 s wait is over.
    player.Step(0.1);  // the destroy completes at the end of this frame
    player.Step(0.6);
    EXPECT_EQ(trace, "");
}

}  // namespace
