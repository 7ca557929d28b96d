/*
 * Steps a test player frame by frame and checks what ran, in what order and in which frame. The
 * small components below append words to one shared Trace from their hooks, routines and methods,
 * often with the frame number, and Joined turns that trace into one string to compare. Step takes
 * the frame's length in seconds, so each test decides exactly when a wait or delay falls due; the
 * first Step is frame 1. Because the trace is shared, a test clears it before a part whose output
 * it checks alone.
 */
#include <gtest/gtest.h>

#include "tests/support/Trace.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/TestRuntime.h"
#include "engine/util/Log.h"

namespace {

using engine::Component;
using engine::GameObject;
using testsupport::TestRuntime;
using engine::Routine;

using testsupport::Joined;
using testsupport::Trace;

class Host : public Component {
public:
    static constexpr std::string_view kTypeName = "Test.Host";
    int ticks = 0;
    // The invoke calls find a method by its string name, so a method has to be registered here
    // before "Tick" or "Boom" can be scheduled.
    static void Describe(engine::Schema& s) { s.Method("Tick", &Host::Tick).Method("Boom", &Host::Boom); }
    void Tick() {
        ++ticks;
        Trace().push_back("tick@" + std::to_string(engine::Time::frameCount()));
    }
    void Boom() { throw std::runtime_error("boom"); }

    // The label is taken by value so that the coroutine keeps its own copy. A reference would
    // dangle after the first co_await, since callers pass a temporary string.
    Routine Waits(std::string label, float seconds) {
        Trace().push_back(label + ":begin");
        co_await engine::WaitForSeconds(seconds);
        Trace().push_back(label + "@" + std::to_string(engine::Time::frameCount()));
    }
    Routine Forever(std::string label) {
        while (true) {
            co_await engine::NextFrame();
            Trace().push_back(label + "@" + std::to_string(engine::Time::frameCount()));
        }
    }
    Routine Throws() {
        co_await engine::NextFrame();
        throw std::runtime_error("routine failed");
    }
};

class Phases : public Component {
public:
    static constexpr std::string_view kTypeName = "Test.Phases";
    void Start() override { Trace().push_back("start"); }
    void FixedUpdate() override { Trace().push_back("fixed"); }
    void Update() override { Trace().push_back("update"); }
    void LateUpdate() override { Trace().push_back("late"); }
    void OnDestroy() override { Trace().push_back("destroyed"); }
};

class Listener : public Component {
public:
    static constexpr std::string_view kTypeName = "Test.Listener";

protected:
    void OnApplicationPause(bool p) override { Trace().push_back(name() + (p ? ":paused" : ":resumed")); }
    void OnApplicationFocus(bool f) override { Trace().push_back(name() + (f ? ":focus" : ":blur")); }
    void OnApplicationQuit() override { Trace().push_back(name() + ":quit"); }
};

class Thrower : public Component {
public:
    static constexpr std::string_view kTypeName = "Test.Thrower";
    static constexpr int kExecutionOrder = -1;

protected:
    void Update() override { throw std::runtime_error("update failed"); }
    // An int is not a std::exception, so this reaches the handler that has no message to log.
    void LateUpdate() override { throw 42; }
};

// The test framework builds a new fixture for each test, so clocks and frame counts start afresh,
// while the trace outlives the fixture and has to be cleared by hand.
class LoopTest : public ::testing::Test {
protected:
    void SetUp() override { Trace().clear(); }
    TestRuntime player;
};

TEST_F(LoopTest, FrameRunsPhasesInTheDocumentedOrder) {
    player.clock().SetFixedDeltaTime(0.125f);
    GameObject* o = GameObject::Create("O");
    auto* host = o->AddComponent<Host>();
    o->AddComponent<Phases>();
    player.Step(0.125);  // O starts here; its fixed steps begin next frame
    for (auto phase : {engine::Phase::FrameStart, engine::Phase::Input, engine::Phase::FixedStep,
                       engine::Phase::Update, engine::Phase::Tweens, engine::Phase::LateUpdate,
                       engine::Phase::FrameEnd}) {
        player.AddPhaseHook(phase, [phase] { Trace().push_back("hook" + std::to_string(static_cast<int>(phase))); });
    }
    GameObject::Create("New")->AddComponent<Phases>();
    // Started between frames 1 and 2, so the routine first resumes in frame 2.
    engine::StartRoutine(host, host->Forever("routine"));
    engine::Delay(host, 0, [] { Trace().push_back("delay"); });
    // The destroy is deferred: O still gets its fixed step, update and late update in the coming
    // frame and goes at its end.
    engine::Destroy(o);
    Trace().clear();
    player.Step(0.125);
    // Each hook's number follows the built-in work of its phase. There is one "fixed" because New
    // has not started when the fixed steps run, but two "update" and two "late" because it starts
    // just before the updates.
    EXPECT_EQ(Joined(),
              "hook0 hook1 fixed hook2 start update update hook3 routine@2 delay hook4 late late hook5 "
              "destroyed hook6");
}

TEST_F(LoopTest, AThrowingHookIsLoggedAndTheFrameGoesOn) {
    engine::LogCapture log;
    player.clock().SetFixedDeltaTime(1.0f);  // no fixed steps in these frames
    GameObject* bad = GameObject::Create("Bad");
    bad->AddComponent<Thrower>();
    GameObject::Create("Good")->AddComponent<Phases>();
    player.AddPhaseHook(engine::Phase::Tweens, [] { throw std::runtime_error("hook failed"); });
    // Two frames show that a throw does not switch the component or hook off: each error is logged
    // once per frame, hence the counts of 2.
    player.Step(0.25);
    player.Step(0.25);
    EXPECT_EQ(Joined(), "start update late update late");
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Update of Bad (Test.Thrower) threw: update failed"), 2u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "LateUpdate of Bad (Test.Thrower) threw an unknown exception"), 2u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "hook failed"), 2u);
}

TEST_F(LoopTest, ClocksScaleAccumulateAndFreeze) {
    player.clock().SetTimeScale(2);
    player.Step(0.25);
    EXPECT_EQ(engine::Time::deltaTime(), 0.5f);
    EXPECT_EQ(engine::Time::unscaledDeltaTime(), 0.25f);
    EXPECT_EQ(engine::Time::time(), 0.5f);
    player.clock().SetTimeScale(0);
    // Scale 0 stops the scaled clock at 0.5 while real time goes on to 0.25 + 1/64. These lengths
    // are sums of powers of two, so exact float comparison works.
    player.Step(1.0 / 64);
    EXPECT_EQ(engine::Time::deltaTime(), 0.0f);
    EXPECT_EQ(engine::Time::time(), 0.5f);
    EXPECT_EQ(engine::Time::realtimeSinceStartup(), 0.25f + 1.0f / 64);
    EXPECT_EQ(engine::Time::frameCount(), 2u);

    // A long frame is not clamped: it covers all its fixed steps.
    player.clock().SetTimeScale(1);
    int fixed = 0;
    player.AddPhaseHook(engine::Phase::FixedStep, [&] { ++fixed; });
    player.Step(1.0);
    // One second in fixed steps of 0.02 gives 50. The hook was added after the earlier frames, so
    // their steps are not counted.
    EXPECT_EQ(fixed, 50);
    EXPECT_EQ(engine::Time::deltaTime(), 1.0f);
}

TEST_F(LoopTest, RoutinesResumeByDueTimeAndNeverInsideTheStart) {
    GameObject* o = GameObject::Create("O");
    auto* h = o->AddComponent<Host>();
    // Started longest first, so that resuming in start order would give a different trace from
    // resuming by due time.
    engine::StartRoutine(h, h->Waits("one", 1.0f));
    engine::StartRoutine(h, h->Waits("half", 0.5f));
    engine::StartRoutine(h, h->Waits("zero", 0.0f));
    EXPECT_EQ(Joined(), "one:begin half:begin zero:begin");
    Trace().clear();
    player.Step(2.0);  // all due in one frame: by due time
    EXPECT_EQ(Joined(), "zero@1 half@1 one@1");

    // Exactly at the due time counts; one frame short does not.
    Trace().clear();
    engine::StartRoutine(h, h->Waits("q", 0.5f));
    // The clock stands at 2.0, so "q" is due at 2.5. The steps take it to 2.25, then 2.375, and
    // the last one to exactly 2.5 in frame 4.
    player.Step(0.25);
    player.Step(0.125);
    EXPECT_EQ(Joined(), "q:begin");
    player.Step(0.125);
    EXPECT_EQ(Joined(), "q:begin q@4");
}

TEST_F(LoopTest, ReusableWaitReadsItsLengthWhenWaitBegins) {
    GameObject* o = GameObject::Create("O");
    auto* h = o->AddComponent<Host>();
    struct Runner {
        // The routine holds the caller's wait object by reference, so that object must live until
        // the routine is done with it.
        static Routine Run(engine::WaitForSeconds& wait) {
            co_await wait;
            Trace().push_back("a@" + std::to_string(engine::Time::frameCount()));
            // Changed at time 0.25, the second wait ends at 0.75, in frame 3. Had the old length
            // of 0.25 been kept, "b" would come in frame 2.
            wait.seconds = 0.5f;
            co_await wait;
            Trace().push_back("b@" + std::to_string(engine::Time::frameCount()));
        }
    };
    engine::WaitForSeconds wait(0.25f);
    engine::StartRoutine(h, Runner::Run(wait));
    for (int i = 0; i < 4; ++i) player.Step(0.25);
    EXPECT_EQ(Joined(), "a@1 b@3");
}

TEST_F(LoopTest, RoutinesStopForGoodOnDeactivationOrDestroyButNotOnDisable) {
    GameObject* o = GameObject::Create("O");
    auto* h = o->AddComponent<Host>();
    auto handle = engine::StartRoutine(h, h->Forever("r"));
    player.Step(0.25);
    h->SetEnabled(false);
    player.Step(0.25);
    EXPECT_EQ(Joined(), "r@1 r@2");
    o->SetActive(false);
    o->SetActive(true);  // back before the next phase: still stopped
    player.Step(0.25);
    EXPECT_EQ(Joined(), "r@1 r@2");
    EXPECT_FALSE(engine::IsRoutineRunning(handle));

    Trace().clear();
    auto again = engine::StartRoutine(h, h->Forever("s"));
    EXPECT_TRUE(engine::IsRoutineRunning(again));
    // Stopped before its first resume, so not even one "s" may appear.
    engine::StopRoutine(again);
    player.Step(0.25);
    EXPECT_TRUE(Trace().empty());

    engine::StartRoutine(h, h->Forever("u1"));
    engine::StartRoutine(h, h->Forever("u2"));
    engine::StopAllRoutines(h);
    player.Step(0.25);
    EXPECT_TRUE(Trace().empty());

    engine::StartRoutine(h, h->Forever("t"));
    engine::DestroyImmediate(o);
    player.Step(0.25);
    EXPECT_TRUE(Trace().empty());
    // Stopped and orphaned routines must also leave the runner's list, not just stay silent.
    EXPECT_EQ(player.routines().Count(), 0u);
}

TEST_F(LoopTest, RoutineOnInactiveObjectIsRefusedAndExceptionEndsOnlyThatRoutine) {
    engine::LogCapture log;
    GameObject* off = GameObject::Create("Off");
    auto* sleeping = off->AddComponent<Host>();
    off->SetActive(false);
    // A refused start gives back a handle that tests false, and logs the reason.
    EXPECT_FALSE(engine::StartRoutine(sleeping, sleeping->Forever("x")));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "inactive"), 1u);

    GameObject* o = GameObject::Create("O");
    auto* h = o->AddComponent<Host>();
    engine::StartRoutine(h, h->Throws());
    engine::StartRoutine(h, h->Forever("ok"));
    // The first frame ends the throwing routine; the second shows that its error is not repeated
    // and that its neighbour on the same host still resumes.
    player.Step(0.25);
    player.Step(0.25);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "routine failed"), 1u);
    // The log entry's context names the object and the component type that host the routine.
    EXPECT_EQ(log.Entries().back().context, "O (Test.Host)");
    EXPECT_EQ(Joined(), "ok@1 ok@2");
}

TEST_F(LoopTest, PredicateAndCustomWaitsPollFromTheNextFrame) {
    GameObject* o = GameObject::Create("O");
    auto* h = o->AddComponent<Host>();
    struct Countdown : engine::CustomWait {
        int left = 2;
        // Each poll counts down. The wait begins in frame 1, the poll in frame 2 leaves 1 and
        // keeps waiting, and the poll in frame 3 reaches 0 and resumes the routine. A poll at the
        // moment of waiting would end it a frame early.
        bool keepWaiting() override { return --left > 0; }
    };
    // Static because a local struct's member functions cannot use the enclosing function's
    // automatic variables.
    static bool flag;
    flag = true;
    struct Runner {
        static Routine Run(Countdown& c) {
            co_await engine::WaitUntil([] { return flag; });  // already true: still a frame later
            Trace().push_back("until@" + std::to_string(engine::Time::frameCount()));
            co_await c;
            Trace().push_back("custom@" + std::to_string(engine::Time::frameCount()));
        }
    };
    Countdown c;
    engine::StartRoutine(h, Runner::Run(c));
    EXPECT_TRUE(Trace().empty());
    for (int i = 0; i < 4; ++i) player.Step(0.25);
    EXPECT_EQ(Joined(), "until@1 custom@3");
}

TEST_F(LoopTest, DelaysRunInDueOrderSurviveDeactivationAndDieWithOwner) {
    GameObject* o = GameObject::Create("O");
    auto* h = o->AddComponent<Host>();
    // Scheduled out of order on purpose: "a" is due before "b", while "b" and "c" share a due time
    // and keep the order in which they were scheduled.
    engine::Delay(h, 0.5f, [] { Trace().push_back("b"); });
    engine::Delay(h, 0.25f, [] { Trace().push_back("a"); });
    engine::Delay(h, 0.5f, [] { Trace().push_back("c"); });
    engine::Delay(h, 0.0f, [h] {
        Trace().push_back("zero");
        engine::Delay(h, 0.0f, [] { Trace().push_back("nested"); });  // next phase, not this one
    });
    EXPECT_TRUE(Trace().empty());
    o->SetActive(false);
    player.Step(1.0);
    EXPECT_EQ(Joined(), "zero a b c");
    player.Step(1.0 / 64);
    EXPECT_EQ(Joined(), "zero a b c nested");

    Trace().clear();
    // The next step is longer than this delay, so silence can only come from the owner's
    // destruction.
    engine::Delay(h, 0.25f, [] { Trace().push_back("dead"); });
    engine::DestroyImmediate(o);
    player.Step(1.0);
    EXPECT_TRUE(Trace().empty());

    // Time scale 0 freezes them.
    GameObject* p = GameObject::Create("P");
    // The owner here is a game object rather than a component; Delay takes either.
    engine::Delay(p, 0.25f, [] { Trace().push_back("frozen"); });
    player.clock().SetTimeScale(0);
    player.Step(1.0);
    EXPECT_TRUE(Trace().empty());
    player.clock().SetTimeScale(1);
    player.Step(0.25);
    EXPECT_EQ(Joined(), "frozen");
}

TEST_F(LoopTest, InvokeByNameRepeatsCancelsAndDiesWithComponent) {
    GameObject* o = GameObject::Create("O");
    auto* h = o->AddComponent<Host>();
    EXPECT_TRUE(engine::InvokeRepeating(h, "Tick", 1.0f, 1.0f));
    EXPECT_TRUE(engine::IsInvoking(h, "Tick"));
    EXPECT_FALSE(engine::IsInvoking(h, "Other"));
    for (int i = 0; i < 8; ++i) player.Step(0.25);
    EXPECT_EQ(Joined(), "tick@4 tick@8");
    // The clock goes from 2 to 4, passing the due times 3 and 4, so Tick runs twice in this one
    // frame.
    player.Step(2.0);  // a long frame catches up
    EXPECT_EQ(h->ticks, 4);
    o->SetActive(false);  // survives deactivation
    player.Step(1.0);
    EXPECT_EQ(h->ticks, 5);
    engine::CancelInvoke(h, "Tick");
    EXPECT_FALSE(engine::IsInvoking(h));
    player.Step(1.0);
    EXPECT_EQ(h->ticks, 5);

    engine::LogCapture log;
    EXPECT_FALSE(engine::Invoke(h, "Missing", 0));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Test.Host.Missing"), 1u);
    // Boom and Tick both fall due in the next frame, with the throwing call due first.
    engine::Invoke(h, "Boom", 0);
    engine::Invoke(h, "Tick", 0.25f);
    player.Step(0.25);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "boom"), 1u);
    EXPECT_EQ(h->ticks, 6);  // the phase went on

    engine::Invoke(h, "Tick", 0.25f);
    engine::DestroyImmediate(h);
    player.Step(1.0);
    // The component is gone, so its tick counter can no longer be read. The trace was not cleared
    // in this test and holds one entry for each of the six ticks.
    EXPECT_EQ(Trace().size(), 6u);
}

TEST_F(LoopTest, ApplicationEventsReachEnabledComponentsBetweenFrames) {
    GameObject::Create("A")->AddComponent<Listener>();
    GameObject* off = GameObject::Create("Off");
    off->AddComponent<Listener>();
    off->SetActive(false);
    // No Step runs here: the events are delivered inside these calls, even to a component that has
    // not had a frame yet.
    player.SetPause(true);
    player.SetFocus(false);
    player.Quit();
    EXPECT_EQ(Joined(), "A:paused A:blur A:quit");
    EXPECT_TRUE(player.quitRequested());
}

}  // namespace
